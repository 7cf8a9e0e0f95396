#pragma once
// The CPU-usage sampler: a thread that measures how busy the client keeps
// the processors while the diagnostics want to know.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/// Set by the scene drawing on every drawn frame that shows CPU usage.
extern std::atomic<bool> g_cpuUsageWanted;
/// Averaged CPU usage of the client in percent of all processors; -1 while
/// the sampler does not run or cannot read the usage.
extern std::atomic<double> CPU_AVG;

namespace Core {

/// Averages samples and decides when to publish. Pure: callers pass times.
class CpuUsageTracker {
public:
    static constexpr int kWindow = 60;
    static constexpr double kPublishIntervalMs = 250.0;

    explicit CpuUsageTracker(int processorCount);

    /// Feeds the process's CPU seconds read at `nowMs`. Returns the average
    /// to publish when one is due (at most every 250 ms).
    std::optional<double> AddReading(double nowMs, double cpuSeconds);

    /// Starts a new window (after sampling was off).
    void Restart();

private:
    int m_processors;
    bool m_havePrevious = false;
    double m_previousMs = 0.0;
    double m_previousCpu = 0.0;
    double m_lastPublishMs = 0.0;
    bool m_published = false;
    double m_samples[kWindow] = {};
    int m_count = 0;
    int m_next = 0;
};

/// The sampler thread: every 16 ms while g_cpuUsageWanted, else idle in
/// 100 ms steps.
class CpuUsageSampler {
public:
    /// Reads the process's consumed CPU seconds; none when unreadable.
    using Reader = std::function<std::optional<double>()>;

    CpuUsageSampler();
    explicit CpuUsageSampler(Reader reader);
    ~CpuUsageSampler();
    CpuUsageSampler(const CpuUsageSampler&) = delete;
    CpuUsageSampler& operator=(const CpuUsageSampler&) = delete;

    void Start();
    /// Stops and joins the thread; CPU_AVG returns to -1.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// CPU seconds this process has used, from /proc/self/stat.
std::optional<double> ReadProcessCpuSeconds();

}  // namespace Core

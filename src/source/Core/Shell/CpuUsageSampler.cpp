#include "Core/Shell/CpuUsageSampler.h"

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "Core/Time/Ticks.h"

std::atomic<bool> g_cpuUsageWanted{false};
std::atomic<double> CPU_AVG{-1.0};

namespace Core {

CpuUsageTracker::CpuUsageTracker(int processorCount) : m_processors(processorCount > 0 ? processorCount : 1) {}

void CpuUsageTracker::Restart()
{
    m_havePrevious = false;
    m_published = false;
    m_count = 0;
    m_next = 0;
}

std::optional<double> CpuUsageTracker::AddReading(double nowMs, double cpuSeconds)
{
    if (!m_havePrevious || nowMs <= m_previousMs) {
        m_havePrevious = true;
        m_previousMs = nowMs;
        m_previousCpu = cpuSeconds;
        return std::nullopt;
    }
    const double wallSeconds = (nowMs - m_previousMs) / 1000.0;
    double percent = (cpuSeconds - m_previousCpu) / wallSeconds / m_processors * 100.0;
    percent = percent < 0.0 ? 0.0 : (percent > 100.0 ? 100.0 : percent);
    m_previousMs = nowMs;
    m_previousCpu = cpuSeconds;

    m_samples[m_next] = percent;
    m_next = (m_next + 1) % kWindow;
    if (m_count < kWindow)
        ++m_count;

    if (m_published && nowMs - m_lastPublishMs < kPublishIntervalMs)
        return std::nullopt;
    m_published = true;
    m_lastPublishMs = nowMs;
    double sum = 0.0;
    for (int i = 0; i < m_count; ++i)
        sum += m_samples[i];
    return sum / m_count;
}

std::optional<double> ReadProcessCpuSeconds()
{
    std::ifstream in("/proc/self/stat");
    std::string text;
    if (!std::getline(in, text))
        return std::nullopt;
    // The command name may hold blanks and parentheses: fields follow the
    // last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    unsigned long long userTicks = 0;
    unsigned long long systemTicks = 0;
    // Fields 3..13 come first; utime and stime are fields 14 and 15.
    int index = 3;
    for (; index <= 15 && fields >> field; ++index) {
        unsigned long long* target = index == 14 ? &userTicks : (index == 15 ? &systemTicks : nullptr);
        if (target == nullptr)
            continue;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), *target);
        if (ec != std::errc() || end != field.data() + field.size())
            return std::nullopt;
    }
    if (index <= 15)
        return std::nullopt;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0)
        return std::nullopt;
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(ticksPerSecond);
}

struct CpuUsageSampler::Impl {
    Reader reader;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;

    void Run()
    {
        CpuUsageTracker tracker(static_cast<int>(std::thread::hardware_concurrency()));
        bool wasWanted = false;
        std::unique_lock lock(mutex);
        while (!stopping) {
            const bool wanted = g_cpuUsageWanted.load(std::memory_order_relaxed);
            if (!wanted) {
                wasWanted = false;
                wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping; });
                continue;
            }
            if (!wasWanted) {
                tracker.Restart();
                wasWanted = true;
            }
            lock.unlock();
            const std::optional<double> cpu = reader();
            lock.lock();
            if (!cpu) {
                CPU_AVG.store(-1.0);
                return;
            }
            if (auto average = tracker.AddReading(Time::TickMillisecondsPrecise(), *cpu))
                CPU_AVG.store(*average);
            wake.wait_for(lock, std::chrono::milliseconds(16), [this] { return stopping; });
        }
    }
};

CpuUsageSampler::CpuUsageSampler() : CpuUsageSampler(&ReadProcessCpuSeconds) {}

CpuUsageSampler::CpuUsageSampler(Reader reader) : m_impl(std::make_unique<Impl>())
{
    m_impl->reader = std::move(reader);
}

CpuUsageSampler::~CpuUsageSampler()
{
    Stop();
}

void CpuUsageSampler::Start()
{
    if (m_impl->thread.joinable())
        return;
    m_impl->stopping = false;
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->Run(); });
}

void CpuUsageSampler::Stop()
{
    if (!m_impl->thread.joinable())
        return;
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    m_impl->wake.notify_all();
    m_impl->thread.join();
    CPU_AVG.store(-1.0);
}

}  // namespace Core

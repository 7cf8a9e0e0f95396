#pragma once
// The worker threads of a texture load batch.
//
// Jobs run in the order they were posted, one per free worker. Destroying
// the pool stops the workers: queued jobs are dropped, running ones finish,
// every thread is joined. Post may be called from any thread; the pool
// belongs to the main thread that made it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Render::Sprites {

class TextureDecodePool {
public:
    using Job = std::function<void()>;

    /// Hardware threads - 1 (a count below 2 taken as 2), at most 8.
    [[nodiscard]] static std::uint32_t DefaultThreadCount();
    /// The same rule for a given number of hardware threads.
    [[nodiscard]] static std::uint32_t ThreadCountFor(std::uint32_t hardwareThreads);

    /// Starts max(threads, 1) workers.
    explicit TextureDecodePool(std::uint32_t threads);
    ~TextureDecodePool();
    TextureDecodePool(const TextureDecodePool&) = delete;
    TextureDecodePool& operator=(const TextureDecodePool&) = delete;

    /// Appends a job and wakes one worker.
    void Post(Job job);

    [[nodiscard]] std::uint32_t ThreadCount() const { return static_cast<std::uint32_t>(m_threads.size()); }

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

}  // namespace Render::Sprites

#include "Render/Textures/TextureDecodePool.h"

#include <algorithm>

#include <SDL3/SDL_thread.h>

namespace Render::Sprites {

std::uint32_t TextureDecodePool::ThreadCountFor(std::uint32_t hardwareThreads)
{
    return std::min<std::uint32_t>(std::max<std::uint32_t>(hardwareThreads, 2) - 1, 8);
}

std::uint32_t TextureDecodePool::DefaultThreadCount()
{
    return ThreadCountFor(std::thread::hardware_concurrency());
}

TextureDecodePool::TextureDecodePool(std::uint32_t threads)
{
    const std::uint32_t count = std::max<std::uint32_t>(threads, 1);
    m_threads.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        m_threads.emplace_back([this] { Work(); });
}

TextureDecodePool::~TextureDecodePool()
{
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        dropped.swap(m_jobs);
    }
    dropped.clear();
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void TextureDecodePool::Post(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void TextureDecodePool::Work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop)
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
    // Jobs read game data through SDL, which keeps per-thread state.
    SDL_CleanupTLS();
}

}  // namespace Render::Sprites

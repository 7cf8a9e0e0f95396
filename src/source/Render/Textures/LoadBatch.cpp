// Load batches: requests queued to the decode pool and committed on the main
// thread in queue order.
#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Textures/AssetPath.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/PendingTextureLoads.h"
#include "Render/Textures/TexturePack.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void CGlobalBitmap::BeginLoadBatch(std::uint32_t threads)
{
    if (m_loadBatchDepth++ != 0)
        return;
    m_pending.reset();
    m_pending = std::make_unique<Render::Sprites::PendingTextureLoads>();
    m_pending->threadCount = threads != 0 ? threads : Render::Sprites::TextureDecodePool::DefaultThreadCount();
}

void CGlobalBitmap::EndLoadBatch()
{
    --m_loadBatchDepth;
    if (m_loadBatchDepth > 0 || !m_pending)
        return;
    const auto start = std::chrono::steady_clock::now();
    FlushAllPending();
    vaar::FlushBitmapUploads();
    const std::uint64_t queued = m_pending->queuedFiles;
    const std::uint32_t threads = m_pending->pool ? m_pending->pool->ThreadCount() : 0;
    m_pending.reset();
    if (queued != 0)
        SPDLOG_LOGGER_INFO(vaar::log::Get("render"),
                           "Texture load batch: {} files decoded on {} threads; committing the last of them took "
                           "{:.0f} ms",
                           queued, threads, SecondsSince(start) * 1000.0);
}

void CGlobalBitmap::QueueLoad(Render::Sprites::TextureDecodeRequest request)
{
    Render::Sprites::PendingTextureLoads& batch = *m_pending;
    auto promise = std::make_shared<std::promise<Render::Sprites::TextureDecodeResult>>();
    std::future<Render::Sprites::TextureDecodeResult> future = promise->get_future();
    auto job = [promise, pack = m_pack, copy = request, decodedBytes = batch.decodedBytes] {
        try {
            Render::Sprites::TextureDecodeResult result = Render::Sprites::DecodeTextureFile(*pack, copy);
            *decodedBytes += static_cast<std::int64_t>(Render::Sprites::DecodedBytes(result));
            promise->set_value(std::move(result));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    };
    if (!batch.pool)
        batch.pool = std::make_unique<Render::Sprites::TextureDecodePool>(batch.threadCount);
    batch.pool->Post(std::move(job));

    const std::uint32_t index = request.index;
    batch.loads.try_emplace(index, Render::Sprites::PendingTextureLoads::Load{std::move(request), std::move(future)});
    batch.order.push_back(index);
    ++batch.queuedFiles;

    const std::size_t threads = batch.pool->ThreadCount();
    while (!batch.order.empty() &&
           (batch.loads.size() > threads ||
            batch.decodedBytes->load() > Render::Sprites::PendingTextureLoads::kMostDecodedBytes)) {
        const std::uint32_t oldest = batch.order.front();
        batch.order.pop_front();
        FlushPending(oldest);
    }
}

void CGlobalBitmap::FlushPending(std::uint32_t index)
{
    if (!m_pending)
        return;
    const auto found = m_pending->loads.find(index);
    if (found == m_pending->loads.end())
        return;
    Render::Sprites::PendingTextureLoads::Load load = std::move(found->second);
    m_pending->loads.erase(found);
    const auto start = std::chrono::steady_clock::now();
    Render::Sprites::TextureDecodeResult result = load.result.get();
    *m_pending->decodedBytes -= static_cast<std::int64_t>(Render::Sprites::DecodedBytes(result));
    const bool committed = CommitTexture(load.request, std::move(result));
    m_timings.loading += SecondsSince(start);
    if (!committed && load.request.onFailure)
        load.request.onFailure(load.request.name);
}

void CGlobalBitmap::FlushPending(std::wstring_view name)
{
    if (!m_pending)
        return;
    std::vector<std::uint32_t> matching;
    for (const std::uint32_t index : m_pending->order) {
        const auto found = m_pending->loads.find(index);
        if (found != m_pending->loads.end() &&
            Render::Textures::AssetPath::EqualsIgnoreCase(found->second.request.name, name) &&
            std::find(matching.begin(), matching.end(), index) == matching.end())
            matching.push_back(index);
    }
    for (const std::uint32_t index : matching)
        FlushPending(index);
}

void CGlobalBitmap::FlushAllPending()
{
    if (!m_pending)
        return;
    while (!m_pending->order.empty()) {
        const std::uint32_t oldest = m_pending->order.front();
        m_pending->order.pop_front();
        FlushPending(oldest);
    }
}

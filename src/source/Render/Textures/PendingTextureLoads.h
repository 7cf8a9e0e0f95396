#pragma once
// The state of an open texture load batch: the loads queued to the decode
// pool and not yet committed, in the order they were queued. Owned by the
// bitmap table; only the table touches it, on the main thread.

#include <atomic>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <unordered_map>

#include "Render/Textures/TextureDecode.h"
#include "Render/Textures/TextureDecodePool.h"

namespace Render::Sprites {

class PendingTextureLoads {
public:
    /// Decoded but uncommitted bytes above this are committed first.
    static constexpr std::int64_t kMostDecodedBytes = 268435456;

    struct Load {
        TextureDecodeRequest request;
        std::future<TextureDecodeResult> result;
    };

    std::unordered_map<std::uint32_t, Load> loads;
    std::deque<std::uint32_t> order;
    std::uint64_t queuedFiles = 0;
    std::uint32_t threadCount = 0;
    /// Bytes of finished results not yet committed: workers add, the main
    /// thread subtracts. Shared with the jobs, which may outlive a load
    /// whose duplicate was dropped.
    std::shared_ptr<std::atomic<std::int64_t>> decodedBytes = std::make_shared<std::atomic<std::int64_t>>(0);
    /// Made on the first queued request; destroyed first (joining).
    std::unique_ptr<TextureDecodePool> pool;
};

}  // namespace Render::Sprites

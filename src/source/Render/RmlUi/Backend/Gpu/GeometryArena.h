#pragma once
// Vertex or index storage of the UI render back end: GPU buffer blocks of
// about one MiB whose element ranges are handed out first-fit and returned
// with coalescing, so no compiled geometry gets a buffer of its own.
//
// Per frame: BeginFrame(frame) returns ranges freed three or more frames
// ago and releases blocks idle for more than 120 frames; Allocate stages
// the data in CPU memory; Flush, before any draw uses them, copies all
// staged data with as few buffer uploads as possible into a copy pass that
// the caller submits before the frame's own command buffer. Failures log
// through the UI library's log (error, with SDL's text) and return false.
// Rendering thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Render/RmlUi/Backend/Gpu/TransferBuffer.h"

struct SDL_GPUBuffer;
struct SDL_GPUCopyPass;

namespace RmlGpu {

class UiGpuDevice;

class GeometryArena {
public:
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    struct Block {
        SDL_GPUBuffer* buffer = nullptr;
        std::uint32_t capacity = 0;    // elements
        std::vector<Range> freeRanges;  // sorted, never touching
        std::int32_t lastUseFrame = 0;
    };

    struct Allocation {
        Block* block = nullptr;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// Bytes of one block; a block holds at least one allocation whole.
    static constexpr std::uint32_t kBlockBytes = 1048576;

    GeometryArena() = default;
    GeometryArena(const GeometryArena&) = delete;
    GeometryArena& operator=(const GeometryArena&) = delete;
    ~GeometryArena();

    /// Stores the device (borrowed), SDL buffer usage, bytes per element and
    /// the name given to every block's buffer. No GPU work.
    void Initialize(UiGpuDevice* device, std::uint32_t usage, std::uint32_t stride, std::string debugName);
    /// Reserves `count` elements and stages a copy of `data`; false for a
    /// count of 0 or when no block can be made.
    [[nodiscard]] bool Allocate(const void* data, std::uint32_t count, std::int32_t frame, Allocation& out);
    /// Queues the range for return at the first BeginFrame three frames on.
    void Free(const Allocation& allocation, std::int32_t frame);
    void BeginFrame(std::int32_t frame);
    /// Uploads everything staged into the copy pass; false keeps it staged.
    [[nodiscard]] bool Flush(SDL_GPUCopyPass* pass);
    /// Releases every GPU object and forgets all ranges.
    void ReleaseAll();

    [[nodiscard]] std::size_t StagedBytes() const { return m_staging.size(); }
    [[nodiscard]] const std::vector<std::unique_ptr<Block>>& Blocks() const { return m_blocks; }
    [[nodiscard]] const TransferBuffer& Transfer() const { return m_transfer; }
    /// Grows the transfer buffer to hold `bytes` (at least 64 KiB, doubling).
    [[nodiscard]] bool EnsureTransferBuffer(std::uint32_t bytes);

private:
    struct PendingUpload {
        Block* block;
        Range range;
        std::uint64_t stagingOffset;
    };
    struct PendingFree {
        Block* block;
        Range range;
        std::int32_t frame;
    };

    Block* CreateBlock(std::uint32_t capacity, std::int32_t frame);
    static bool TakeRange(Block& block, std::uint32_t count, std::uint32_t& first);
    static void ReturnRange(Block& block, Range range);

    UiGpuDevice* m_device = nullptr;
    std::uint32_t m_usage = 0;
    std::uint32_t m_stride = 1;
    std::string m_debugName;
    std::vector<std::unique_ptr<Block>> m_blocks;
    std::vector<PendingUpload> m_uploads;
    std::vector<PendingFree> m_frees;
    std::vector<unsigned char> m_staging;
    TransferBuffer m_transfer;
};

}  // namespace RmlGpu

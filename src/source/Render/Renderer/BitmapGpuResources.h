#pragma once
// The batched uploader through which the bitmap table puts decoded bitmaps
// on the GPU.
//
// Workflow: Initialize on the main thread once the device exists; Upload
// stages each bitmap (and its mip levels) row by row into a ring of 4 MiB
// transfer buffers and records the copies on one open command buffer that
// many bitmaps share; Flush submits that batch (the frame's end and the end
// of each load batch do); TrimIdleSlots, once per frame, shrinks a ring that
// grew for a burst back to three slots; Shutdown waits for every batch.
//
// Only the thread that called Initialize may use it. Failures never throw
// and never log: they leave a stage and a message (Failure) for the caller
// to report. A slot whose submit or fence wait failed is lost for the rest
// of the lifetime; losing every slot faults the uploader until Shutdown.
//
// This header carries SDL's GPU types because its callers (the renderer and
// the bitmap table) already speak them.

#include <cstdint>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/MipLevel.h"

namespace vaar {

/// The result of an upload. The caller owns the texture; the sampler is one
/// of the uploader's four and stays its own.
struct BitmapUploadResult {
    SDL_GPUTexture* texture = nullptr;
    SDL_GPUSampler* sampler = nullptr;
    std::string stage;
    std::string message;
};

}  // namespace vaar

namespace Render::Renderer {

class BitmapGpuResources {
public:
    static constexpr std::uint32_t kSlotBytes = 0x400000;
    static constexpr std::uint64_t kStagingCapBytes = 0x2000000;
    static constexpr std::size_t kInitialSlots = 3;
    static constexpr std::size_t kSlotsBeforeWaiting = 16;
    static constexpr std::int32_t kIdleFramesBeforeTrim = 60;

    /// The GPU operations the uploader uses, replaceable so that it can run
    /// against substitutes.
    struct Calls {
        SDL_GPUTransferBuffer* (*createTransferBuffer)(SDL_GPUDevice*, const SDL_GPUTransferBufferCreateInfo*);
        void (*releaseTransferBuffer)(SDL_GPUDevice*, SDL_GPUTransferBuffer*);
        SDL_GPUSampler* (*createSampler)(SDL_GPUDevice*, const SDL_GPUSamplerCreateInfo*);
        void (*releaseSampler)(SDL_GPUDevice*, SDL_GPUSampler*);
        SDL_GPUTexture* (*createTexture)(SDL_GPUDevice*, const SDL_GPUTextureCreateInfo*);
        void (*releaseTexture)(SDL_GPUDevice*, SDL_GPUTexture*);
        void* (*mapTransferBuffer)(SDL_GPUDevice*, SDL_GPUTransferBuffer*, bool);
        void (*unmapTransferBuffer)(SDL_GPUDevice*, SDL_GPUTransferBuffer*);
        SDL_GPUCommandBuffer* (*acquireCommandBuffer)(SDL_GPUDevice*);
        SDL_GPUCopyPass* (*beginCopyPass)(SDL_GPUCommandBuffer*);
        void (*uploadToTexture)(SDL_GPUCopyPass*, const SDL_GPUTextureTransferInfo*, const SDL_GPUTextureRegion*, bool);
        void (*endCopyPass)(SDL_GPUCopyPass*);
        void (*generateMipmaps)(SDL_GPUCommandBuffer*, SDL_GPUTexture*);
        bool (*cancelCommandBuffer)(SDL_GPUCommandBuffer*);
        SDL_GPUFence* (*submitAndAcquireFence)(SDL_GPUCommandBuffer*);
        bool (*queryFence)(SDL_GPUDevice*, SDL_GPUFence*);
        bool (*waitForFences)(SDL_GPUDevice*, bool, SDL_GPUFence* const*, Uint32);
        void (*releaseFence)(SDL_GPUDevice*, SDL_GPUFence*);
        const char* (*getError)();
        /// Whether uploads may block on a fence when the ring is full.
        bool mayWait;
    };

    /// SDL's own GPU functions; the ring may wait when full.
    [[nodiscard]] static Calls SdlCalls();

    BitmapGpuResources();
    explicit BitmapGpuResources(const Calls& calls);
    ~BitmapGpuResources() = default;
    BitmapGpuResources(const BitmapGpuResources&) = delete;
    BitmapGpuResources& operator=(const BitmapGpuResources&) = delete;

    /// Takes the device and the calling thread as owner. False (see Failure)
    /// for a null device, a second call, or a failed lifetime; a failure
    /// here also fails the lifetime until Shutdown.
    [[nodiscard]] bool Initialize(SDL_GPUDevice* device);
    /// Submits the open batch, waits for every batch, releases everything.
    /// True without a device; false off the owner thread or when a submit or
    /// wait failed (everything is released all the same).
    bool Shutdown();
    [[nodiscard]] vaar::BitmapUploadResult Upload(std::span<const unsigned char> pixels, int width, int height,
                                                  SDL_GPUFilter filter, SDL_GPUSamplerAddressMode addressMode,
                                                  std::span<const Textures::MipLevel> mips, bool generateMipmaps);
    /// Submits the open batch; true when none is open.
    bool Flush();
    void TrimIdleSlots();
    [[nodiscard]] std::uint64_t BytesInFlight();
    [[nodiscard]] bool OverStagingCap();
    [[nodiscard]] vaar::BitmapUploadResult Failure() const;

    [[nodiscard]] SDL_GPUDevice* Device() const { return m_device; }
    [[nodiscard]] double FenceWaitSeconds() const { return m_fenceWaitSeconds; }
    [[nodiscard]] std::size_t SlotCount() const { return m_slots.size(); }
    [[nodiscard]] bool Failed() const { return m_failed; }

private:
    struct Slot {
        SDL_GPUTransferBuffer* buffer = nullptr;
        SDL_GPUFence* fence = nullptr;
        bool lost = false;
    };
    struct Chunk;

    [[nodiscard]] bool OnOwnerThread() const;
    void Fail(const char* stage, bool withSdlError);
    void AdvanceSlot();
    void LoseSlot(Slot& slot);
    bool SubmitOpen();
    bool TryRetire(Slot& slot);
    bool WaitRetire(Slot& slot);
    bool PickFreeSlot();
    bool OpenBatch();
    void ReleaseHandles();
    [[nodiscard]] std::size_t UsableSlots() const;

    Calls m_calls;
    SDL_GPUDevice* m_device = nullptr;
    std::thread::id m_owner;
    std::vector<Slot> m_slots;
    SDL_GPUSampler* m_samplers[4] = {};
    std::size_t m_current = 0;
    SDL_GPUCommandBuffer* m_open = nullptr;
    std::uint64_t m_staged = 0;
    std::int32_t m_idleFrames = 0;
    bool m_failed = false;
    double m_fenceWaitSeconds = 0.0;
    std::string m_stage;
    std::string m_message;
};

}  // namespace Render::Renderer

namespace vaar {

/// Upload on the process-wide uploader (main thread).
[[nodiscard]] BitmapUploadResult UploadBitmapPixels(std::span<const unsigned char> pixels, int width, int height,
                                                    SDL_GPUFilter filter, SDL_GPUSamplerAddressMode addressMode,
                                                    std::span<const Render::Textures::MipLevel> mips,
                                                    bool generateMipmaps);
/// Releases a texture that an upload returned.
void ReleaseBitmapTexture(SDL_GPUDevice* device, SDL_GPUTexture* texture);
/// The renderer device's driver name, or "no device".
[[nodiscard]] const char* BitmapUploadDriverName();
[[nodiscard]] double BitmapUploadFenceWaitSeconds();
[[nodiscard]] bool BitmapUploadsOverStagingCap();
/// Submits the open batch; a failure is logged on "render".
void FlushBitmapUploads();
/// The process-wide uploader.
[[nodiscard]] Render::Renderer::BitmapGpuResources& BitmapUploader();

}  // namespace vaar

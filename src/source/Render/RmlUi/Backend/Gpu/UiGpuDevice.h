#pragma once
// The GPU calls of the UI render back end's resource keepers (geometry
// arena, layer stack), behind one narrow interface: SdlUiGpuDevice makes
// them on an SDL GPU device; tests count them on a fake.
//
// Every call returns null or false on failure, after which LastError gives
// SDL's text for the log line. Handles are SDL's opaque types; the caller
// releases what it created through the same object. Rendering thread only.

#include <cstdint>
#include <string>

struct SDL_GPUBuffer;
struct SDL_GPUCopyPass;
struct SDL_GPUDevice;
struct SDL_GPUTexture;
struct SDL_GPUTransferBuffer;

namespace RmlGpu {

/// What a texture is for (bits).
enum class TextureUse : std::uint32_t {
    ColorTarget = 1U,         // sampled and drawn into
    DepthStencilTarget = 2U,  // the clip-mask stencil
};

class UiGpuDevice {
public:
    UiGpuDevice() = default;
    UiGpuDevice(const UiGpuDevice&) = delete;
    UiGpuDevice& operator=(const UiGpuDevice&) = delete;
    virtual ~UiGpuDevice() = default;

    /// A GPU buffer of `bytes` with SDL usage flags, named for debuggers.
    virtual SDL_GPUBuffer* CreateBuffer(std::uint32_t usage, std::uint32_t bytes, const char* name) = 0;
    virtual void ReleaseBuffer(SDL_GPUBuffer* buffer) = 0;
    /// An upload transfer buffer of `bytes`.
    virtual SDL_GPUTransferBuffer* CreateTransferBuffer(std::uint32_t bytes) = 0;
    virtual void ReleaseTransferBuffer(SDL_GPUTransferBuffer* buffer) = 0;
    /// Maps for writing; with `cycle` a buffer still in use is not overwritten.
    virtual void* MapTransferBuffer(SDL_GPUTransferBuffer* buffer, bool cycle) = 0;
    virtual void UnmapTransferBuffer(SDL_GPUTransferBuffer* buffer) = 0;
    /// Records one copy from the transfer buffer into the buffer (no cycling).
    virtual void UploadToBuffer(SDL_GPUCopyPass* pass, SDL_GPUTransferBuffer* source, std::uint32_t sourceOffset,
                                SDL_GPUBuffer* destination, std::uint32_t destinationOffset,
                                std::uint32_t bytes) = 0;
    /// True when the device takes the SDL texture format as a 2D texture for
    /// that use.
    virtual bool SupportsTextureFormat(std::uint32_t format, TextureUse use) = 0;
    /// A one-layer, one-mip, one-sample 2D texture.
    virtual SDL_GPUTexture* CreateTexture(int width, int height, std::uint32_t format, TextureUse use,
                                          const char* name) = 0;
    virtual void ReleaseTexture(SDL_GPUTexture* texture) = 0;
    /// The text of the last failure.
    [[nodiscard]] virtual std::string LastError() const = 0;
};

/// The calls on an SDL GPU device (borrowed; must outlive this object).
class SdlUiGpuDevice final : public UiGpuDevice {
public:
    explicit SdlUiGpuDevice(SDL_GPUDevice* device) : m_device(device) {}

    SDL_GPUBuffer* CreateBuffer(std::uint32_t usage, std::uint32_t bytes, const char* name) override;
    void ReleaseBuffer(SDL_GPUBuffer* buffer) override;
    SDL_GPUTransferBuffer* CreateTransferBuffer(std::uint32_t bytes) override;
    void ReleaseTransferBuffer(SDL_GPUTransferBuffer* buffer) override;
    void* MapTransferBuffer(SDL_GPUTransferBuffer* buffer, bool cycle) override;
    void UnmapTransferBuffer(SDL_GPUTransferBuffer* buffer) override;
    void UploadToBuffer(SDL_GPUCopyPass* pass, SDL_GPUTransferBuffer* source, std::uint32_t sourceOffset,
                        SDL_GPUBuffer* destination, std::uint32_t destinationOffset, std::uint32_t bytes) override;
    bool SupportsTextureFormat(std::uint32_t format, TextureUse use) override;
    SDL_GPUTexture* CreateTexture(int width, int height, std::uint32_t format, TextureUse use,
                                  const char* name) override;
    void ReleaseTexture(SDL_GPUTexture* texture) override;
    [[nodiscard]] std::string LastError() const override;

    [[nodiscard]] SDL_GPUDevice* Device() const { return m_device; }

private:
    SDL_GPUDevice* m_device;
};

}  // namespace RmlGpu

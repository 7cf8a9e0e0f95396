#pragma once
// Texture ids: the one registry from 32-bit ids to GPU textures and their
// samplers.
//
// Id 0 is the white 1 x 1 texture; the bitmap table registers its slot
// indices; ids 0x60000000 to 0x7FFFFFFF are handed out for textures the
// registry creates and owns itself. Everything else belongs to its
// registrant, who releases it. Main thread only.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Render/Renderer/SamplerRegistry.h"

struct SDL_GPUTexture;

namespace vaar {

inline constexpr std::uint32_t kFirstOwnedTextureId = 0x60000000u;
inline constexpr std::uint32_t kLastOwnedTextureId = 0x7FFFFFFFu;

/// A queued full-texture pixel update, applied at the frame's copy pass.
struct TextureUpdate {
    SDL_GPUTexture* texture = nullptr;
    std::vector<std::uint8_t> rgba;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// Next free owned id, wrapping inside the owned range; 0 when all are taken.
[[nodiscard]] std::uint32_t AllocateOwnedDynamicTextureId();
/// Makes `texture` the texture of `id`; the caller keeps ownership.
void RegisterTexture(std::uint32_t id, SDL_GPUTexture* texture);
/// Forgets `id`; releases the texture only when the registry owns it.
void UnregisterTexture(std::uint32_t id);
/// The registered texture of `id`, or null; answered from a one-entry cache.
[[nodiscard]] SDL_GPUTexture* LookupTexture(std::uint32_t id);
/// The same without the cache (a direct map lookup).
[[nodiscard]] SDL_GPUTexture* LookupTextureUncached(std::uint32_t id);
/// Registers an owned texture (the registry releases it) with its size.
void RegisterOwnedTexture(std::uint32_t id, SDL_GPUTexture* texture, std::uint32_t width, std::uint32_t height);
[[nodiscard]] bool IsOwnedTexture(std::uint32_t id);
[[nodiscard]] std::optional<std::pair<std::uint32_t, std::uint32_t>> OwnedTextureSize(std::uint32_t id);
/// Releases and forgets an owned id; false when `id` is not owned.
bool ReleaseOwnedTextureById(std::uint32_t id);
/// Releases every owned texture and forgets every id.
void ClearTextureRegistry();
[[nodiscard]] std::size_t RegisteredTextureCount();

/// Queues an update of the texture of `id`; false when `id` is unknown.
bool QueueTextureUpdate(std::uint32_t id, const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height);
/// Queues a full update of a texture the registry does not hold (one the
/// renderer keeps for itself); nothing when the pixels or sizes are missing.
void QueueTextureUpdateOf(SDL_GPUTexture* texture, const std::uint8_t* rgba, std::uint32_t width,
                          std::uint32_t height);
/// Hands the queued updates over (in queue order) and empties the queue.
[[nodiscard]] std::vector<TextureUpdate> TakeQueuedTextureUpdates();
void DiscardQueuedTextureUpdates(SDL_GPUTexture* texture);

/// Set when a registered texture was released or replaced during the frame.
[[nodiscard]] bool TexturesInvalidated();
void ClearTexturesInvalidated();

}  // namespace vaar

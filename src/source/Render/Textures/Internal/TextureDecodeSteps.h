#pragma once
// The steps of one decode, shared by the pipeline's read step and its
// tests: the wrapper bytes to an image, the image to a record and a plan.

#include <cstdint>
#include <span>
#include <string>

#include "Render/Textures/OzImage.h"
#include "Render/Textures/TextureDecode.h"

namespace Render::Textures::Internal {

/// Decodes wrapper bytes (upscaled files included) into `image` and sets
/// `scale`. A failure adds its error line to `result` and answers false.
bool DecodeOzFile(const Sprites::TextureDecodeRequest& request, std::span<const std::uint8_t> bytes,
                  const std::wstring& displayName, vaar::OzImage& image, std::int32_t& scale,
                  Sprites::TextureDecodeResult& result);

/// The record, the upload pixels and the mip plan of a decoded image; the
/// time of a CPU-built chain goes to `result.mipSeconds`.
[[nodiscard]] Sprites::DecodedTexture BuildDecodedTexture(const Sprites::TextureDecodeRequest& request,
                                                          vaar::OzImage&& image, std::int32_t scale, bool fromPack,
                                                          Sprites::TextureDecodeResult& result);

}  // namespace Render::Textures::Internal

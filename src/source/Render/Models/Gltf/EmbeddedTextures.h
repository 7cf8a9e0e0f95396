#pragma once
// The images a GLB replacement carries in its file, turned into bitmaps of
// the texture table once the model's legacy textures are open: a level-0
// mesh's base-colour image replaces its texture, normal-map images fill the
// skinned model's normal-map slots, and the coarser levels get their colour
// textures and normal maps. Only PNG images are used (decoded by SDL3_image);
// an image that cannot be used is logged on the render channel and its
// meshes keep the texture they have.

#include <cstdint>
#include <string>
#include <vector>

class BMD;

namespace Render::Models::Gltf {

struct EmbeddedImage;

/// One decoded image: RGBA8, width x 4 bytes per row, rows top first.
struct DecodedImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool hasAlpha = false;  // the PNG's own pixel format has alpha
    std::vector<std::uint8_t> pixels;
};

/// Largest side of an embedded image that becomes a texture.
inline constexpr int kMaxEmbeddedImageSide = 2048;

/// Makes bitmaps of the model's embedded images (each decoded at most once
/// per call, named textureName + "#" + the image name) and puts them in
/// place. Answers how many level-0 meshes took an embedded texture; 0 and
/// nothing changed for a model no glTF file replaced. Main thread (it
/// creates bitmaps); `wrap` and `filter` are the legacy GL values.
int OpenEmbeddedTextures(BMD& model, const std::wstring& textureName, int wrap, int filter);

/// Decodes a PNG image into `out`; false with `reason` (and `out` as it
/// was) for another MIME type than "image/png", unreadable bytes, a side
/// above kMaxEmbeddedImageSide or a failed conversion. Any thread.
[[nodiscard]] bool DecodeEmbeddedImage(const EmbeddedImage& image, DecodedImage& out, std::string& reason);

}  // namespace Render::Models::Gltf

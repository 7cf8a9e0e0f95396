#pragma once
// The frame's bone palettes for the GLES3 back end, kept for a float
// texture 256 texels wide (4 floats a texel, 1024 floats a row); a bone is
// 12 floats, three texels.
//
// Each frame: BeginFrame, Record each skinned draw's palette (its first
// texel goes into the draw's uniforms), then TakePendingUpload and PackRows
// to fill the texture. A palette recorded again unchanged is not staged
// twice. The texture only grows. Single owner; not thread-safe.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Render/Renderer/RendererTypes.h"

namespace vaar {

inline constexpr std::uint32_t kGles3BoneRowTexels = 256;
inline constexpr std::uint32_t kGles3BoneRowFloats = kGles3BoneRowTexels * 4;
inline constexpr std::uint32_t kGles3NoBoneRow = 0xFFFFFFFF;

/// Rows to upload; `recreate` asks for a new texture of the given size.
struct Gles3BoneRowUpload {
    bool recreate = false;
    std::uint32_t width = kGles3BoneRowTexels;
    std::uint32_t height = 0;
    std::uint32_t firstRow = 0;
    std::uint32_t rowCount = 0;
};

class Gles3BoneRowTexture {
public:
    /// Empties the staging and forgets the last palette; the height stays.
    void BeginFrame();
    /// The first texel of the palette, or kGles3NoBoneRow for no floats, a
    /// count that is no multiple of 12, a null palette, or a staging that
    /// would pass 32-bit sizes.
    [[nodiscard]] std::uint32_t Record(const SkinningParameters& parameters);
    /// The rows staged since the last upload, padding the staging to whole
    /// rows; none when everything was handed out.
    [[nodiscard]] std::optional<Gles3BoneRowUpload> TakePendingUpload();
    /// `out` becomes rowCount rows of floats, zero where nothing is staged,
    /// from row max(firstRow, 0) on; empty for a negative count.
    void PackRows(std::int32_t firstRow, std::int32_t rowCount, std::vector<float>& out) const;

    [[nodiscard]] const std::vector<float>& Staging() const { return m_staging; }
    [[nodiscard]] std::uint32_t Height() const { return m_height; }

private:
    std::vector<float> m_staging;
    const float* m_lastPalette = nullptr;
    std::size_t m_lastFloats = 0;
    std::uint32_t m_lastVersion = 0;
    std::uint32_t m_lastTexel = 0;
    std::size_t m_handedOut = 0;  // floats
    std::uint32_t m_height = 0;   // rows
};

}  // namespace vaar

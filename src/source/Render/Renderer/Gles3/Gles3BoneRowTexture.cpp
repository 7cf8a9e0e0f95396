#include "Render/Renderer/Gles3/Gles3BoneRowTexture.h"

#include <algorithm>
#include <limits>

namespace vaar {

void Gles3BoneRowTexture::BeginFrame()
{
    m_staging.clear();
    m_lastPalette = nullptr;
    m_lastFloats = 0;
    m_lastVersion = 0;
    m_lastTexel = 0;
    m_handedOut = 0;
}

std::uint32_t Gles3BoneRowTexture::Record(const SkinningParameters& parameters)
{
    const std::size_t floats = parameters.bonePaletteFloats;
    if (floats == 0 || floats % 12 != 0 || parameters.bonePalette == nullptr)
        return kGles3NoBoneRow;
    // Whole rows are added by the upload's padding: leave room for them.
    const std::uint64_t after = static_cast<std::uint64_t>(m_staging.size()) + floats + kGles3BoneRowFloats;
    if (floats > std::numeric_limits<std::uint32_t>::max() || after > std::numeric_limits<std::uint32_t>::max())
        return kGles3NoBoneRow;
    if (m_lastPalette != nullptr && parameters.bonePalette == m_lastPalette && floats <= m_lastFloats &&
        parameters.paletteVersion == m_lastVersion)
        return m_lastTexel;
    const auto texel = static_cast<std::uint32_t>(m_staging.size() / 4);
    m_staging.insert(m_staging.end(), parameters.bonePalette, parameters.bonePalette + floats);
    m_lastPalette = parameters.bonePalette;
    m_lastFloats = floats;
    m_lastVersion = parameters.paletteVersion;
    m_lastTexel = texel;
    return texel;
}

std::optional<Gles3BoneRowUpload> Gles3BoneRowTexture::TakePendingUpload()
{
    if (m_handedOut >= m_staging.size())
        return std::nullopt;
    const auto rows = static_cast<std::uint32_t>((m_staging.size() + kGles3BoneRowFloats - 1) / kGles3BoneRowFloats);
    Gles3BoneRowUpload upload;
    if (m_height < rows) {
        std::uint32_t height = std::max<std::uint32_t>(m_height, 64);
        while (height < rows)
            height *= 2;
        m_height = height;
        upload.recreate = true;
        upload.firstRow = 0;
        upload.rowCount = height;
    } else {
        upload.firstRow = static_cast<std::uint32_t>(m_handedOut / kGles3BoneRowFloats);
        upload.rowCount = rows - upload.firstRow;
    }
    upload.height = m_height;
    m_staging.resize(static_cast<std::size_t>(rows) * kGles3BoneRowFloats, 0.0f);
    m_handedOut = m_staging.size();
    return upload;
}

void Gles3BoneRowTexture::PackRows(std::int32_t firstRow, std::int32_t rowCount, std::vector<float>& out) const
{
    out.clear();
    if (rowCount < 0)
        return;
    out.assign(static_cast<std::size_t>(rowCount) * kGles3BoneRowFloats, 0.0f);
    const std::size_t start = static_cast<std::size_t>(std::max(firstRow, 0)) * kGles3BoneRowFloats;
    if (start >= m_staging.size())
        return;
    const std::size_t n = std::min(out.size(), m_staging.size() - start);
    std::copy_n(m_staging.begin() + static_cast<std::ptrdiff_t>(start), n, out.begin());
}

}  // namespace vaar

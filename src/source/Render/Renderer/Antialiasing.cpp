#include "Render/Renderer/Antialiasing.h"

#include <cwctype>
#include <string>

#include "Text/TextUtilities.h"

namespace Render::Antialiasing {

std::int32_t RequestedSampleCount(std::int32_t samples)
{
    if (samples >= 8)
        return 8;
    if (samples >= 4)
        return 4;
    if (samples >= 2)
        return 2;
    return 1;
}

std::int32_t SelectSampleCount(std::int32_t requested, const SupportedSampleCounts& supported)
{
    const std::int32_t step = RequestedSampleCount(requested);
    if (step >= 8 && supported.eight)
        return 8;
    if (step >= 4 && supported.four)
        return 4;
    if (step >= 2 && supported.two)
        return 2;
    return 1;
}

std::int32_t HighestSupportedSampleCount(const SupportedSampleCounts& supported)
{
    return SelectSampleCount(8, supported);
}

std::optional<std::int32_t> ParseCommandArgument(std::wstring_view text)
{
    std::wstring word(Core::Text::TrimWhitespace(text));
    for (wchar_t& c : word)
        c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    if (word == L"off" || word == L"0" || word == L"1")
        return 1;
    if (word == L"2")
        return 2;
    if (word == L"4")
        return 4;
    if (word == L"8")
        return 8;
    return std::nullopt;
}

bool UsesAlphaToCoverage(const CutoutDraw& draw)
{
    if (!draw.multisampled || !draw.alphaTest || !draw.depthTest || !draw.depthWrite || !draw.filteredTexture)
        return false;
    return draw.blend == 0 || (draw.blend == 1 && draw.opaqueVertices);
}

}  // namespace Render::Antialiasing

#include "Render/Renderer/PostProcessing/ConsoleArguments.h"

#include <cwctype>
#include <string>

#include "Render/Renderer/PostProcessing/PostProcessingRules.h"
#include "Text/TextUtilities.h"

namespace Render::PostProcessing {
namespace {

std::wstring TrimmedLower(std::wstring_view text)
{
    std::wstring lowered(Core::Text::TrimWhitespace(text));
    for (wchar_t& c : lowered)
        c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    return lowered;
}

std::optional<std::int32_t> IntegerIn(std::wstring_view text, std::int32_t lowest, std::int32_t highest)
{
    const std::optional<int> value = Core::Text::TryParseInt(Core::Text::TrimWhitespace(text));
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return *value;
}

}  // namespace

std::optional<bool> ParseEdgeSmoothingCommand(std::wstring_view text)
{
    const std::wstring word = TrimmedLower(text);
    if (word == L"on")
        return true;
    if (word == L"off")
        return false;
    return std::nullopt;
}

std::optional<std::int32_t> ParseRenderScaleCommand(std::wstring_view text)
{
    return IntegerIn(text, kLowestRenderScale, kHighestRenderScale);
}

std::optional<std::int32_t> ParseSharpnessCommand(std::wstring_view text)
{
    return IntegerIn(text, 0, kHighestSharpness);
}

}  // namespace Render::PostProcessing

#include "UI/Scaling/Phone.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "UI/Scaling/ScaleRules.h"

namespace UI::Scaling::Phone {

Override ParseOverride(std::string_view text)
{
    if (text.size() == 3) {
        const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
        if (lower(text[0]) == 'o' && lower(text[1]) == 'f' && lower(text[2]) == 'f')
            return {OverrideKind::Off, 1.0f};
    }
    float number = 0.0f;
    const char* end = text.data() + text.size();
    // from_chars takes no blanks, no plus sign and, in general form, no hex.
    const auto [last, error] = std::from_chars(text.data(), end, number, std::chars_format::general);
    if (text.empty() || error != std::errc{} || last != end || !std::isfinite(number) || number < 1.0f)
        return {};
    if (number == 1.0f)
        return {OverrideKind::Off, 1.0f};
    return {OverrideKind::Scale, std::min(number, 2.0f)};
}

Override QueryOverride(std::string_view query)
{
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const std::size_t equals = piece.find('=');
        if (piece.empty() || equals == std::string_view::npos)
            continue;
        if (piece.substr(0, equals) == "uiscale")
            return ParseOverride(piece.substr(equals + 1));
    }
    return {};
}

float ResolveUiScale(const ProfileInputs& inputs)
{
    const Override& o =
        inputs.environmentOverride.kind != OverrideKind::None ? inputs.environmentOverride : inputs.fallbackOverride;
    if (o.kind == OverrideKind::Off)
        return 1.0f;
    if (o.kind == OverrideKind::Scale)
        return o.value;
    if (!inputs.anyOrientation && inputs.height >= inputs.width)
        return 1.0f;
    if (!inputs.coarsePointer)
        return 1.0f;
    const float a =
        std::min(static_cast<float>(inputs.width) / 640.0f, static_cast<float>(inputs.height) * 0.28f / 75.0f);
    return std::clamp(a, 1.0f, 1.03125f);
}

std::string TextToRemember(const Override& value)
{
    switch (value.kind) {
    case OverrideKind::Off:
        return "off";
    case OverrideKind::Scale: {
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.value);
        return {buffer.data(), result.ptr};
    }
    case OverrideKind::None:
        break;
    }
    return {};
}

void HoldForKeyboard(KeyboardHold& hold, int w, int h)
{
    if (hold.height <= 0 && w > 0 && h > 0)
        hold = {w, h};
}

int DecisionHeight(KeyboardHold& hold, int w, int h)
{
    const bool sameOrientation = (hold.width >= hold.height) == (w >= h);
    if (sameOrientation && hold.height > std::max(h, 0))
        return hold.height;
    hold = {};
    return h;
}

int ToCssPixels(int px, float scale)
{
    if (!(scale > 0.0f))
        return px;
    return static_cast<int>(std::lround(static_cast<float>(px) / scale));
}

bool NativePointerIsCoarse(int count)
{
    return count <= 0;
}

Override EnvironmentOverride()
{
    static const Override parsed = [] {
        const char* text = std::getenv("VAAR_UI_SCALE");
        return text != nullptr && *text != '\0' ? ParseOverride(text) : Override{};
    }();
    return parsed;
}

void RefreshUiProfile(int w, int h)
{
    ProfileInputs inputs;
    inputs.width = w;
    inputs.height = h;
    inputs.environmentOverride = EnvironmentOverride();
    SetUiProfileScale(ResolveUiScale(inputs));
}

}  // namespace UI::Scaling::Phone

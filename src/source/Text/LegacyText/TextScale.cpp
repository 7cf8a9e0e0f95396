#include "Text/LegacyText/TextScale.h"

#include <cmath>
#include <utility>

namespace Text::LegacyText {
namespace {

TextScaleProvider& Provider()
{
    static TextScaleProvider s_provider;
    return s_provider;
}

float Usable(float value)
{
    return std::isfinite(value) && value > 0.0f ? value : 1.0f;
}

}  // namespace

void SetTextScaleProvider(TextScaleProvider provider)
{
    Provider() = std::move(provider);
}

TextScale TextScaleOf(Core::LegacyFonts::FontRole role)
{
    const TextScaleProvider& provider = Provider();
    if (!provider)
        return {};
    const TextScale scale = provider(role);
    return {Usable(scale.scale), Usable(scale.rateX), Usable(scale.rateY)};
}

}  // namespace Text::LegacyText

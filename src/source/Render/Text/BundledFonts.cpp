#include "Render/Text/BundledFonts.h"

namespace Render::Text {
namespace {

constexpr BundledFont kBundledFonts[] = {
    {"Liberation Sans", "fonts/LiberationSans-Regular.ttf", "fonts/LiberationSans-Bold.ttf"},
    {"DejaVu Sans", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"},
    {"Noto Sans TC", "fonts/NotoSansTC-Regular.otf", "fonts/NotoSansTC-Bold.otf"},
    {"Noto Sans SC", "fonts/NotoSansSC-Regular.otf", "fonts/NotoSansSC-Bold.otf"},
};

constexpr BundledFont kBundledFallbackFonts[] = {
    {"DejaVu Sans", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"},
    {"Noto Sans TC", "fonts/NotoSansTC-Regular.otf", "fonts/NotoSansTC-Bold.otf"},
    {"Nanum Gothic", "fonts/NanumGothic-Regular.ttf", "fonts/NanumGothic-Regular.ttf"},
    {"Noto Sans SC", "fonts/NotoSansSC-Regular.otf", "fonts/NotoSansSC-Bold.otf"},
};

constexpr std::size_t kDefaultFamily = 1;

}  // namespace

std::span<const BundledFont> BundledFonts()
{
    return kBundledFonts;
}

std::span<const BundledFont> BundledFallbackFonts()
{
    return kBundledFallbackFonts;
}

const BundledFont& ResolveBundledFamily(std::string_view family)
{
    for (const BundledFont& font : kBundledFonts) {
        if (family == font.family)
            return font;
    }
    return kBundledFonts[kDefaultFamily];
}

}  // namespace Render::Text

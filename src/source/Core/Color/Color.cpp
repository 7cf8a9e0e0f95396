#include "Core/Color/Color.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Core/Utilities/HexDigits.h"

namespace Core::Color {
namespace {

// Below this chroma a colour is grey and its hue means nothing.
constexpr double kGreyChroma = 1e-4;

struct Oklch {
    double l;
    double c;
    double h;
};

double ToLinear(std::uint8_t value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t FromLinear(double linear)
{
    const double clamped = std::clamp(linear, 0.0, 1.0);
    const double c = clamped <= 0.0031308 ? clamped * 12.92 : 1.055 * std::pow(clamped, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}

Oklch ToOklch(Rgb colour)
{
    const double r = ToLinear(colour.r);
    const double g = ToLinear(colour.g);
    const double b = ToLinear(colour.b);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double labL = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double labA = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double labB = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    return Oklch{labL, std::hypot(labA, labB), std::atan2(labB, labA)};
}

Rgb FromOklch(const Oklch& colour)
{
    const double labA = colour.c * std::cos(colour.h);
    const double labB = colour.c * std::sin(colour.h);
    const double l = colour.l + 0.3963377774 * labA + 0.2158037573 * labB;
    const double m = colour.l - 0.1055613458 * labA - 0.0638541728 * labB;
    const double s = colour.l - 0.0894841775 * labA - 1.2914855480 * labB;
    const double l3 = l * l * l;
    const double m3 = m * m * m;
    const double s3 = s * s * s;
    return Rgb{FromLinear(4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3),
        FromLinear(-1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3),
        FromLinear(-0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3)};
}

double Lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

double MixHue(double from, double to, double t)
{
    constexpr double kTurn = 2.0 * std::numbers::pi;
    double delta = std::fmod(to - from, kTurn);
    if (delta > std::numbers::pi)
        delta -= kTurn;
    else if (delta < -std::numbers::pi)
        delta += kTurn;
    return from + delta * t;
}

}  // namespace

std::optional<Rgb> ParseRgb(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    std::uint8_t bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        const auto high = Core::Utilities::HexDigitValue(text[1 + 2 * i]);
        const auto low = Core::Utilities::HexDigitValue(text[2 + 2 * i]);
        if (!high || !low)
            return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Rgb{bytes[0], bytes[1], bytes[2]};
}

std::string FormatRgb(Rgb colour)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (std::uint8_t byte : {colour.r, colour.g, colour.b}) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

Rgb MixOklch(Rgb a, Rgb b, float t)
{
    if (!(t > 0.0f))
        return a;
    if (t >= 1.0f)
        return b;
    const Oklch from = ToOklch(a);
    const Oklch to = ToOklch(b);
    // A grey end takes the other end's hue, so that mixing towards grey only
    // loses chroma instead of swinging through unrelated hues.
    const double fromHue = from.c < kGreyChroma ? to.h : from.h;
    const double toHue = to.c < kGreyChroma ? from.h : to.h;
    const double factor = t;
    return FromOklch(Oklch{Lerp(from.l, to.l, factor), Lerp(from.c, to.c, factor), MixHue(fromHue, toHue, factor)});
}

}  // namespace Core::Color

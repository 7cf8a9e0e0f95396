#pragma once
// The named glow colours of Data/Effects/GlowColors.json and the named
// shines of Data/Effects/Shines.json, as far as the item models use them:
// a name and, for a colour, its red, green and blue values (0 to 1).
//
// Only the records and the look-up by name live here; reading the two files
// belongs to the effect data loader.

#include <string>
#include <string_view>
#include <vector>

namespace Data::Effects {

struct GlowColor {
    std::string name;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    friend bool operator==(const GlowColor&, const GlowColor&) = default;
};

/// The glow colours in file order.
struct GlowColorList {
    std::vector<GlowColor> colors;

    /// The first colour named exactly `name` (byte for byte), or null. The
    /// pointer lives until `colors` changes.
    [[nodiscard]] const GlowColor* Find(std::string_view name) const;
};

struct Shine {
    std::string name;

    friend bool operator==(const Shine&, const Shine&) = default;
};

}  // namespace Data::Effects

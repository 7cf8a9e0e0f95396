#pragma once
// The named glow colours of Data/Effects/GlowColors.json and the named
// shines of Data/Effects/Shines.json, as far as the item models use them:
// a name and, for a colour, its red, green and blue values (0 to 1).
//
// The records, the program's one list of each (filled by the item data
// load at start-up, then only read) and the readers and writer of the two
// files (GlowColorsJson.h).

#include <cstdint>
#include <span>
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

    /// The program's list, created empty on first use.
    [[nodiscard]] static GlowColorList& GetInstance();
    /// Makes the list a copy of `list`, in its order.
    void Build(std::span<const GlowColor> list) { colors.assign(list.begin(), list.end()); }

    /// The first colour named exactly `name` (byte for byte), or null. The
    /// pointer lives until `colors` changes.
    [[nodiscard]] const GlowColor* Find(std::string_view name) const;
};

/// A shine by name; its drawing passes are not kept yet.
struct Shine {
    std::string name;

    friend bool operator==(const Shine&, const Shine&) = default;
};

/// The shines in file order.
struct ShineList {
    std::vector<Shine> shines;
    std::uint32_t revision = 0;  // counted up by each Build

    [[nodiscard]] static ShineList& GetInstance();
    void Build(std::span<const Shine> list)
    {
        shines.assign(list.begin(), list.end());
        ++revision;
    }
    /// The first shine named exactly `name`, or null.
    [[nodiscard]] const Shine* Find(std::string_view name) const;
};

}  // namespace Data::Effects

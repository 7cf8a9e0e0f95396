#pragma once
// The label of an item lying on the ground: its name (or, for a zud drop,
// the amount) with the set name and "+Skill", "+Option", "+Luck" behind it,
// in the text colour, background and weight of a ground label style. The
// style comes from the item definition's own ground label rules (which also
// keep the label to the bare name) or else from the ground label file's
// standard rules, the first whose conditions hold. A style that the file
// lacks leaves the defaults, white on opaque black. Main thread; built
// afresh on every call.

#include <cstdint>
#include <string>

struct tagITEM;

namespace Data::Items {
struct GroundLabelStyle;
}

namespace Engine::Items {

inline constexpr int kZudDropModel = 8389;
inline constexpr int kGroundLabelChars = 80;  // 79 and the terminator

/// What a label looks like; colours are packed 0xAABBGGRR.
struct GroundItemLabelDescriptor {
    wchar_t text[kGroundLabelChars] = {};
    bool bold = false;
    std::uint32_t textColor = 0xFFFFFFFFU;
    std::uint32_t backgroundColor = 0xFF000000U;
    const Data::Items::GroundLabelStyle* style = nullptr;  // owned by the item database
};

/// The public description of a label; `style` is empty when no style applied.
struct GroundItemLabel {
    std::wstring text;
    std::uint32_t textColor = 0xFFFFFFFFU;
    std::uint32_t backgroundColor = 0xFF000000U;
    bool bold = false;
    std::string style;
};

/// Fills `descriptor` for the item that the ground object of `modelType`
/// carries (a zud drop keeps its amount in the item's level).
void BuildGroundItemLabelDescriptor(int modelType, const tagITEM& item, GroundItemLabelDescriptor& descriptor);
[[nodiscard]] GroundItemLabel DescribeGroundItemLabel(int modelType, const tagITEM& item);

}  // namespace Engine::Items

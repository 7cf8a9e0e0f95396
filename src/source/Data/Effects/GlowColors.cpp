#include "Data/Effects/GlowColors.h"

namespace Data::Effects {

const GlowColor* GlowColorList::Find(std::string_view name) const
{
    for (const GlowColor& color : colors) {
        if (color.name == name)
            return &color;
    }
    return nullptr;
}

}  // namespace Data::Effects

namespace Data::Effects {

GlowColorList& GlowColorList::GetInstance()
{
    static GlowColorList list;
    return list;
}

ShineList& ShineList::GetInstance()
{
    static ShineList list;
    return list;
}

const Shine* ShineList::Find(std::string_view name) const
{
    for (const Shine& shine : shines) {
        if (shine.name == name)
            return &shine;
    }
    return nullptr;
}

}  // namespace Data::Effects

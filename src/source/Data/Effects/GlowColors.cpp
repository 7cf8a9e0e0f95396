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

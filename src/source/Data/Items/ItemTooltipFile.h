#pragma once
// The shared texts of the tooltip file that item lines name with "@name".
// The small form the item database holds until the tooltip file itself is
// read; its layouts are not kept yet.

#include <map>
#include <string>
#include <string_view>

#include "Data/Localization/LocalizedString.h"

namespace Data::Items {

struct ItemTooltipFile {
    std::map<std::string, Data::LocalizedString, std::less<>> texts;

    /// The shared text of exactly that name, or null.
    [[nodiscard]] const Data::LocalizedString* FindText(std::string_view name) const
    {
        const auto found = texts.find(name);
        return found != texts.end() ? &found->second : nullptr;
    }
};

}  // namespace Data::Items

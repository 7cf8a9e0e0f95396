#include "Data/Maps/WarpDatabase.h"

#include <array>

#include "Text/I18N/GameTexts.h"

namespace Data::Maps {
namespace {

constexpr std::array<std::string_view, 3> kMessageKeys{
    "WarpBlockedByEquipment",
    "YouCannotGoToVirivaWhileRidingAUnicorn",
    "YouCanEnterRovadiOnlyWithWingsZorivadVozuver",
};

}  // namespace

WarpDatabase& WarpDatabase::GetInstance()
{
    static WarpDatabase database;
    return database;
}

void WarpDatabase::Build(const WarpList& source)
{
    if (&source != &list) {
        list.classLevelDiscount = source.classLevelDiscount;
        list.warps = source.warps;
    }
    ResolveItemTags(list);
    ++version;
}

std::span<const std::string_view> GetWarpMessageKeys()
{
    return kMessageKeys;
}

bool IsWarpMessageKey(std::string_view key)
{
    for (const auto known : kMessageKeys) {
        if (key == known)
            return true;
    }
    return false;
}

const wchar_t* GetWarpMessageText(std::string_view key)
{
    // The texts are read through their pointers at each call: the
    // localisation points them at another language on a locale switch.
    if (key == kMessageKeys[1])
        return I18N::Game::YouCannotGoToVirivaWhileRidingAUnicorn;
    if (key == kMessageKeys[2])
        return I18N::Game::YouCanEnterRovadiOnlyWithWingsZorivadVozuver;
    return I18N::Game::WarpBlockedByEquipment;
}

}  // namespace Data::Maps

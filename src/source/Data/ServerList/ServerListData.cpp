#include "Data/ServerList/ServerListData.h"

#include "Data/ServerList/ServerColors.h"

namespace Data::ServerList {
namespace {

Data::LocalizedString English(std::string text)
{
    return Data::LocalizedString(std::move(text));
}

LoadText DefaultLoadText(std::string text)
{
    LoadText loadText;
    loadText.text = English(std::move(text));
    return loadText;
}

}  // namespace

bool ButtonColorRule::FitsAsMuchAs(const ButtonColorRule& other) const
{
    if (vipMatch != other.vipMatch || pvp != other.pvp)
        return false;
    return vipMatch != VipMatch::ThisVip || vipId == other.vipId;
}

const Data::LocalizedString* LoadSettings::Text(LoadState state) const
{
    switch (state) {
    case LoadState::Full:
        return &full.text;
    case LoadState::Overloaded:
        return &overloaded.text;
    default:
        return nullptr;
    }
}

Data::LocalizedString* LoadSettings::Text(LoadState state)
{
    return const_cast<Data::LocalizedString*>(static_cast<const LoadSettings&>(*this).Text(state));
}

ChannelNames GetDefaultChannelNames()
{
    ChannelNames names;
    names.pvp = English("PvP");
    names.nonPvp = English("Non-PvP");
    names.templates = {English("{name}-{channel} ({vip} {pvp}) {load}"), English("[{name}-{channel} ({vip} {pvp})]"),
                       English("[{name}-{channel} ({vip} {pvp})]"), English("[{name} / {character}]")};
    return names;
}

LoadSettings GetDefaultLoadSettings()
{
    LoadSettings settings;
    settings.full = DefaultLoadText("(Full)");
    settings.overloaded = DefaultLoadText("Overloaded");
    return settings;
}

const VipType* ServerListData::FindVipType(std::string_view id) const
{
    for (const VipType& type : vipTypes) {
        if (type.id == id)
            return &type;
    }
    return nullptr;
}

const CustomColor* ServerListData::FindCustomColor(std::string_view id) const
{
    for (const CustomColor& color : colors) {
        if (color.id == id)
            return &color;
    }
    return nullptr;
}

bool ServerListData::IsColorEntry(std::string_view name) const
{
    return FindCustomColor(name) != nullptr || IsThemeColorEntry(name);
}

}  // namespace Data::ServerList

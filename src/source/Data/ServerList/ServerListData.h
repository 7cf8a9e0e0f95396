#pragma once
// The description of the game servers that the login screen shows, as the
// server list file Data/Local/ServerList.json gives it.
//
// The connect server sends only server numbers and loads: number n is
// channel n % 20 + 1 of the group with id n / 20. Everything shown around
// those numbers comes from here: group names and descriptions, each
// channel's PvP flag and VIP type, button colour rules, custom colours, the
// words and templates of channel names, and the load texts and bar colours.
//
// Workflow: ServerListReader.h reads the file into a ServerListData and a
// list of issues, ServerListWriter.h writes the canonical text back,
// ChannelNames.h builds channel names, ServerColors.h and LoadBars.h choose
// colours and load displays. Plain values; any thread, no locking.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Colors/ColorFolder.h"
#include "Data/Localization/LocalizedString.h"

namespace Data::ServerList {

/// A group has one settings record per channel, channel c at index c - 1.
inline constexpr std::size_t ChannelCount = 20;
inline constexpr std::int32_t MaxGroupId = 3276;
inline constexpr int FormatVersion = 2;

/// Text limits, in UTF-16 code units.
inline constexpr std::size_t ShortTextLimit = 32;  // names, load texts
inline constexpr std::size_t LongTextLimit = 254;  // descriptions, channel-name words and templates

enum class VipMatch : std::uint8_t {
    Any = 0,      // every channel
    SomeVip = 1,  // channels with a VIP type
    NoVip = 2,    // channels without one
    ThisVip = 3,  // channels of the VIP type vipId
};

/// Where a channel name is shown; also the index of its template.
enum class ChannelNamePlace : std::uint8_t { Button = 0, Login = 1, CharacterInfo = 2, Screenshot = 3 };
inline constexpr std::size_t ChannelNamePlaceCount = 4;

enum class LoadState : std::uint8_t { Normal = 0, Full = 1, Overloaded = 2 };
enum class LoadBarPart : std::uint8_t { Base = 0, Full = 1, Empty = 2 };

struct VipType {
    std::string id;             // a list id, unique among the VIP types
    Data::LocalizedString name;  // the English text is not empty

    friend bool operator==(const VipType&, const VipType&) = default;
};

struct CustomColor {
    std::string id;    // a list id, unique, never a theme colour name
    std::string name;  // display name, may be empty
    std::map<std::string, std::string> shades;  // lower-case theme name -> "#RRGGBB"

    friend bool operator==(const CustomColor&, const CustomColor&) = default;
};

struct ButtonColorRule {
    VipMatch vipMatch = VipMatch::Any;
    std::string vipId;           // only for ThisVip
    std::optional<bool> pvp;     // when set, fits only channels with this PvP flag
    std::string color = "default";

    /// True when both rules fit exactly the same channels (colour aside).
    [[nodiscard]] bool FitsAsMuchAs(const ButtonColorRule& other) const;

    friend bool operator==(const ButtonColorRule&, const ButtonColorRule&) = default;
};

struct ChannelSettings {
    bool pvp = true;
    std::string vip;  // id of the channel's VIP type; empty for none

    friend bool operator==(const ChannelSettings&, const ChannelSettings&) = default;
};

struct ServerGroup {
    std::int32_t id = 0;  // 0 to MaxGroupId, unique
    std::string name;     // not empty
    std::string description;
    bool testServer = false;
    std::array<ChannelSettings, ChannelCount> channels{};

    friend bool operator==(const ServerGroup&, const ServerGroup&) = default;
};

struct ChannelNames {
    Data::LocalizedString pvp;
    Data::LocalizedString nonPvp;
    std::array<Data::LocalizedString, ChannelNamePlaceCount> templates;  // in ChannelNamePlace order

    friend bool operator==(const ChannelNames&, const ChannelNames&) = default;
};

struct LoadBarColors {
    std::string base = "default";
    std::string full = "default";
    std::string empty = "default";

    friend bool operator==(const LoadBarColors&, const LoadBarColors&) = default;
};

struct LoadText {
    Data::LocalizedString text;
    std::string color = "default";
    bool bold = false;
    bool italic = false;

    friend bool operator==(const LoadText&, const LoadText&) = default;
};

struct LoadSettings {
    LoadBarColors bar;
    LoadText full;        // shown for full servers
    LoadText overloaded;  // shown for overloaded servers

    /// The text of a load state; none for Normal.
    [[nodiscard]] const Data::LocalizedString* Text(LoadState state) const;
    [[nodiscard]] Data::LocalizedString* Text(LoadState state);

    friend bool operator==(const LoadSettings&, const LoadSettings&) = default;
};

/// The built-in channel-name words and templates, English only.
[[nodiscard]] ChannelNames GetDefaultChannelNames();
/// The built-in load settings: theme colours, "(Full)" and "Overloaded".
[[nodiscard]] LoadSettings GetDefaultLoadSettings();

struct ServerListData {
    std::vector<VipType> vipTypes;
    std::vector<CustomColor> colors;
    std::vector<Data::Colors::ColorFolder> colorFolders;
    std::vector<ButtonColorRule> buttonColors;
    ChannelNames names = GetDefaultChannelNames();
    LoadSettings load = GetDefaultLoadSettings();
    std::vector<ServerGroup> groups;

    /// The first VIP type or custom colour with exactly this id; null when
    /// none. The pointer lives until the list is changed.
    [[nodiscard]] const VipType* FindVipType(std::string_view id) const;
    [[nodiscard]] const CustomColor* FindCustomColor(std::string_view id) const;
    /// A custom colour id, a theme colour name or a load bar token: the
    /// names a colour folder may hold.
    [[nodiscard]] bool IsColorEntry(std::string_view name) const;

    friend bool operator==(const ServerListData&, const ServerListData&) = default;
};

}  // namespace Data::ServerList

#pragma once
// Channel names: a per-locale template of the server list filled with the
// group's name, the channel number, the VIP type's name, the PvP word, the
// load text or the character's name.
//
// Each place a name is shown (button, login title, character information,
// screenshot caption) allows its own placeholders; others stay as written.
// A placeholder whose value is empty disappears with one blank beside it,
// and brackets left holding only such gaps disappear too, so that
// "{name}-{channel} ({vip} {pvp})" gives "North-3" without VIP type and
// PvP word. Stateless; UTF-8 in and out.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/ServerList/ServerListData.h"

namespace Data::ServerList {

/// The values of one name; views borrow from the caller, empty for none.
struct ChannelNameValues {
    std::string_view name;       // {name}: the group's name
    std::int32_t channel = 0;    // {channel}, in decimal
    std::string_view vip;        // {vip}: the VIP type's name
    std::string_view pvp;        // {pvp}: the PvP or non-PvP word
    std::string_view load;       // {load}: the load text
    std::string_view character;  // {character}: the character's name
};

struct TemplateProblems {
    std::string problem;                  // the first malformed brace; empty when well formed
    std::vector<std::string> disallowed;  // names the place does not allow, in template order
};

/// "button", "login", "characterInfo", "screenshot": the template's member
/// of the file's "names" object.
[[nodiscard]] std::string_view GetChannelNamePlaceKey(ChannelNamePlace place);
/// The names the place allows, in the order messages list them.
[[nodiscard]] std::span<const std::string_view> GetChannelNamePlaceholders(ChannelNamePlace place);

/// The template with its placeholders filled for the place.
[[nodiscard]] std::string FillChannelName(std::string_view nameTemplate, ChannelNamePlace place,
                                          const ChannelNameValues& values);

/// The channel's name at a place in a locale: the caller gives name,
/// channel, load and character; the VIP type's name and the PvP word come
/// from `data` and `channel`.
[[nodiscard]] std::string BuildChannelName(const ServerListData& data, ChannelNamePlace place,
                                           const ChannelSettings& channel, ChannelNameValues values,
                                           std::string_view locale);

/// `loadText` when the locale's button template shows {load}; else empty.
[[nodiscard]] std::string GetButtonLoadText(const ServerListData& data, std::string_view loadText,
                                            std::string_view locale);

/// What is wrong with a template for a place.
[[nodiscard]] TemplateProblems FindTemplateProblems(std::string_view nameTemplate, ChannelNamePlace place);

/// A list id: a lower-case ASCII letter, then ASCII letters and digits.
[[nodiscard]] bool IsListId(std::string_view text);
/// A list id made of the text's letters and digits in camel case
/// ("Gold VIP" gives "goldVip"); `fallback` when none is left.
[[nodiscard]] std::string MakeListId(std::string_view text, std::string_view fallback);
/// A copy with A-Z lowered; every other byte unchanged.
[[nodiscard]] std::string ToLowerAscii(std::string_view text);

}  // namespace Data::ServerList

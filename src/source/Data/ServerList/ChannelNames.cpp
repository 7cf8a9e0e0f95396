#include "Data/ServerList/ChannelNames.h"

#include <array>

#include "Data/Items/Placeholders.h"

namespace Data::ServerList {
namespace {

// Where a placeholder with an empty value stood; never left in a result.
constexpr char kGap = '\x01';
// The load value of the probe that asks whether a template shows {load}.
constexpr char kLoadProbe = '\x02';

constexpr std::array<std::string_view, 5> kButtonNames{"name", "channel", "vip", "pvp", "load"};
constexpr std::array<std::string_view, 4> kTitleNames{"name", "channel", "vip", "pvp"};
constexpr std::array<std::string_view, 5> kScreenshotNames{"name", "channel", "vip", "pvp", "character"};

bool IsAllowed(ChannelNamePlace place, std::string_view name)
{
    for (const std::string_view allowed : GetChannelNamePlaceholders(place)) {
        if (allowed == name)
            return true;
    }
    return false;
}

std::string ValueOf(std::string_view name, const ChannelNameValues& values)
{
    if (name == "name")
        return std::string(values.name);
    if (name == "channel")
        return std::to_string(values.channel);
    if (name == "vip")
        return std::string(values.vip);
    if (name == "pvp")
        return std::string(values.pvp);
    if (name == "load")
        return std::string(values.load);
    return std::string(values.character);
}

// Replaces every bracket that holds only blanks and at least one gap by one
// gap, again and again until nothing changes, so that nested brackets empty
// from the inside out.
void CollapseEmptyBrackets(std::string& text)
{
    bool replaced = true;
    while (replaced) {
        replaced = false;
        std::size_t i = 0;
        while (i < text.size()) {
            const char open = text[i];
            if (open != '(' && open != '[') {
                ++i;
                continue;
            }
            const char close = open == '(' ? ')' : ']';
            std::size_t j = i + 1;
            bool gap = false;
            while (j < text.size() && (text[j] == ' ' || text[j] == kGap)) {
                gap = gap || text[j] == kGap;
                ++j;
            }
            if (gap && j < text.size() && text[j] == close) {
                text.replace(i, j - i + 1, 1, kGap);
                replaced = true;
            }
            ++i;
        }
    }
}

// Drops the gaps, each taking one blank with it: the one before, else the
// one after.
std::string DropGaps(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kGap) {
            out += text[i];
            continue;
        }
        if (!out.empty() && out.back() == ' ')
            out.pop_back();
        else if (i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
    }
    return out;
}

const Data::LocalizedString* TemplateOf(const ServerListData& data, ChannelNamePlace place)
{
    const auto index = static_cast<std::size_t>(place);
    return index < data.names.templates.size() ? &data.names.templates[index] : nullptr;
}

}  // namespace

std::string_view GetChannelNamePlaceKey(ChannelNamePlace place)
{
    switch (place) {
    case ChannelNamePlace::Button:
        return "button";
    case ChannelNamePlace::Login:
        return "login";
    case ChannelNamePlace::CharacterInfo:
        return "characterInfo";
    case ChannelNamePlace::Screenshot:
        return "screenshot";
    }
    return "";
}

std::span<const std::string_view> GetChannelNamePlaceholders(ChannelNamePlace place)
{
    switch (place) {
    case ChannelNamePlace::Button:
        return kButtonNames;
    case ChannelNamePlace::Screenshot:
        return kScreenshotNames;
    default:
        return kTitleNames;
    }
}

std::string FillChannelName(std::string_view nameTemplate, ChannelNamePlace place, const ChannelNameValues& values)
{
    std::string working;
    working.reserve(nameTemplate.size());
    std::size_t position = 0;
    for (const Data::Items::PlaceholderSpan& span : Data::Items::FindPlaceholders(nameTemplate).spans) {
        working.append(nameTemplate.substr(position, span.start - position));
        position = span.end;
        if (!IsAllowed(place, span.name)) {
            working.append(nameTemplate.substr(span.start, span.end - span.start));
            continue;
        }
        const std::string value = ValueOf(span.name, values);
        if (value.empty())
            working += kGap;
        else
            working += value;
    }
    working.append(nameTemplate.substr(position));
    CollapseEmptyBrackets(working);
    return DropGaps(working);
}

std::string BuildChannelName(const ServerListData& data, ChannelNamePlace place, const ChannelSettings& channel,
                             ChannelNameValues values, std::string_view locale)
{
    const Data::LocalizedString* nameTemplate = TemplateOf(data, place);
    if (nameTemplate == nullptr)
        return {};
    values.vip = {};
    if (!channel.vip.empty()) {
        if (const VipType* type = data.FindVipType(channel.vip))
            values.vip = type->name.Get(locale);
    }
    values.pvp = channel.pvp ? data.names.pvp.Get(locale) : data.names.nonPvp.Get(locale);
    return FillChannelName(nameTemplate->Get(locale), place, values);
}

std::string GetButtonLoadText(const ServerListData& data, std::string_view loadText, std::string_view locale)
{
    if (loadText.empty())
        return {};
    const std::string probe(1, kLoadProbe);
    ChannelNameValues values;
    values.load = probe;
    const std::string filled =
        FillChannelName(data.names.templates[static_cast<std::size_t>(ChannelNamePlace::Button)].Get(locale),
                        ChannelNamePlace::Button, values);
    return filled.find(kLoadProbe) != std::string::npos ? std::string(loadText) : std::string();
}

TemplateProblems FindTemplateProblems(std::string_view nameTemplate, ChannelNamePlace place)
{
    Data::Items::PlaceholderScan scan = Data::Items::ScanPlaceholders(nameTemplate);
    TemplateProblems problems;
    if (!scan.error.empty()) {
        problems.problem = std::move(scan.error);
        return problems;
    }
    for (std::string& name : scan.names) {
        if (!IsAllowed(place, name))
            problems.disallowed.push_back(std::move(name));
    }
    return problems;
}

bool IsListId(std::string_view text)
{
    if (text.empty() || text[0] < 'a' || text[0] > 'z')
        return false;
    for (const char c : text.substr(1)) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

std::string MakeListId(std::string_view text, std::string_view fallback)
{
    std::string id;
    bool capitalise = true;
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = c >= 'a' && c <= 'z';
        if (upper || lower) {
            const char lowered = upper ? static_cast<char>(c - 'A' + 'a') : c;
            const bool raise = !id.empty() && capitalise;
            id += raise ? static_cast<char>(lowered - 'a' + 'A') : lowered;
            capitalise = false;
        } else if (c >= '0' && c <= '9') {
            if (!id.empty()) {
                id += c;
                capitalise = false;
            }
        } else {
            capitalise = true;
        }
    }
    return id.empty() ? std::string(fallback) : id;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

}  // namespace Data::ServerList

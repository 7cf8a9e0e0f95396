#include "Data/ServerList/ServerListReader.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Colors/ColorFolderJson.h"
#include "Data/Files/TextFile.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/LocalizedStringJson.h"
#include "Data/ServerList/ChannelNames.h"
#include "Data/ServerList/ServerColors.h"
#include "Data/ServerList/ServerListValidation.h"
#include "Text/Utf8.h"

namespace Data::ServerList {
namespace {

using Document = nlohmann::ordered_json;
using Names = std::set<std::string, std::less<>>;
using Data::Items::ItemDataIssueSeverity;

constexpr const char* kNotAListId = "missing, or not letters and digits starting with a lowercase letter";
constexpr const char* kNotAColor =
    "not a theme color (default, gray, orange, silver) or one of the colors; the default color is used";

const Document* FindMember(const Document& object, std::string_view name)
{
    const auto found = object.find(name);
    return found != object.end() ? &*found : nullptr;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// A channel member name: an optional "-" and decimal digits only, within
// a signed 32-bit value.
std::optional<std::int32_t> ReadChannelNumber(std::string_view name)
{
    bool negative = false;
    if (!name.empty() && name[0] == '-') {
        negative = true;
        name.remove_prefix(1);
    }
    if (name.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

class Reader {
public:
    Reader(const Document& document, ServerListData& data, IssueList& list)
        : m_document(document), m_data(data), m_list(list)
    {
    }

    void Read()
    {
        WarnUnknown(m_document, "",
                    {"formatVersion", "vipTypes", "colorFolders", "colors", "buttonColors", "names", "load", "groups"});
        ReadVipTypes();
        ReadColors();
        m_data.colorFolders = Data::Colors::ReadColorFolders(
            m_document, m_list.file, [this](std::string_view name) { return m_data.IsColorEntry(name); },
            m_list.issues, Data::Colors::ColorFolderKeys);
        ReadButtonColors();
        ReadNames();
        ReadLoad();
        ReadGroups();
        CheckTestServers();
    }

private:
    // Issues that spoil the read clear the ok flag; Note is for the four
    // kinds that do not (unknown members, cut texts, extra test servers and
    // rules without a colour).
    void Fatal(std::string field, std::string message)
    {
        Data::Items::Json::AddFileIssue(m_list.issues, m_list.file, -1, std::move(field), std::move(message));
        m_list.ok = false;
    }
    void Report(ItemDataIssueSeverity severity, std::string field, std::string message)
    {
        m_list.Add(severity, std::move(field), std::move(message));
        m_list.ok = false;
    }
    void Note(std::string field, std::string message)
    {
        m_list.Add(ItemDataIssueSeverity::Warning, std::move(field), std::move(message));
    }

    void WarnUnknown(const Document& object, const std::string& path, const Names& known)
    {
        Data::Items::Json::WarnAboutUnknownKeys(
            object, known, path.empty() ? std::string() : path + ".",
            [this](const std::string& field, const std::string& message) { Note(field, message); });
    }

    bool ReadText(const Document& object, const std::string& path, std::string_view member, std::size_t limit,
                  std::string& target)
    {
        const Document* value = FindMember(object, member);
        if (value == nullptr)
            return true;
        if (!value->is_string()) {
            Fatal(Field(path, member), "must be a text");
            return false;
        }
        target = value->get_ref<const std::string&>();
        if (Core::Text::CutToUtf16Length(target, limit))
            Note(Field(path, member), CutWarning(limit));
        return true;
    }

    bool ReadBool(const Document& object, const std::string& path, std::string_view member, bool& target)
    {
        const Document* value = FindMember(object, member);
        if (value == nullptr)
            return true;
        if (!value->is_boolean()) {
            Fatal(Field(path, member), "must be true or false");
            return false;
        }
        target = value->get<bool>();
        return true;
    }

    void ReadLoadColor(const Document& object, const std::string& path, std::string_view member, std::string& target)
    {
        const Document* value = FindMember(object, member);
        if (value == nullptr)
            return;
        if (value->is_string() && IsKnownColor(m_data, value->get_ref<const std::string&>()))
            target = value->get_ref<const std::string&>();
        else
            Report(ItemDataIssueSeverity::Warning, Field(path, member), kNotAColor);
    }

    // Assigns `target` only when the whole text was good; `hasEnglish`
    // tells whether the file gave an English text.
    bool ReadLocalizedText(const Document& value, const std::string& path, std::size_t limit,
                           Data::LocalizedString& target, bool& hasEnglish)
    {
        Data::LocalizedString result;
        bool good = Data::Items::Json::ReadLocalizedString(
            value, path, result, [this](const std::string& field, const std::string& message) { Fatal(field, message); });
        hasEnglish = value.is_string() || (value.is_object() && value.contains("en"));
        for (auto& [code, text] : result.localeTexts) {
            if (!Data::LocalizedString::IsValidLocaleCode(code)) {
                Fatal(Field(path, code), Quoted(code) + " is not a language code (letters, digits and \"-\" only)");
                good = false;
            } else if (Core::Text::CutToUtf16Length(text, limit)) {
                Note(Field(path, code), CutWarning(limit));
            }
        }
        if (Core::Text::CutToUtf16Length(result.text, limit))
            Note(Field(path, "en"), CutWarning(limit));
        if (good)
            target = std::move(result);
        return good;
    }

    void ReadVipTypes()
    {
        const Document* list = FindMember(m_document, "vipTypes");
        if (list == nullptr)
            return;
        if (!list->is_array()) {
            Fatal("vipTypes", "must be a list of VIP types");
            return;
        }
        Names seen;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Document& entry = (*list)[i];
            const std::string path = ListField("vipTypes", i);
            if (!entry.is_object()) {
                Fatal(path, "must be an object");
                continue;
            }
            VipType type;
            bool valid = true;
            const Document* id = FindMember(entry, "id");
            if (id != nullptr && id->is_string() && IsListId(id->get_ref<const std::string&>())) {
                type.id = id->get_ref<const std::string&>();
            } else {
                Fatal(Field(path, "id"), kNotAListId);
                valid = false;
            }
            const Document* name = FindMember(entry, "name");
            bool hasEnglish = false;
            if (name == nullptr) {
                Fatal(Field(path, "name"), "missing");
                valid = false;
            } else if (!ReadLocalizedText(*name, Field(path, "name"), ShortTextLimit, type.name, hasEnglish)) {
                valid = false;
            } else if (type.name.text.empty()) {
                Fatal(Field(path, "name"), "the English name is missing");
                valid = false;
            }
            WarnUnknown(entry, path, {"id", "name"});
            if (!valid)
                continue;
            if (!seen.insert(type.id).second) {
                Fatal(Field(path, "id"), Quoted(type.id) + " is the id of more than one VIP type");
                continue;
            }
            m_data.vipTypes.push_back(std::move(type));
        }
    }

    bool ReadShades(const Document& entry, const std::string& path, CustomColor& color)
    {
        const Document* shades = FindMember(entry, "shades");
        if (shades == nullptr)
            return true;
        const std::string shadesPath = Field(path, "shades");
        if (!shades->is_object()) {
            Fatal(shadesPath, "must be an object of shades by theme, e.g. {\"legacy\": \"#FF5A5A\"}");
            return false;
        }
        for (const auto& [theme, value] : shades->items()) {
            if (!value.is_string() || !IsShade(value.get_ref<const std::string&>())) {
                Report(ItemDataIssueSeverity::Error, Field(shadesPath, theme),
                       "not a color like #FF5A5A; the theme draws its default color");
                continue;
            }
            if (!color.shades.emplace(ToLowerAscii(theme), value.get_ref<const std::string&>()).second)
                Report(ItemDataIssueSeverity::Warning, Field(shadesPath, theme),
                       "the theme has a shade already; the first one is used");
        }
        return true;
    }

    void ReadColors()
    {
        const Document* list = FindMember(m_document, "colors");
        if (list == nullptr)
            return;
        if (!list->is_array()) {
            Fatal("colors", "must be a list of colors");
            return;
        }
        Names seen;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Document& entry = (*list)[i];
            const std::string path = ListField("colors", i);
            if (!entry.is_object()) {
                Fatal(path, "must be an object");
                continue;
            }
            CustomColor color;
            bool valid = true;
            const Document* id = FindMember(entry, "id");
            const std::string* idText = id != nullptr && id->is_string() ? &id->get_ref<const std::string&>() : nullptr;
            if (idText != nullptr && FindThemeColor(*idText)) {
                Fatal(Field(path, "id"), Quoted(*idText) + " is the name of a theme color");
                valid = false;
            } else if (idText != nullptr && IsListId(*idText)) {
                color.id = *idText;
            } else {
                Fatal(Field(path, "id"), kNotAListId);
                valid = false;
            }
            valid = ReadText(entry, path, "name", ShortTextLimit, color.name) && valid;
            valid = ReadShades(entry, path, color) && valid;
            WarnUnknown(entry, path, {"id", "name", "shades"});
            if (!valid)
                continue;
            if (!seen.insert(color.id).second) {
                Fatal(Field(path, "id"), Quoted(color.id) + " is the id of more than one color");
                continue;
            }
            m_data.colors.push_back(std::move(color));
        }
    }

    // The rule of one entry; none when a problem drops it.
    std::optional<ButtonColorRule> ReadRule(const Document& entry, const std::string& path)
    {
        ButtonColorRule rule;
        if (const Document* vip = FindMember(entry, "vip")) {
            if (vip->is_boolean()) {
                rule.vipMatch = vip->get<bool>() ? VipMatch::SomeVip : VipMatch::NoVip;
            } else if (vip->is_string() && m_data.FindVipType(vip->get_ref<const std::string&>()) != nullptr) {
                rule.vipMatch = VipMatch::ThisVip;
                rule.vipId = vip->get_ref<const std::string&>();
            } else if (vip->is_string()) {
                Report(ItemDataIssueSeverity::Error, Field(path, "vip"),
                       Quoted(vip->get_ref<const std::string&>()) + " is not the id of a VIP type; the rule is not used");
                return std::nullopt;
            } else {
                Report(ItemDataIssueSeverity::Error, Field(path, "vip"),
                       "must be the id of a VIP type, true or false; the rule is not used");
                return std::nullopt;
            }
        }
        if (const Document* pvp = FindMember(entry, "pvp")) {
            if (!pvp->is_boolean()) {
                Report(ItemDataIssueSeverity::Error, Field(path, "pvp"), "must be true or false; the rule is not used");
                return std::nullopt;
            }
            rule.pvp = pvp->get<bool>();
        }
        const Document* color = FindMember(entry, "color");
        if (color == nullptr)
            Note(Field(path, "color"), kNotAColor);
        else if (color->is_string() && IsKnownColor(m_data, color->get_ref<const std::string&>()))
            rule.color = color->get_ref<const std::string&>();
        else
            Report(ItemDataIssueSeverity::Warning, Field(path, "color"), kNotAColor);
        WarnUnknown(entry, path, {"vip", "pvp", "color"});
        return rule;
    }

    void ReadButtonColors()
    {
        const Document* list = FindMember(m_document, "buttonColors");
        if (list == nullptr)
            return;
        if (!list->is_array()) {
            Fatal("buttonColors", "must be a list of button color rules");
            return;
        }
        for (std::size_t k = 0; k < list->size(); ++k) {
            const Document& entry = (*list)[k];
            const std::string path = ListField("buttonColors", k);
            if (!entry.is_object()) {
                Report(ItemDataIssueSeverity::Error, path, "must be an object; the rule is not used");
                continue;
            }
            std::optional<ButtonColorRule> rule = ReadRule(entry, path);
            if (!rule)
                continue;
            bool repeated = false;
            for (const ButtonColorRule& taken : m_data.buttonColors)
                repeated = repeated || taken.FitsAsMuchAs(*rule);
            if (repeated) {
                Report(ItemDataIssueSeverity::Error, path, "fits the same channels as an earlier rule; it is not used");
                continue;
            }
            m_data.buttonColors.push_back(std::move(*rule));
        }
    }

    void ReadNamesText(const Document& names, std::string_view member, const Data::LocalizedString& builtIn,
                       Data::LocalizedString& target)
    {
        const Document* value = FindMember(names, member);
        if (value == nullptr)
            return;
        Data::LocalizedString text;
        bool hasEnglish = false;
        if (!ReadLocalizedText(*value, Field("names", member), LongTextLimit, text, hasEnglish))
            return;
        if (!hasEnglish)
            text.Set(Data::NeutralLocale, builtIn.text);
        target = std::move(text);
    }

    void ReadNames()
    {
        const Document* names = FindMember(m_document, "names");
        if (names == nullptr)
            return;
        if (!names->is_object()) {
            Fatal("names", "must be an object of texts by name");
            return;
        }
        const ChannelNames builtIn = GetDefaultChannelNames();
        ReadNamesText(*names, "pvp", builtIn.pvp, m_data.names.pvp);
        ReadNamesText(*names, "nonPvp", builtIn.nonPvp, m_data.names.nonPvp);
        for (std::size_t index = 0; index < ChannelNamePlaceCount; ++index) {
            const auto place = static_cast<ChannelNamePlace>(index);
            const std::string_view key = GetChannelNamePlaceKey(place);
            Data::LocalizedString& nameTemplate = m_data.names.templates[index];
            ReadNamesText(*names, key, builtIn.templates[index], nameTemplate);
            const std::string path = Field("names", key);
            CheckTemplate(nameTemplate.text, place, Field(path, Data::NeutralLocale), m_list);
            for (const auto& [code, text] : nameTemplate.localeTexts)
                CheckTemplate(text, place, Field(path, code), m_list);
        }
        WarnUnknown(*names, "names", {"pvp", "nonPvp", "button", "login", "characterInfo", "screenshot"});
    }

    void ReadLoadText(const Document& load, std::string_view member, const LoadText& builtIn, LoadText& target)
    {
        const Document* object = FindMember(load, member);
        if (object == nullptr)
            return;
        const std::string path = Field("load", member);
        if (!object->is_object()) {
            Fatal(path, "must be an object, e.g. {\"text\": {\"en\": \"(Full)\"}, \"color\": \"loadRed\", \"bold\": true}");
            return;
        }
        if (const Document* value = FindMember(*object, "text")) {
            Data::LocalizedString text;
            bool hasEnglish = false;
            if (ReadLocalizedText(*value, Field(path, "text"), ShortTextLimit, text, hasEnglish)) {
                if (!hasEnglish)
                    text.Set(Data::NeutralLocale, builtIn.text.text);
                target.text = std::move(text);
            }
        }
        ReadLoadColor(*object, path, "color", target.color);
        (void)ReadBool(*object, path, "bold", target.bold);
        (void)ReadBool(*object, path, "italic", target.italic);
        WarnUnknown(*object, path, {"text", "color", "bold", "italic"});
    }

    void ReadLoad()
    {
        const Document* load = FindMember(m_document, "load");
        if (load == nullptr)
            return;
        if (!load->is_object()) {
            Fatal("load", "must be an object with \"bar\", \"full\" and \"overloaded\"");
            return;
        }
        if (const Document* bar = FindMember(*load, "bar")) {
            if (!bar->is_object()) {
                Fatal("load.bar", "must be an object of colors, e.g. {\"base\": \"default\", \"full\": \"loadRed\"}");
            } else {
                ReadLoadColor(*bar, "load.bar", "base", m_data.load.bar.base);
                ReadLoadColor(*bar, "load.bar", "full", m_data.load.bar.full);
                ReadLoadColor(*bar, "load.bar", "empty", m_data.load.bar.empty);
                WarnUnknown(*bar, "load.bar", {"base", "full", "empty"});
            }
        }
        const LoadSettings builtIn = GetDefaultLoadSettings();
        ReadLoadText(*load, "full", builtIn.full, m_data.load.full);
        ReadLoadText(*load, "overloaded", builtIn.overloaded, m_data.load.overloaded);
        WarnUnknown(*load, "load", {"bar", "full", "overloaded"});
    }

    bool ReadChannels(const Document& entry, const std::string& path, ServerGroup& group)
    {
        const Document* channels = FindMember(entry, "channels");
        if (channels == nullptr)
            return true;
        const std::string channelsPath = Field(path, "channels");
        if (!channels->is_object()) {
            Fatal(channelsPath, "must be an object of channels by number");
            return false;
        }
        bool valid = true;
        for (const auto& [key, value] : channels->items()) {
            const std::string channelPath = Field(channelsPath, key);
            const std::optional<std::int32_t> number = ReadChannelNumber(key);
            if (!number || *number < 1 || *number > static_cast<std::int32_t>(ChannelCount)) {
                Fatal(channelPath, "a channel number is 1 to " + std::to_string(ChannelCount));
                valid = false;
                continue;
            }
            if (!value.is_object()) {
                Fatal(channelPath, "must be an object with \"pvp\" and \"vip\", e.g. {\"vip\": \"gold\", \"pvp\": false}");
                valid = false;
                continue;
            }
            ChannelSettings settings;
            valid = ReadBool(value, channelPath, "pvp", settings.pvp) && valid;
            if (const Document* vip = FindMember(value, "vip")) {
                if (!vip->is_string()) {
                    Fatal(Field(channelPath, "vip"), "must be the id of a VIP type");
                    valid = false;
                } else if (m_data.FindVipType(vip->get_ref<const std::string&>()) != nullptr) {
                    settings.vip = vip->get_ref<const std::string&>();
                } else {
                    Report(ItemDataIssueSeverity::Error, Field(channelPath, "vip"),
                           Quoted(vip->get_ref<const std::string&>()) + " is not the id of a VIP type; the channel has none");
                }
            }
            WarnUnknown(value, channelPath, {"pvp", "vip"});
            group.channels[static_cast<std::size_t>(*number - 1)] = std::move(settings);
        }
        return valid;
    }

    void ReadGroups()
    {
        const Document* list = FindMember(m_document, "groups");
        if (list == nullptr || !list->is_array()) {
            Fatal("groups", "missing or not a list of server groups");
            return;
        }
        std::set<std::int32_t> seen;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Document& entry = (*list)[i];
            const std::string path = ListField("groups", i);
            if (!entry.is_object()) {
                Fatal(path, "must be an object");
                continue;
            }
            ServerGroup group;
            bool valid = true;
            std::int64_t id = -1;
            const Document* idValue = FindMember(entry, "id");
            if (idValue != nullptr && Data::Items::Json::ReadWholeNumber(*idValue, id) && id >= 0 && id <= MaxGroupId) {
                group.id = static_cast<std::int32_t>(id);
            } else {
                Fatal(Field(path, "id"), "missing or not a whole number from 0 to " + std::to_string(MaxGroupId));
                valid = false;
            }
            if (!ReadText(entry, path, "name", ShortTextLimit, group.name)) {
                valid = false;
            } else if (group.name.empty()) {
                Fatal(Field(path, "name"), "missing or empty");
                valid = false;
            }
            valid = ReadText(entry, path, "description", LongTextLimit, group.description) && valid;
            valid = ReadBool(entry, path, "testServer", group.testServer) && valid;
            valid = ReadChannels(entry, path, group) && valid;
            WarnUnknown(entry, path, {"id", "name", "description", "testServer", "channels"});
            if (!valid)
                continue;
            if (!seen.insert(group.id).second) {
                Fatal(Field(path, "id"), "group " + std::to_string(group.id) + " is in the list more than once");
                continue;
            }
            m_data.groups.push_back(std::move(group));
        }
    }

    void CheckTestServers()
    {
        const ServerGroup* first = nullptr;
        for (const ServerGroup& group : m_data.groups) {
            if (!group.testServer)
                continue;
            if (first == nullptr) {
                first = &group;
                continue;
            }
            Note("testServer", "group " + std::to_string(group.id) +
                                   " is not shown: only the first test server group is, which is group " +
                                   std::to_string(first->id));
        }
    }

    const Document& m_document;
    ServerListData& m_data;
    IssueList& m_list;
};

}  // namespace

bool ReadServerListJson(std::string_view text, const std::string& file, ServerListData& data,
                        std::vector<Data::Items::ItemDataIssue>& issues)
{
    Document document;
    if (!Data::Items::Json::ReadFileVersion(text, file, FormatVersion, document, issues))
        return false;
    std::int64_t version = 0;
    (void)Data::Items::Json::ReadWholeNumber(document["formatVersion"], version);
    if (version != FormatVersion) {
        Data::Items::Json::AddFileIssue(issues, file, -1, "formatVersion",
                                        "version " + std::to_string(version) +
                                            " is not read: since version 2 a channel has a PvP box and a VIP type "
                                            "(docs/server-list.md)");
        return false;
    }
    IssueList list{file, issues};
    Reader(document, data, list).Read();
    return list.ok;
}

ServerListFile LoadServerListFile(const std::filesystem::path& path, std::span<const char* const> locales)
{
    ServerListFile result;
    const std::string file = path.generic_string();
    const std::optional<std::string> text = Data::ReadTextFile(path);
    if (!text) {
        Data::Items::Json::AddFileIssue(result.issues, file, -1, "", "could not be read");
        return result;
    }
    result.ok = ReadServerListJson(*text, file, result.data, result.issues);
    ValidateServerListLocales(result.data, locales, file, result.issues);
    return result;
}

}  // namespace Data::ServerList

#include "Data/Maps/WarpsJson.h"

#include <set>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/LocalizedStringJson.h"
#include "Data/Maps/WarpDatabase.h"

namespace Data::Maps {
namespace {

using JsonValue = nlohmann::ordered_json;
using KeySet = std::set<std::string, std::less<>>;
using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

const KeySet TopKeys{"formatVersion", "classLevelDiscount", "warps"};
const KeySet DiscountKeys{"class", "numerator", "denominator"};
const KeySet WarpKeys{"index",    "name",           "command",  "level",      "zud",        "gate",
                      "noClassDiscount", "minMasterLevel", "minResets", "pvpServersOnly", "dudeOnly",
                      "needsOneOf", "notWith", "blockedMessage"};
const KeySet ItemMatchKeys{"item", "tag", "except", "wings"};
const KeySet ItemKeys{"group", "number"};

constexpr int kMaxWarpNumber = 65535;
constexpr int kMaxZud = 2147483647;

constexpr const char* kEntryForm =
    "must be {\"item\": {\"group\": 13, \"number\": 2}}, {\"tag\": \"flying\"} (with \"except\": {\"tag\": \"...\"} "
    "if needed) or {\"wings\": true}";

const JsonValue* Find(const JsonValue& object, std::string_view key)
{
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

std::string Index(std::string_view key, std::size_t i)
{
    return std::string(key) + "[" + std::to_string(i) + "]";
}

std::string QuotedClassKeys()
{
    std::string text;
    for (const auto key : Items::GetClassKeys()) {
        if (!text.empty())
            text += ", ";
        text += '"';
        text += key;
        text += '"';
    }
    return text;
}

class IssueSink {
public:
    IssueSink(const std::string& file, std::vector<ItemDataIssue>& issues) : m_file(file), m_issues(issues) {}

    void Add(ItemDataIssueSeverity severity, std::string field, std::string message) const
    {
        m_issues.push_back(ItemDataIssue{severity, m_file, -1, -1, std::move(field), std::move(message)});
    }
    bool Fatal(std::string field, std::string message) const
    {
        Add(ItemDataIssueSeverity::Fatal, std::move(field), std::move(message));
        return false;
    }
    [[nodiscard]] Items::Json::IssueHandler FatalAt() const
    {
        return [this](const std::string& field, const std::string& message) { Fatal(field, message); };
    }
    void WarnAboutUnknownKeys(const JsonValue& object, const KeySet& known, const std::string& place) const
    {
        Items::Json::WarnAboutUnknownKeys(object, known, place + ".",
                                          [this](const std::string& field, const std::string& message) {
                                              Add(ItemDataIssueSeverity::Warning, field, message);
                                          });
    }

private:
    const std::string& m_file;
    std::vector<ItemDataIssue>& m_issues;
};

bool ReadDiscount(const JsonValue& element, const std::string& place, ClassLevelDiscount& discount,
                  const IssueSink& sink)
{
    if (!element.is_object())
        return sink.Fatal(place, "must be an object with class, numerator and denominator");
    sink.WarnAboutUnknownKeys(element, DiscountKeys, place);
    const JsonValue* key = Find(element, "class");
    const auto keys = Items::GetClassKeys();
    bool known = false;
    if (key != nullptr && key->is_string()) {
        for (std::size_t c = 0; c < keys.size(); ++c) {
            if (keys[c] == key->get_ref<const std::string&>()) {
                discount.classIndex = static_cast<std::int32_t>(c);
                known = true;
            }
        }
    }
    if (!known)
        return sink.Fatal(place + ".class", "must be one of " + QuotedClassKeys());
    const JsonValue* numerator = Find(element, "numerator");
    if (numerator == nullptr)
        return sink.Fatal(place + ".numerator", "missing");
    if (!Items::Json::ReadWholeNumberInRange(*numerator, place + ".numerator", 0, 1000, discount.numerator,
                                             sink.FatalAt()))
        return false;
    const JsonValue* denominator = Find(element, "denominator");
    if (denominator == nullptr)
        return sink.Fatal(place + ".denominator", "missing");
    return Items::Json::ReadWholeNumberInRange(*denominator, place + ".denominator", 1, 1000, discount.denominator,
                                               sink.FatalAt());
}

// The reading of one warp: the first failure adds its fatal issue and
// leaves the warp out.
class WarpReader {
public:
    WarpReader(std::size_t position, const IssueSink& sink) : m_position(position), m_sink(sink) {}

    bool Fail(std::string_view path, std::string message) const
    {
        return m_sink.Fatal(WarpField(m_position, path), std::move(message));
    }

    bool Read(const JsonValue& object, Warp& warp) const
    {
        if (!object.is_object())
            return Fail("", "must be an object with index, name and command");
        if (!ReadNumber(object, "index", kMaxWarpNumber, warp.index) || !ReadName(object, warp.name) ||
            !ReadCommand(object, warp.command) || !ReadNumber(object, "level", kMaxWarpNumber, warp.level) ||
            !ReadNumber(object, "zud", kMaxZud, warp.zud) || !ReadNumber(object, "gate", kMaxWarpNumber, warp.gate) ||
            !ReadFlag(object, "noClassDiscount", warp.noClassDiscount) ||
            !ReadOptionalNumber(object, "minMasterLevel", kMaxWarpNumber, warp.minMasterLevel) ||
            !ReadOptionalNumber(object, "minResets", kMaxZud, warp.minResets) ||
            !ReadFlag(object, "pvpServersOnly", warp.pvpServersOnly) || !ReadFlag(object, "dudeOnly", warp.dudeOnly) ||
            !ReadItemMatches(object, "needsOneOf", warp.needsOneOf) ||
            !ReadItemMatches(object, "notWith", warp.notWith) || !ReadBlockedMessage(object, warp.blockedMessage))
            return false;
        m_sink.WarnAboutUnknownKeys(object, WarpKeys, WarpField(m_position, ""));
        return true;
    }

private:
    bool ReadOptionalNumber(const JsonValue& object, std::string_view key, int max, std::int32_t& out) const
    {
        const JsonValue* value = Find(object, key);
        if (value == nullptr)
            return true;
        return Items::Json::ReadWholeNumberInRange(*value, WarpField(m_position, key), 0, max, out, m_sink.FatalAt());
    }

    bool ReadNumber(const JsonValue& object, std::string_view key, int max, std::int32_t& out) const
    {
        if (Find(object, key) == nullptr)
            return Fail(key, "missing");
        return ReadOptionalNumber(object, key, max, out);
    }

    bool ReadFlag(const JsonValue& object, std::string_view key, bool& out) const
    {
        const JsonValue* value = Find(object, key);
        if (value == nullptr)
            return true;
        if (!value->is_boolean())
            return Fail(key, "must be true or false");
        out = value->get<bool>();
        return true;
    }

    bool ReadName(const JsonValue& object, LocalizedString& name) const
    {
        const JsonValue* value = Find(object, "name");
        if (value == nullptr)
            return Fail("name", "missing");
        const std::string field = WarpField(m_position, "name");
        if (!value->is_string() && !value->is_object()) {
            (void)Items::Json::ReadLocalizedString(*value, field, name, m_sink.FatalAt());
            return false;
        }
        const bool allTexts = Items::Json::ReadLocalizedString(*value, field, name, m_sink.FatalAt());
        if (name.text.empty())
            return Fail("name", "must have an English name (\"en\"), which the other languages fall back to");
        return allTexts;
    }

    bool ReadCommand(const JsonValue& object, std::string& command) const
    {
        const JsonValue* value = Find(object, "command");
        if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty())
            return Fail("command", "missing or not a text: the name /move takes");
        command = value->get<std::string>();
        return true;
    }

    bool ReadBlockedMessage(const JsonValue& object, std::string& key) const
    {
        const JsonValue* value = Find(object, "blockedMessage");
        if (value == nullptr)
            return true;
        if (!value->is_string())
            return Fail("blockedMessage", "must be the key of a game text");
        key = value->get<std::string>();
        if (!key.empty() && !IsWarpMessageKey(key)) {
            std::string known;
            for (const auto messageKey : GetWarpMessageKeys()) {
                if (!known.empty())
                    known += ", ";
                known += messageKey;
            }
            m_sink.Add(ItemDataIssueSeverity::Warning, WarpField(m_position, "blockedMessage"),
                       "\"" + key + "\" is no warp message (" + known + "): the general one is shown");
        }
        return true;
    }

    // A non-empty text at `path`; an unknown tag name is kept with a warning.
    bool ReadTag(const JsonValue& value, const std::string& path, std::string& tag) const
    {
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            return Fail(path, "must be the name of an item tag, as the item files write it");
        tag = value.get<std::string>();
        const auto names = Items::GetEnumNames(Items::ItemTag{});
        if (!Items::FindEnumValue(names, tag)) {
            m_sink.Add(ItemDataIssueSeverity::Warning, WarpField(m_position, path),
                       "\"" + tag + "\" is no item tag (" + Items::JoinEnumNames(names) + "): it matches no item");
        }
        return true;
    }

    bool ReadItemMatch(const JsonValue& element, const std::string& path, WarpItemMatch& match) const
    {
        if (!element.is_object())
            return Fail(path, kEntryForm);
        const JsonValue* item = Find(element, "item");
        const JsonValue* tag = Find(element, "tag");
        const JsonValue* wings = Find(element, "wings");
        const JsonValue* except = Find(element, "except");
        const int kinds = (item != nullptr) + (tag != nullptr) + (wings != nullptr);
        if (kinds != 1 || (except != nullptr && tag == nullptr))
            return Fail(path, kEntryForm);
        m_sink.WarnAboutUnknownKeys(element, ItemMatchKeys, WarpField(m_position, path));
        if (wings != nullptr) {
            if (!wings->is_boolean() || !wings->get<bool>())
                return Fail(path + ".wings", "must be true");
            match.kind = WarpItemMatchKind::Wings;
            return true;
        }
        if (tag != nullptr) {
            match.kind = WarpItemMatchKind::Tag;
            if (!ReadTag(*tag, path + ".tag", match.tag))
                return false;
            if (except == nullptr)
                return true;
            if (!except->is_object() || except->size() != 1 || !except->contains("tag"))
                return Fail(path + ".except", "must be {\"tag\": \"...\"}");
            return ReadTag((*except)["tag"], path + ".except.tag", match.exceptTag);
        }
        match.kind = WarpItemMatchKind::Item;
        if (!item->is_object() || !item->contains("group") || !item->contains("number"))
            return Fail(path + ".item", "must be {\"group\": 13, \"number\": 2}");
        m_sink.WarnAboutUnknownKeys(*item, ItemKeys, WarpField(m_position, path + ".item"));
        return Items::Json::ReadWholeNumberInRange((*item)["group"], WarpField(m_position, path + ".item.group"), 0,
                                                   Items::ItemGroupCount - 1, match.group, m_sink.FatalAt()) &&
               Items::Json::ReadWholeNumberInRange((*item)["number"], WarpField(m_position, path + ".item.number"), 0,
                                                   Items::ItemsPerGroup - 1, match.number, m_sink.FatalAt());
    }

    bool ReadItemMatches(const JsonValue& object, std::string_view key, std::vector<WarpItemMatch>& matches) const
    {
        const JsonValue* value = Find(object, key);
        if (value == nullptr)
            return true;
        if (!value->is_array())
            return Fail(key, std::string("must be a list of items, each ") + kEntryForm);
        for (std::size_t j = 0; j < value->size(); ++j) {
            WarpItemMatch match;
            if (!ReadItemMatch((*value)[j], Index(key, j), match))
                return false;
            matches.push_back(std::move(match));
        }
        return true;
    }

    std::size_t m_position;
    const IssueSink& m_sink;
};

JsonValue WriteItemMatch(const WarpItemMatch& match)
{
    JsonValue entry = JsonValue::object();
    switch (match.kind) {
    case WarpItemMatchKind::Item: {
        JsonValue item = JsonValue::object();
        item["group"] = match.group;
        item["number"] = match.number;
        entry["item"] = std::move(item);
        break;
    }
    case WarpItemMatchKind::Wings:
        entry["wings"] = true;
        break;
    case WarpItemMatchKind::Tag:
        entry["tag"] = match.tag;
        if (!match.exceptTag.empty()) {
            JsonValue except = JsonValue::object();
            except["tag"] = match.exceptTag;
            entry["except"] = std::move(except);
        }
        break;
    }
    return entry;
}

JsonValue WriteItemMatches(const std::vector<WarpItemMatch>& matches)
{
    JsonValue list = JsonValue::array();
    for (const auto& match : matches)
        list.push_back(WriteItemMatch(match));
    return list;
}

JsonValue WriteWarp(const Warp& warp)
{
    JsonValue object = JsonValue::object();
    object["index"] = warp.index;
    object["name"] = Items::Json::WriteLocalizedString(warp.name);
    object["command"] = warp.command;
    object["level"] = warp.level;
    object["zud"] = warp.zud;
    object["gate"] = warp.gate;
    if (warp.noClassDiscount)
        object["noClassDiscount"] = true;
    if (warp.minMasterLevel != 0)
        object["minMasterLevel"] = warp.minMasterLevel;
    if (warp.minResets != 0)
        object["minResets"] = warp.minResets;
    if (warp.pvpServersOnly)
        object["pvpServersOnly"] = true;
    if (warp.dudeOnly)
        object["dudeOnly"] = true;
    if (!warp.needsOneOf.empty())
        object["needsOneOf"] = WriteItemMatches(warp.needsOneOf);
    if (!warp.notWith.empty())
        object["notWith"] = WriteItemMatches(warp.notWith);
    if (!warp.blockedMessage.empty())
        object["blockedMessage"] = warp.blockedMessage;
    return object;
}

JsonValue WriteDiscount(const ClassLevelDiscount& discount)
{
    JsonValue object = JsonValue::object();
    const auto keys = Items::GetClassKeys();
    if (discount.classIndex >= 0 && static_cast<std::size_t>(discount.classIndex) < keys.size())
        object["class"] = std::string(keys[static_cast<std::size_t>(discount.classIndex)]);
    else
        object["class"] = discount.classIndex;
    object["numerator"] = discount.numerator;
    object["denominator"] = discount.denominator;
    return object;
}

}  // namespace

void ReadWarpsJson(std::string_view text, const std::string& file, WarpList& list, std::vector<ItemDataIssue>& issues)
{
    JsonValue document;
    if (!Items::Json::ReadFileVersion(text, file, 1, document, issues))
        return;
    const IssueSink sink(file, issues);
    Items::Json::WarnAboutUnknownKeys(document, TopKeys, "", [&](const std::string& field, const std::string& message) {
        sink.Add(ItemDataIssueSeverity::Warning, field, message);
    });
    if (const JsonValue* discounts = Find(document, "classLevelDiscount"); discounts != nullptr) {
        if (!discounts->is_array()) {
            sink.Fatal("classLevelDiscount",
                       "must be a list of {\"class\": \"vudoDado\", \"numerator\": 2, \"denominator\": 3}");
            return;
        }
        for (std::size_t i = 0; i < discounts->size(); ++i) {
            ClassLevelDiscount discount;
            if (ReadDiscount((*discounts)[i], Index("classLevelDiscount", i), discount, sink))
                list.classLevelDiscount.push_back(discount);
        }
    }
    const JsonValue* warps = Find(document, "warps");
    if (warps == nullptr || !warps->is_array()) {
        sink.Fatal("warps", "missing or not a list of warps");
        return;
    }
    for (std::size_t i = 0; i < warps->size(); ++i) {
        Warp warp;
        if (WarpReader(i, sink).Read((*warps)[i], warp))
            list.warps.push_back(std::move(warp));
    }
    ResolveItemTags(list);
}

std::string WriteWarpsJson(const WarpList& list)
{
    JsonValue document = JsonValue::object();
    document["formatVersion"] = 1;
    if (!list.classLevelDiscount.empty()) {
        JsonValue discounts = JsonValue::array();
        for (const auto& discount : list.classLevelDiscount)
            discounts.push_back(WriteDiscount(discount));
        document["classLevelDiscount"] = std::move(discounts);
    }
    JsonValue warps = JsonValue::array();
    for (const auto& warp : list.warps)
        warps.push_back(WriteWarp(warp));
    document["warps"] = std::move(warps);
    std::string text = Items::Json::PrintDocument(document);
    text = Items::Json::PutListEntriesOnOneLine(text, "classLevelDiscount");
    text = Items::Json::PutListEntriesOnOneLine(text, "warps");
    text += '\n';
    return text;
}

std::string WarpField(std::size_t warp, std::string_view path)
{
    std::string place = "warps[" + std::to_string(warp) + "]";
    if (!path.empty()) {
        place += '.';
        place += path;
    }
    return place;
}

}  // namespace Data::Maps

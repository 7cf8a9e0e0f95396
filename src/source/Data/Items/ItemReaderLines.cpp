// Tooltip text lines of an item object (description lines, name lines and
// the lines that layout changes add), name forms and tags.

#include <set>

#include <nlohmann/json.hpp>

#include "Data/Items/Internal/ItemReader.h"
#include "Data/Items/PlaceholderValues.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/LocalizedStringJson.h"
#include "Text/Translation/ItemReference.h"

namespace Data::Items::Internal {
namespace {

constexpr std::size_t kDescriptionLimit = 511;
constexpr std::size_t kNameLineLimit = 255;
constexpr std::string_view kConditionExample = "[\"durability\", \"!timed\"]";
constexpr const char* kRuleForm = "{\"when\": [...], \"color\": ...}";
const std::set<std::string, std::less<>> kLineKeys{"text", "values", "when", "color", "colors", "bold", "levels",
                                                   "after"};

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0U) == 0x80U)
            continue;
        units += byte >= 0xF0U ? 2 : 1;
    }
    return units;
}

bool IsValueName(std::string_view value)
{
    if (Json::IsName(value) || HasGameDataValuePrefix(value))
        return true;
    return value.starts_with("table:") && Json::IsName(value.substr(6));
}

}  // namespace

void ItemReader::WarnAboutLongText(const Data::LocalizedString& text, const std::string& field, std::size_t limit)
{
    const auto check = [&](std::string_view locale, const std::string& value) {
        if (!value.empty() && Utf16Length(value) > limit) {
            const std::string n = std::to_string(limit);
            AddWarning(field, "is longer than " + n + " characters in \"" + std::string(locale) +
                                  "\": the tooltip shows only the first " + n);
        }
    };
    check(Data::NeutralLocale, text.text);
    for (const auto& [locale, value] : text.localeTexts)
        check(locale, value);
}

void ItemReader::ReadConditionList(const Document& value, const std::string& field,
                                   std::vector<TooltipCondition>& when)
{
    ReadTooltipConditions(value, field, kConditionExample, when,
                          [this](const std::string& place, const std::string& message) { AddFatal(place, message); });
}

bool ItemReader::ReadLine(const Document& object, const std::string& place, std::size_t limit,
                          ItemDescriptionLine& line, bool skipNameForms)
{
    bool usable = true;
    if (const Document* text = FindMember(object, "text")) {
        const std::string field = place + ".text";
        if (text->is_string() && text->get_ref<const std::string&>().starts_with('@')) {
            line.sharedText = text->get_ref<const std::string&>().substr(1);
            if (line.sharedText.empty()) {
                AddFatal(field, "\"@\" names no text: a shared text is \"@\" and its name in the tooltip file's "
                                "\"texts\"");
                usable = false;
            }
        } else {
            usable = Json::ReadLocalizedString(*text, field, line.text,
                                               [this](const std::string& at, const std::string& message) {
                                                   AddFatal(at, message);
                                               });
            if (text->is_string() || text->is_object())
                WarnAboutLongText(line.text, field, limit);
        }
    }
    if (const Document* values = FindMember(object, "values")) {
        if (!values->is_object()) {
            AddFatal(place + ".values", "must be an object of placeholders and the values they show");
        } else {
            for (const auto& [key, value] : values->items()) {
                if (Json::IsName(key) && value.is_string() && IsValueName(value.get_ref<const std::string&>())) {
                    line.values.emplace_back(key, value.get<std::string>());
                    continue;
                }
                AddFatal(place + ".values." + key,
                         "must be a placeholder name and the name of the value it shows, both of letters and digits "
                         "(a table's as \"table:<name>\")");
            }
        }
    }
    if (const Document* when = FindMember(object, "when"))
        ReadConditionList(*when, place + ".when", line.when);
    if (const Document* color = FindMember(object, "color")) {
        std::uint8_t value = 0;
        if (ReadEnum(*color, place + ".color", GetEnumNames(ItemTextColor{}), value))
            line.color = static_cast<ItemTextColor>(value);
    }
    if (const Document* colors = FindMember(object, "colors")) {
        if (!colors->is_array()) {
            AddFatal(place + ".colors", std::string("must be a list of ") + kRuleForm);
        } else {
            for (std::size_t i = 0; i < colors->size(); ++i) {
                const Document& rule = (*colors)[i];
                const std::string at = place + ".colors[" + std::to_string(i) + "]";
                if (!rule.is_object() || !rule.contains("when") || !rule.contains("color")) {
                    AddFatal(at, std::string("must be ") + kRuleForm);
                    continue;
                }
                TooltipColorRule read;
                ReadConditionList(rule["when"], at + ".when", read.when);
                if (read.when.empty())
                    AddFatal(at + ".when",
                             "a color rule needs a condition; the line's \"color\" is the color when no rule holds");
                std::uint8_t value = 0;
                if (ReadEnum(rule["color"], at + ".color", GetEnumNames(ItemTextColor{}), value))
                    read.color = static_cast<ItemTextColor>(value);
                for (const auto& [key, member] : rule.items()) {
                    if (key != "when" && key != "color")
                        AddWarning(at + "." + key, "unknown field, ignored");
                }
                line.colors.push_back(std::move(read));
            }
        }
    }
    if (const Document* after = FindMember(object, "after")) {
        if (after->is_string() && after->get_ref<const std::string&>() == "options")
            line.afterOptions = true;
        else
            AddFatal(place + ".after",
                     "must be \"options\": the line is drawn after the item's options instead of with the description");
    }
    if (const Document* bold = FindMember(object, "bold"))
        ReadBool(*bold, place + ".bold", line.bold);
    if (const Document* levels = FindMember(object, "levels"))
        (void)ReadLevelRange(*levels, place + ".levels", line.firstLevel, line.lastLevel);
    for (const auto& [key, member] : object.items()) {
        if (!kLineKeys.contains(key) && !(skipNameForms && key == "nameForms"))
            AddWarning(place + "." + key, "unknown field, ignored");
    }
    return usable;
}

void ItemReader::ReadDescription(const Document& item, ItemDefinition& definition)
{
    const Document* list = FindMember(item, "description");
    if (list == nullptr)
        return;
    if (!list->is_array()) {
        AddFatal("description", "must be a list of lines");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Document& element = (*list)[i];
        const std::string place = "description[" + std::to_string(i) + "]";
        if (!element.is_object() || !element.contains("text")) {
            AddFatal(place, "must be an object with a text");
            continue;
        }
        ItemDescriptionLine line;
        if (ReadLine(element, place, kDescriptionLimit, line))
            definition.description.push_back(std::move(line));
    }
}

void ItemReader::ReadNameLines(const Document& item, ItemDefinition& definition)
{
    const Document* list = FindMember(item, "nameLines");
    if (list == nullptr)
        return;
    if (!list->is_array()) {
        AddFatal("nameLines", "must be a list of name lines");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Document& element = (*list)[i];
        const std::string place = "nameLines[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            AddFatal(place, "must be an object");
            continue;
        }
        for (const std::string_view key : {std::string_view("bold"), std::string_view("after")}) {
            if (element.contains(key))
                AddFatal(place + "." + std::string(key), "does not apply to a name line");
        }
        ItemNameLine line;
        line.hasText = element.contains("text");
        line.hasColor = element.contains("color");
        if (const Document* forms = FindMember(element, "nameForms"))
            ReadNameForms(*forms, place + ".nameForms", line.nameForms);
        if (ReadLine(element, place, kNameLineLimit, line, true))
            definition.nameLines.push_back(std::move(line));
    }
}

void ItemReader::ReadNameForms(const Document& value, const std::string& field, ItemNameForms& forms)
{
    if (!value.is_object()) {
        AddFatal(field, "must be an object of languages, each with its forms by case: {\"pl\": {\"gen\": \"...\"}}");
        return;
    }
    for (const auto& [language, cases] : value.items()) {
        const std::string languageField = field + "." + language;
        if (!Data::LocalizedString::IsValidLocaleCode(language)) {
            AddFatal(languageField, "\"" + language + "\" is not a language code (letters, digits and \"-\" only)");
            continue;
        }
        if (!cases.is_object()) {
            AddFatal(languageField, "must be an object of forms by case: {\"gen\": \"...\"}");
            continue;
        }
        for (const auto& [caseKey, form] : cases.items()) {
            const std::string caseField = languageField + "." + caseKey;
            if (!Data::Translation::IsItemCaseKey(caseKey)) {
                AddFatal(caseField, "is not a case: gen, dat, acc, ins or loc");
                continue;
            }
            if (!form.is_string() || form.get_ref<const std::string&>().empty()) {
                AddFatal(caseField, "must be the name's form, a text");
                continue;
            }
            forms.Set(language, caseKey, form.get<std::string>());
        }
    }
}

void ItemReader::ReadTags(const Document& item, ItemDefinition& definition)
{
    const Document* list = FindMember(item, "tags");
    if (list == nullptr)
        return;
    if (!list->is_array()) {
        AddFatal("tags", "must be a list of tag names");
        return;
    }
    const auto tags = GetEnumNames(ItemTag{});
    for (const Document& element : *list) {
        if (element.is_string()) {
            const std::string& name = element.get_ref<const std::string&>();
            if (const RemovedTooltipTag* removed = FindRemovedTooltipTag(name)) {
                removedTags_.push_back(removed);
                AddWarning("tags", element.dump() + " is no tag any more: it is read as " +
                                       DescribeRemovedTooltipTag(*removed) +
                                       ", which saving writes instead (docs/item-data.md, Presets)");
                continue;
            }
            if (const auto value = FindEnumValue(tags, name)) {
                definition.tags.Add(static_cast<ItemTag>(*value));
                continue;
            }
        }
        AddFatal("tags", element.dump(-1, ' ', false, Document::error_handler_t::replace) + " is not a tag; tags are " +
                             JoinEnumNames(tags));
    }
}

}  // namespace Data::Items::Internal

#include "Data/Items/GroundLabelFile.h"

#include <nlohmann/json.hpp>

#include "Data/Colors/ColorFolderJson.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/RepeatedKeys.h"

namespace Data::Items {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kHighestVersion = 2;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ReadBytes(std::string_view text, std::uint8_t* out, std::size_t count)
{
    if (text.size() != 1 + 2 * count || text[0] != '#')
        return false;
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < count; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = bytes[i];
    return true;
}

void AddWarning(std::vector<ItemDataIssue>& issues, const std::string& file, std::string place, std::string message)
{
    issues.push_back(
        ItemDataIssue{ItemDataIssueSeverity::Warning, file, -1, -1, std::move(place), std::move(message)});
}

void ReadStyles(const Document& root, const std::string& file, std::string_view text, GroundLabelFile& labels,
                std::vector<ItemDataIssue>& issues)
{
    const auto styles = root.find("styles");
    if (styles == root.end() || !styles->is_object()) {
        Json::AddFileIssue(issues, file, -1, "styles", "missing or not an object of style names and their looks");
        return;
    }
    for (const std::string& repeated : Json::FindRepeatedKeys(text, "styles"))
        Json::AddFileIssue(issues, file, -1, "styles." + repeated, "is in the list more than once");
    for (const auto& [name, value] : styles->items()) {
        const std::string place = "styles." + name;
        if (!Json::IsName(name)) {
            Json::AddFileIssue(issues, file, -1, place, "a name has only letters and digits");
            continue;
        }
        if (!value.is_object() || !value.contains("color")) {
            Json::AddFileIssue(issues, file, -1, place,
                               "must be an object with a color: {\"color\": \"#rrggbb\"}, and \"background\" and "
                               "\"bold\" when needed");
            continue;
        }
        GroundLabelStyle style;
        style.name = name;
        bool good = true;
        const Document& color = value["color"];
        if (!color.is_string() || !ReadGroundLabelColor(color.get_ref<const std::string&>(), style.color)) {
            Json::AddFileIssue(issues, file, -1, place + ".color",
                               "must be a color \"#rrggbb\" (red, green, blue from 00 to ff)");
            good = false;
        }
        if (const auto background = value.find("background"); background != value.end()) {
            if (!background->is_string() || !ReadGroundLabelColor(background->get_ref<const std::string&>(),
                                                                   style.background, style.backgroundAlpha)) {
                Json::AddFileIssue(issues, file, -1, place + ".background",
                                   "must be a color \"#rrggbb\", or \"#rrggbbaa\" with its alpha (00 none to ff "
                                   "opaque)");
                good = false;
            }
        }
        if (const auto bold = value.find("bold"); bold != value.end()) {
            if (bold->is_boolean()) {
                style.bold = bold->get<bool>();
            } else {
                Json::AddFileIssue(issues, file, -1, place + ".bold", "must be true or false");
                good = false;
            }
        }
        for (const auto& [key, member] : value.items()) {
            if (key != "color" && key != "background" && key != "bold")
                AddWarning(issues, file, place + "." + key, "unknown field, ignored");
        }
        if (good)
            labels.styles.push_back(std::move(style));
    }
}

void ReadRules(const Document& list, const std::string& file, GroundLabelFile& labels,
               std::vector<ItemDataIssue>& issues)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Document& entry = list[i];
        const std::string place = "standard[" + std::to_string(i) + "]";
        const auto style = entry.is_object() ? entry.find("style") : entry.end();
        if (!entry.is_object() || style == entry.end() || !style->is_string() ||
            !Json::IsName(style->get_ref<const std::string&>())) {
            Json::AddFileIssue(issues, file, -1, place,
                               "must be {\"when\": [...], \"style\": \"<name>\"}, the style a name of letters and "
                               "digits");
            continue;
        }
        GroundLabelRule rule;
        rule.style = style->get<std::string>();
        bool failed = false;
        if (const auto when = entry.find("when"); when != entry.end()) {
            ReadTooltipConditions(*when, place + ".when", "[\"excellentFlags\", \"!upperTierWings\"]", rule.when,
                                  [&](const std::string& at, const std::string& message) {
                                      Json::AddFileIssue(issues, file, -1, at, message);
                                      failed = true;
                                  });
        }
        for (const auto& [key, member] : entry.items()) {
            if (key != "when" && key != "style")
                AddWarning(issues, file, place + "." + key, "unknown field, ignored");
        }
        if (failed)
            continue;
        if (std::string classOnly = CheckClassOnlyConditions(rule.when); !classOnly.empty())
            AddWarning(issues, file, place + ".when", std::move(classOnly));
        if (rule.when.empty() && i + 1 < list.size())
            AddWarning(issues, file, place,
                       "has no conditions, so it always holds and the rules after it are never used");
        labels.standard.push_back(std::move(rule));
    }
}

}  // namespace

const GroundLabelStyle* GroundLabelFile::FindStyle(std::string_view name) const
{
    for (const GroundLabelStyle& style : styles) {
        if (style.name == name)
            return &style;
    }
    return nullptr;
}

bool GroundLabelFile::IsStandardRuleStyle(std::string_view name) const
{
    for (const GroundLabelRule& rule : standard) {
        if (rule.style == name)
            return true;
    }
    return false;
}

bool ReadGroundLabelColor(std::string_view text, LabelColor& color, std::uint8_t& alpha)
{
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    if (!ReadBytes(text, bytes.data(), text.size() == 9 ? 4 : 3))
        return false;
    color = {bytes[0], bytes[1], bytes[2]};
    alpha = bytes[3];
    return true;
}

bool ReadGroundLabelColor(std::string_view text, LabelColor& color)
{
    LabelColor read{};
    if (!ReadBytes(text, read.data(), 3))
        return false;
    color = read;
    return true;
}

std::string WriteGroundLabelColor(const LabelColor& color)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t byte : color) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::string WriteGroundLabelColor(const LabelColor& color, std::uint8_t alpha)
{
    std::string text = WriteGroundLabelColor(color);
    if (alpha != 255)
        text += WriteGroundLabelColor(LabelColor{alpha, 0, 0}).substr(1, 2);
    return text;
}

void ReadGroundLabelsJson(std::string_view text, const std::string& file, GroundLabelFile& labels,
                          std::vector<ItemDataIssue>& issues)
{
    Document root;
    if (!Json::ReadFileVersion(text, file, kHighestVersion, root, issues))
        return;
    ReadStyles(root, file, text, labels, issues);
    const auto standard = root.find("standard");
    if (standard == root.end() || !standard->is_array())
        Json::AddFileIssue(issues, file, -1, "standard",
                           "missing or not a list of rules {\"when\": [...], \"style\": \"<name>\"}, the first that "
                           "holds gives the style");
    else
        ReadRules(*standard, file, labels, issues);
    labels.colorFolders = Data::Colors::ReadColorFolders(
        root, file, [&labels](std::string_view name) { return labels.FindStyle(name) != nullptr; }, issues,
        Data::Colors::ColorFolderKeys);
    for (const auto& [key, value] : root.items()) {
        if (key != "formatVersion" && key != "styles" && key != "standard" && key != "colorFolders")
            AddWarning(issues, file, key, "unknown field, ignored");
    }
}

std::string WriteGroundLabelsJson(const GroundLabelFile& labels)
{
    bool opaque = true;
    for (const GroundLabelStyle& style : labels.styles)
        opaque = opaque && style.backgroundAlpha == 255;
    Document root = Document::object();
    root["formatVersion"] = opaque ? 1 : 2;
    const auto known = [&labels](std::string_view name) { return labels.FindStyle(name) != nullptr; };
    if (!labels.colorFolders.empty())
        root["colorFolders"] = Data::Colors::WriteColorFolders(labels.colorFolders, known, Data::Colors::ColorFolderKeys);
    Document styles = Document::object();
    for (const GroundLabelStyle& style : labels.styles) {
        Document object = Document::object();
        object["color"] = WriteGroundLabelColor(style.color);
        if (style.background != LabelColor{0, 0, 0} || style.backgroundAlpha != 255)
            object["background"] = WriteGroundLabelColor(style.background, style.backgroundAlpha);
        if (style.bold)
            object["bold"] = true;
        styles[style.name] = std::move(object);
    }
    root["styles"] = std::move(styles);
    Document standard = Document::array();
    for (const GroundLabelRule& rule : labels.standard) {
        Document object = Document::object();
        if (!rule.when.empty()) {
            Document when = Document::array();
            for (const TooltipCondition& condition : rule.when)
                when.push_back(WriteTooltipCondition(condition));
            object["when"] = std::move(when);
        }
        object["style"] = rule.style;
        standard.push_back(std::move(object));
    }
    root["standard"] = std::move(standard);

    std::string text = Json::PrintDocument(root);
    text = Data::Colors::PutColorFoldersOnLines(text, Data::Colors::ColorFolderKeys);
    for (const GroundLabelStyle& style : labels.styles)
        text = Json::PutObjectsOnOneLine(text, style.name);
    text = Json::PutListEntriesOnOneLine(text, "standard");
    return text + "\n";
}

}  // namespace Data::Items

#include "Data/Effects/GlowColorsJson.h"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Colors/ColorFolderJson.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/RepeatedKeys.h"

namespace Data::Effects {
namespace {

using Document = nlohmann::ordered_json;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;
namespace Json = Data::Items::Json;

void Warn(std::vector<ItemDataIssue>& issues, const std::string& file, std::string field, std::string message)
{
    issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, file, -1, -1, std::move(field), std::move(message)});
}

bool ReadChannel(const Document& value, double& channel)
{
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    if (!(std::fabs(number) <= std::numeric_limits<double>::max()) || number < 0.0 || number > 1.0)
        return false;
    channel = number;
    return true;
}

Data::Colors::EntryTest IsColorOf(std::span<const GlowColor> colors)
{
    return [colors](std::string_view name) {
        for (const GlowColor& color : colors) {
            if (color.name == name)
                return true;
        }
        return false;
    };
}

}  // namespace

void ReadGlowColorsJson(std::string_view text, const std::string& file, std::vector<GlowColor>& colors,
                        std::vector<Data::Colors::ColorFolder>& folders, std::vector<ItemDataIssue>& issues)
{
    Document root;
    if (!Json::ReadFileVersion(text, file, 1, root, issues))
        return;
    const auto found = root.find("colors");
    if (found == root.end() || !found->is_object()) {
        Json::AddFileIssue(issues, file, -1, "colors", "missing or not an object of names and colors");
        return;
    }
    for (const std::string& name : Json::FindRepeatedKeys(text, "colors"))
        Json::AddFileIssue(issues, file, -1, "colors." + name, "is in the list more than once");
    for (const auto& [name, value] : found->items()) {
        const std::string field = "colors." + name;
        if (!Json::IsName(name)) {
            Json::AddFileIssue(issues, file, -1, field, "a name has only letters and digits");
            continue;
        }
        GlowColor color{name};
        if (!value.is_array() || value.size() != 3 || !ReadChannel(value[0], color.red) ||
            !ReadChannel(value[1], color.green) || !ReadChannel(value[2], color.blue)) {
            Json::AddFileIssue(issues, file, -1, field, "must be a list of red, green and blue from 0 to 1");
            continue;
        }
        colors.push_back(std::move(color));
    }
    folders = Data::Colors::ReadColorFolders(root, file, IsColorOf(colors), issues, Data::Colors::ColorFolderKeys);
    for (const auto& [key, value] : root.items()) {
        if (key != "formatVersion" && key != "colors" && key != "colorFolders")
            Warn(issues, file, key, "unknown field, ignored");
    }
}

void ReadGlowColorsJson(std::string_view text, const std::string& file, std::vector<GlowColor>& colors,
                        std::vector<ItemDataIssue>& issues)
{
    std::vector<Data::Colors::ColorFolder> folders;
    ReadGlowColorsJson(text, file, colors, folders, issues);
}

std::string WriteGlowColorsJson(std::span<const GlowColor> colors, std::span<const Data::Colors::ColorFolder> folders)
{
    Document list = Document::object();
    for (const GlowColor& color : colors) {
        Document values = Document::array();
        for (const double channel : {color.red, color.green, color.blue}) {
            if (channel == std::floor(channel) && std::fabs(channel) < 1e15)
                values.push_back(static_cast<std::int64_t>(channel));
            else
                values.push_back(channel);
        }
        list[color.name] = std::move(values);
    }
    Document root = Document::object();
    root["formatVersion"] = 1;
    if (!folders.empty())
        root["colorFolders"] = Data::Colors::WriteColorFolders(folders, IsColorOf(colors), Data::Colors::ColorFolderKeys);
    root["colors"] = std::move(list);
    std::string text = Data::Colors::PutColorFoldersOnLines(Json::PrintDocument(root), Data::Colors::ColorFolderKeys);
    std::set<std::string_view> done;
    for (const GlowColor& color : colors) {
        if (done.insert(color.name).second)
            text = Json::PutListsOnOneLine(text, color.name);
    }
    if (text.empty() || text.back() != '\n')
        text += '\n';
    return text;
}

void ReadShinesJson(std::string_view text, const std::string& file, std::vector<Shine>& shines,
                    std::vector<ItemDataIssue>& issues)
{
    Document root;
    if (!Json::ReadFileVersion(text, file, 1, root, issues))
        return;
    const auto found = root.find("shines");
    if (found == root.end() || !found->is_array()) {
        Json::AddFileIssue(issues, file, -1, "shines", "missing or not a list of shines");
        return;
    }
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Document& entry = (*found)[i];
        const std::string place = "shines[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Json::AddFileIssue(issues, file, -1, place, "must be an object");
            continue;
        }
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || !Json::IsName(name->get_ref<const std::string&>())) {
            Json::AddFileIssue(issues, file, -1, place + ".name", "missing or not a name of letters and digits");
            continue;
        }
        const std::string& shineName = name->get_ref<const std::string&>();
        if (!names.insert(shineName).second) {
            Json::AddFileIssue(issues, file, -1, place + ".name", "\"" + shineName + "\" is in the list more than once");
            continue;
        }
        const auto passes = entry.find("passes");
        if (passes == entry.end() || !passes->is_array()) {
            Json::AddFileIssue(issues, file, -1, place + ".passes", "missing or not a list of passes");
            continue;
        }
        shines.push_back(Shine{shineName});
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "formatVersion" && key != "shines")
            Warn(issues, file, key, "unknown field, ignored");
    }
}

}  // namespace Data::Effects

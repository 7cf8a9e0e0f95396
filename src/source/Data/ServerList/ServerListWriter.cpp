#include "Data/ServerList/ServerListWriter.h"

#include <nlohmann/json.hpp>

#include "Data/Colors/ColorFolderJson.h"
#include "Data/Files/TextFile.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/LocalizedStringJson.h"
#include "Data/ServerList/ChannelNames.h"
#include "Data/ServerList/ServerListReader.h"

namespace Data::ServerList {
namespace {

using Document = nlohmann::ordered_json;
using Data::Items::Json::WriteLocalizedString;

Document WriteVipTypes(const ServerListData& data)
{
    Document list = Document::array();
    for (const VipType& type : data.vipTypes) {
        Document entry = Document::object();
        entry["id"] = type.id;
        entry["name"] = WriteLocalizedString(type.name);
        list.push_back(std::move(entry));
    }
    return list;
}

Document WriteColors(const ServerListData& data)
{
    Document list = Document::array();
    for (const CustomColor& color : data.colors) {
        Document entry = Document::object();
        entry["id"] = color.id;
        entry["name"] = color.name;
        Document shades = Document::object();
        for (const auto& [theme, shade] : color.shades)
            shades[theme] = shade;
        entry["shades"] = std::move(shades);
        list.push_back(std::move(entry));
    }
    return list;
}

Document WriteButtonColors(const ServerListData& data)
{
    Document list = Document::array();
    for (const ButtonColorRule& rule : data.buttonColors) {
        Document entry = Document::object();
        switch (rule.vipMatch) {
        case VipMatch::SomeVip:
            entry["vip"] = true;
            break;
        case VipMatch::NoVip:
            entry["vip"] = false;
            break;
        case VipMatch::ThisVip:
            entry["vip"] = rule.vipId;
            break;
        case VipMatch::Any:
            break;
        }
        if (rule.pvp)
            entry["pvp"] = *rule.pvp;
        entry["color"] = rule.color;
        list.push_back(std::move(entry));
    }
    return list;
}

Document WriteNames(const ChannelNames& names)
{
    Document object = Document::object();
    object["pvp"] = WriteLocalizedString(names.pvp);
    object["nonPvp"] = WriteLocalizedString(names.nonPvp);
    for (std::size_t place = 0; place < names.templates.size(); ++place)
        object[std::string(GetChannelNamePlaceKey(static_cast<ChannelNamePlace>(place)))] =
            WriteLocalizedString(names.templates[place]);
    return object;
}

Document WriteLoad(const LoadSettings& load)
{
    Document bar = Document::object();
    bar["base"] = load.bar.base;
    bar["full"] = load.bar.full;
    bar["empty"] = load.bar.empty;
    Document object = Document::object();
    object["bar"] = std::move(bar);
    object["full"] = WriteLoadText(load.full);
    object["overloaded"] = WriteLoadText(load.overloaded);
    return object;
}

Document WriteGroups(const ServerListData& data)
{
    const ChannelSettings standard;
    Document list = Document::array();
    for (const ServerGroup& group : data.groups) {
        Document entry = Document::object();
        entry["id"] = group.id;
        entry["name"] = group.name;
        if (!group.description.empty())
            entry["description"] = group.description;
        if (group.testServer)
            entry["testServer"] = true;
        Document channels = Document::object();
        for (std::size_t c = 0; c < group.channels.size(); ++c) {
            const ChannelSettings& channel = group.channels[c];
            if (channel == standard)
                continue;
            Document settings = Document::object();
            if (!channel.vip.empty())
                settings["vip"] = channel.vip;
            if (!channel.pvp)
                settings["pvp"] = false;
            channels[std::to_string(c + 1)] = std::move(settings);
        }
        if (!channels.empty())
            entry["channels"] = std::move(channels);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

Document WriteLoadText(const LoadText& loadText)
{
    Document object = Document::object();
    object["text"] = WriteLocalizedString(loadText.text);
    object["color"] = loadText.color;
    if (loadText.bold)
        object["bold"] = true;
    if (loadText.italic)
        object["italic"] = true;
    return object;
}

std::string WriteServerListJson(const ServerListData& data)
{
    namespace Json = Data::Items::Json;
    Document document = Document::object();
    document["formatVersion"] = FormatVersion;
    document["vipTypes"] = WriteVipTypes(data);
    if (!data.colorFolders.empty())
        document["colorFolders"] =
            Data::Colors::WriteColorFolders(data.colorFolders, [&data](std::string_view name) { return data.IsColorEntry(name); },
                                            Data::Colors::ColorFolderKeys);
    document["colors"] = WriteColors(data);
    document["buttonColors"] = WriteButtonColors(data);
    document["names"] = WriteNames(data.names);
    document["load"] = WriteLoad(data.load);
    document["groups"] = WriteGroups(data);

    std::string text = Json::PrintDocument(document);
    for (const char* member : {"channels", "name", "shades", "bar", "text"})
        text = Json::PutObjectsOnOneLine(text, member);
    text = Json::PutListEntriesOnOneLine(text, "buttonColors");
    text = Data::Colors::PutColorFoldersOnLines(text, Data::Colors::ColorFolderKeys);
    text += '\n';
    return text;
}

bool SaveServerListFile(const std::filesystem::path& path, const ServerListData& data,
                        std::vector<Data::Items::ItemDataIssue>& issues)
{
    const std::string file = path.generic_string();
    const std::string text = WriteServerListJson(data);
    ServerListData readBack;
    (void)ReadServerListJson(text, file, readBack, issues);
    if (Data::Items::HasFatal(issues))
        return false;
    std::string error;
    if (!Data::WriteTextFile(path, text, error)) {
        Data::Items::Json::AddFileIssue(issues, file, -1, "", error);
        return false;
    }
    return true;
}

}  // namespace Data::ServerList

#include "Data/Colors/ColorFolderJson.h"

#include <set>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonLayout.h"

namespace Data::Colors {
namespace {

using Document = nlohmann::ordered_json;

class FolderReader {
public:
    FolderReader(const std::string& file, const EntryTest& isEntry, std::vector<Items::ItemDataIssue>& issues,
                 const FolderKeys& keys)
        : m_file(file), m_isEntry(isEntry), m_issues(issues), m_keys(keys)
    {
    }

    std::vector<ColorFolder> ReadList(const Document& value, const std::string& path, std::size_t level)
    {
        std::vector<ColorFolder> folders;
        if (!value.is_array()) {
            Warn(path, "must be a list of folders; left out");
            return folders;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string element = path + "[" + std::to_string(i) + "]";
            const Document& entry = value[i];
            if (level > MaxColorFolderLevels) {
                Warn(element, "is deeper than " + std::to_string(MaxColorFolderLevels) + " folders; left out");
                continue;
            }
            if (!entry.is_object()) {
                Warn(element, "must be a folder; left out");
                continue;
            }
            const auto name = entry.find("name");
            if (name == entry.end() || !name->is_string() || !IsColorFolderName(name->get_ref<const std::string&>())) {
                Warn(element + ".name", "must be a name of 1 to " + std::to_string(MaxColorFolderNameLength) +
                                            " characters, without a space at either end or a control character; "
                                            "the folder is left out");
                continue;
            }
            const std::string& folderName = name->get_ref<const std::string&>();
            bool taken = false;
            for (const ColorFolder& folder : folders)
                taken = taken || folder.name == folderName;
            if (taken) {
                Warn(element + ".name", "another folder here has the name \"" + folderName + "\"; left out");
                continue;
            }
            folders.push_back(ReadContent(entry, element, level, folderName));
        }
        return folders;
    }

private:
    ColorFolder ReadContent(const Document& object, const std::string& element, std::size_t level,
                            const std::string& name)
    {
        for (const auto& [key, value] : object.items()) {
            if (key != "name" && key != "folders" && key != m_keys.entriesKey)
                Warn(element + "." + key, "unknown field, ignored");
        }
        ColorFolder folder;
        folder.name = name;
        // Sub-folders first, so that a name listed both here and below stays
        // with the deeper folder.
        const auto subFolders = object.find("folders");
        if (subFolders != object.end())
            folder.folders = ReadList(*subFolders, element + ".folders", level + 1);
        const auto entries = object.find(m_keys.entriesKey);
        if (entries != object.end())
            ReadEntries(*entries, element + "." + std::string(m_keys.entriesKey), folder.colors);
        return folder;
    }

    void ReadEntries(const Document& value, const std::string& path, std::vector<std::string>& colors)
    {
        const std::string word(m_keys.entryWord);
        if (!value.is_array()) {
            Warn(path, "must be a list of " + word + " names; left out");
            return;
        }
        for (std::size_t k = 0; k < value.size(); ++k) {
            const std::string place = path + "[" + std::to_string(k) + "]";
            if (!value[k].is_string()) {
                Warn(place, "must be a " + word + "'s name; left out");
                continue;
            }
            const std::string& color = value[k].get_ref<const std::string&>();
            if (!m_isEntry || !m_isEntry(color)) {
                Warn(place, "\"" + color + "\" is not a " + word + " of the file; left out");
                continue;
            }
            if (!m_filed.insert(color).second) {
                Warn(place, "\"" + color + "\" is in a folder already; left out");
                continue;
            }
            colors.push_back(color);
        }
    }

    void Warn(const std::string& field, std::string message)
    {
        m_issues.push_back(
            Items::ItemDataIssue{Items::ItemDataIssueSeverity::Warning, m_file, -1, -1, field, std::move(message)});
    }

    const std::string& m_file;
    const EntryTest& m_isEntry;
    std::vector<Items::ItemDataIssue>& m_issues;
    const FolderKeys& m_keys;
    std::set<std::string, std::less<>> m_filed;
};

}  // namespace

std::vector<ColorFolder> ReadColorFolders(const Document& root, const std::string& file, const EntryTest& isEntry,
                                          std::vector<Items::ItemDataIssue>& issues, const FolderKeys& keys)
{
    if (!root.is_object())
        return {};
    const auto member = root.find(keys.foldersKey);
    if (member == root.end())
        return {};
    FolderReader reader(file, isEntry, issues, keys);
    return reader.ReadList(*member, std::string(keys.foldersKey), 1);
}

Document WriteColorFolders(std::span<const ColorFolder> folders, const EntryTest& keep, const FolderKeys& keys)
{
    Document list = Document::array();
    for (const ColorFolder& folder : folders) {
        Document object = Document::object();
        object["name"] = folder.name;
        if (!folder.folders.empty())
            object["folders"] = WriteColorFolders(folder.folders, keep, keys);
        Document names = Document::array();
        for (const std::string& color : folder.colors) {
            if (keep && keep(color))
                names.push_back(color);
        }
        if (!names.empty())
            object[std::string(keys.entriesKey)] = std::move(names);
        list.push_back(std::move(object));
    }
    return list;
}

std::string PutColorFoldersOnLines(std::string_view text, const FolderKeys& keys)
{
    return Items::Json::PutListEntriesOnOneLine(text, keys.foldersKey);
}

}  // namespace Data::Colors

// Feeds arbitrary text through the shared JSON data-file helpers: the file
// head, the repeated-key search, the folded layout, localized strings,
// colour folders, data path checks and item references in texts, and reads
// it as a server list. None may crash or let an exception out; a folded
// document and a formatted reference must read back the same, and a server
// list read without a fatal issue must write a text that reads back to the
// same data without one.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Colors/ColorFolderJson.h"
#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/LocalizedStringJson.h"
#include "Data/Json/RepeatedKeys.h"
#include "Data/Localization/LocalizedString.h"
#include "Data/Paths/DataPaths.h"
#include "Data/ServerList/ServerListReader.h"
#include "Data/ServerList/ServerListWriter.h"
#include "Text/Translation/Internal/WordSearch.h"
#include "Text/Translation/ItemReference.h"

namespace {

using Document = nlohmann::ordered_json;
namespace Json = Data::Items::Json;

void ReadMembers(const Document& document, std::vector<Data::Items::ItemDataIssue>& issues)
{
    const Json::IssueHandler ignore = [](const std::string&, const std::string&) {};
    for (const auto& [key, value] : document.items()) {
        Data::LocalizedString text;
        (void)Json::ReadLocalizedString(value, key, text, ignore);
        (void)Data::LocalizedString::Parse(text.Serialize());
        std::int64_t number = 0;
        (void)Json::ReadWholeNumber(value, number);
        std::vector<std::string> ids;
        (void)Json::ReadLineIds(value, ids);
        std::string lineId;
        (void)Json::ReadLineAddition(value, lineId);
        if (value.is_string())
            (void)Data::Paths::FindPathProblem(value.get_ref<const std::string&>());
    }
    const auto anything = [](std::string_view) { return true; };
    const std::vector<Data::Colors::ColorFolder> folders =
        Data::Colors::ReadColorFolders(document, "fuzz.json", anything, issues, Data::Colors::ColorFolderKeys);
    (void)Data::Colors::WriteColorFolders(folders, anything, Data::Colors::ColorFolderKeys);
}

void ReadAsServerList(std::string_view text)
{
    Data::ServerList::ServerListData data;
    std::vector<Data::Items::ItemDataIssue> issues;
    (void)Data::ServerList::ReadServerListJson(text, "ServerList.json", data, issues);
    if (Data::Items::HasFatal(issues))
        return;
    const std::string written = Data::ServerList::WriteServerListJson(data);
    Data::ServerList::ServerListData readBack;
    std::vector<Data::Items::ItemDataIssue> readBackIssues;
    (void)Data::ServerList::ReadServerListJson(written, "ServerList.json", readBack, readBackIssues);
    if (Data::Items::HasFatal(readBackIssues) || !(readBack == data))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Data::Items::ItemDataIssue> issues;
    Document document;
    int group = 0;
    (void)Json::ReadFileHeader(text, "fuzz.json", 2, document, group, issues);
    (void)Json::FindRepeatedKeys(text, "colors");
    (void)Json::PutListsOnOneLine(text, "tags");
    (void)Json::PutObjectsOnOneLine(text, "values");
    (void)Json::PutListEntriesOnOneLine(text, "colorFolders");
    (void)Data::LocalizedString::Parse(text);
    (void)Data::Paths::FindPathProblem(text);
    // Item references: every parsed one reads back from its canonical form.
    for (const Data::Translation::ItemReferenceMatch& match : Data::Translation::FindItemReferences(text)) {
        if (match.offset + match.length > text.size())
            std::abort();
        if (match.reference &&
            Data::Translation::ParseItemReference(Data::Translation::FormatItemReference(*match.reference)) !=
                match.reference)
            std::abort();
    }
    (void)Data::Translation::HasWords(text, text.substr(0, size / 3));
    ReadAsServerList(text);
    if (!document.is_object())
        return 0;
    ReadMembers(document, issues);

    // A printed and folded document reads back to the same value.
    std::string printed = Json::PrintDocument(document);
    // Writers fold members named like data names only.
    for (const auto& [key, value] : document.items()) {
        if (!Json::IsName(key))
            continue;
        printed = Json::PutListsOnOneLine(printed, key);
        printed = Json::PutObjectsOnOneLine(printed, key);
        printed = Json::PutListEntriesOnOneLine(printed, key);
    }
    Document readBack;
    std::vector<Data::Items::ItemDataIssue> readIssues;
    (void)Json::ReadFileVersion(printed, "fuzz.json", 2, readBack, readIssues);
    if (!readBack.is_object() || readBack.dump() != document.dump())
        std::abort();
    return 0;
}

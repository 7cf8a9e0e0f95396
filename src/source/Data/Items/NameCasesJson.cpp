#include "Data/Items/NameCasesJson.h"

#include <nlohmann/json.hpp>

#include "Data/Json/JsonFileHead.h"
#include "Data/Json/JsonLayout.h"
#include "Data/Localization/LocalizedString.h"
#include "Text/Translation/ItemReference.h"

namespace Data::Items {

using Document = nlohmann::ordered_json;

void ReadItemNameCasesJson(std::string_view text, const std::string& file, ItemNameCases& cases,
                           std::vector<ItemDataIssue>& issues)
{
    Document document;
    if (!Json::ReadFileVersion(text, file, 1, document, issues))
        return;
    const auto languages = document.find("languages");
    if (languages == document.end() || !languages->is_object()) {
        Json::AddFileIssue(issues, file, -1, "languages",
                           "must be an object of languages and their cases: {\"pl\": [\"gen\", \"acc\"]}");
        return;
    }
    for (const auto& [code, list] : languages->items()) {
        const std::string place = "languages." + code;
        if (!Data::LocalizedString::IsValidLocaleCode(code)) {
            Json::AddFileIssue(issues, file, -1, place,
                               "\"" + code + "\" is not a language code (letters, digits and \"-\" only)");
            continue;
        }
        if (code == Data::NeutralLocale) {
            issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, file, -1, -1, place,
                                           "English names have no forms: a text in English shows the name "
                                           "itself; leave English out"});
            continue;
        }
        if (!list.is_array()) {
            Json::AddFileIssue(issues, file, -1, place,
                               "must be a list of cases: [\"gen\", \"dat\", \"acc\", \"ins\", \"loc\"]");
            continue;
        }
        std::vector<std::string> collected;
        for (const Document& element : list) {
            if (element.is_string() && Data::Translation::IsItemCaseKey(element.get_ref<const std::string&>())) {
                collected.push_back(element.get<std::string>());
                continue;
            }
            Json::AddFileIssue(issues, file, -1, place,
                               "has " + element.dump(-1, ' ', false, Document::error_handler_t::replace) +
                                   ": a case is gen, dat, acc, ins or loc");
        }
        cases.SetCases(code, std::move(collected));
    }
}

std::string WriteItemNameCasesJson(const ItemNameCases& cases)
{
    Document languages = Document::object();
    for (const auto& [code, keys] : cases.casesByLanguage)
        languages[code] = keys;
    Document document = Document::object();
    document["formatVersion"] = 1;
    document["languages"] = std::move(languages);
    return Json::PrintDocument(document) + "\n";
}

}  // namespace Data::Items

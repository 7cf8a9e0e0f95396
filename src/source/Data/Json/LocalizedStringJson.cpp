#include "Data/Json/LocalizedStringJson.h"

#include <nlohmann/json.hpp>

namespace Data::Items::Json {

using Document = nlohmann::ordered_json;

bool ReadLocalizedString(const Document& value, std::string_view field, Data::LocalizedString& result,
                         const IssueHandler& issue)
{
    if (value.is_string()) {
        result.Set(NeutralLocale, value.get<std::string>());
        return true;
    }
    if (!value.is_object()) {
        if (issue)
            issue(std::string(field), "must be a text or an object of texts by language");
        return false;
    }
    bool allTexts = true;
    for (const auto& [code, text] : value.items()) {
        if (text.is_string()) {
            result.Set(code, text.get<std::string>());
            continue;
        }
        allTexts = false;
        if (issue)
            issue(std::string(field) + "." + code, "must be a text");
    }
    return allTexts;
}

Document WriteLocalizedString(const Data::LocalizedString& value)
{
    Document object = Document::object();
    object[std::string(NeutralLocale)] = value.text;
    for (const auto& [code, text] : value.localeTexts)
        object[code] = text;
    return object;
}

}  // namespace Data::Items::Json

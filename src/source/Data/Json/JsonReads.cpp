#include "Data/Json/JsonReads.h"

#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

namespace Data::Items::Json {

using Document = nlohmann::ordered_json;

bool ReadWholeNumber(const Document& value, std::int64_t& number)
{
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
        number = static_cast<std::int64_t>(unsignedValue);
        return true;
    }
    if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
        return true;
    }
    return false;
}

bool ReadWholeNumberInRange(const Document& value, std::string_view field, int min, int max, int& number,
                            const IssueHandler& issue)
{
    std::int64_t read = 0;
    if (ReadWholeNumber(value, read) && read >= min && read <= max) {
        number = static_cast<int>(read);
        return true;
    }
    if (issue)
        issue(std::string(field), "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return false;
}

bool IsName(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            return false;
    }
    return true;
}

bool ReadLineIds(const Document& value, std::vector<std::string>& ids)
{
    if (!value.is_array())
        return false;
    for (const Document& entry : value) {
        if (!entry.is_string() || !IsName(entry.get_ref<const std::string&>()))
            return false;
    }
    for (const Document& entry : value)
        ids.push_back(entry.get<std::string>());
    return true;
}

const Document* ReadLineAddition(const Document& value, std::string& lineId)
{
    if (!value.is_object())
        return nullptr;
    const auto after = value.find("after");
    if (after == value.end() || !after->is_string() || !IsName(after->get_ref<const std::string&>()))
        return nullptr;
    const auto lines = value.find("lines");
    if (lines == value.end() || !lines->is_array())
        return nullptr;
    lineId = after->get<std::string>();
    return &*lines;
}

bool ReadNameField(const Document& object, std::string_view prefix, std::string& name, const IssueHandler& issue)
{
    if (object.is_object()) {
        const auto member = object.find("name");
        if (member != object.end() && member->is_string() && IsName(member->get_ref<const std::string&>())) {
            name = member->get<std::string>();
            return true;
        }
    }
    if (issue)
        issue(std::string(prefix) + ".name", "missing or not a name of letters and digits");
    return false;
}

void WarnAboutUnknownKeys(const Document& object, const std::set<std::string, std::less<>>& known,
                          std::string_view prefix, const IssueHandler& report)
{
    if (!object.is_object() || !report)
        return;
    for (const auto& [key, value] : object.items()) {
        if (!known.contains(key))
            report(std::string(prefix) + key, "unknown field, ignored");
    }
}

}  // namespace Data::Items::Json

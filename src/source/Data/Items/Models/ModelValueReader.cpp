#include "Data/Items/Models/ModelValueReader.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonReads.h"

namespace Data::Items::ModelJson {
namespace {

using Document = nlohmann::ordered_json;

constexpr const char* PerLevelForm = "must be one number, or a list of one number for each item level 0 to 15";

bool ReadWholeInRange(const Document& value, std::int64_t min, std::int64_t max, int& out)
{
    std::int64_t read = 0;
    if (!Json::ReadWholeNumber(value, read) || read < min || read > max)
        return false;
    out = static_cast<int>(read);
    return true;
}

bool ReadFinite(const Document& value, double& out)
{
    if (!value.is_number())
        return false;
    const double read = value.get<double>();
    if (!std::isfinite(read))
        return false;
    out = read;
    return true;
}

std::string IndexesMessage(int max) { return "must be a list of whole numbers from 0 to " + std::to_string(max); }

}  // namespace

ItemModelValueReader::ItemModelValueReader(const Document& object, std::string place, const IssueCallback& report)
    : object_(object), place_(std::move(place)), report_(report)
{
}

bool ItemModelValueReader::Has(std::string_view key) const
{
    return object_.is_object() && object_.find(key) != object_.end();
}

const Document* ItemModelValueReader::Find(std::string_view key)
{
    askedKeys_.emplace(key);
    if (!object_.is_object())
        return nullptr;
    const auto found = object_.find(key);
    return found != object_.end() ? &*found : nullptr;
}

std::string ItemModelValueReader::PlaceOf(std::string_view key) const
{
    return place_ + "." + std::string(key);
}

void ItemModelValueReader::Fatal(std::string_view key, const std::string& message)
{
    report_(ItemDataIssueSeverity::Fatal, PlaceOf(key), message);
}

void ItemModelValueReader::WarnAboutUnknownKeys()
{
    if (!object_.is_object())
        return;
    for (const auto& member : object_.items()) {
        if (!askedKeys_.contains(member.key()))
            report_(ItemDataIssueSeverity::Warning, PlaceOf(member.key()), "unknown field, ignored");
    }
}

bool ItemModelValueReader::ReadInteger(std::string_view key, int& out, int min, int max)
{
    const Document* value = Find(key);
    if (value == nullptr)
        return false;
    if (ReadWholeInRange(*value, min, max, out))
        return true;
    Fatal(key, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return false;
}

bool ItemModelValueReader::ReadIndex(std::string_view key, int& out, int max)
{
    return ReadInteger(key, out, 0, max);
}

bool ItemModelValueReader::ReadPerLevelIndexes(std::string_view key, std::array<std::int32_t, 16>& out, int max)
{
    const Document* value = Find(key);
    if (value == nullptr)
        return false;
    const std::string message = "must be a whole number from 0 to " + std::to_string(max);
    if (value->is_number()) {
        int read = 0;
        if (ReadWholeInRange(*value, 0, max, read)) {
            out.fill(read);
            return true;
        }
        Fatal(key, message);
        out.fill(0);
        return false;
    }
    if (value->is_array() && value->size() == out.size()) {
        bool result = true;
        for (std::size_t i = 0; i < out.size(); ++i) {
            int read = 0;
            if (ReadWholeInRange((*value)[i], 0, max, read)) {
                out[i] = read;
            } else {
                report_(ItemDataIssueSeverity::Fatal, PlaceOf(key) + "[" + std::to_string(i) + "]", message);
                result = false;
            }
        }
        return result;
    }
    Fatal(key, PerLevelForm);
    return false;
}

bool ItemModelValueReader::ReadBool(std::string_view key, bool& out)
{
    const Document* value = Find(key);
    if (value == nullptr)
        return false;
    if (!value->is_boolean()) {
        Fatal(key, "must be true or false");
        return false;
    }
    out = value->get<bool>();
    return true;
}

bool ItemModelValueReader::ReadIndexes(std::string_view key, std::vector<std::int32_t>& out, int max)
{
    const Document* value = Find(key);
    if (value == nullptr)
        return false;
    if (!value->is_array() || value->empty()) {
        Fatal(key, IndexesMessage(max));
        return false;
    }
    std::vector<std::int32_t> read;
    read.reserve(value->size());
    for (const Document& entry : *value) {
        int index = 0;
        if (!ReadWholeInRange(entry, 0, max, index)) {
            Fatal(key, IndexesMessage(max));
            return false;
        }
        read.push_back(index);
    }
    out = std::move(read);
    return true;
}

bool ItemModelValueReader::ReadName(std::string_view key, std::string& out)
{
    const Document* value = Find(key);
    if (value == nullptr)
        return false;
    if (!value->is_string() || !Json::IsName(value->get_ref<const std::string&>())) {
        Fatal(key, "must be a name of letters and digits");
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool ItemModelValueReader::ReadNumber(std::string_view key, double& out, bool positive)
{
    const Document* value = Find(key);
    if (value == nullptr)
        return false;
    double read = 0.0;
    if (!ReadFinite(*value, read)) {
        Fatal(key, "must be a number");
        return false;
    }
    if (positive && read <= 0.0) {
        Fatal(key, "must be greater than 0");
        return false;
    }
    out = read;
    return true;
}

bool ItemModelValueReader::ReadNumbers(std::string_view key, std::span<double> out, std::size_t minCount)
{
    const Document* value = Find(key);
    if (value == nullptr)
        return false;
    const std::string count = minCount == out.size()
                                  ? std::to_string(out.size())
                                  : std::to_string(minCount) + " or " + std::to_string(out.size());
    const std::string message = "must be a list of " + count + " numbers";
    if (!value->is_array() || value->size() < minCount || value->size() > out.size()) {
        Fatal(key, message);
        return false;
    }
    std::array<double, 16> read{};
    if (value->size() > read.size()) {
        Fatal(key, message);
        return false;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (!ReadFinite((*value)[i], read[i])) {
            Fatal(key, message);
            return false;
        }
    }
    for (std::size_t i = 0; i < value->size(); ++i)
        out[i] = read[i];
    return true;
}

const Document* FindObject(const Document& parent, std::string_view key, const IssueCallback& report)
{
    if (!parent.is_object())
        return nullptr;
    const auto found = parent.find(key);
    if (found == parent.end())
        return nullptr;
    if (!found->is_object()) {
        report(ItemDataIssueSeverity::Fatal, std::string(key), "must be an object");
        return nullptr;
    }
    return &*found;
}

Document WriteNumber(double value)
{
    const double floor = std::floor(value);
    if (floor == value && std::fabs(value) < 1'000'000'000.0)
        return Document(static_cast<std::int64_t>(value));
    return Document(value);
}

Document WriteNumbers(std::span<const double> values)
{
    Document list = Document::array();
    for (const double value : values)
        list.push_back(WriteNumber(value));
    return list;
}

}  // namespace Data::Items::ModelJson

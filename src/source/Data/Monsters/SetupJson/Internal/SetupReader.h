#pragma once
// The reading frame of one setup read: the entry prefix, the issue callback
// and the result flag, with the typed readers that every setup key reader
// shares. Private to the setup readers.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Localization/LocalizedString.h"
#include "Data/Monsters/MonsterSetup.h"
#include "Data/Monsters/SetupJson/MonsterSetupJson.h"

namespace Data::Monsters::SetupReading {

using JsonValue = nlohmann::ordered_json;

[[nodiscard]] inline std::string Member(std::string_view place, std::string_view key)
{
    return std::string(place) + "." + std::string(key);
}
[[nodiscard]] inline std::string Element(std::string_view place, std::size_t index)
{
    return std::string(place) + "[" + std::to_string(index) + "]";
}

class Reader {
public:
    Reader(const std::string& prefix, const SetupIssueReport& report) : m_prefix(prefix), m_report(report) {}

    [[nodiscard]] bool Result() const { return m_result; }

    void Fatal(const std::string& place, const std::string& message);
    void Error(const std::string& place, const std::string& message);
    void Warning(const std::string& place, const std::string& message);

    bool Whole(const JsonValue& value, const std::string& place, std::optional<std::int32_t>& target);
    bool Bool(const JsonValue& value, const std::string& place, std::optional<bool>& target);
    bool Float(const JsonValue& value, const std::string& place, std::optional<float>& target);
    std::optional<std::size_t> Name(const JsonValue& value, const std::string& place,
                                    std::span<const std::string_view> names);
    void Text(const JsonValue& value, const std::string& place, LocalizedString& text);
    void Point(const JsonValue& object, std::string_view member, const std::string& place,
               std::optional<std::array<float, 3>>& target);
    void WarnUnknown(const JsonValue& object, const std::string& place, std::span<const std::string_view> known);

    /// Reads one setup key (never null) into `setup`.
    void Field(std::string_view key, const JsonValue& value, MonsterSetup& setup);

    void Equipment(const JsonValue& value, const std::string& place, MonsterEquipment& equipment);
    std::optional<MonsterItem> Item(const JsonValue& value, const std::string& place);
    void SpawnEffects(const JsonValue& value, const std::string& place, std::vector<MonsterSpawnEffect>& rows);
    void Appear(const JsonValue& value, const std::string& place, std::optional<MonsterAppear>& target);
    void StateVariants(const JsonValue& value, const std::string& place, std::vector<MonsterStateVariant>& variants);
    void OnTalk(const JsonValue& value, const std::string& place, std::vector<MonsterTalkBlock>& blocks);
    void Gate(const JsonValue& value, const std::string& place, std::optional<MonsterGate>& target);
    void Hooks(const JsonValue& value, const std::string& place, std::vector<MonsterHook>& hooks);
    void TalkLevel(const JsonValue& value, const std::string& place, std::optional<MonsterTalkLevel>& target);
    void TileFacings(const JsonValue& value, const std::string& place, std::vector<MonsterTileFacing>& facings);

private:
    void Dialog(const JsonValue& value, const std::string& place, MonsterTalkDialog& dialog);
    void Ok(const JsonValue& value, const std::string& place, std::optional<MonsterTalkOk>& ok);

    const std::string& m_prefix;
    const SetupIssueReport& m_report;
    bool m_result = true;
};

/// A JSON number as a 32-bit float, or nothing.
[[nodiscard]] std::optional<float> ReadNumber(const JsonValue& value);
/// An array of exactly N numbers as floats, or nothing.
template <std::size_t N>
[[nodiscard]] std::optional<std::array<float, N>> ReadNumbers(const JsonValue& value)
{
    if (!value.is_array() || value.size() != N) {
        return std::nullopt;
    }
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto number = ReadNumber(value[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace Data::Monsters::SetupReading

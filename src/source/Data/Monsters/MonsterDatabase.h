#pragma once
// The run-time table of every monster and NPC type, indexed by monster
// number 0-1023, with the names pre-converted into fixed 65-character wide
// buffers for the legacy character and UI code.
//
// Workflow: the monster data loading calls Build with the validated
// definitions and the current locale, then replaces unknownLook and
// altarContracts with what the file gave and raises revision by one. A
// change of the interface language calls SetDisplayLocale. Everything else
// reads: test the number's bit in `defined` before using its entry.
// Main thread only; the instance itself is created safely on first use.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "Data/Monsters/MonsterDefinition.h"
#include "Data/Monsters/MonsterTalk.h"

namespace Data::Monsters {

class MonsterDatabase {
public:
    static constexpr std::size_t kNumberCount = 1024;
    static constexpr std::size_t kNameCapacity = 65;  // 64 characters and the terminator
    using NameBuffer = std::array<wchar_t, kNameCapacity>;

    /// The one database, in static storage, empty until the first Build.
    [[nodiscard]] static MonsterDatabase& GetInstance();

    MonsterDatabase();
    MonsterDatabase(const MonsterDatabase&) = delete;
    MonsterDatabase& operator=(const MonsterDatabase&) = delete;
    ~MonsterDatabase();

    /// Replaces the whole table: numbers outside 0-1023 are skipped, a later
    /// definition of one number wins; names are filled for `locale`.
    void Build(std::span<const MonsterDefinition> definitions, std::string_view locale);
    /// Recomputes both name buffers of one number (0-1023).
    void FillNames(std::size_t number);
    /// Stores the locale and refills every name; no counter changes.
    void SetDisplayLocale(std::string_view locale);

    /// The terminated name buffer of a defined number, or null. The buffer
    /// lives as long as the database; its text changes on Build and
    /// SetDisplayLocale.
    [[nodiscard]] const wchar_t* FindDisplayName(std::int32_t number) const;
    [[nodiscard]] const wchar_t* FindEnglishName(std::int32_t number) const;

    std::array<MonsterDefinition, kNumberCount> entries;
    std::bitset<kNumberCount> defined;
    std::array<NameBuffer, kNumberCount> displayNames{};
    std::array<NameBuffer, kNumberCount> englishNames{};
    std::string displayLocale{"en"};
    UnknownMonsterLook unknownLook;
    std::map<std::string, MonsterAltarContract, std::less<>> altarContracts;
    std::uint32_t revision = 0;    // raised by Build and by the loader's look and text sets
    std::uint32_t buildCount = 0;  // Build calls
};

/// The display name of a monster number; "()" and one warning per number
/// (for the whole run) when it is not defined. Never null.
[[nodiscard]] const wchar_t* GetMonsterName(std::int32_t number);
/// 2, 4, 8 or 128: the defined kind's object kind, else (with the same
/// once-per-number warning) the legacy rule's.
[[nodiscard]] std::int32_t GetMonsterObjectKind(std::int32_t number);

/// The same, against a database the caller passes.
[[nodiscard]] const wchar_t* GetMonsterName(const MonsterDatabase& database, std::int32_t number);
[[nodiscard]] std::int32_t GetMonsterObjectKind(const MonsterDatabase& database, std::int32_t number);

}  // namespace Data::Monsters

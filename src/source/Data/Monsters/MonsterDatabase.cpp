#include "Data/Monsters/MonsterDatabase.h"

#include <set>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Text/TextUtilities.h"
#include "Text/Utf8.h"

namespace Data::Monsters {

namespace {

constexpr std::size_t kNameLength = MonsterDatabase::kNameCapacity - 1;

void FillName(MonsterDatabase::NameBuffer& buffer, const std::string& text)
{
    std::string cut = text;
    Core::Text::CutToUtf16Length(cut, kNameLength);
    const std::wstring wide = Core::Text::FromUtf8(cut);
    Core::Text::CopyWideString(buffer.data(), buffer.size(), wide.c_str());
}

// Numbers already warned about, for the whole run (not reset by Build).
void LogMissingMonster(std::int32_t number)
{
    static std::set<std::int32_t> reported;
    if (!reported.insert(number).second)
        return;
    SPDLOG_LOGGER_WARN(vaar::log::Get("data"), "The monster list has no monster {}; the game uses its old defaults",
                       number);
}

const wchar_t* FindName(const MonsterDatabase& database,
                        const std::array<MonsterDatabase::NameBuffer, MonsterDatabase::kNumberCount>& names,
                        std::int32_t number)
{
    const auto index = static_cast<std::uint32_t>(number);
    if (index >= MonsterDatabase::kNumberCount || !database.defined.test(index))
        return nullptr;
    return names[index].data();
}

}  // namespace

MonsterDatabase& MonsterDatabase::GetInstance()
{
    static MonsterDatabase database;
    return database;
}

MonsterDatabase::MonsterDatabase() = default;
MonsterDatabase::~MonsterDatabase() = default;

void MonsterDatabase::Build(std::span<const MonsterDefinition> definitions, std::string_view locale)
{
    defined.reset();
    for (auto& entry : entries)
        entry = MonsterDefinition();
    for (const auto& definition : definitions) {
        const auto index = static_cast<std::uint32_t>(definition.number);
        if (index >= kNumberCount)
            continue;
        entries[index] = definition;
        defined.set(index);
    }
    displayLocale = locale;
    for (std::size_t number = 0; number < kNumberCount; ++number)
        FillNames(number);
    ++revision;
    ++buildCount;
}

void MonsterDatabase::FillNames(std::size_t number)
{
    if (number >= kNumberCount)
        return;
    if (!defined.test(number)) {
        displayNames[number].fill(L'\0');
        englishNames[number].fill(L'\0');
        return;
    }
    const auto& name = entries[number].name;
    FillName(displayNames[number], name.Get(displayLocale));
    FillName(englishNames[number], name.text);
}

void MonsterDatabase::SetDisplayLocale(std::string_view locale)
{
    displayLocale = locale;
    for (std::size_t number = 0; number < kNumberCount; ++number)
        FillNames(number);
}

const wchar_t* MonsterDatabase::FindDisplayName(std::int32_t number) const
{
    return FindName(*this, displayNames, number);
}

const wchar_t* MonsterDatabase::FindEnglishName(std::int32_t number) const
{
    return FindName(*this, englishNames, number);
}

const wchar_t* GetMonsterName(const MonsterDatabase& database, std::int32_t number)
{
    if (const wchar_t* name = database.FindDisplayName(number))
        return name;
    LogMissingMonster(number);
    return L"()";
}

std::int32_t GetMonsterObjectKind(const MonsterDatabase& database, std::int32_t number)
{
    const auto index = static_cast<std::uint32_t>(number);
    if (index < MonsterDatabase::kNumberCount && database.defined.test(index))
        return ToObjectKind(database.entries[index].kind);
    LogMissingMonster(number);
    return GetLegacyObjectKind(number);
}

const wchar_t* GetMonsterName(std::int32_t number)
{
    return GetMonsterName(MonsterDatabase::GetInstance(), number);
}

std::int32_t GetMonsterObjectKind(std::int32_t number)
{
    return GetMonsterObjectKind(MonsterDatabase::GetInstance(), number);
}

}  // namespace Data::Monsters

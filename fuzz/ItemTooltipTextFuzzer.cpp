// Compiles arbitrary UTF-8 texts with braces as item tooltip texts and as
// item option texts, and writes them for a sample item into buffers of small
// capacities. Whatever the text, writing must stay inside the capacity
// (the guard behind it untouched) and leave a terminated text.
// Input: one byte capacity (0..63), one byte level (-8..247), the text.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Localization/LocalizedString.h"
#include "Data/Skills/SkillAttribute.h"
#include "Engine/Items/ItemOptionLines.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Items/ItemTooltipText.h"
#include "Engine/Items/TooltipValues.h"
#include "Engine/Object/CharacterMachine.h"
#include "Gameplay/CharacterStats/ItemRecord.h"

namespace {

constexpr wchar_t kGuard = L'\x7f';
constexpr std::size_t kGuardLength = 8;
constexpr int kSampleType = 14 * 512 + 13;

using OptionTexts = std::map<std::string, Data::LocalizedString, std::less<>>;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Sample {
    std::vector<ITEM_ATTRIBUTE> items = std::vector<ITEM_ATTRIBUTE>(8192);
    std::vector<SKILL_ATTRIBUTE> skills = std::vector<SKILL_ATTRIBUTE>(720);
    Data::Items::ItemDefinition definition;
    OptionTexts optionTexts;
    ItemTooltipValues values;

    Sample()
    {
        ItemAttribute = items.data();
        SkillAttribute = skills.data();
        Engine::Object::CreateCharacterMachine();
        const wchar_t name[] = L"Jewel of zevida";
        std::wcsncpy(items[kSampleType].name, name, 49);
        std::wcsncpy(skills[12].Name, L"Rising rofu", 10);

        auto& database = Data::Items::ItemDatabase::GetInstance();
        definition.group = 14;
        definition.number = 13;
        definition.name = Data::LocalizedString("Jewel of zevida");
        definition.levelValues.push_back({"bonus", {{Data::LocalizedString("low"), ""},
                                                    {Data::LocalizedString("high"), "noSuchShared"}}});
        database.Build(std::vector<Data::Items::ItemDefinition>{definition});
        Data::Items::ItemStatTable table;
        table.name = "swordDamage";
        table.perLevel = 3;
        database.statProfiles.AddTable(table);

        Engine::Items::GetItemTooltipServices().optionTexts = [this] { return &optionTexts; };
        tagITEM item;
        item.Type = kSampleType;
        item.Level = 7;
        item.DamageMin = 20;
        item.DamageMax = 30;
        item.RequireStrength = 40;
        values = Engine::Items::TooltipValues::ComputeItemTooltipValues(
            item, Engine::Items::TooltipValues::TooltipValueScope::All);
    }
};

void CheckBuffer(const std::vector<wchar_t>& buffer, std::size_t capacity, std::size_t written)
{
    for (std::size_t i = capacity; i < buffer.size(); ++i)
        Check(buffer[i] == kGuard);
    if (capacity == 0)
        return;
    Check(written < capacity);
    Check(buffer[written] == L'\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Sample sample;
    if (size < 2)
        return 0;
    const std::size_t capacity = data[0] % 64;
    const int level = static_cast<int>(data[1]) - 8;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::vector<std::pair<std::string, std::string>> arguments = {
        {"cost", "skillMana:12"}, {"who", "monsterName:3"}, {"which", "skillName:12"}};

    // The cache keys on the text's address, which the next input may reuse.
    Engine::Items::TooltipText::Clear();
    std::vector<wchar_t> buffer(capacity + kGuardLength, kGuard);
    const std::array<const Data::Items::ItemDefinition*, 2> definitions = {nullptr, &sample.definition};
    for (const Data::Items::ItemDefinition* definition : definitions) {
        const auto& compiled = Engine::Items::TooltipText::Compile(text, arguments, definition, "en", "");
        Check(!compiled.pieces.empty());
        std::fill(buffer.begin(), buffer.end(), kGuard);
        const std::size_t written =
            Engine::Items::TooltipText::Write(compiled, level, sample.values, buffer.data(), capacity);
        CheckBuffer(buffer, capacity, written);
    }

    auto& database = Data::Items::ItemDatabase::GetInstance();
    ++database.dataVersion;  // a fresh split of the new text
    sample.optionTexts["line"] = Data::LocalizedString(text);
    std::fill(buffer.begin(), buffer.end(), kGuard);
    const bool wrote = Engine::Items::OptionLines::Write("line", {level, -level}, buffer.data(), capacity);
    Check(wrote == (capacity != 0));
    CheckBuffer(buffer, capacity, capacity == 0 ? 0 : std::wcslen(buffer.data()));
    return 0;
}

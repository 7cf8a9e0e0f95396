#include "Engine/Items/ItemOptionRows.h"

#include <array>
#include <cwchar>

#include "Engine/Items/ItemTextColors.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Items/TooltipRows.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Text/I18N/GameTexts.h"

namespace Engine::Items {

namespace {

enum class OptionShows : std::uint8_t { SkillMana, ArgumentMana, Value, Fixed };

struct SpecialOption {
    std::uint16_t id;
    OptionShows shows;
    const wchar_t* const* text;  // an I18N entry, read when written
};

using namespace I18N::Game;

const std::array kSpecialOptions{
    SpecialOption{18, OptionShows::SkillMana, &DefendSkillManaD},
    SpecialOption{19, OptionShows::SkillMana, &FallingSlashSkillManaD},
    SpecialOption{328, OptionShows::SkillMana, &FallingSlashSkillManaD},
    SpecialOption{20, OptionShows::SkillMana, &LungeSkillManaD},
    SpecialOption{329, OptionShows::SkillMana, &LungeSkillManaD},
    SpecialOption{21, OptionShows::SkillMana, &UppercutSkillManaD},
    SpecialOption{22, OptionShows::SkillMana, &CycloneCuttingSkillManaD},
    SpecialOption{326, OptionShows::SkillMana, &CycloneCuttingSkillManaD},
    SpecialOption{479, OptionShows::SkillMana, &CycloneCuttingSkillManaD},
    SpecialOption{23, OptionShows::SkillMana, &SlashingSkillManaD},
    SpecialOption{327, OptionShows::SkillMana, &SlashingSkillManaD},
    SpecialOption{24, OptionShows::SkillMana, &TripleShotSkillManaD},
    SpecialOption{414, OptionShows::SkillMana, &TripleShotSkillManaD},
    SpecialOption{418, OptionShows::SkillMana, &TripleShotSkillManaD},
    SpecialOption{49, OptionShows::SkillMana, &RaidSkillManaD},
    SpecialOption{54, OptionShows::SkillMana, &FourShotSkillManaD},
    SpecialOption{234, OptionShows::SkillMana, &FourShotSkillManaD},
    SpecialOption{235, OptionShows::SkillMana, &FourShotSkillManaD},
    SpecialOption{56, OptionShows::SkillMana, &PowerSlashSkillManaD},
    SpecialOption{482, OptionShows::SkillMana, &PowerSlashSkillManaD},
    SpecialOption{60, OptionShows::SkillMana, &LongSpearSkillManaD},
    SpecialOption{62, OptionShows::SkillMana, &EarthShakeSkillManaD},
    SpecialOption{512, OptionShows::SkillMana, &EarthShakeSkillManaD},
    SpecialOption{516, OptionShows::SkillMana, &EarthShakeSkillManaD},
    SpecialOption{66, OptionShows::SkillMana, &ForceWaveSkillManaD},
    SpecialOption{509, OptionShows::SkillMana, &ForceWaveSkillManaD},
    SpecialOption{76, OptionShows::SkillMana, &PlasmaStormSkillManaD},
    SpecialOption{260, OptionShows::SkillMana, &KillingBlowManaD},
    SpecialOption{551, OptionShows::SkillMana, &KillingBlowManaD},
    SpecialOption{554, OptionShows::SkillMana, &KillingBlowManaD},
    SpecialOption{261, OptionShows::SkillMana, &BeastUppercutManaD},
    SpecialOption{552, OptionShows::SkillMana, &BeastUppercutManaD},
    SpecialOption{555, OptionShows::SkillMana, &BeastUppercutManaD},
    SpecialOption{270, OptionShows::SkillMana, &PhoenixShotManaD},
    SpecialOption{223, OptionShows::ArgumentMana, &ExplosionSkillManaD},
    SpecialOption{224, OptionShows::ArgumentMana, &RequiemManaD},
    SpecialOption{225, OptionShows::ArgumentMana, &PollutionSkillManaD},
    SpecialOption{80, OptionShows::Value, &AdditionalDmgD},
    SpecialOption{81, OptionShows::Value, &AdditionalWizardryDmgD},
    SpecialOption{82, OptionShows::Value, &AdditionalCurseSpellD},
    SpecialOption{83, OptionShows::Value, &AdditionalDefenseRateD},
    SpecialOption{84, OptionShows::Value, &AdditionalDefenseD},
    SpecialOption{86, OptionShows::Value, &AutomaticHPRecoveryD},
    SpecialOption{95, OptionShows::Value, &IncreaseDamageD},
    SpecialOption{97, OptionShows::Value, &IncreaseWizardryDmgD},
    SpecialOption{98, OptionShows::Value, &IncreaseAttackingWizardrySpeedD},
    SpecialOption{101, OptionShows::Value, &HPDIncreased},
    SpecialOption{102, OptionShows::Value, &ManaDIncreased},
    SpecialOption{103, OptionShows::Value, &IgnoreOpponentsDefensivePowerByD},
    SpecialOption{104, OptionShows::Value, &MaxAGDIncreased},
    SpecialOption{105, OptionShows::Value, &AbsorbDAdditionalDamage},
    SpecialOption{106, OptionShows::Value, &ReturnsTheEnemysAttackPowerInD},
    SpecialOption{107, OptionShows::Value, &CompleteRecoveryOfLifeInDRate},
    SpecialOption{108, OptionShows::Value, &CompleteRecoverOfManaInDRate},
    SpecialOption{166, OptionShows::Value, &IncreaseStrengthD},
    SpecialOption{167, OptionShows::Value, &IncreaseAgilityD},
    SpecialOption{168, OptionShows::Value, &IncreaseEnergyD},
    SpecialOption{169, OptionShows::Value, &IncreaseStaminaD},
    SpecialOption{170, OptionShows::Value, &IncreaseCommandD},
    SpecialOption{174, OptionShows::Value, &IncreaseDOfDamage},
    SpecialOption{176, OptionShows::Value, &IncreaseDefensiveSkillD},
    SpecialOption{202, OptionShows::Value, &MaxManaIncreasedByD},
    SpecialOption{203, OptionShows::Value, &MaxAGIncreasedByD},
    SpecialOption{87, OptionShows::Fixed, &IncreaseMaxHP4},
    SpecialOption{88, OptionShows::Fixed, &IncreaseMaxMana4},
    SpecialOption{89, OptionShows::Fixed, &DamageDecrease4},
    SpecialOption{90, OptionShows::Fixed, &ReflectDamage5},
    SpecialOption{91, OptionShows::Fixed, &DefenseSuccessRate10},
    SpecialOption{92, OptionShows::Fixed, &IncreasesAcquisitionRateOfZud30},
    SpecialOption{93, OptionShows::Fixed, &ExcellentDamageRate10},
    SpecialOption{94, OptionShows::Fixed, &IncreaseDamageLevel20},
    SpecialOption{96, OptionShows::Fixed, &IncreaseWizardryDmgLevel20},
    SpecialOption{99, OptionShows::Fixed, &IncreasesAcquisitionRateOfLife},
    SpecialOption{100, OptionShows::Fixed, &IncreasesAcquisitionRateOfMana},
    SpecialOption{110, OptionShows::Fixed, &Parrying10Increased},
};

const SpecialOption* FindSpecialOption(std::uint16_t id)
{
    for (const SpecialOption& option : kSpecialOptions) {
        if (option.id == id)
            return &option;
    }
    return nullptr;
}

// Formats into a scratch first, so a short row is cut instead of left
// undefined.
template <typename... Args>
void Format(wchar_t* row, std::size_t size, const wchar_t* format, Args... args)
{
    if (row == nullptr || size == 0)
        return;
    std::array<wchar_t, 1024> scratch{};
    if (std::swprintf(scratch.data(), scratch.size(), format, args...) < 0)
        scratch[0] = L'\0';
    std::size_t i = 0;
    for (; i + 1 < size && scratch[i] != L'\0'; ++i)
        row[i] = scratch[i];
    row[i] = L'\0';
}

bool AddFormattedRow(std::int32_t color, const wchar_t* format, auto... args)
{
    std::array<wchar_t, kTooltipRowChars> row{};
    Format(row.data(), row.size(), format, args...);
    return AddTooltipRow(row.data(), color);
}

constexpr std::array kEvolutionTexts{
    &EvolutionOptionVitality,       &EvolutionOptionTotalDamage,    &EvolutionOptionDefenseRatePvm,
    &EvolutionOptionDefense,        &EvolutionOptionDefenseRatePvp, &EvolutionOptionAttackSpeed,
    &EvolutionOptionMinimumDamage,  &EvolutionOptionMaximumDamage,  &EvolutionOptionMana,
    &EvolutionOptionShield,         &EvolutionOptionAbility,        &EvolutionOptionDoubleDamage,
    &EvolutionOptionPhysicalDamage, &EvolutionOptionWizardryDamage,
};

enum EvolutionOrigin : int { NoOrigin = 0, SealDuration = 1, TimedShopExpiry = 2, EvolutionOption = 3 };

}  // namespace

bool GetSpecialOptionText(wchar_t* row, std::size_t size, std::uint16_t optionId, std::uint16_t value, int mana)
{
    const SpecialOption* option = FindSpecialOption(optionId);
    if (option == nullptr)
        return false;
    switch (option->shows) {
    case OptionShows::SkillMana: {
        const int tableMana = GetItemTooltipServices().skillMana(optionId);
        Format(row, size, *option->text, tableMana != 0 ? tableMana : mana);
        break;
    }
    case OptionShows::ArgumentMana: Format(row, size, *option->text, mana); break;
    case OptionShows::Value: Format(row, size, *option->text, static_cast<int>(value)); break;
    case OptionShows::Fixed: Format(row, size, *option->text); break;
    }
    return true;
}

void WriteSpecialOptionRows(const tagITEM& item)
{
    const int count = item.OptionCount < kMaxItemOptionSlots ? item.OptionCount : kMaxItemOptionSlots;
    for (int i = 0; i < count; ++i) {
        const std::uint16_t id = item.OptionType[i];
        std::array<wchar_t, kTooltipRowChars> row{};
        const int mana = GetItemTooltipServices().skillMana(id);
        (void)GetSpecialOptionText(row.data(), row.size(), id, item.OptionValue[i], mana);
        if (!AddTooltipRow(row.data(), TextColor::Blue))
            return;
        if (id == 49)
            (void)AddTooltipRow(I18N::Game::KnightSpecificSkill, TextColor::DarkRed);
        else if (id == 512 || id == 516 || id == 62)
            (void)AddTooltipRow(I18N::Game::VudoDadoExclusiveSkill, TextColor::DarkRed);
    }
}

void WriteTimedShopCountdown(std::int64_t remainingSeconds, wchar_t* row, std::size_t size)
{
    const auto seconds = static_cast<unsigned>(remainingSeconds > 0 ? remainingSeconds : 0);
    if (seconds >= 86'400)
        Format(row, size, I18N::Game::ExpiresInUDaysUHours, seconds / 86'400, seconds % 86'400 / 3600);
    else if (seconds >= 3600)
        Format(row, size, I18N::Game::ExpiresInUHoursUMinutes, seconds / 3600, seconds % 3600 / 60);
    else
        Format(row, size, I18N::Game::ExpiresInUMinutes, seconds / 60);
}

void WriteEvolutionRows(const tagITEM& item)
{
    const ItemTooltipServices& services = GetItemTooltipServices();
    const int count =
        item.EvolutionOptionCount < kMaxEvolutionOptions ? item.EvolutionOptionCount : kMaxEvolutionOptions;
    for (int k = 0; k < count && TextNum < kTooltipRows; ++k) {
        const ItemEvolutionOption& entry = item.EvolutionOptions[k];
        switch (services.evolutionOrigin(item.Type, entry.type)) {
        case EvolutionOption:
            if (entry.type >= 1 && entry.type <= kEvolutionTexts.size())
                (void)AddFormattedRow(TextColor::Blue, *kEvolutionTexts[entry.type - 1u], entry.value);
            break;
        case SealDuration:
            if (entry.value == 1)
                (void)AddTooltipRow(I18N::Game::SealDurationOneDay, TextColor::Blue);
            else
                (void)AddFormattedRow(TextColor::Blue, I18N::Game::SealDurationUDays, entry.value);
            break;
        case TimedShopExpiry: {
            std::array<wchar_t, kTooltipRowChars> row{};
            WriteTimedShopCountdown(item.ExpireTime - services.now(), row.data(), row.size());
            (void)AddTooltipRow(row.data(), TextColor::Blue);
            break;
        }
        default: break;
        }
    }
}

}  // namespace Engine::Items

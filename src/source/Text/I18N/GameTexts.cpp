#include "Text/I18N/GameTexts.h"

namespace I18N::Game {
namespace {

constexpr const wchar_t* AttackSpeedDEn = L"Attack speed: %d";

}  // namespace

const wchar_t* AttackSpeedD = AttackSpeedDEn;

namespace {

const SlotRow<wchar_t> kSlots[] = {
    {&AttackSpeedD, Row<wchar_t>(AttackSpeedDEn, L"Angriffsgeschwindigkeit: %d", L"Velocidad de ataque: %d")},
};

}  // namespace

std::span<const SlotRow<wchar_t>> Rows()
{
    return kSlots;
}

void ApplyLocale(int index)
{
    ApplyRows(Rows(), index);
}

std::span<const ItemText> ItemTexts()
{
    return {};
}

}  // namespace I18N::Game

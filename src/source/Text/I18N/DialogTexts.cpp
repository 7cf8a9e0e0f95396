#include "Text/I18N/DialogTexts.h"

namespace I18N::Dialog {
namespace {

constexpr const wchar_t* Text0En = L"Aye! Is there anything you need?";

}  // namespace

const wchar_t* Text0 = Text0En;

namespace {

const SlotRow<wchar_t> kSlots[] = {
    {&Text0, Row<wchar_t>(Text0En, L"Seid gegrüßt! Benötigt Ihr etwas?")},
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

}  // namespace I18N::Dialog

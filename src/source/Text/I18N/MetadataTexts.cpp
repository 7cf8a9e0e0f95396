#include "Text/I18N/MetadataTexts.h"

namespace I18N::Metadata {
namespace {

constexpr const char* NameEn = "Name";
constexpr const char* TwoHandEn = "Two-Hand";

}  // namespace

const char* Name = NameEn;
const char* TwoHand = TwoHandEn;

namespace {

const SlotRow<char> kSlots[] = {
    {&Name, Row<char>(NameEn, "Name", "Nombre")},
    {&TwoHand, Row<char>(TwoHandEn, "Zweihändig", "Dos Manos")},
};

}  // namespace

std::span<const SlotRow<char>> Rows()
{
    return kSlots;
}

void ApplyLocale(int index)
{
    ApplyRows(Rows(), index);
}

}  // namespace I18N::Metadata

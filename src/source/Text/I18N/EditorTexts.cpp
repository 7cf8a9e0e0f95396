#include "Text/I18N/EditorTexts.h"

namespace I18N::Editor {
namespace {

constexpr const char* SaveItemsEn = "Save Items";
constexpr const char* LookUsedBy0MapsEn = "Used by {0} maps";

}  // namespace

const char* SaveItems = SaveItemsEn;
const char* LookUsedBy0Maps = LookUsedBy0MapsEn;

namespace {

const SlotRow<char> kSlots[] = {
    {&SaveItems, Row<char>(SaveItemsEn, "Gegenstände speichern", "Guardar Objetos")},
    {&LookUsedBy0Maps, Row<char>(LookUsedBy0MapsEn)},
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

}  // namespace I18N::Editor

#pragma once
// Texts of the built-in data editor (UTF-8), named after their English
// text; numbered placeholders are filled with I18N::Format.

#include <span>

#include "Text/I18N/TextSlots.h"

namespace I18N::Editor {

extern const char* SaveItems;
extern const char* LookUsedBy0Maps;

[[nodiscard]] std::span<const SlotRow<char>> Rows();
void ApplyLocale(int index);

}  // namespace I18N::Editor

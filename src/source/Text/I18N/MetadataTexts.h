#pragma once
// Names of item and skill data fields (UTF-8).

#include <span>

#include "Text/I18N/TextSlots.h"

namespace I18N::Metadata {

extern const char* Name;
extern const char* TwoHand;

[[nodiscard]] std::span<const SlotRow<char>> Rows();
void ApplyLocale(int index);

}  // namespace I18N::Metadata

#include "Data/Items/Models/LegacyLanguages.h"

#include <array>

namespace Data {

std::span<const LegacyLanguage> GetLegacyLanguages()
{
    static const std::array<LegacyLanguage, 3> languages{{{L"Eng", "en"}, {L"Por", "pt"}, {L"Spn", "es"}}};
    return languages;
}

std::span<const LegacyLanguage> Items::GetItemBmdLanguages() { return GetLegacyLanguages(); }

}  // namespace Data

#pragma once
// The language an item text is shown in for a locale: the locale's own
// form when the text has one, else English. Internal to the item texts.

#include <string_view>

#include "Data/Localization/LocalizedString.h"

namespace Engine::Items::Internal {

inline std::string_view TextLanguage(const Data::LocalizedString& text, std::string_view locale)
{
    return text.localeTexts.find(locale) != text.localeTexts.end() ? locale : std::string_view("en");
}

}  // namespace Engine::Items::Internal

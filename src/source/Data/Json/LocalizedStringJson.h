#pragma once
// The JSON form of a localized string: a plain text (the English form) or
// an object of texts keyed by locale code, "en" first when written.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Data/Json/JsonReads.h"
#include "Data/Localization/LocalizedString.h"

namespace Data::Items::Json {

/// A text sets the default text. An object is read member by member in file
/// order: a text member sets the form of its key (any key is taken), any
/// other member calls `issue(field + "." + key, "must be a text")` and the
/// result becomes false while the rest is still read. Any other value calls
/// `issue(field, "must be a text or an object of texts by language")`.
[[nodiscard]] bool ReadLocalizedString(const nlohmann::ordered_json& value, std::string_view field,
                                       Data::LocalizedString& result, const IssueHandler& issue);

/// An object with "en" (the default text, also when empty) first, then one
/// member per further form in byte order of its code.
[[nodiscard]] nlohmann::ordered_json WriteLocalizedString(const Data::LocalizedString& value);

}  // namespace Data::Items::Json

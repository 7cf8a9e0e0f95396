#pragma once
// A byte scan of JSON text for nesting that is too deep to walk safely.

#include <string_view>

namespace Data::Items::Json::Internal {

/// True when lists and objects outside strings open more than `limit`
/// levels deep anywhere in `text`. Never fails on malformed text.
[[nodiscard]] bool ExceedsNestingDepth(std::string_view text, int limit);

}  // namespace Data::Items::Json::Internal

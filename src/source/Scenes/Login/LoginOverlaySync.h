#pragma once
// How the login overlay copies values into its data model: a field changes
// (and its variable is marked dirty) only when the value really changed, so
// that the same texts every frame cost nothing. Pure; any thread.

#include <string>
#include <string_view>

namespace Scenes::LoginOverlay {

/// UTF-8 of a wide (UTF-32) text; empty when it holds a surrogate
/// (U+D800..U+DFFF) or a code point above U+10FFFF.
[[nodiscard]] std::string WideToUtf8OrEmpty(std::wstring_view text);

/// Stores `value` when it differs (NaN always differs); true when stored.
bool SyncFloatField(float& field, float value);

/// Converts `source` into `field` unless it equals the last source
/// (`cache`) and the field is not empty; true when the field changed.
bool SyncTextField(std::string& field, std::wstring& cache, std::wstring_view source);

}  // namespace Scenes::LoginOverlay

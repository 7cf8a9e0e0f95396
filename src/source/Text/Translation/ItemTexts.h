#pragma once
// Item names inside UI texts: each item reference of a text is replaced by
// the item's name in the reader's language.
//
// The item data handler installs a name resolver; that also installs the
// expander of the UI item texts, which are expanded again after every
// locale switch and after every Refresh (called after the item data was
// reloaded). Windows that show item texts register to hear of changes.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Text/Translation/ItemReference.h"

namespace Data::Translation::ItemTexts {

/// Looks an item up and gives its name in a language (a UI locale code);
/// none when it cannot name it.
using NameResolver = std::function<std::optional<std::string>(const ItemReference& reference, std::string_view language)>;
using TextsChangedObserver = void (*)(void* user) noexcept;

/// Replaces the resolver; an empty one turns the UI expansion off. Expands
/// nothing by itself: follow it with Refresh.
void SetNameResolver(NameResolver resolver);

/// `text` with every reference the resolver names replaced by that name;
/// malformed references and unnamed items stay as written.
[[nodiscard]] std::string ExpandText(std::string_view text, std::string_view language);

/// Expands the UI item texts again; when any changed, notifies the
/// observers in registration order. True when any changed.
bool Refresh();

/// Appends the pair, also when it is registered already.
void RegisterTextsChangedObserver(TextsChangedObserver function, void* user);
/// Removes every equal pair; the order of the rest stays.
void UnregisterTextsChangedObserver(TextsChangedObserver function, void* user);

}  // namespace Data::Translation::ItemTexts

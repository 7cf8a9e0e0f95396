#pragma once
// Every owner of themed documents registers how to reload them; a theme or
// font switch then calls ReloadAllThemedDocuments, which reloads the
// owners in the order their documents stand in their contexts (owners
// without a loaded document keep their registration slot). Callbacks may
// register and unregister owners during a reload. Main thread only.

#include <functional>

namespace Rml {
class ElementDocument;
}

namespace UI::RmlBridge {

class ThemeReloadRegistry {
public:
    /// Adds the owner, or replaces the callbacks of one registered already
    /// (which keeps its place). `owner` is compared, never followed.
    static void Register(const void* owner, std::function<void()> reload,
                         std::function<Rml::ElementDocument*()> document);
    static void Unregister(const void* owner);
    [[nodiscard]] static bool IsRegistered(const void* owner);
};

/// Blurs the main context's focus, then reloads every registered owner.
void ReloadAllThemedDocuments();

}  // namespace UI::RmlBridge

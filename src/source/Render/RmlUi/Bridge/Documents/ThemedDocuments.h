#pragma once
// A window's documents as one themed set: loaded on demand into their
// context from the active theme (ThemedDocumentLoader), reloaded on a
// theme or font switch with the visibility of each document kept, and
// unloaded on Release. A set never touches a context the library has
// destroyed, nor anything after the library shut down (a plugin tracks the
// live contexts).
//
// Workflow: a window owns a ThemedDocuments (or a ThemedView with a data
// model), calls Ensure from its per-frame update while visible (cheap once
// loaded), then Document(0) to show or hide it, and Release from its own
// release. The first Ensure registers the set with ThemeReloadRegistry,
// which calls Reload on a switch. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "RmlUi/Core/ElementDocument.h"

namespace Rml {
class Context;
}

namespace UI::RmlBridge {

struct ThemedDocumentSpec {
    std::string path;  // as the loader takes it, e.g. "Data/Interface/RmlUi/auto_reset.rml"
};

struct ThemedViewOptions {
    /// The model name written in the mark-up, renamed to the set's own.
    std::string modelAlias;
    Rml::ModalFlag modalFlag = Rml::ModalFlag::None;
    Rml::FocusFlag focusFlag = Rml::FocusFlag::None;
    /// After a reload shows a document again: 1 to front, 2 to back.
    int reshowOrder = 0;
    std::function<void()> onLoaded;
    std::function<void()> onReloaded;
    std::function<void()> onUnloading;
};

class ThemedDocuments {
public:
    struct Slot {
        std::string path;
        Rml::Context* context = nullptr;
        Rml::ElementDocument* document = nullptr;
    };

    ThemedDocuments(std::string modelName, std::vector<ThemedDocumentSpec> documents, ThemedViewOptions options);
    virtual ~ThemedDocuments();
    ThemedDocuments(const ThemedDocuments&) = delete;
    ThemedDocuments& operator=(const ThemedDocuments&) = delete;

    /// Loads what is missing; true once every document is loaded.
    bool Ensure();
    /// Unloads and loads again, keeping visibility and the model's values.
    void Reload();
    /// Unloads, destroys the model (values reset) and unregisters.
    void Release();
    void Hide();
    /// The loaded document of a slot; null when out of range, not loaded or
    /// its context is gone.
    [[nodiscard]] Rml::ElementDocument* Document(std::size_t index) const;
    /// Ignored while the model exists.
    void SetModelName(std::string name);
    [[nodiscard]] const std::string& ModelName() const { return m_modelName; }
    [[nodiscard]] bool IsLoaded() const { return m_loaded; }

protected:
    virtual bool CreateModel(Rml::Context* context);
    virtual void DestroyModel(Rml::Context* context, bool preserve);

    [[nodiscard]] Rml::Context* ResolveContext(const Slot& slot) const;
    void UnloadDocuments();
    void ForgetModel(bool preserve);

private:
    std::string m_modelName;
    std::vector<Slot> m_slots;
    ThemedViewOptions m_options;
    Rml::Context* m_modelContext = nullptr;
    bool m_modelCreated = false;
    bool m_loaded = false;
    bool m_reloadRegistered = false;
};

/// Installs the process-wide context resolver (file name -> context);
/// an empty callable removes it.
void SetContextResolver(std::function<Rml::Context*(std::string_view)> resolver);
/// The context is alive in the running library.
[[nodiscard]] bool IsContextAlive(const Rml::Context* context);

}  // namespace UI::RmlBridge

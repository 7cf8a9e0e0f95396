#pragma once
// The picker of the game accounts linked to a web identity: the binding of
// its data model "google_accounts" and the input lengths set after each
// build of its document "google_accounts.rml". The document's event
// callbacks only record the player's input in pending members; the
// dialog's per-frame step carries it out. Main thread only.

#include <cstdint>
#include <memory>

#include "UI/LoginScene/GoogleAccountsModel.h"
#include "UI/LoginScene/SceneWindows.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace UI::RmlBridge {
template <typename Model>
class ThemedView;
}

namespace vaar::ui::window {

/// The account chooser (interface id 180); its window behaviour is still
/// that of a plain scene window.
class CGoogleAccountsDialog : public CSceneWindow {
public:
    using View = UI::RmlBridge::ThemedView<GoogleAccountsRmlModel>;

    /// The input recorded by the document's events, not yet carried out;
    /// -1 is no row.
    struct PendingInput {
        std::int32_t play = -1;
        std::int32_t unlinkAsk = -1;
        std::int32_t unlinkYes = -1;
        bool keep = false;
        bool showLink = false;
        bool showCreate = false;
        bool submit = false;
        bool back = false;
        bool close = false;
        bool signOut = false;

        bool operator==(const PendingInput&) const = default;
    };

    /// Maximum lengths of the form's inputs.
    static constexpr int kLoginMaxLength = 10;
    static constexpr int kPasswordMaxLength = 20;

    CGoogleAccountsDialog();
    ~CGoogleAccountsDialog() override;
    CGoogleAccountsDialog(const CGoogleAccountsDialog&) = delete;
    CGoogleAccountsDialog& operator=(const CGoogleAccountsDialog&) = delete;

    /// The view's model binder: variables, the row structure, the ten
    /// events, then the fixed labels in the locale in force.
    void BindModel(Rml::DataModelConstructor& constructor, GoogleAccountsRmlModel& model);
    /// After each build of the document: the inputs' maximum lengths.
    void AfterBuild();
    /// Unloads the document and resets the model, then hides and unregisters.
    void Release();

    [[nodiscard]] View& GetView() { return *m_view; }
    [[nodiscard]] Rml::ElementDocument* Document() const;
    [[nodiscard]] PendingInput PendingInputs() const;
    void ClearPendingInputs();

private:
    std::int32_t m_pendingPlay = -1;
    std::int32_t m_pendingUnlinkAsk = -1;
    std::int32_t m_pendingUnlinkYes = -1;
    bool m_pendingKeep = false;
    bool m_pendingShowLink = false;
    bool m_pendingShowCreate = false;
    bool m_pendingSubmit = false;
    bool m_pendingBack = false;
    bool m_pendingClose = false;
    bool m_pendingSignOut = false;
    std::unique_ptr<View> m_view;
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CGoogleAccountsDialog g_GoogleAccountsDialog;

#pragma once
// The character selection window (interface id 116): the main panel of the
// character scene. It lists the account's five character slots (records
// 0..4 of CharactersClient), lets the player pick an occupied one and
// offers four actions: connect (enter the world), create, delete and the
// system menu. Its document is "char_sel_main.rml" (data model
// "char_sel_main"); the document's events only set flags, and Update
// carries out at most one request per frame while no other window (the
// creation window, the message box, the system menu) covers the panel.
//
// The scene's picking and the phone character stage read and write the
// same selection (*SelectedHero and SelectedCharacter). The window captures
// the mouse over its panel so a click there does not pick a character
// standing behind it. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "UI/WindowKit/PlainWindow.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace UI::CharacterSelection {

/// A box in whole window pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

/// Where the panel, the decoration and the strip go for a window size.
struct Layout {
    Box panel;
    Box decoration;
    Box strip;
};

/// The layout for a w x h window at layout scale u: the scene-bar form for
/// themes with native text sizes, the companion form for the others.
[[nodiscard]] Layout LayoutForScale(int w, int h, bool nativeTextSize, float u);
/// The same with the scale of the form: the scene-bar scale or the
/// companion ratio of the window size.
[[nodiscard]] Layout ThemedLayout(int w, int h, bool nativeTextSize);
/// The layout for the window size and the active theme.
[[nodiscard]] Layout ThemedLayout();

}  // namespace UI::CharacterSelection

namespace vaar::ui::window {

class CCharSelMainWin : public CPlainWindow {
public:
    static constexpr int kSlots = 5;

    struct SlotRow {
        std::string name;
        std::string level;
        std::string klass;
        std::string guild;
        bool occupied = false;
        bool selected = false;
        bool blocked = false;
        bool operator==(const SlotRow&) const = default;
    };
    struct CharSelMainRmlModel {
        std::vector<SlotRow> rows;
        bool panel_hidden = false;
        std::string connect_label;
        std::string create_label;
        std::string delete_label;
        std::string create_caption;
        std::string menu_label;
        bool create_disabled = false;
        bool connect_disabled = false;
        bool delete_disabled = false;
        bool account_block_hidden = true;
        std::string account_block_line1;
        std::string account_block_line2;
    };

    CCharSelMainWin();
    ~CCharSelMainWin() override;

    /// Builds the window for a new character scene: layout, capture box
    /// cleared, document loaded, registered under id 116, account-blocked
    /// flag from the slots, hidden.
    bool Create(CManager* manager);
    /// Hides the document and leaves the manager; the document stays loaded.
    void Release();
    /// Unloads the document and forgets the data model (before the UI
    /// library goes); the next Create loads it again.
    void UnloadDocuments();

    void Show(bool show) override;
    void Render() override { SyncRmlModel(); }
    /// Carries out at most one pending request; always true.
    bool Update() override;
    /// False (the mouse is taken) inside the panel while shown.
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 15.0f; }

    /// Recomputes the enable flags from the slots and the selection; opens
    /// the creation window when no slot is taken.
    void UpdateDisplay();
    /// Selects an occupied slot 0..4; ignored while covered.
    void RmlSelectSlot(int index);
    /// Starts deleting the selected character (message 146, 97 or 94).
    void DeleteCharacter();
    /// Plays the click sound of the element with that id, if any.
    void PlayButtonClick(const char* id);
    /// The width of the 3D stage beside the panel, for a screen that wide;
    /// false (width untouched) without the document, its panel or a width.
    [[nodiscard]] bool StageWidthPixels(float screenWidth, float& width) const;
    void RefreshLayout();
    void OnRmlReloaded() { RefreshLayout(); }
    void ApplyLayout(const UI::CharacterSelection::Layout& layout);
    /// Moves the capture box to (x, y), the decoration and strip with it.
    void SetPosition(int x, int y);

    [[nodiscard]] bool CreateEnabled() const { return m_createEnabled; }
    [[nodiscard]] bool ConnectEnabled() const { return m_connectEnabled; }
    [[nodiscard]] bool DeleteEnabled() const { return m_deleteEnabled; }
    [[nodiscard]] bool AccountBlocked() const { return m_accountBlocked; }
    [[nodiscard]] const UI::CharacterSelection::Box& Capture() const { return m_capture; }
    [[nodiscard]] const UI::CharacterSelection::Box& Decoration() const { return m_decoration; }
    [[nodiscard]] const UI::CharacterSelection::Box& Strip() const { return m_strip; }
    [[nodiscard]] const CharSelMainRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    static void BindRmlModel(Rml::DataModelConstructor& constructor, CharSelMainRmlModel& model,
                             CCharSelMainWin& window);
    void SyncRmlModel();
    void SyncSlotRows();
    void SyncRmlLabels();
    [[nodiscard]] static bool Covered();

    std::unique_ptr<View> m_view;
    // The decoration picture and the dark strip follow the layout; the
    // document draws them, the boxes keep their place for the legacy 2D code.
    UI::CharacterSelection::Box m_decoration;
    UI::CharacterSelection::Box m_strip;
    UI::CharacterSelection::Box m_capture;
    bool m_accountBlocked = false;
    bool m_createEnabled = false;
    bool m_connectEnabled = false;
    bool m_deleteEnabled = false;
    bool m_createRequested = false;
    bool m_menuRequested = false;
    bool m_connectRequested = false;
    bool m_deleteRequested = false;
    std::vector<SlotRow> m_scratch;  // rows built aside, swapped in when they differ
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CCharSelMainWin g_CharSelMainWin;

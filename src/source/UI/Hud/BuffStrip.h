#pragma once
// The strip of the hero's active buffs and debuffs (interface id 58): one
// icon per shown buff state, buffs before debuffs, the icon count, a
// collapse toggle, a tooltip with name, description and remaining time
// while the pointer rests on an icon, and on a right click an offer to
// cancel a cancellable buff. The mark-up library draws "buff_strip.rml"
// (data model "buff_strip") and delivers the icons' events; the window
// itself draws nothing and takes no input through the window manager.
//
// Every frame the manager's update pass rebuilds the model (Update) and the
// window system matches the document's visibility (SyncDocVisibility).
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Object/Buff.h"
#include "UI/WindowKit/PlainWindow.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace UI::HUD {
/// True for the states the strip never shows: 28, 83, 84, 85 and 120.
[[nodiscard]] bool IsHiddenFromBuffStrip(eBuffState state);
}  // namespace UI::HUD

namespace vaar::ui::window {

/// The icon atlas (1..3) and cell (0..79) of a buff state's icon.
[[nodiscard]] std::pair<int, int> BuffIconCellFor(int state);
/// The icon's decorator: "image(atlas<atlas>-<cell>)".
[[nodiscard]] std::string BuffIconDecorator(int state);

class CBuffStrip : public CPlainWindow {
public:
    struct BuffEntry {
        std::string decorator;
        bool operator==(const BuffEntry&) const = default;
    };

    struct BuffStripRmlModel {
        std::vector<BuffEntry> buffs;
        bool buffs_collapsed = false;
        std::string buff_count;
    };

    /// Sends the cancel request of a buff's skill for the hero; installed by
    /// the network layer.
    using CancelSender = std::function<void(std::uint16_t skill)>;

    CBuffStrip();
    ~CBuffStrip() override;

    /// Registers under id 58, loads the document when the UI runs, shows
    /// the window; false without a manager.
    bool Create(CManager* manager);
    /// Loads the document and data model; true when loaded.
    bool BuildRmlUi();
    /// Unregisters, hides and unloads the document.
    void Release();
    /// Matches the document to IsVisible() and whether the HUD may show.
    void SyncDocVisibility(bool hudMayShow);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }

    bool Update() override;
    [[nodiscard]] float GetLayerDepth() override { return 0.95f; }

    /// Rebuilds the model from the hero's buffs and syncs the tooltip.
    void SyncRmlModel();
    /// Rebuilds the model from `buffs`.
    void SyncRmlModel(const Buff& buffs);
    /// Shows the tooltip of the hovered icon or hides it.
    void SyncTooltip();
    /// Offers to cancel the buff of icon `index`.
    void OnBuffRightClick(int index);
    void BindRmlModel(Rml::DataModelConstructor& constructor, BuffStripRmlModel& model);

    [[nodiscard]] const BuffStripRmlModel& Model() const;
    [[nodiscard]] const std::vector<eBuffState>& ShownStates() const { return m_shownStates; }
    [[nodiscard]] Rml::ElementDocument* Document() const;
    /// How often a model variable was marked dirty since construction.
    [[nodiscard]] int DirtyMarks() const { return m_dirtyMarks; }

    static void SetCancelSender(CancelSender sender);

private:
    struct View;
    void MarkDirty(const char* variable);

    std::unique_ptr<View> m_view;
    std::vector<eBuffState> m_shownStates;
    int m_dirtyMarks = 0;
};

}  // namespace vaar::ui::window

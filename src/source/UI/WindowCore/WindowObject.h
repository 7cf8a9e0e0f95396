#pragma once
// The window interface and its one base implementation. Every game window,
// drawn in 2D or showing a mark-up document, derives from CObject and is
// registered with a window manager (WindowManager.h) by its class's Create.
//
// Return conventions of the three input and update operations: false means
// the window took the input or wants the pass stopped; true lets the pass
// go on. Larger layer depth is nearer the viewer. A window is never owned
// by its manager; destroying one takes it out of the manager it registered
// with. Main thread only.

#include "Core/Platform/WindowsCompat.h"
#include "Render/RmlUi/Bridge/Windows/WindowPlacement.h"

namespace Rml {
class ElementDocument;
}

namespace vaar::ui::window {

class CManager;

/// The operations a window manager and the placement layer ask of a window.
class IObject {
public:
    virtual void Render() = 0;
    virtual bool Update() = 0;
    virtual bool UpdateMouseEvent() = 0;
    virtual bool UpdateKeyEvent() = 0;
    [[nodiscard]] virtual float GetLayerDepth() = 0;
    [[nodiscard]] virtual float GetKeyEventOrder() = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    virtual ~IObject() = default;
    /// Whether the window takes keys while `document` owns the keyboard.
    [[nodiscard]] virtual bool TakesTypingFrom(const Rml::ElementDocument* document) const = 0;
    /// Whether touches still reach the game world while the window shows.
    [[nodiscard]] virtual bool LeavesWorldTouches() const = 0;
    [[nodiscard]] virtual Rml::ElementDocument* GetFillDocument() const = 0;
    [[nodiscard]] virtual bool SupportsFillPlacement() const = 0;
    virtual void SetFillPlacementSize(float width, float height) = 0;
    /// The smallest fill size; false (outputs untouched) when there is none.
    virtual bool GetFillMinimumSize(float& width, float& height) const = 0;
    [[nodiscard]] virtual Rml::ElementDocument* GetPlacedDocument() const = 0;
    /// Id of the element of GetPlacedDocument() that the placement moves.
    [[nodiscard]] virtual const char* PlacedRootId() const = 0;
    virtual void Show(bool show) = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool UpdateWhileShown() = 0;
    virtual bool UpdateWhileActive() = 0;
    /// Whether a hidden window's update may wait while its document is hidden.
    [[nodiscard]] virtual bool SyncsOnlyItsDocument() const = 0;
    /// Runs before the window is drawn in the draw pass.
    virtual void PrepareFrame() = 0;
};

/// The common window state with default bodies. Shown, enabled and active
/// at construction.
class CObject : public IObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    /// Takes the window out of the manager it was registered with.
    ~CObject() override;

    /// Runs UpdateWhileShown(), then UpdateWhileActive() while active.
    bool Update() override;
    [[nodiscard]] float GetKeyEventOrder() override { return 3.0f; }
    [[nodiscard]] bool IsVisible() const override { return m_shown; }
    [[nodiscard]] bool IsEnabled() const override { return m_enabled; }
    [[nodiscard]] bool TakesTypingFrom(const Rml::ElementDocument* /*document*/) const override { return false; }
    [[nodiscard]] bool LeavesWorldTouches() const override { return false; }
    [[nodiscard]] Rml::ElementDocument* GetFillDocument() const override { return nullptr; }
    [[nodiscard]] bool SupportsFillPlacement() const override { return GetFillDocument() != nullptr; }
    /// Stores the size and, only when it changed, applies it to the fill
    /// document's "panel" element.
    void SetFillPlacementSize(float width, float height) override;
    bool GetFillMinimumSize(float& /*width*/, float& /*height*/) const override { return false; }
    [[nodiscard]] Rml::ElementDocument* GetPlacedDocument() const override { return nullptr; }
    [[nodiscard]] const char* PlacedRootId() const override { return "panel"; }
    void Show(bool show) override { m_shown = show; }
    [[nodiscard]] bool IsActive() const override { return m_active; }
    void SetActive(bool active) override { m_active = active; }
    bool UpdateWhileShown() override { return true; }
    bool UpdateWhileActive() override { return true; }
    [[nodiscard]] bool SyncsOnlyItsDocument() const override { return false; }
    void PrepareFrame() override {}

    /// The platform window whose focus lets this window take keys; null
    /// stands for the game's main window.
    [[nodiscard]] HWND RelatedWindow() const { return m_relatedWindow; }
    void SetRelatedWindow(HWND window) { m_relatedWindow = window; }
    /// Written by the manager's EnableInterface without a virtual call.
    void SetEnabledFlag(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool IsUpdateDeferred() const { return m_updateDeferred; }
    void SetUpdateDeferred(bool deferred) { m_updateDeferred = deferred; }
    [[nodiscard]] const UI::RmlBridge::FillPlacementSize& FillPlacement() const { return m_fillPlacement; }
    /// The slot the workspace placement last gave the placed document.
    [[nodiscard]] UI::RmlBridge::SlotPlacement& SlotPlacementRecord() { return m_slotPlacement; }

    /// Set by CManager::AddUIObj, cleared by its removals; the manager the
    /// destructor leaves.
    void SetOwningManager(CManager* manager) { m_manager = manager; }
    [[nodiscard]] CManager* OwningManager() const { return m_manager; }

private:
    HWND m_relatedWindow = nullptr;
    bool m_shown = true;
    bool m_enabled = true;
    bool m_active = true;
    bool m_updateDeferred = false;
    UI::RmlBridge::FillPlacementSize m_fillPlacement;
    UI::RmlBridge::SlotPlacement m_slotPlacement;
    CManager* m_manager = nullptr;
};

}  // namespace vaar::ui::window

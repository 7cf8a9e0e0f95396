#include "UI/WindowCore/WindowManager.h"

#include <algorithm>

#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Scaling/LayoutRules.h"
#include "UI/WindowCore/WindowObject.h"

namespace vaar::ui::window {
namespace {

}  // namespace

CManager::CManager() : m_units(&UI::Scaling::TypographyUnitsTransform) {}

CManager::~CManager()
{
    RemoveAllUIObjs();
}

void CManager::SetUnits(UnitsFunction units)
{
    if (units != nullptr)
        m_units = units;
}

UI::Scaling::Transform CManager::MeasuringUnits() const
{
    return m_units(WindowWidth, WindowHeight);
}

void CManager::AddUIObj(unsigned id, CObject* window)
{
    if (window == nullptr || m_ids.count(id) != 0)
        return;
    m_windows.push_back(window);
    m_ids.emplace(id, window);
    if (id < kDirectIds) {
        if (m_direct.size() < id + 1)
            m_direct.resize(id + 1, nullptr);
        m_direct[id] = window;
    }
    window->SetOwningManager(this);
}

void CManager::Forget(std::map<unsigned, CObject*>::iterator registration)
{
    const unsigned id = registration->first;
    CObject* window = registration->second;
    m_ids.erase(registration);
    if (id < m_direct.size())
        m_direct[id] = nullptr;
    const auto listed = std::find(m_windows.begin(), m_windows.end(), static_cast<IObject*>(window));
    if (listed != m_windows.end())
        m_windows.erase(listed);
    const bool stillRegistered =
        std::any_of(m_ids.begin(), m_ids.end(), [window](const auto& entry) { return entry.second == window; });
    if (!stillRegistered && window->OwningManager() == this)
        window->SetOwningManager(nullptr);
}

void CManager::RemoveUIObj(unsigned id)
{
    const auto registration = m_ids.find(id);
    if (registration != m_ids.end())
        Forget(registration);
}

void CManager::RemoveUIObj(CObject* window)
{
    const auto registration =
        std::find_if(m_ids.begin(), m_ids.end(), [window](const auto& entry) { return entry.second == window; });
    if (registration != m_ids.end()) {
        Forget(registration);
        return;
    }
    const auto listed = std::find(m_windows.begin(), m_windows.end(), static_cast<IObject*>(window));
    if (listed != m_windows.end())
        m_windows.erase(listed);
}

void CManager::RemoveAllUIObjs()
{
    for (const auto& [id, window] : m_ids) {
        if (window->OwningManager() == this)
            window->SetOwningManager(nullptr);
    }
    m_windows.clear();
    m_ids.clear();
    m_direct.clear();
}

CObject* CManager::FindUIObj(unsigned id) const
{
    if (id < kDirectIds)
        return id < m_direct.size() ? m_direct[id] : nullptr;
    const auto registration = m_ids.find(id);
    return registration == m_ids.end() ? nullptr : registration->second;
}

IObject* CManager::FindUIObjByRelatedWnd(HWND window) const
{
    for (IObject* listed : m_windows) {
        if (static_cast<CObject*>(listed)->RelatedWindow() == window)
            return listed;
    }
    return nullptr;
}

void CManager::ResetActiveUIObj()
{
    m_activeMouse = nullptr;
    m_activeKey = nullptr;
}

bool CManager::IsInterfaceVisible(unsigned id) const
{
    const CObject* window = FindUIObj(id);
    return window != nullptr && window->IsVisible();
}

bool CManager::IsInterfaceEnabled(unsigned id) const
{
    const CObject* window = FindUIObj(id);
    return window != nullptr && window->IsEnabled();
}

void CManager::ShowInterface(unsigned id, bool show)
{
    if (CObject* window = FindUIObj(id))
        window->Show(show);
}

void CManager::EnableInterface(unsigned id, bool enable)
{
    if (CObject* window = FindUIObj(id))
        window->SetEnabledFlag(enable);
}

void CManager::ShowAllInterfaces(bool show)
{
    for (const auto& [id, window] : m_ids)
        window->Show(show);
}

void CManager::EnableAllInterfaces(bool enable)
{
    for (const auto& [id, window] : m_ids)
        window->SetEnabledFlag(enable);
}

const std::vector<IObject*>& CManager::CopyForWalk()
{
    m_walk.assign(m_windows.begin(), m_windows.end());
    return m_walk;
}

void CManager::SortWindows(SortKey key, bool descending)
{
    // Sorting by (key, current position) keeps equal keys in their order
    // without the buffer a stable sort would allocate each frame.
    std::vector<SortEntry>& scratch = m_sortScratch;
    scratch.clear();
    scratch.reserve(m_windows.size());
    for (std::size_t i = 0; i < m_windows.size(); ++i)
        scratch.push_back({(m_windows[i]->*key)(), i, m_windows[i]});
    std::sort(scratch.begin(), scratch.end(), [descending](const SortEntry& a, const SortEntry& b) {
        if (a.key != b.key)
            return descending ? a.key > b.key : a.key < b.key;
        return a.position < b.position;
    });
    for (std::size_t i = 0; i < scratch.size(); ++i)
        m_windows[i] = scratch[i].window;
}

bool CManager::CompareLayerDepth(IObject* a, IObject* b)
{
    return a->GetLayerDepth() < b->GetLayerDepth();
}

bool CManager::CompareLayerDepthReverse(IObject* a, IObject* b)
{
    return a->GetLayerDepth() > b->GetLayerDepth();
}

bool CManager::CompareKeyEventOrder(IObject* a, IObject* b)
{
    return a->GetKeyEventOrder() > b->GetKeyEventOrder();
}

bool CManager::UpdateMouseEvent()
{
    UI::Scaling::ScopedActiveTransform units(MeasuringUnits(), false);
    m_activeMouse = nullptr;
    SortWindows(&IObject::GetLayerDepth, true);
    const std::vector<IObject*>& walk = CopyForWalk();
    for (IObject* window : walk) {
        if (!window->IsVisible())
            continue;
        if (!window->UpdateMouseEvent()) {
            m_activeMouse = window;
            return false;
        }
    }
    return true;
}

bool CManager::UpdateKeyEvent()
{
    UI::Scaling::ScopedActiveTransform units(MeasuringUnits(), false);
    m_activeKey = nullptr;
    SortWindows(&IObject::GetKeyEventOrder, true);
    const std::vector<IObject*>& walk = CopyForWalk();
    const Rml::ElementDocument* typing = RmlUiRuntime::Instance().GetKeyOwningDocument();
    const HWND focused = GetFocus();
    for (IObject* window : walk) {
        bool eligible = false;
        if (typing != nullptr) {
            eligible = window->TakesTypingFrom(typing);
        } else {
            HWND related = static_cast<CObject*>(window)->RelatedWindow();
            if (related == nullptr)
                related = g_hWnd;
            eligible = related == focused;
        }
        if (!eligible || !window->IsEnabled())
            continue;
        if (!window->UpdateKeyEvent()) {
            m_activeKey = window;
            return false;
        }
    }
    return true;
}

bool CManager::Update()
{
    UI::Scaling::ScopedActiveTransform units(MeasuringUnits(), false);
    SortWindows(&IObject::GetLayerDepth, false);
    const std::vector<IObject*>& walk = CopyForWalk();
    for (IObject* listed : walk) {
        auto* window = static_cast<CObject*>(listed);
        if (!window->IsEnabled())
            continue;
        if (window->IsVisible()) {
            window->SetUpdateDeferred(false);
        } else {
            const Rml::ElementDocument* document =
                window->SyncsOnlyItsDocument() ? window->GetPlacedDocument() : nullptr;
            if (document != nullptr && !document->IsVisible(false)) {
                window->SetUpdateDeferred(true);
                continue;
            }
            window->SetUpdateDeferred(false);
        }
        if (!window->Update())
            return false;
    }
    return true;
}

void CManager::Render()
{
    UI::Scaling::ScopedActiveTransform units(MeasuringUnits(), false);
    if (!std::is_sorted(m_windows.begin(), m_windows.end(), &CManager::CompareLayerDepth))
        SortWindows(&IObject::GetLayerDepth, false);
    const std::vector<IObject*>& walk = CopyForWalk();
    for (IObject* listed : walk) {
        auto* window = static_cast<CObject*>(listed);
        if (window->IsUpdateDeferred() && window->IsVisible() && window->IsEnabled()) {
            window->SetUpdateDeferred(false);
            (void)window->Update();
        }
    }
    for (IObject* window : walk) {
        if (window->IsVisible())
            window->PrepareFrame();
    }
    for (IObject* window : walk) {
        if (window->IsVisible())
            window->Render();
    }
}

}  // namespace vaar::ui::window

#include "UI/LoginScene/ServerMsgWin.h"

#include <algorithm>
#include <cwchar>

#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/Scaling/FontSizes.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/TextSizes.h"

vaar::ui::window::CServerMsgWin g_ServerMsgWin;

namespace vaar::ui::window {

using UI::LoginScene::Internal::Utf8Of;

struct CServerMsgWin::View {
    View()
        : themed("server_msg", [](Rml::DataModelConstructor& c, ServerMsgRmlModel& m) { BindRmlModel(c, m); },
                 {{"Data/Interface/RmlUi/server_msg.rml"}})
    {
    }
    UI::RmlBridge::ThemedView<ServerMsgRmlModel> themed;
};

CServerMsgWin::CServerMsgWin() : CPlainWindow(112, true, 10.0f), m_view(std::make_unique<View>())
{
    m_scratch.reserve(kMaxLines);
}

CServerMsgWin::~CServerMsgWin()
{
    Release();
}

void CServerMsgWin::BindRmlModel(Rml::DataModelConstructor& constructor, ServerMsgRmlModel& model)
{
    constructor.Bind("panel_x", &model.panel_x);
    constructor.Bind("panel_y", &model.panel_y);
    constructor.Bind("text_px", &model.text_px);
    constructor.Bind("side_height", &model.side_height);
    constructor.RegisterArray<std::vector<std::string>>();
    constructor.Bind("lines", &model.lines);
}

bool CServerMsgWin::Create(CManager* manager)
{
    Release();
    SetPosition(0, 0);
    m_Line = 1;
    Clear();
    (void)m_view->themed.Ensure();
    const bool registered = Register(manager);
    Show(false);
    return registered;
}

void CServerMsgWin::Release()
{
    CObject::Show(false);
    if (Rml::ElementDocument* document = m_view->themed.Document(0); UI::RmlBridge::IsDocumentShown(document))
        document->Hide();
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CServerMsgWin::UnloadDocuments()
{
    m_view->themed.Release();
}

void CServerMsgWin::SetPosition(int x, int y)
{
    m_PosX = x;
    m_PosY = y;
}

int CServerMsgWin::SetLine(int value)
{
    const int previous = m_Line;
    m_Line = std::clamp(value, 1, 25);
    return previous;
}

void CServerMsgWin::AddMsg(const wchar_t* text)
{
    ++m_MessageCount;
    if (m_MessageCount > kMaxLines) {
        m_MessageCount = kMaxLines;
        std::rotate(m_Messages.begin(), m_Messages.begin() + 1, m_Messages.end());
    } else {
        (void)SetLine(5 * m_MessageCount);
    }
    auto& line = m_Messages[m_MessageCount - 1];
    const std::size_t length = text != nullptr ? std::min<std::size_t>(std::wcslen(text), kLineChars) : 0;
    if (length > 0)
        std::wmemcpy(line.data(), text, length);
    line[length] = L'\0';
    Show(true);
}

void CServerMsgWin::Clear()
{
    for (auto& line : m_Messages)
        line[0] = L'\0';
    m_MessageCount = 0;
}

std::vector<std::wstring> CServerMsgWin::Lines() const
{
    std::vector<std::wstring> lines;
    for (int i = 0; i < m_MessageCount; ++i)
        lines.emplace_back(m_Messages[i].data());
    return lines;
}

bool CServerMsgWin::Update()
{
    SyncRmlModel();
    return true;
}

void CServerMsgWin::SyncRmlModel()
{
    (void)m_view->themed.Ensure();
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr)
        return;
    if (IsVisible() != UI::RmlBridge::IsDocumentShown(document)) {
        if (IsVisible()) {
            document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None, Rml::ScrollFlag::Auto);
            document->PullToFront();
        } else {
            document->Hide();
        }
    }
    if (!IsVisible())
        return;
    auto& binder = m_view->themed.binder;
    SyncField(binder, &ServerMsgRmlModel::panel_x, "panel_x", static_cast<float>(m_PosX));
    SyncField(binder, &ServerMsgRmlModel::panel_y, "panel_y", static_cast<float>(m_PosY));
    SyncField(binder, &ServerMsgRmlModel::text_px, "text_px",
              UI::Scaling::NativeTextPixelSize(UI::Scaling::FontRole::Fixed,
                                               UI::Scaling::LegacyUiTransform(WindowWidth, WindowHeight)));
    SyncField(binder, &ServerMsgRmlModel::side_height, "side_height", static_cast<float>(4 * m_Line));
    m_scratch.resize(m_MessageCount);
    for (int i = 0; i < m_MessageCount; ++i)
        m_scratch[i] = Utf8Of(m_Messages[i].data());
    if (binder.model.lines == m_scratch)
        return;
    binder.model.lines.swap(m_scratch);
    if (binder.handle)
        binder.handle.DirtyVariable("lines");
}

const CServerMsgWin::ServerMsgRmlModel& CServerMsgWin::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CServerMsgWin::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace vaar::ui::window

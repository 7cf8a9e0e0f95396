#include "UI/LoginScene/ServerSelWin.h"

#include "Core/Shell/WindowState.h"
#include "Network/ServerList/ServerListManager.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Chat/Chat.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/Internal/ServerSelView.h"

vaar::ui::window::CServerSelWin g_ServerSelWin;

namespace vaar::ui::window {
namespace {

using UI::LoginScene::Internal::EventNumber;
using UI::LoginScene::Internal::Utf8Of;

constexpr int kTestServerKind = 2;
constexpr int kServerFullMessage = 99;
constexpr int kSystemLine = 3;

int LoadStateOf(int load)
{
    return static_cast<int>(Data::ServerList::GetLoadState(load));
}

}  // namespace

CServerSelWin::CServerSelWin() : CPlainWindow(113, false, 20.0f), m_view(std::make_unique<View>(*this))
{
    ResetTitleLayoutKey();
}

CServerSelWin::~CServerSelWin()
{
    Unregister();
    m_CoveredByLoadText.clear();
}

void CServerSelWin::ResetTitleLayoutKey()
{
    m_TitleLayoutKey = {0, 0, -1, -1, 0};
}

void CServerSelWin::BindRmlModel(Rml::DataModelConstructor& constructor, ServerSelRmlModel& model,
                                 CServerSelWin& list)
{
    if (auto color = constructor.RegisterStruct<ColorEntry>()) {
        color.RegisterMember("gray", &ColorEntry::gray);
        color.RegisterMember("orange", &ColorEntry::orange);
        color.RegisterMember("silver", &ColorEntry::silver);
        color.RegisterMember("style", &ColorEntry::style);
    }
    if (auto segment = constructor.RegisterStruct<SegmentEntry>()) {
        segment.RegisterMember("lit", &SegmentEntry::lit);
        segment.RegisterMember("color", &SegmentEntry::color);
    }
    constructor.RegisterArray<std::vector<SegmentEntry>>();
    if (auto group = constructor.RegisterStruct<GroupEntry>()) {
        group.RegisterMember("label", &GroupEntry::label);
        group.RegisterMember("btn_pos", &GroupEntry::btn_pos);
        group.RegisterMember("checked", &GroupEntry::checked);
    }
    constructor.RegisterArray<std::vector<GroupEntry>>();
    if (auto server = constructor.RegisterStruct<ServerEntry>()) {
        server.RegisterMember("label", &ServerEntry::label);
        server.RegisterMember("load_text", &ServerEntry::load_text);
        server.RegisterMember("index", &ServerEntry::index);
        server.RegisterMember("color", &ServerEntry::color);
        server.RegisterMember("load_color", &ServerEntry::load_color);
        server.RegisterMember("load_bold", &ServerEntry::load_bold);
        server.RegisterMember("load_italic", &ServerEntry::load_italic);
        server.RegisterMember("load_slant", &ServerEntry::load_slant);
        server.RegisterMember("segments", &ServerEntry::segments);
        server.RegisterMember("empty_style", &ServerEntry::empty_style);
        server.RegisterMember("text_from", &ServerEntry::text_from);
        server.RegisterMember("text_to", &ServerEntry::text_to);
    }
    constructor.RegisterArray<std::vector<ServerEntry>>();
    if (auto sizer = constructor.RegisterStruct<LoadSizerEntry>()) {
        sizer.RegisterMember("text", &LoadSizerEntry::text);
        sizer.RegisterMember("bold", &LoadSizerEntry::bold);
        sizer.RegisterMember("italic", &LoadSizerEntry::italic);
    }
    constructor.RegisterArray<std::vector<LoadSizerEntry>>();
    constructor.RegisterArray<std::vector<std::string>>();

    constructor.Bind("groups", &model.groups);
    constructor.Bind("servers", &model.servers);
    constructor.Bind("sizer_names", &model.sizer_names);
    constructor.Bind("sizer_loads", &model.sizer_loads);
    constructor.Bind("server_list_visible", &model.server_list_visible);
    constructor.Bind("pvp_notice", &model.pvp_notice);
    constructor.Bind("pvp_notice_line0", &model.pvp_notice_line0);
    constructor.Bind("pvp_notice_line1", &model.pvp_notice_line1);
    constructor.Bind("pvp_notice_line2", &model.pvp_notice_line2);
    constructor.Bind("description_text", &model.description_text);
    constructor.BindEventCallback("serversel_select_group",
                                  [&list](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList& arguments) {
                                      if (arguments.size() == 1)
                                          list.RmlClickSelectGroup(EventNumber(arguments[0]));
                                  });
    constructor.BindEventCallback("serversel_select_server",
                                  [&list](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList& arguments) {
                                      if (arguments.size() == 1)
                                          list.RmlClickSelectServer(EventNumber(arguments[0]));
                                  });
    model.pvp_notice_line0 = Utf8Of(I18N::Game::SinceBrunmarServer);
    model.pvp_notice_line1 = Utf8Of(I18N::Game::TendsToBeCrowded);
    model.pvp_notice_line2 = Utf8Of(I18N::Game::WeRecommendThatYouUseOtherServers);
}

bool CServerSelWin::Create(CManager* manager)
{
    Release();
    ResetTitleLayoutKey();
    m_SelectedGroupPos = -1;
    m_SelectedGroup = nullptr;
    (void)m_view->themed.Ensure();
    const bool registered = Register(manager);
    UpdateDisplay();
    return registered;
}

void CServerSelWin::Release()
{
    Show(false);
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CServerSelWin::UnloadDocuments()
{
    m_view->themed.Release();
}

void CServerSelWin::Show(bool show)
{
    CObject::Show(show);
    if (show)
        m_LoadFitPending = true;
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (document == nullptr)
        return;
    if (show) {
        SyncRmlModel();
        document->Show(Rml::ModalFlag::None, Rml::FocusFlag::Auto, Rml::ScrollFlag::Auto);
    } else {
        document->Hide();
    }
}

bool CServerSelWin::Update()
{
    if (!IsVisible())
        return true;
    PlaceOnStillTitle();
    if (m_LoadFitPending || m_LoadFitWindowSize[0] != WindowWidth || m_LoadFitWindowSize[1] != WindowHeight)
        FitLoadTexts();
    return true;
}

void CServerSelWin::UpdateDisplay()
{
    CServerListManager& manager = *CServerListManager::GetInstance();
    auto& binder = m_view->themed.binder;
    ServerSelRmlModel& model = binder.model;

    model.groups.clear();
    std::vector<const CServerGroup*> listed;
    if (manager.GetServerGroupSize() > 0) {
        bool testListed = false;
        int nextPosition = 1;
        manager.SetFirst();
        CServerGroup* group = nullptr;
        while (manager.GetNext(group)) {
            if (model.groups.size() >= static_cast<std::size_t>(kMaxGroupButtons))
                continue;
            int position = 0;
            if (group->serverType == kTestServerKind) {
                if (testListed)
                    continue;
                testListed = true;
                position = 0;
            } else {
                position = nextPosition++;
            }
            group->buttonPosition = position;
            model.groups.push_back({Utf8Of(group->name), position, false});
            listed.push_back(group);
        }
    }
    FillSizers(model, listed);

    model.servers.clear();
    model.description_text.clear();
    model.pvp_notice = false;
    m_SelectedGroup = m_SelectedGroupPos == -1 ? nullptr : manager.GetServerGroupByBtnPos(m_SelectedGroupPos);
    if (m_SelectedGroup != nullptr) {
        model.description_text = Utf8Of(m_SelectedGroup->description);
        model.pvp_notice = m_SelectedGroup->allPvp;
        m_SelectedGroup->SetFirst();
        CServerInfo* server = nullptr;
        int n = 0;
        while (m_SelectedGroup->GetNext(server))
            model.servers.push_back(MakeServerEntry(*server, n++));
    }
    if (binder.handle) {
        for (const char* name :
             {"groups", "servers", "sizer_names", "sizer_loads", "pvp_notice", "description_text"})
            binder.handle.DirtyVariable(name);
    }
    m_LoadFitPending = true;
    SyncRmlModel();
}

CServerSelWin::ServerEntry CServerSelWin::MakeServerEntry(const CServerInfo& server, int index) const
{
    const CServerListManager& manager = *CServerListManager::GetInstance();
    ServerEntry row;
    row.label = manager.GetServerButtonName(m_SelectedGroup, server.channel);
    row.load_text = manager.GetServerLoadText(&server);
    if (const auto covered = m_CoveredByLoadText.find(row.load_text); covered != m_CoveredByLoadText.end()) {
        row.text_from = covered->second.first;
        row.text_to = covered->second.end;
    }
    row.index = index;
    row.color = MakeColorEntry(manager.GetServerButtonColor(&server, UI::RmlBridge::GetActiveThemeName()));
    SetLoadTextLook(row, server.load);
    SetLoadBar(row, server.load);
    return row;
}

void CServerSelWin::SyncRmlModel()
{
    if (m_view->themed.Document(0) == nullptr)
        return;
    auto& binder = m_view->themed.binder;
    bool groupsChanged = false;
    for (GroupEntry& entry : binder.model.groups) {
        const bool checked = entry.btn_pos == m_SelectedGroupPos;
        if (entry.checked != checked) {
            entry.checked = checked;
            groupsChanged = true;
        }
    }
    if (groupsChanged && binder.handle)
        binder.handle.DirtyVariable("groups");
    SyncField(binder, &ServerSelRmlModel::server_list_visible, "server_list_visible", m_SelectedGroup != nullptr);
    PlaceOnStillTitle();
}

void CServerSelWin::SelectGroup(int buttonPosition)
{
    auto& binder = m_view->themed.binder;
    if (m_SelectedGroupPos != -1) {
        bool changed = false;
        for (GroupEntry& entry : binder.model.groups) {
            if (entry.btn_pos == m_SelectedGroupPos && entry.checked) {
                entry.checked = false;
                changed = true;
            }
        }
        if (changed && binder.handle)
            binder.handle.DirtyVariable("groups");
    }
    m_SelectedGroupPos = buttonPosition;
    SyncRmlModel();
    UI::LoginScene::Road().RequestServerList();
}

void CServerSelWin::RmlClickSelectServer(int index)
{
    if (m_SelectedGroup == nullptr)
        return;
    if (CServerInfo* server = m_SelectedGroup->GetServerInfo(index))
        PickServer(server);
}

void CServerSelWin::PickServer(CServerInfo* server)
{
    if (server == nullptr)
        return;
    if (LoadStateOf(server->load) != 0) {
        CSceneUICoordinator::Instance().PopUpMsgWin(kServerFullMessage, nullptr);
        return;
    }
    (void)ConnectToServer(server);
}

bool CServerSelWin::ConnectToServer(CServerInfo* server)
{
    if (server == nullptr || m_SelectedGroup == nullptr)
        return false;
    Show(false);
    const int code = server->serverNumber;
    UI::LoginScene::LoginRoad& road = UI::LoginScene::Road();
    if (!road.EnsureConnected(UI::LoginScene::LoginPeer::ConnectServer,
                              [code] { g_ServerSelWin.ResumeServerPick(code); }))
        return true;
    road.SendConnectionInfoRequest(static_cast<std::uint16_t>(code));
    UI::Chat::PostSystem(I18N::Game::ConnectingToTheServer != nullptr ? I18N::Game::ConnectingToTheServer : L"",
                         kSystemLine);
    UI::Chat::PostSystem(I18N::Game::PleaseWait != nullptr ? I18N::Game::PleaseWait : L"", kSystemLine);
    CServerListManager::GetInstance()->SetSelectServerInfo(m_SelectedGroup->groupId, m_SelectedGroup->name,
                                                           server->channel, server->settings);
    return true;
}

void CServerSelWin::ResumeServerPick(int serverCode)
{
    CServerGroup* group = nullptr;
    CServerInfo* server = CServerListManager::GetInstance()->FindServer(serverCode, group);
    if (server == nullptr || group == nullptr || group->buttonPosition < 0)
        return;
    ShowGroup(group);
    PickServer(server);
}

void CServerSelWin::ShowGroup(CServerGroup* group)
{
    m_SelectedGroupPos = group != nullptr ? group->buttonPosition : -1;
    UpdateDisplay();
    m_SelectedGroup = group;
}

bool CServerSelWin::SelectServer(const wchar_t* groupName, int index)
{
    CServerListManager& manager = *CServerListManager::GetInstance();
    CServerGroup* found = nullptr;
    manager.SetFirst();
    CServerGroup* group = nullptr;
    while (manager.GetNext(group)) {
        if (groupName == nullptr || groupName[0] == L'\0' || std::wstring_view(group->name) == groupName) {
            found = group;
            break;
        }
    }
    if (found == nullptr || found->buttonPosition < 0)
        return false;
    const int previous = m_SelectedGroupPos;
    ShowGroup(found);
    CServerInfo* server = found->GetServerInfo(index);
    if (server != nullptr && LoadStateOf(server->load) == 0)
        return ConnectToServer(server);
    m_SelectedGroupPos = previous;
    UpdateDisplay();
    return false;
}

const CServerSelWin::ServerSelRmlModel& CServerSelWin::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CServerSelWin::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace vaar::ui::window

#include "LoginSceneFixture.h"

#include <cwchar>
#include <fstream>
#include <sstream>

#include "Core/Input/Input.h"
#include "Core/Input/KeyState.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Data/Config/GameConfig.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Scenes/SceneServices.h"
#include "Network/ServerList/ServerListManager.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/RememberPasswordPrompt.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/Windows/NewKeyInput.h"

namespace login_test {

bool RecordingRoad::EnsureConnected(UI::LoginScene::LoginPeer peer, Continuation continuation)
{
    const bool up = peer == UI::LoginScene::LoginPeer::GameServer ? gameServerUp : connectServerUp;
    if (!up)
        kept = std::move(continuation);
    return up;
}

void RecordingRoad::SetLoginUnderWay(int value, std::wstring_view account)
{
    logIn = value;
    if (value != 0)
        logInId = account;
}

void RecordingRoad::SendLogin(const std::wstring& account, const std::wstring& password)
{
    logins.emplace_back(account, password);
}

bool RecordingRoad::SendLoginWithTicket(std::string_view ticket)
{
    tickets.emplace_back(ticket);
    return ticketAccepted;
}

void RecordingRoad::CacheCredentials(const std::wstring& account, const std::wstring& password)
{
    cachedAccount = account;
    cachedPassword = password;
}

std::string StandInProtectedSettings::Protect(std::string_view plain)
{
    static const char* digits = "0123456789abcdef";
    std::string out = "sealed:";
    for (const char c : plain) {
        const auto byte = static_cast<unsigned char>(c ^ 0x5A);
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

std::optional<std::string> StandInProtectedSettings::Unprotect(std::string_view stored)
{
    constexpr std::string_view marker = "sealed:";
    if (stored.substr(0, marker.size()) != marker || (stored.size() - marker.size()) % 2 != 0)
        return std::nullopt;
    std::string out;
    for (std::size_t i = marker.size(); i < stored.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(stored.substr(i, 2)), nullptr, 16) ^ 0x5A);
    return out;
}

void LoginSceneTest::SetUp()
{
    UI::RmlBridge::SetWindowEntranceQuery([] { return false; });
    m_scene = SceneFlag;
    SceneFlag = 2;
    WindowWidth = 800;
    WindowHeight = 600;
    CopyShippedThemes();
    GameConfigSetup setup;
    setup.userFolder = m_user.Path();
    setup.protectedSettings = &store;
    m_config = std::make_unique<GameConfig>(std::move(setup));
    m_config->Load();
    vaar::ui::window::CLoginWin::SetConfig(m_config.get());
    UI::LoginScene::SetLoginRoad(&road);
    CServerListManager::GetInstance()->Release();
}

void LoginSceneTest::TearDown()
{
    CSceneUICoordinator::Instance().Release();
    ClearSlots();
    UI::LoginScene::ResetForTests(0);
    UI::LoginScene::UnloadDocuments();
    UI::Login::ClearRememberPasswordChoice();
    UI::LoginScene::SetLoginRoad(nullptr);
    vaar::ui::window::CLoginWin::SetConfig(nullptr);
    CServerListManager::GetInstance()->Release();
    Core::Input::ResetKeyStateForTests();
    vaar::ui::window::CNewKeyInput::GetInstance().ScanAsyncKeyState();
    UI::RmlBridge::SetWindowEntranceQuery({});
    SceneFlag = m_scene;
}

void LoginSceneTest::Start(const std::string& theme)
{
    Activate(theme);
    StartRuntime();
    CSceneUICoordinator::Instance().CreateLoginScene();
    UpdateDocuments();
}

void LoginSceneTest::StartCharacterScene(const std::string& theme)
{
    Activate(theme);
    StartRuntime();
    SceneFlag = 4;
    CSceneUICoordinator::Instance().CreateCharacterScene();
    UpdateDocuments();
}

CHARACTER& LoginSceneTest::Slot(int index, const wchar_t* name, unsigned char cls, unsigned level,
                                unsigned char control, unsigned char guild)
{
    CHARACTER& c = CharactersClient[index];
    c.Object.Live = true;
    std::wcsncpy(c.Name, name, kCharacterNameLength - 1);
    c.Name[kCharacterNameLength - 1] = L'\0';
    c.Class = cls;
    c.Level = static_cast<std::uint16_t>(level);
    c.GmFlags = control;
    c.GuildStatus = guild;
    return c;
}

void LoginSceneTest::ClearSlots()
{
    for (int i = 0; i < 5; ++i) {
        CHARACTER& c = CharactersClient[i];
        c.Object.Live = false;
        c.Name[0] = L'\0';
        c.GmFlags = 0;
        c.GuildStatus = 0xFF;
        c.Class = 0;
        c.Level = 0;
    }
    *SelectedHero = -1;
    SelectedCharacter = -1;
}

void LoginSceneTest::UpdateDocuments() const
{
    Main()->Update();
}

void LoginSceneTest::Frame()
{
    vaar::ui::window::CNewKeyInput::GetInstance().ScanAsyncKeyState();
    (void)CSceneUICoordinator::Instance().Update(0.0);
    (void)CSceneUICoordinator::Instance().Render();
    UpdateDocuments();
}

void LoginSceneTest::Press(int key)
{
    Core::Input::SetVirtualKeyHeld(key, true);
    Frame();
    Core::Input::SetVirtualKeyHeld(key, false);
    vaar::ui::window::CNewKeyInput::GetInstance().ScanAsyncKeyState();
}

std::vector<Rml::Element*> LoginSceneTest::Rows(Rml::ElementDocument* document, const char* selector)
{
    Rml::ElementList found;
    document->QuerySelectorAll(found, selector);
    std::erase_if(found, [](const Rml::Element* element) { return element->HasAttribute("data-for"); });
    return found;
}

void LoginSceneTest::Cursor(int x, int y)
{
    CInput::Instance().Create(WindowWidth, WindowHeight);
    g_fWindowMouseX = static_cast<float>(x);
    g_fWindowMouseY = static_cast<float>(y);
    CInput::Instance().Update();
}

void LoginSceneTest::Click(Rml::Element* element)
{
    ASSERT_NE(element, nullptr);
    element->DispatchEvent("click", {});
}

void LoginSceneTest::Type(Rml::Element* field, const std::string& text) const
{
    ASSERT_NE(field, nullptr);
    (void)field->Focus();
    Rml::Dictionary parameters;
    parameters["text"] = Rml::Variant(text);
    field->DispatchEvent("textinput", parameters);
    UpdateDocuments();
}

void LoginSceneTest::ServerList(const std::vector<std::tuple<int, std::string, bool>>& groups,
                                const std::vector<std::pair<int, int>>& servers)
{
    Data::ServerList::ServerListData data;
    for (const auto& [id, name, test] : groups) {
        Data::ServerList::ServerGroup group;
        group.id = id;
        group.name = name;
        group.description = name + " description";
        group.testServer = test;
        data.groups.push_back(group);
    }
    CServerListManager& manager = *CServerListManager::GetInstance();
    manager.SetServerList(data);
    manager.Release();
    manager.SetTotalServer(static_cast<int>(servers.size()));
    for (const auto& [code, load] : servers)
        manager.InsertServerGroup(code, load);
}

std::string LoginSceneTest::ConfigText() const
{
    std::ifstream file(m_config->GetConfigPath(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace login_test

#include "UI/LoginScene/MsgWin.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

#include "Audio/DSPlaySound.h"
#include "Core/Input/LegacyTextInput.h"
#include "Core/Platform/Quit.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/Element.h"
#include "Scenes/SceneServices.h"
#include "Text/I18N/GameTexts.h"
#include "Text/LineBreaking.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/CharInfoBalloonMng.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/ServerSelWin.h"
#include "UI/Windows/NewKeyInput.h"
#include "UI/Windows/UIManager.h"

vaar::ui::window::CMsgWin g_MsgWin;

namespace vaar::ui::window {
namespace {

using UI::LoginScene::Internal::Utf8Of;

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr ESound kClickSound = static_cast<ESound>(25);
constexpr int kLastCode = 173;
constexpr int kReconnectFailed = 172;
constexpr int kDeleteQuestion = 94;
constexpr int kDeleteInput = 95;
constexpr int kPleaseWait = 93;
constexpr std::size_t kDeleteInputLimit = 20;
constexpr int kDeleteRequestSent = 56;

/// UTF-16 of a wide text up to its terminator (at most 4096 characters);
/// values above U+10FFFF and lone surrogates are dropped.
std::u16string Utf16Of(const wchar_t* text)
{
    std::u16string out;
    for (std::size_t i = 0; i < 4096 && text[i] != L'\0'; ++i) {
        const auto value = static_cast<std::uint32_t>(text[i]);
        if (value < 0x10000) {
            if (value < 0xD800 || value > 0xDFFF)
                out.push_back(static_cast<char16_t>(value));
        } else if (value <= 0x10FFFF) {
            const std::uint32_t v = value - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}
constexpr int kFormattedRoom = 128;  // a formatted text is at most 127 characters

enum class AtPop : unsigned char { None, ShowServerList, ShowCharacterCreation, ResetDeleteInput, DropDeleted };
enum class OnOk : unsigned char { None, LoginPassword, LoginAccount, Quit, ServerList, Retry, AskDeleteInput, DeleteThenWait };
enum class Text : unsigned char { Plain, CallerText, SelectedName, LevelLimit };

struct Row {
    int code;
    const wchar_t* const* line1;
    const wchar_t* const* line2;
    CMsgWin::MSG_WIN_TYPE layout;
    AtPop atPop;
    OnOk onOk;
    Text text = Text::Plain;
};

constexpr auto MSG_WIN_BOTH = CMsgWin::MSG_WIN_BOTH;
constexpr auto MSG_WIN_INPUT = CMsgWin::MSG_WIN_INPUT;
constexpr auto MSG_WIN_NO_BUTTONS = CMsgWin::MSG_WIN_NO_BUTTONS;
constexpr auto MSG_WIN_OK_ONLY = CMsgWin::MSG_WIN_OK_ONLY;
namespace G = I18N::Game;

// The codes the box knows; every other number is not a message.
const Row kRows[] = {
    {1, &G::TheServerIsFull, nullptr, MSG_WIN_OK_ONLY, AtPop::ShowServerList, OnOk::None},
    {21, &G::PasswordIsIncorrect, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginPassword},
    {22, &G::YourAccountIsInvalid, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {23, &G::YourAccountIsAlreadyConnected, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {24, &G::TheServerIsFull, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {25, &G::ThisAccountIsBlocked, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {26, &G::NewVersionOfGameIsRequired, &G::PleaseDownloadTheNewVersion, MSG_WIN_OK_ONLY, AtPop::None, OnOk::Quit},
    {27, &G::ConnectionError, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {28, &G::ConnectionClosedDueTo3FailedAttempts, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::ServerList},
    {29, &G::YourIndividualSubscriptionTermIsOver, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {30, &G::YourIndividualSubscriptionTimeIsOver, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {31, &G::SubscriptionTermIsOverOnYourIP, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {32, &G::SubscriptionTimeIsOverOnYourIP, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {34, &G::PointNoMoreDates, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {35, &G::PointNoMorePointsLeft, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {36, &G::YourIPIsNotAllowedToConnect, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {37, &G::NoChargeInfo, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {38, &G::OnlyPlayersAge18AndOverArePermittedToConnectToThisServer, nullptr, MSG_WIN_OK_ONLY, AtPop::None,
     OnOk::LoginAccount},
    {39, &G::PleasePurchaseGoldChannelTicketToEnter, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {40, &G::GoogleSignInExpired, &G::GoogleSignInAgain, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {54, &G::IncorrectCharacterNameWasEnteredOrSameCharacterNameExists, nullptr, MSG_WIN_OK_ONLY,
     AtPop::ShowCharacterCreation, OnOk::None},
    {55, &G::NoMoreCharactersCanBeCreated, nullptr, MSG_WIN_OK_ONLY, AtPop::ShowCharacterCreation, OnOk::None},
    {91, nullptr, nullptr, MSG_WIN_NO_BUTTONS, AtPop::None, OnOk::None, Text::CallerText},
    {93, &G::PleaseWait, nullptr, MSG_WIN_NO_BUTTONS, AtPop::None, OnOk::None},
    {94, &G::WouldYouLikeToDeleteSCharacter, nullptr, MSG_WIN_BOTH, AtPop::None, OnOk::AskDeleteInput,
     Text::SelectedName},
    {95, &G::PleaseEnterYourWebAccountPassword, nullptr, MSG_WIN_INPUT, AtPop::ResetDeleteInput,
     OnOk::DeleteThenWait},
    {96, &G::CharacterWasDeletedSuccessfully, nullptr, MSG_WIN_OK_ONLY, AtPop::DropDeleted, OnOk::None},
    {97, &G::ThisAccountIsBlocked, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {98, &G::TheCharacterIsItemBlocked, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {99, &G::TheServerIsFull, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {100, &G::EnterYourAccount, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginAccount},
    {101, &G::EnterYourPassword, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::LoginPassword},
    {111, &G::NewVersionOfGameIsRequired, &G::PleaseDownloadTheNewVersion, MSG_WIN_OK_ONLY, AtPop::None,
     OnOk::LoginAccount},
    {112, &G::YouAreDisconnectedFromTheServer, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::Quit},
    {114, &G::ItContainsProhibitedWords, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {121, &G::TypeMoreThan4Letters, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {122, &G::CannotUseSymbols, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {131, &G::CharacterLevelAboveDCannotBeDeleted, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None,
     Text::LevelLimit},
    {132, &G::ThisIsABlockedCharacter, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {137, &G::ThePasswordYouHaveEnteredIsIncorrect, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {146, &G::YouCanTDeleteTheCharacterThatBelongsToTheGuild, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {170, &G::AccountLoggedInElsewhere, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {171, &G::OfflineLevelingDisconnected, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
    {172, &G::YouAreDisconnectedFromTheServer, nullptr, MSG_WIN_BOTH, AtPop::None, OnOk::Retry},
    {173, &G::TheFilesOfThisMapCouldNotBeDownloaded, nullptr, MSG_WIN_OK_ONLY, AtPop::None, OnOk::None},
};

const Row* FindRow(int code)
{
    for (const Row& row : kRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

std::wstring TextOf(const wchar_t* const* entry)
{
    return entry != nullptr && *entry != nullptr ? std::wstring(*entry) : std::wstring();
}

const wchar_t* SelectedCharacterName()
{
    const int slot = SelectedHero != nullptr ? *SelectedHero : -1;
    if (slot < 0 || slot > 4 || CharactersClient == nullptr)
        return L"";
    return CharactersClient[slot].Name;
}

std::wstring Formatted(const wchar_t* format, auto value)
{
    wchar_t buffer[kFormattedRoom] = {};
    if (format != nullptr)
        (void)std::swprintf(buffer, kFormattedRoom, format, value);
    return buffer;
}

void PlayClick()
{
    (void)PlayBuffer(kClickSound, nullptr, 0);
}

}  // namespace

struct CMsgWin::View {
    explicit View(CMsgWin& box)
        : themed("msg_win",
                 [&box](Rml::DataModelConstructor& c, MsgWinRmlModel& m) { BindRmlModel(c, m, box); },
                 {{"Data/Interface/RmlUi/msg_win.rml"}}, Options(box))
    {
    }
    static UI::RmlBridge::ThemedViewOptions Options(CMsgWin& box)
    {
        UI::RmlBridge::ThemedViewOptions options;
        options.onLoaded = [&box] { box.ApplyInputLimit(); };
        return options;
    }
    UI::RmlBridge::ThemedView<MsgWinRmlModel> themed;
};

CMsgWin::CMsgWin() : CPlainWindow(114, false, 50.0f), m_view(std::make_unique<View>(*this)) {}

CMsgWin::~CMsgWin()
{
    Unregister();
}

void CMsgWin::BindRmlModel(Rml::DataModelConstructor& constructor, MsgWinRmlModel& model, CMsgWin& box)
{
    constructor.Bind("line1", &model.line1);
    constructor.Bind("line2", &model.line2);
    constructor.Bind("line2_hidden", &model.line2_hidden);
    constructor.Bind("no_buttons", &model.no_buttons);
    constructor.Bind("mode_cancel_only", &model.mode_cancel_only);
    constructor.Bind("mode_ok_only", &model.mode_ok_only);
    constructor.Bind("mode_both", &model.mode_both);
    constructor.Bind("mode_input", &model.mode_input);
    constructor.Bind("ok_label", &model.ok_label);
    constructor.Bind("cancel_label", &model.cancel_label);
    constructor.Bind("own_captions", &model.own_captions);
    constructor.Bind("password_input", &model.password_input);
    constructor.BindEventCallback("msgwin_ok_click", [&box](Rml::DataModelHandle, Rml::Event&,
                                                            const Rml::VariantList&) { box.m_OkClicked = true; });
    constructor.BindEventCallback("msgwin_cancel_click",
                                  [&box](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      box.m_CancelClicked = true;
                                  });
}

bool CMsgWin::Create(CManager* manager)
{
    Release();
    m_LineCount = 0;
    m_MsgCode = -1;
    m_MsgType = MSG_WIN_NO_BUTTONS;
    (void)m_view->themed.Ensure();
    return Register(manager);
}

void CMsgWin::Release()
{
    m_view->themed.Hide();
    CObject::Show(false);
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CMsgWin::SetPosition(int x, int y)
{
    // The document places itself; the position is kept for the legacy frame.
    m_x = x;
    m_y = y;
}

void CMsgWin::UnloadDocuments()
{
    m_view->themed.Release();
}

void CMsgWin::Show(bool show)
{
    CObject::Show(show);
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

void CMsgWin::Render()
{
    SyncRmlModel();
}

void CMsgWin::PopUp(int code, const wchar_t* text)
{
    m_MsgCode = code;
    const Row* row = code < 0 || code > kLastCode ? nullptr : FindRow(code);
    if (row == nullptr) {
        m_MsgCode = -1;
        return;
    }
    std::wstring line1;
    std::wstring line2;
    switch (row->atPop) {
    case AtPop::ShowServerList:
        g_ServerSelWin.Show(true);
        break;
    case AtPop::ShowCharacterCreation:
        g_CharMakeWin.Show(true);
        break;
    case AtPop::ResetDeleteInput:
        InitResidentNumInput();
        break;
    case AtPop::DropDeleted:
        DropDeletedCharacter();
        break;
    case AtPop::None:
        break;
    }
    switch (row->text) {
    case Text::Plain:
        line1 = TextOf(row->line1);
        line2 = TextOf(row->line2);
        break;
    case Text::CallerText:
        line1 = text != nullptr ? text : L"";
        break;
    case Text::SelectedName:
        line1 = Formatted(row->line1 != nullptr ? *row->line1 : nullptr, SelectedCharacterName());
        break;
    case Text::LevelLimit:
        line1 = Formatted(row->line1 != nullptr ? *row->line1 : nullptr, 300);
        break;
    }
    SetMsg(row->layout, std::move(line1), std::move(line2));
    m_EnterAtPop = IsPress(kEnter);
    m_EscapeAtPop = IsPress(kEscape);
    Show(true);
}

void CMsgWin::SetMsg(MSG_WIN_TYPE type, std::wstring line1, std::wstring line2)
{
    m_MsgType = type;
    m_Lines = {};
    if (line2.empty()) {
        m_LineCount = SeparateTextIntoLines(line1.c_str(), m_Lines[0].data(), 2, kLineRoom);
        return;
    }
    const auto copyLine = [](std::array<wchar_t, kLineRoom>& to, const std::wstring& from) {
        const std::size_t length = std::min<std::size_t>(from.size(), kLineRoom - 1);
        std::wmemcpy(to.data(), from.data(), length);
        to[length] = L'\0';
    };
    copyLine(m_Lines[0], line1);
    copyLine(m_Lines[1], line2);
    m_LineCount = 2;
}

std::wstring CMsgWin::Line(int index) const
{
    if (index < 0 || index >= m_LineCount || index > 1)
        return {};
    return m_Lines[static_cast<std::size_t>(index)].data();
}

int CMsgWin::PendingMessageCode() const
{
    return IsVisible() ? m_MsgCode : -1;
}

bool CMsgWin::DismissMessage()
{
    if (!IsVisible() || m_MsgCode == 26 || m_MsgCode == kDeleteQuestion || m_MsgCode == kDeleteInput ||
        m_MsgCode == 112)
        return false;
    ManageOKClick();
    return true;
}

bool CMsgWin::Update()
{
    // A key can be a fresh press in two scans in a row only after a
    // release, so one seen at pop time is the same press.
    const bool enter = IsPress(kEnter) && !m_EnterAtPop;
    const bool escape = IsPress(kEscape) && !m_EscapeAtPop;
    m_EnterAtPop = false;
    m_EscapeAtPop = false;
    if (!IsVisible())
        return true;
    if (enter) {
        if (m_MsgType == MSG_WIN_OK_ONLY || m_MsgType == MSG_WIN_BOTH || m_MsgType == MSG_WIN_INPUT) {
            PlayClick();
            ManageOKClick();
        } else if (m_MsgType == MSG_WIN_CANCEL_ONLY) {
            PlayClick();
            ManageCancelClick();
        }
        return true;
    }
    if (escape && !CSceneUICoordinator::Instance().EscapeHandled()) {
        if (m_MsgType == MSG_WIN_OK_ONLY) {
            PlayClick();
            ManageOKClick();
        } else if (m_MsgType != MSG_WIN_NO_BUTTONS) {
            PlayClick();
            ManageCancelClick();
        }
        return true;
    }
    if (m_OkClicked) {
        m_OkClicked = false;
        ManageOKClick();
    } else if (m_CancelClicked) {
        m_CancelClicked = false;
        ManageCancelClick();
    }
    return true;
}

void CMsgWin::ManageOKClick()
{
    Show(false);
    const Row* row = FindRow(m_MsgCode);
    if (row == nullptr)
        return;
    UI::LoginScene::LoginRoad& road = UI::LoginScene::Road();
    switch (row->onOk) {
    case OnOk::LoginPassword:
        g_LoginWin.Show(true);
        g_LoginWin.FocusPassword(true);
        road.SetProtocolState(2);
        break;
    case OnOk::LoginAccount:
        g_LoginWin.Show(true);
        g_LoginWin.FocusUsername(true);
        road.SetProtocolState(2);
        break;
    case OnOk::Quit:
        Core::Platform::RequestQuit();
        break;
    case OnOk::ServerList:
        road.ReturnToServerList();
        break;
    case OnOk::Retry:
        road.Retry();
        break;
    case OnOk::AskDeleteInput:
        PopUp(kDeleteInput, nullptr);
        break;
    case OnOk::DeleteThenWait:
        RequestDeleteCharacter();
        PopUp(kPleaseWait, nullptr);
        break;
    case OnOk::None:
        break;
    }
}

void CMsgWin::ManageCancelClick()
{
    if (m_MsgCode == kReconnectFailed)
        Core::Platform::RequestQuit();
    if (m_MsgCode == kDeleteInput)
        SyncField(m_view->themed.binder, &MsgWinRmlModel::password_input, "password_input", std::string());
    m_MsgCode = -1;
    Show(false);
}

void CMsgWin::DropDeletedCharacter()
{
    // The answer's handler took the character out of the table; the slot's
    // figure, its mounts and the selection follow here.
    const int slot = SelectedHero != nullptr ? *SelectedHero : -1;
    if (slot >= 0 && slot < CCharSelMainWin::kSlots && CharactersClient != nullptr) {
        OBJECT& object = CharactersClient[slot].Object;
        object.Live = false;
        Engine::Object::GetCharacterTableServices().deleteMount(object);
    }
    if (SelectedHero != nullptr)
        *SelectedHero = -1;
    g_CharSelMainWin.UpdateDisplay();
    g_CharInfoBalloonMng.UpdateDisplay();
}

void CMsgWin::InitResidentNumInput()
{
    UI::LoginScene::ClearTextInput();
    auto& binder = m_view->themed.binder;
    binder.model.password_input.clear();
    InputEnable = true;
    if (binder.handle)
        binder.handle.DirtyVariable("password_input");
    if (Rml::ElementDocument* document = m_view->themed.Document(0))
        if (Rml::Element* input = document->GetElementById("msgwin_input"))
            (void)input->Focus();
}

std::wstring CMsgWin::GetResidentPasswordInput() const
{
    // Malformed UTF-8 gives the empty text; the server's answer decides.
    return UI::LoginScene::Internal::WideOf(m_view->themed.binder.model.password_input);
}

void CMsgWin::ApplyInputLimit()
{
    if (Rml::ElementDocument* document = m_view->themed.Document(0))
        if (Rml::Element* input = document->GetElementById("msgwin_input"))
            input->SetAttribute("maxlength", 20);
}

void CMsgWin::RequestDeleteCharacter()
{
    const std::wstring value = GetResidentPasswordInput();
    const std::size_t kept = std::min<std::size_t>(value.size(), kDeleteInputLimit);
    std::wmemcpy(InputText[0], value.c_str(), kept);
    InputText[0][kept] = L'\0';
    // The typed value never outlives the question.
    auto& binder = m_view->themed.binder;
    binder.model.password_input.clear();
    if (binder.handle)
        binder.handle.DirtyVariable("password_input");
    InputEnable = false;
    UI::LoginScene::LoginRoad& road = UI::LoginScene::Road();
    road.SetProtocolState(kDeleteRequestSent);
    const int slot = SelectedHero != nullptr ? *SelectedHero : -1;
    std::u16string name;
    if (slot >= 0 && slot < CCharSelMainWin::kSlots && CharactersClient != nullptr)
        name = Utf16Of(CharactersClient[slot].Name);
    road.SendDeleteCharacter(name, Utf16Of(InputText[0]));
}

void CMsgWin::SyncRmlModel()
{
    if (m_view->themed.Document(0) == nullptr)
        return;
    auto& binder = m_view->themed.binder;
    SyncField(binder, &MsgWinRmlModel::line1, "line1", m_LineCount >= 1 ? Utf8Of(m_Lines[0].data()) : std::string());
    SyncField(binder, &MsgWinRmlModel::line2, "line2", m_LineCount >= 2 ? Utf8Of(m_Lines[1].data()) : std::string());
    SyncField(binder, &MsgWinRmlModel::line2_hidden, "line2_hidden", m_LineCount < 2);
    SyncField(binder, &MsgWinRmlModel::no_buttons, "no_buttons", m_MsgType == MSG_WIN_NO_BUTTONS);
    SyncField(binder, &MsgWinRmlModel::mode_cancel_only, "mode_cancel_only", m_MsgType == MSG_WIN_CANCEL_ONLY);
    SyncField(binder, &MsgWinRmlModel::mode_ok_only, "mode_ok_only", m_MsgType == MSG_WIN_OK_ONLY);
    SyncField(binder, &MsgWinRmlModel::mode_both, "mode_both", m_MsgType == MSG_WIN_BOTH);
    SyncField(binder, &MsgWinRmlModel::mode_input, "mode_input", m_MsgType == MSG_WIN_INPUT);
    const bool own = m_MsgCode == kReconnectFailed;
    SyncField(binder, &MsgWinRmlModel::own_captions, "own_captions", own);
    SyncField(binder, &MsgWinRmlModel::ok_label, "ok_label", Utf8Of(own ? I18N::Game::Reconnect : I18N::Game::OK));
    SyncField(binder, &MsgWinRmlModel::cancel_label, "cancel_label",
              Utf8Of(own ? I18N::Game::Exit : I18N::Game::Cancel));
}

const CMsgWin::MsgWinRmlModel& CMsgWin::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CMsgWin::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace vaar::ui::window

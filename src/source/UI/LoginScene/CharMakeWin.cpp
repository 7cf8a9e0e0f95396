#include "UI/LoginScene/CharMakeWin.h"

#include <algorithm>
#include <cwchar>

#include "Audio/DSPlaySound.h"
#include "Core/Input/LegacyTextInput.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Text/I18N/GameTexts.h"
#include "Text/LineBreaking.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/LoginScene/LoginRoad.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/Windows/NewKeyInput.h"
#include "UI/Windows/UIManager.h"

vaar::ui::window::CCharMakeWin g_CharMakeWin;

namespace UI::CharacterCreation {
namespace {

namespace G = I18N::Game;

struct ClassRow {
    const char* key;
    const wchar_t* const* name;
    const wchar_t* const* description;
    const wchar_t* stats[4];  // Strength, Agility, Vitality, Energy
    int card;                 // the server's unlock card, -1 always open
};

const ClassRow kClassTable[] = {
    {"wizard", &G::ZizeRezoru, &G::KingdomOfWizardsDescendantOfDozre, {L"18", L"18", L"15", L"30"}, -1},
    {"knight", &G::RovuZadar, &G::KingdomOfKnightsDescendantOfZodoraze, {L"28", L"20", L"25", L"10"}, -1},
    {"elf", &G::Elf, &G::KingdomOfElvesDescendantsOfRidid, {L"22", L"25", L"20", L"15"}, -1},
    {"dark", &G::VodizOzazezovu, &G::ComplexCharacterThatHasACharacteristics, {L"26", L"26", L"26", L"26"}, 0},
    {"dark-lord", &G::VudoDado, &G::CharismaticCharacterThatCanCommandThe, {L"26", L"20", L"20", L"15"}, 1},
    {"summoner", &G::Summoner, &G::StrongMentalityAndExcellentInsightCreates, {L"21", L"21", L"18", L"23"}, 2},
    {"rage-fighter", &G::ZevaZuvazar, &G::LegitimateBearersOfTheDovezezRoyal, {L"32", L"27", L"25", L"20"}, -1},
    {"grow-lancer", &G::DezeVidara, &G::LancerOfTheImperialKnights, {L"30", L"30", L"25", L"24"}, -1},
};

}  // namespace
}  // namespace UI::CharacterCreation

namespace vaar::ui::window {
namespace {

using UI::CharacterCreation::kClassTable;
using UI::LoginScene::Internal::EventNumber;
using UI::LoginScene::Internal::Utf8Of;
using UI::LoginScene::Internal::WideOf;

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr ESound kClickSound = static_cast<ESound>(25);
constexpr int kDarkLord = 4;
constexpr std::size_t kNameLimit = 10;
constexpr std::size_t kNameMinimum = 4;
constexpr int kMessageTooShort = 121;
constexpr int kMessageProhibited = 114;
constexpr int kMessageSymbols = 122;
constexpr int kMessagePleaseWait = 93;
constexpr int kCreateRequestSent = 52;

const wchar_t* Text(const wchar_t* const* label)
{
    return label != nullptr ? *label : nullptr;
}

}  // namespace

struct CCharMakeWin::View {
    explicit View(CCharMakeWin& window)
        : themed("char_make",
                 [&window](Rml::DataModelConstructor& c, CharMakeRmlModel& m) { BindRmlModel(c, m, window); },
                 {{"Data/Interface/RmlUi/char_make.rml"}}, Options(window))
    {
    }
    static UI::RmlBridge::ThemedViewOptions Options(CCharMakeWin& window)
    {
        UI::RmlBridge::ThemedViewOptions options;
        options.onLoaded = [&window] { window.ApplyNameLimit(); };
        options.onReloaded = [&window] { window.OnRmlReloaded(); };
        return options;
    }
    UI::RmlBridge::ThemedView<CharMakeRmlModel> themed;
};

CCharMakeWin::CCharMakeWin() : CPlainWindow(117, false, 45.0f), m_view(std::make_unique<View>(*this))
{
    m_enabled.fill(true);
}

CCharMakeWin::~CCharMakeWin()
{
    Unregister();
}

void CCharMakeWin::BindRmlModel(Rml::DataModelConstructor& constructor, CharMakeRmlModel& model,
                                CCharMakeWin& window)
{
    model.jobs.resize(kClasses);
    for (int i = 0; i < kClasses; ++i)
        model.jobs[i].key = kClassTable[i].key;
    if (auto entry = constructor.RegisterStruct<JobButtonEntry>()) {
        entry.RegisterMember("key", &JobButtonEntry::key);
        entry.RegisterMember("checked", &JobButtonEntry::checked);
        entry.RegisterMember("disabled", &JobButtonEntry::disabled);
        entry.RegisterMember("label", &JobButtonEntry::label);
    }
    constructor.RegisterArray<std::vector<JobButtonEntry>>();
    constructor.Bind("jobs", &model.jobs);
    constructor.Bind("job_previous", &model.job_previous);
    constructor.Bind("job_next", &model.job_next);
    constructor.Bind("vudo_dado_extra", &model.vudo_dado_extra);
    for (std::size_t i = 0; i < model.stat_label.size(); ++i)
        constructor.Bind("stat_label" + std::to_string(i), &model.stat_label[i]);
    for (std::size_t i = 0; i < model.stat_value.size(); ++i)
        constructor.Bind("stat_value" + std::to_string(i), &model.stat_value[i]);
    constructor.Bind("desc_title", &model.desc_title);
    constructor.Bind("desc_line1", &model.desc_line1);
    constructor.Bind("desc_line2", &model.desc_line2);
    constructor.Bind("ok_label", &model.ok_label);
    constructor.Bind("cancel_label", &model.cancel_label);
    constructor.Bind("char_name", &model.char_name);
    constructor.Bind("name_label", &model.name_label);
    constructor.Bind("class_label", &model.class_label);
    constructor.Bind("attributes_label", &model.attributes_label);
    constructor.BindEventCallback("charmake_select_job",
                                  [&window](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList& arguments) {
                                      if (arguments.size() == 1)
                                          window.RmlClickJob(EventNumber(arguments[0]));
                                  });
    constructor.BindEventCallback("charmake_ok_click",
                                  [&window](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      window.SubmitCreateCharacter();
                                  });
    constructor.BindEventCallback("charmake_cancel_click",
                                  [&window](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      window.CloseDialog();
                                  });
}

bool CCharMakeWin::Create(CManager* manager)
{
    Release();
    for (auto& line : m_description)
        line[0] = L'\0';
    m_descriptionLines = 0;
    m_descriptionSource = nullptr;
    m_selected = 1;
    m_checked.fill(false);
    m_checked[1] = true;
    (void)m_view->themed.Ensure();
    const bool registered = Register(manager);
    UpdateDisplay();
    Show(false);
    return registered;
}

void CCharMakeWin::Release()
{
    m_view->themed.Hide();
    CObject::Show(false);
    if (!IsRegistered())
        return;
    Unregister();
    NoteReleased();
}

void CCharMakeWin::UnloadDocuments()
{
    m_view->themed.Release();
}

void CCharMakeWin::Show(bool show)
{
    CObject::Show(show);
    Rml::ElementDocument* document = m_view->themed.Document(0);
    if (!show) {
        if (document != nullptr)
            document->Hide();
        return;
    }
    UI::LoginScene::ClearTextInput();
    InputEnable = true;
    auto& binder = m_view->themed.binder;
    binder.model.char_name.clear();
    if (binder.handle)
        binder.handle.DirtyVariable("char_name");
    if (document == nullptr)
        return;
    SyncRmlModel();
    document->Show(Rml::ModalFlag::None, Rml::FocusFlag::Auto, Rml::ScrollFlag::Auto);
}

void CCharMakeWin::SetPosition(int x, int y)
{
    m_x = x;
    m_y = y;
    Rml::ElementDocument* document = m_view->themed.Document(0);
    Rml::Element* panel = document != nullptr ? document->GetElementById("panel") : nullptr;
    if (panel == nullptr || panel->HasAttribute("data-placed"))
        return;
    (void)panel->SetProperty("left", std::to_string(x) + "px");
    (void)panel->SetProperty("top", std::to_string(y) + "px");
}

void CCharMakeWin::OnRmlReloaded()
{
    SetPosition(m_x, m_y);
    UpdateDisplay();
}

void CCharMakeWin::UpdateDisplay()
{
    const UI::LoginScene::LoginRoad& road = UI::LoginScene::Road();
    for (int i = 0; i < kClasses; ++i)
        m_enabled[i] = kClassTable[i].card < 0 || road.ClassCardEnabled(kClassTable[i].card);
    SyncDescription();
    // The preview character carries the class the request sends and the
    // answer builds the new slot from.
    CharacterView.Class = static_cast<std::uint8_t>(m_selected);
}

void CCharMakeWin::SelectJob(int index)
{
    m_checked.fill(false);
    m_checked[index] = true;
    if (index == m_selected)
        return;
    m_selected = index;
    UpdateDisplay();
}

void CCharMakeWin::RmlClickJob(int index)
{
    if (index < 0 || index >= kClasses || !m_enabled[index])
        return;
    SelectJob(index);
}

void CCharMakeWin::ApplyNameLimit()
{
    if (Rml::ElementDocument* document = m_view->themed.Document(0))
        if (Rml::Element* input = document->GetElementById("char_name"))
            input->SetAttribute("maxlength", static_cast<int>(kNameLimit));
}

void CCharMakeWin::RequestCreateCharacter()
{
    std::wstring name = WideOf(m_view->themed.binder.model.char_name);
    name.resize(std::min(name.size(), kNameLimit));
    std::wmemcpy(InputText[0], name.c_str(), name.size() + 1);
    CSceneUICoordinator& coordinator = CSceneUICoordinator::Instance();
    if (name.size() < kNameMinimum) {
        coordinator.PopUpMsgWin(kMessageTooShort);
        return;
    }
    if (UI::LoginScene::CheckName(InputText[0])) {
        coordinator.PopUpMsgWin(kMessageProhibited);
        return;
    }
    if (CheckSpecialText(InputText[0])) {
        coordinator.PopUpMsgWin(kMessageSymbols);
        return;
    }
    UI::LoginScene::LoginRoad& road = UI::LoginScene::Road();
    road.SetProtocolState(kCreateRequestSent);
    // Letters and digits only by now, so each is one UTF-16 unit.
    const std::u16string name16(name.begin(), name.end());
    road.SendCreateCharacter(name16, CharacterView.Class, CharacterView.Skin);
    Show(false);
    coordinator.PopUpMsgWin(kMessagePleaseWait);
}

void CCharMakeWin::Render()
{
    SyncRmlModel();
}

bool CCharMakeWin::Update()
{
    if (!IsVisible())
        return true;
    if (!g_MsgWin.IsVisible()) {
        if (IsPress(kEnter)) {
            (void)PlayBuffer(kClickSound, nullptr, 0);
            RequestCreateCharacter();
        } else if (IsPress(kEscape)) {
            (void)PlayBuffer(kClickSound, nullptr, 0);
            Show(false);
        }
    }
    return true;
}

void CCharMakeWin::SyncJobButtons()
{
    auto& binder = m_view->themed.binder;
    auto& jobs = binder.model.jobs;
    bool changed = false;
    if (jobs.size() != static_cast<std::size_t>(kClasses)) {
        jobs.resize(kClasses);
        changed = true;
    }
    for (int i = 0; i < kClasses; ++i) {
        JobButtonEntry& entry = jobs[i];
        const bool disabled = !m_enabled[i];
        if (entry.checked != m_checked[i] || entry.disabled != disabled) {
            entry.checked = m_checked[i];
            entry.disabled = disabled;
            changed = true;
        }
        const wchar_t* label = Text(kClassTable[i].name);
        std::string utf8 = Utf8Of(label);
        if (entry.label != utf8) {
            entry.label = std::move(utf8);
            changed = true;
        }
        if (entry.key != kClassTable[i].key) {
            entry.key = kClassTable[i].key;
            changed = true;
        }
    }
    if (changed && binder.handle)
        binder.handle.DirtyVariable("jobs");
    int previous = -1;
    for (int i = m_selected - 1; i >= 0 && previous < 0; --i)
        if (m_enabled[i])
            previous = i;
    int next = -1;
    for (int i = m_selected + 1; i < kClasses && next < 0; ++i)
        if (m_enabled[i])
            next = i;
    SyncField(binder, &CharMakeRmlModel::job_previous, "job_previous", previous);
    SyncField(binder, &CharMakeRmlModel::job_next, "job_next", next);
}

void CCharMakeWin::SyncDescription()
{
    const wchar_t* source = Text(kClassTable[m_selected].description);
    if (source == m_descriptionSource)
        return;
    m_descriptionSource = source;
    for (auto& line : m_description)
        line[0] = L'\0';
    m_descriptionLines =
        source != nullptr ? SeparateTextIntoLines(source, m_description[0].data(), 2, kDescriptionRoom) : 0;
}

void CCharMakeWin::SyncRmlModel()
{
    if (m_view->themed.Document(0) == nullptr)
        return;
    SyncJobButtons();
    SyncDescription();
    auto& binder = m_view->themed.binder;
    SyncField(binder, &CharMakeRmlModel::vudo_dado_extra, "vudo_dado_extra", m_selected == kDarkLord);
    auto push = [&binder](std::string& field, const char* variable, const wchar_t* text) {
        std::string utf8 = Utf8Of(text);
        if (field == utf8)
            return;
        field = std::move(utf8);
        if (binder.handle)
            binder.handle.DirtyVariable(variable);
    };
    CharMakeRmlModel& model = binder.model;
    const wchar_t* labels[5] = {I18N::Game::Strength, I18N::Game::Agility, I18N::Game::Vitality,
                                I18N::Game::Energy, I18N::Game::Command};
    static const char* const kLabelNames[5] = {"stat_label0", "stat_label1", "stat_label2", "stat_label3",
                                               "stat_label4"};
    static const char* const kValueNames[4] = {"stat_value0", "stat_value1", "stat_value2", "stat_value3"};
    for (int i = 0; i < 5; ++i)
        push(model.stat_label[i], kLabelNames[i], labels[i]);
    for (int i = 0; i < 4; ++i)
        push(model.stat_value[i], kValueNames[i], kClassTable[m_selected].stats[i]);
    push(model.desc_title, "desc_title", Text(kClassTable[m_selected].name));
    push(model.desc_line1, "desc_line1", m_descriptionLines >= 1 ? m_description[0].data() : nullptr);
    push(model.desc_line2, "desc_line2", m_descriptionLines >= 2 ? m_description[1].data() : nullptr);
    push(model.name_label, "name_label", I18N::Game::Name);
    push(model.class_label, "class_label", I18N::Game::Class);
    push(model.attributes_label, "attributes_label", I18N::Game::BaseAttributes);
    push(model.ok_label, "ok_label", I18N::Game::OK);
    push(model.cancel_label, "cancel_label", I18N::Game::Cancel);
}

const CCharMakeWin::CharMakeRmlModel& CCharMakeWin::Model() const
{
    return m_view->themed.binder.model;
}

Rml::ElementDocument* CCharMakeWin::Document() const
{
    return m_view->themed.Document(0);
}

}  // namespace vaar::ui::window

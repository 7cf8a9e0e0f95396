#include "UI/LoginScene/RememberPasswordPrompt.h"

#include <string>

#include "Audio/DSPlaySound.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Text/I18N/GameTexts.h"
#include "UI/LoginScene/Internal/ModelText.h"
#include "UI/Windows/NewKeyInput.h"

namespace UI::Login {
namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr ESound kClickSound = static_cast<ESound>(25);

struct PromptModel {
    std::string title_text;
    std::string body_text;
    std::string ok_label;
    std::string cancel_label;
};

int g_Choice = kChoiceNone;

void Answer(int choice);

UI::RmlBridge::ThemedViewOptions PromptOptions()
{
    UI::RmlBridge::ThemedViewOptions options;
    options.modalFlag = Rml::ModalFlag::Modal;
    options.focusFlag = Rml::FocusFlag::Document;
    return options;
}

void BindModel(Rml::DataModelConstructor& constructor, PromptModel& model)
{
    constructor.Bind("title_text", &model.title_text);
    constructor.Bind("body_text", &model.body_text);
    constructor.Bind("ok_label", &model.ok_label);
    constructor.Bind("cancel_label", &model.cancel_label);
    constructor.BindEventCallback("prompt_ok_click", [](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
        Answer(kChoiceAccepted);
    });
    constructor.BindEventCallback("prompt_cancel_click",
                                  [](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) {
                                      Answer(kChoiceDeclined);
                                  });
}

UI::RmlBridge::ThemedView<PromptModel>& View()
{
    // Never destroyed: the teardown unloads the document while the UI
    // library runs (UI::LoginScene::UnloadDocuments), and nothing may reach
    // a destroyed view from another static's destructor at exit.
    static auto* view = new UI::RmlBridge::ThemedView<PromptModel>(
        "remember_password_prompt", BindModel, std::vector<UI::RmlBridge::ThemedDocumentSpec>{
                                                   {"Data/Interface/RmlUi/remember_password_prompt.rml"}},
        PromptOptions());
    return *view;
}

void Answer(int choice)
{
    g_Choice = choice;
    (void)PlayBuffer(kClickSound, nullptr, 0);
    // The document itself: its visibility may not be laid out yet.
    if (Rml::ElementDocument* document = View().Document(0))
        document->Hide();
}

void SyncLabels()
{
    auto& binder = View().binder;
    const auto push = [&binder](std::string PromptModel::*field, const char* name, const wchar_t* text) {
        SyncField(binder, field, name, UI::LoginScene::Internal::Utf8Of(text));
    };
    push(&PromptModel::title_text, "title_text", I18N::Game::LoginSavePasswordWarningTitle);
    push(&PromptModel::body_text, "body_text", I18N::Game::LoginSavePasswordWarningBody);
    push(&PromptModel::ok_label, "ok_label", I18N::Game::OK);
    push(&PromptModel::cancel_label, "cancel_label", I18N::Game::Cancel);
}

}  // namespace

void OpenRememberPasswordPrompt()
{
    g_Choice = kChoiceOpen;
    if (!View().Ensure())
        return;
    SyncLabels();
    if (Rml::ElementDocument* document = View().Document(0))
        document->Show(Rml::ModalFlag::Modal, Rml::FocusFlag::Document, Rml::ScrollFlag::Auto);
}

void Tick()
{
    if (g_Choice != kChoiceOpen)
        return;
    if (vaar::ui::window::IsPress(kEnter))
        Answer(kChoiceAccepted);
    else if (vaar::ui::window::IsPress(kEscape))
        Answer(kChoiceDeclined);
}

int RememberPasswordChoiceState()
{
    return g_Choice;
}

void ClearRememberPasswordChoice()
{
    g_Choice = kChoiceNone;
}

Rml::ElementDocument* RememberPasswordPromptDocument()
{
    return View().Document(0);
}

void ReleaseRememberPasswordPrompt()
{
    View().Release();
}

}  // namespace UI::Login

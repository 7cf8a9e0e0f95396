#include "UI/LoginScene/GoogleAccountsDialog.h"

#include <string>
#include <vector>

#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Text/I18N/GameTexts.h"
#include "UI/LoginScene/Internal/ModelText.h"

namespace vaar::ui::window {
namespace {

using UI::LoginScene::Internal::EventNumber;
using UI::LoginScene::Internal::Utf8Of;

constexpr const char* kModelName = "google_accounts";
constexpr const char* kDocumentPath = "Data/Interface/RmlUi/google_accounts.rml";

/// The event's row: its first argument, -1 when there is none or it is no number.
std::int32_t RowOf(const Rml::VariantList& arguments)
{
    return arguments.empty() ? -1 : EventNumber(arguments[0]);
}

}  // namespace

CGoogleAccountsDialog::CGoogleAccountsDialog() : CSceneWindow(180, false)
{
    UI::RmlBridge::ThemedViewOptions options;
    // A document shown before a theme reload comes back modal with the
    // focus on it, at its place in the stacking order.
    options.modalFlag = Rml::ModalFlag::Modal;
    options.focusFlag = Rml::FocusFlag::Document;
    options.onLoaded = [this] { AfterBuild(); };
    m_view = std::make_unique<View>(
        kModelName,
        [this](Rml::DataModelConstructor& constructor, GoogleAccountsRmlModel& model) {
            BindModel(constructor, model);
        },
        std::vector<UI::RmlBridge::ThemedDocumentSpec>{{kDocumentPath}}, std::move(options));
}

CGoogleAccountsDialog::~CGoogleAccountsDialog() = default;

void CGoogleAccountsDialog::Release()
{
    m_view->Release();
    CSceneWindow::Release();
}

void CGoogleAccountsDialog::BindModel(Rml::DataModelConstructor& constructor, GoogleAccountsRmlModel& model)
{
    constructor.Bind("has_title", &model.has_title);
    constructor.Bind("title", &model.title);
    constructor.Bind("positioned", &model.positioned);
    constructor.Bind("root_x", &model.root_x);
    constructor.Bind("root_y", &model.root_y);
    constructor.Bind("signed_in_label", &model.signed_in_label);
    constructor.Bind("email", &model.email);
    constructor.Bind("count_text", &model.count_text);
    constructor.Bind("empty_text", &model.empty_text);
    constructor.Bind("play_label", &model.play_label);
    constructor.Bind("banned_label", &model.banned_label);
    constructor.Bind("online_label", &model.online_label);
    constructor.Bind("unlink_label", &model.unlink_label);
    constructor.Bind("keep_label", &model.keep_label);
    constructor.Bind("link_short_label", &model.link_short_label);
    constructor.Bind("create_short_label", &model.create_short_label);
    constructor.Bind("close_label", &model.close_label);
    constructor.Bind("sign_out_label", &model.sign_out_label);
    constructor.Bind("back_label", &model.back_label);
    constructor.Bind("login_label", &model.login_label);
    constructor.Bind("password_label", &model.password_label);
    constructor.Bind("repeat_label", &model.repeat_label);

    if (auto row = constructor.RegisterStruct<GoogleAccountRow>()) {
        row.RegisterMember("name", &GoogleAccountRow::name);
        row.RegisterMember("initial", &GoogleAccountRow::initial);
        row.RegisterMember("blocked", &GoogleAccountRow::blocked);
        row.RegisterMember("online", &GoogleAccountRow::online);
        row.RegisterMember("confirming", &GoogleAccountRow::confirming);
        row.RegisterMember("confirm_text", &GoogleAccountRow::confirm_text);
    }
    constructor.RegisterArray<std::vector<GoogleAccountRow>>();
    constructor.Bind("accounts", &model.accounts);

    constructor.Bind("has_accounts", &model.has_accounts);
    constructor.Bind("at_max", &model.at_max);
    constructor.Bind("view_list", &model.view_list);
    constructor.Bind("view_create", &model.view_create);
    constructor.Bind("form_title", &model.form_title);
    constructor.Bind("form_hint", &model.form_hint);
    constructor.Bind("submit_label", &model.submit_label);
    constructor.Bind("login_name", &model.login_name);
    constructor.Bind("password", &model.password);
    constructor.Bind("repeat_password", &model.repeat_password);
    constructor.Bind("status", &model.status);
    constructor.Bind("status_info", &model.status_info);
    constructor.Bind("status_success", &model.status_success);
    constructor.Bind("status_error", &model.status_error);
    constructor.Bind("busy", &model.busy);

    const auto onRow = [&constructor](const char* name, std::int32_t& pending) {
        constructor.BindEventCallback(
            name, [&pending](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList& arguments) {
                pending = RowOf(arguments);
            });
    };
    const auto onFlag = [&constructor](const char* name, bool& pending) {
        constructor.BindEventCallback(
            name, [&pending](Rml::DataModelHandle, Rml::Event&, const Rml::VariantList&) { pending = true; });
    };
    onRow("ga_play", m_pendingPlay);
    onRow("ga_unlink", m_pendingUnlinkAsk);
    onRow("ga_unlink_yes", m_pendingUnlinkYes);
    onFlag("ga_keep", m_pendingKeep);
    onFlag("ga_show_link", m_pendingShowLink);
    onFlag("ga_show_create", m_pendingShowCreate);
    onFlag("ga_submit", m_pendingSubmit);
    onFlag("ga_back", m_pendingBack);
    onFlag("ga_close", m_pendingClose);
    onFlag("ga_sign_out", m_pendingSignOut);

    // The model is not in use yet: written directly, nothing marked dirty.
    namespace G = I18N::Game;
    model.title = Utf8Of(G::GoogleAccountsTitle);
    model.signed_in_label = Utf8Of(G::GoogleAccountsSignedInAs);
    model.empty_text = Utf8Of(G::GoogleAccountsEmpty);
    model.play_label = Utf8Of(G::GoogleAccountsPlay);
    model.banned_label = Utf8Of(G::GoogleAccountsBanned);
    model.online_label = Utf8Of(G::GoogleAccountsOnline);
    model.unlink_label = Utf8Of(G::GoogleAccountsUnlink);
    model.keep_label = Utf8Of(G::GoogleAccountsKeep);
    model.link_short_label = Utf8Of(G::GoogleAccountsLinkShort);
    model.create_short_label = Utf8Of(G::GoogleAccountsCreateShort);
    model.close_label = Utf8Of(G::GoogleAccountsClose);
    model.sign_out_label = Utf8Of(G::GoogleAccountsSignOut);
    model.back_label = Utf8Of(G::GoogleAccountsBack);
    model.login_label = Utf8Of(G::Account);
    model.repeat_label = Utf8Of(G::RegisterAccountRepeatPassword);
}

void CGoogleAccountsDialog::AfterBuild()
{
    Rml::ElementDocument* document = Document();
    if (document == nullptr)
        return;
    struct Limit {
        const char* id;
        int length;
    };
    for (const Limit& limit : {Limit{"ga_login", kLoginMaxLength}, Limit{"ga_password", kPasswordMaxLength},
                               Limit{"ga_repeat", kPasswordMaxLength}}) {
        if (Rml::Element* input = document->GetElementById(limit.id))
            input->SetAttribute("maxlength", limit.length);
    }
}

Rml::ElementDocument* CGoogleAccountsDialog::Document() const
{
    return m_view->Document(0);
}

CGoogleAccountsDialog::PendingInput CGoogleAccountsDialog::PendingInputs() const
{
    return {m_pendingPlay, m_pendingUnlinkAsk, m_pendingUnlinkYes, m_pendingKeep,  m_pendingShowLink,
            m_pendingShowCreate, m_pendingSubmit, m_pendingBack,   m_pendingClose, m_pendingSignOut};
}

void CGoogleAccountsDialog::ClearPendingInputs()
{
    m_pendingPlay = m_pendingUnlinkAsk = m_pendingUnlinkYes = -1;
    m_pendingKeep = m_pendingShowLink = m_pendingShowCreate = false;
    m_pendingSubmit = m_pendingBack = m_pendingClose = m_pendingSignOut = false;
}

}  // namespace vaar::ui::window

vaar::ui::window::CGoogleAccountsDialog g_GoogleAccountsDialog;

// The linked-accounts picker's data model: its binding, the events' row
// argument, the fixed labels in the locale in force and the input lengths
// after each build of a document written by the test.

#include "UI/LoginScene/GoogleAccountsDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "Render/RmlUi/Bridge/BridgeFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Text/I18N/Locales.h"

namespace {

using vaar::ui::window::CGoogleAccountsDialog;
using vaar::ui::window::GoogleAccountRow;
using Pending = CGoogleAccountsDialog::PendingInput;

constexpr const char* kBody = R"doc(
<p id="title">{{title}}</p>
<p id="empty">{{empty_text}}</p>
<div data-if="view_list" id="list">
  <div data-for="row, i : accounts">
    <button class="play" data-event-click="ga_play(i)">{{row.initial}} {{row.name}}</button>
    <button class="unlink" data-event-click="ga_unlink(i)">{{unlink_label}}</button>
    <button class="yes" data-event-click="ga_unlink_yes(i)">{{row.confirm_text}}</button>
  </div>
</div>
<button id="play_text" data-event-click="ga_play('1')">t</button>
<button id="play_word" data-event-click="ga_play('none')">w</button>
<button id="play_bare" data-event-click="ga_play">b</button>
<button id="play_bool" data-event-click="ga_play(true)">o</button>
<button id="keep" data-event-click="ga_keep">k</button>
<button id="show_link" data-event-click="ga_show_link">l</button>
<button id="show_create" data-event-click="ga_show_create">c</button>
<button id="submit" data-event-click="ga_submit">s</button>
<button id="back" data-event-click="ga_back">b</button>
<button id="close" data-event-click="ga_close">x</button>
<button id="sign_out" data-event-click="ga_sign_out">o</button>
<input id="ga_login" type="text" data-value="login_name"/>
<input id="ga_password" type="password" data-value="password"/>
<input id="ga_repeat" type="password" data-value="repeat_password"/>
)doc";

class GoogleAccountsDialogTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        I18N::SetLocale("en");
        Theme("modern", "base.rcss", "body { width: 400px; height: 300px; }");
        Theme("modern", "google_accounts.rml", bridge_test::Document(kBody, "data-model=\"google_accounts\""));
        Activate("modern");
        StartRuntime();
    }
    void TearDown() override { I18N::SetLocale("en"); }

    void Click(CGoogleAccountsDialog& dialog, const char* id)
    {
        Rml::Element* element = dialog.Document()->GetElementById(id);
        ASSERT_NE(element, nullptr) << id;
        element->DispatchEvent("click", {});
    }
    static std::string MaxLength(CGoogleAccountsDialog& dialog, const char* id)
    {
        Rml::Element* element = dialog.Document()->GetElementById(id);
        return element != nullptr ? element->GetAttribute<Rml::String>("maxlength", "") : "(none)";
    }
};

TEST_F(GoogleAccountsDialogTest, FreshModelShowsTheListWithTitleAndNoRows)
{
    CGoogleAccountsDialog dialog;
    ASSERT_TRUE(dialog.GetView().Ensure());
    const auto& model = dialog.GetView().binder.model;
    EXPECT_TRUE(model.view_list);
    EXPECT_FALSE(model.view_create);
    EXPECT_TRUE(model.has_title);
    EXPECT_EQ(model.title, "Your accounts");
    EXPECT_EQ(model.status, "");
    EXPECT_FALSE(model.status_error);
    EXPECT_TRUE(model.accounts.empty());
    EXPECT_FALSE(model.has_accounts);
    EXPECT_EQ(model.password_label, "");

    struct Label {
        const std::string& value;
        const char* text;
    };
    for (const Label& label : {Label{model.signed_in_label, "Signed in as"}, Label{model.play_label, "Play"},
                               Label{model.banned_label, "Banned"}, Label{model.online_label, "Online"},
                               Label{model.unlink_label, "Unlink"}, Label{model.keep_label, "Keep"},
                               Label{model.link_short_label, "Link an account"},
                               Label{model.create_short_label, "New account"}, Label{model.close_label, "Close"},
                               Label{model.sign_out_label, "Sign out"}, Label{model.back_label, "Back"},
                               Label{model.login_label, "Account"}, Label{model.repeat_label, "Repeat password"}})
        EXPECT_EQ(label.value, label.text);

    Main()->Update();
    EXPECT_EQ(dialog.Document()->GetElementById("title")->GetInnerRML(), "Your accounts");
    EXPECT_EQ(dialog.PendingInputs(), Pending{});
}

TEST_F(GoogleAccountsDialogTest, SpanishLabelsWhenTheModelIsBuiltInSpanish)
{
    I18N::SetLocale("es");
    CGoogleAccountsDialog dialog;
    ASSERT_TRUE(dialog.GetView().Ensure());
    const auto& model = dialog.GetView().binder.model;
    EXPECT_EQ(model.empty_text,
              "Todav\xC3\xAD" "a no hay cuentas de Vaar vinculadas. Vincula una que ya tengas o crea una nueva.");
    EXPECT_EQ(model.login_label, "Cuenta");
    EXPECT_EQ(model.sign_out_label, "Cerrar sesi\xC3\xB3n");
    EXPECT_EQ(model.title, "Tus cuentas");
}

TEST_F(GoogleAccountsDialogTest, InputLengthsAndLabelsComeBackAfterAReload)
{
    CGoogleAccountsDialog dialog;
    ASSERT_TRUE(dialog.GetView().Ensure());
    EXPECT_EQ(MaxLength(dialog, "ga_login"), "10");
    EXPECT_EQ(MaxLength(dialog, "ga_password"), "20");
    EXPECT_EQ(MaxLength(dialog, "ga_repeat"), "20");
    Rml::ElementDocument* before = dialog.Document();
    before->Show(Rml::ModalFlag::Modal, Rml::FocusFlag::Document);

    I18N::SetLocale("es");
    dialog.GetView().Reload();
    ASSERT_NE(dialog.Document(), nullptr);
    EXPECT_TRUE(dialog.Document()->IsVisible());
    EXPECT_EQ(MaxLength(dialog, "ga_login"), "10");
    EXPECT_EQ(MaxLength(dialog, "ga_password"), "20");
    EXPECT_EQ(MaxLength(dialog, "ga_repeat"), "20");
    EXPECT_EQ(dialog.GetView().binder.model.title, "Tus cuentas");
    EXPECT_EQ(dialog.GetView().binder.model.back_label, "Volver");
}

TEST_F(GoogleAccountsDialogTest, DocumentWithoutTheInputsIsSkipped)
{
    Theme("modern", "google_accounts.rml",
          bridge_test::Document("<input id=\"ga_login\" type=\"text\"/>", "data-model=\"google_accounts\""));
    CGoogleAccountsDialog dialog;
    ASSERT_TRUE(dialog.GetView().Ensure());
    EXPECT_EQ(MaxLength(dialog, "ga_login"), "10");
    EXPECT_EQ(MaxLength(dialog, "ga_password"), "(none)");
    dialog.GetView().Release();
    dialog.AfterBuild();  // no document: nothing to do
    EXPECT_EQ(dialog.Document(), nullptr);
}

TEST_F(GoogleAccountsDialogTest, RowEventsRecordTheirRowIndex)
{
    CGoogleAccountsDialog dialog;
    ASSERT_TRUE(dialog.GetView().Ensure());
    auto& binder = dialog.GetView().binder;
    binder.model.accounts = {GoogleAccountRow{"alpha", "A"}, GoogleAccountRow{"beta", "B"},
                             GoogleAccountRow{"gamma", "G"}};
    binder.handle.DirtyVariable("accounts");
    Main()->Update();

    // The buttons of one row, found by the row's name; the list's template
    // element holds no name.
    const auto rowButton = [&](const char* selector, std::size_t row) -> Rml::Element* {
        Rml::ElementList found;
        dialog.Document()->QuerySelectorAll(found, selector);
        const std::string name = binder.model.accounts[row].name;
        for (Rml::Element* button : found) {
            const std::string text = button->GetParentNode()->GetInnerRML();
            if (text.find(name) != std::string::npos)
                return button;
        }
        return nullptr;
    };
    Rml::Element* play = rowButton(".play", 2);
    ASSERT_NE(play, nullptr);
    EXPECT_NE(play->GetInnerRML().find("G gamma"), std::string::npos);
    play->DispatchEvent("click", {});
    EXPECT_EQ(dialog.PendingInputs().play, 2);

    ASSERT_NE(rowButton(".unlink", 1), nullptr);
    rowButton(".unlink", 1)->DispatchEvent("click", {});
    ASSERT_NE(rowButton(".yes", 0), nullptr);
    rowButton(".yes", 0)->DispatchEvent("click", {});
    Pending expected;
    expected.play = 2;
    expected.unlinkAsk = 1;
    expected.unlinkYes = 0;
    EXPECT_EQ(dialog.PendingInputs(), expected);
    dialog.ClearPendingInputs();
    EXPECT_EQ(dialog.PendingInputs(), Pending{});
}

TEST_F(GoogleAccountsDialogTest, RowArgumentsThatAreNoNumberGiveMinusOne)
{
    struct Case {
        const char* id;
        std::int32_t row;
    };
    for (const Case& c : {Case{"play_text", 1}, Case{"play_word", -1}, Case{"play_bare", -1}, Case{"play_bool", 1}}) {
        CGoogleAccountsDialog dialog;
        ASSERT_TRUE(dialog.GetView().Ensure());
        Main()->Update();
        Click(dialog, c.id);
        EXPECT_EQ(dialog.PendingInputs().play, c.row) << c.id;
    }
}

TEST_F(GoogleAccountsDialogTest, FlagEventsOnlyRecordTheirInput)
{
    struct Case {
        const char* id;
        bool Pending::*flag;
    };
    const Case cases[] = {{"keep", &Pending::keep},         {"show_link", &Pending::showLink},
                          {"show_create", &Pending::showCreate}, {"submit", &Pending::submit},
                          {"back", &Pending::back},         {"close", &Pending::close},
                          {"sign_out", &Pending::signOut}};
    CGoogleAccountsDialog dialog;
    ASSERT_TRUE(dialog.GetView().Ensure());
    Main()->Update();
    for (const Case& c : cases) {
        dialog.ClearPendingInputs();
        Click(dialog, c.id);
        Pending expected;
        expected.*c.flag = true;
        EXPECT_EQ(dialog.PendingInputs(), expected) << c.id;
        EXPECT_TRUE(dialog.Document() != nullptr) << c.id;
    }
}

}  // namespace

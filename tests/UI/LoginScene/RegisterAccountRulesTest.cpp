// The registration form's rules: field checks, messages, pacing, the
// request's bytes and the form layout.

#include "UI/LoginScene/RegisterAccountRules.h"

#include <gtest/gtest.h>

#include <string>

#include "Text/I18N/GameTexts.h"

namespace {

namespace RA = UI::RegisterAccount;
using RA::ValidationResult;
using V = ValidationResult;

constexpr const wchar_t* kName = L"abc";
constexpr const wchar_t* kPassword = L"secret";
constexpr const wchar_t* kEmail = L"a@b";

TEST(RegisterAccountRulesTest, ValidateReportsTheFirstBrokenRule)
{
    struct Case {
        std::wstring login;
        std::wstring password;
        std::wstring repeat;
        std::wstring email;
        ValidationResult expected;
    };
    const Case cases[] = {
        {kName, kPassword, kPassword, kEmail, V::Ok},
        {L"abcdefghij", kPassword, kPassword, kEmail, V::Ok},
        {L"", kPassword, kPassword, kEmail, V::LoginEmpty},
        {L"ab", kPassword, kPassword, kEmail, V::LoginTooShort},
        {L"abcdefghijk", kPassword, kPassword, kEmail, V::LoginTooLong},
        {std::wstring(11, L' '), kPassword, kPassword, kEmail, V::LoginTooLong},
        {L"ab c", kPassword, kPassword, kEmail, V::LoginInvalidCharacters},
        {L"ab\u00e9", kPassword, kPassword, kEmail, V::LoginInvalidCharacters},
        // Name first: a bad name hides a bad password.
        {L"", L"", L"x", L"", V::LoginEmpty},
        {kName, L"", L"", kEmail, V::PasswordEmpty},
        {kName, L"ab", L"ab", kEmail, V::PasswordTooShort},
        {kName, std::wstring(21, L'p'), std::wstring(21, L'p'), kEmail, V::PasswordTooLong},
        {kName, std::wstring(20, L'p'), std::wstring(20, L'p'), kEmail, V::Ok},
        {kName, L"with space", L"with space", kEmail, V::Ok},
        {kName, L"pa\u00e9ss", L"pa\u00e9ss", kEmail, V::PasswordInvalidCharacters},
        {kName, L"Secret", L"secret", kEmail, V::RepeatPasswordDiffers},
        {kName, kPassword, L"secre", kEmail, V::RepeatPasswordDiffers},
        {kName, L"ab", L"zz", kEmail, V::PasswordTooShort},
        {kName, kPassword, kPassword, L"", V::EmailEmpty},
        {kName, kPassword, kPassword, L"a@" + std::wstring(62, L'b'), V::Ok},
        {kName, kPassword, kPassword, L"a@" + std::wstring(63, L'b'), V::EmailTooLong},
        {kName, kPassword, kPassword, L"a @b", V::EmailInvalidCharacters},
        {kName, kPassword, kPassword, L"\u00e9@b", V::EmailInvalidCharacters},
        {kName, kPassword, kPassword, L"ab", V::EmailNotAnAddress},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RA::Validate(c.login, c.password, c.repeat, c.email), c.expected)
            << std::string(c.login.begin(), c.login.end()) << " / " << std::string(c.email.begin(), c.email.end());
}

TEST(RegisterAccountRulesTest, EmailAddressForms)
{
    struct Case {
        const wchar_t* text;
        bool address;
    };
    const Case cases[] = {
        {L"a@b", true},        {L".a@b.c", true},     {L"a.@b", true},  {L"name@host.example", true},
        {L"", false},          {L"@b", false},        {L"a@", false},   {L"a@.b", false},
        {L"a@b.", false},      {L"a@b..c", false},    {L"a@b@c", false}, {L"ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RA::LooksLikeEmailAddress(c.text), c.address) << std::string(c.text, c.text + wcslen(c.text));
}

TEST(RegisterAccountRulesTest, EveryJudgementHasItsMessageAndField)
{
    using F = RA::Field;
    struct Case {
        ValidationResult result;
        RA::Message message;
        std::optional<F> field;
    };
    const Case cases[] = {
        {V::Ok, RA::Message::None, std::nullopt},
        {V::LoginEmpty, RA::Message::LoginEmpty, F::Login},
        {V::LoginInvalidCharacters, RA::Message::LoginInvalidCharacters, F::Login},
        {V::PasswordEmpty, RA::Message::PasswordEmpty, F::Password},
        {V::PasswordInvalidCharacters, RA::Message::PasswordInvalidCharacters, F::Password},
        {V::RepeatPasswordDiffers, RA::Message::RepeatPasswordDiffers, F::RepeatPassword},
        {V::EmailEmpty, RA::Message::EmailEmpty, F::Email},
        {V::EmailNotAnAddress, RA::Message::EmailNotAnAddress, F::Email},
        {static_cast<ValidationResult>(14), RA::Message::None, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RA::MessageFor(c.result), c.message) << static_cast<int>(c.result);
        EXPECT_EQ(RA::FieldOf(c.result), c.field) << static_cast<int>(c.result);
    }
    for (int value = 1; value <= 13; ++value)
        EXPECT_EQ(static_cast<int>(RA::MessageFor(static_cast<ValidationResult>(value))), value + 1);
}

TEST(RegisterAccountRulesTest, ServerAnswersMapToMessagesAndFields)
{
    using F = RA::Field;
    using M = RA::Message;
    struct Case {
        int code;
        M message;
        std::optional<F> field;
    };
    const Case cases[] = {
        {1, M::Success, std::nullopt},
        {2, M::LoginNameTaken, F::Login},
        {3, M::ServerRejectedLoginName, F::Login},
        {4, M::ServerRejectedPassword, F::Password},
        {5, M::ServerRejectedEmail, F::Email},
        {6, M::TooManyRegistrations, std::nullopt},
        {7, M::TooManyAttempts, std::nullopt},
        {8, M::Unavailable, std::nullopt},
        {0, M::UnknownFailure, std::nullopt},
        {9, M::UnknownFailure, std::nullopt},
        {255, M::UnknownFailure, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto result = static_cast<RA::ServerResult>(c.code);
        EXPECT_EQ(RA::MessageFor(result), c.message) << c.code;
        EXPECT_EQ(RA::FieldOf(result), c.field) << c.code;
    }
    EXPECT_EQ(RA::MessageForTimeout(), M::TimedOut);
    EXPECT_EQ(RA::MessageForConnectionLost(), M::ConnectionLost);
    EXPECT_EQ(RA::MessageForAttemptsSpent(), M::AttemptsSpent);
    EXPECT_EQ(RA::MessageForAccountAlreadyCreated(), M::AccountAlreadyCreated);
}

TEST(RegisterAccountRulesTest, EveryMessageButNoneHasItsText)
{
    I18N::Game::ApplyLocale(0);
    EXPECT_EQ(RA::TextOf(RA::Message::None), nullptr);
    for (int value = 1; value <= 26; ++value)
        EXPECT_NE(RA::TextOf(static_cast<RA::Message>(value)), nullptr) << value;
    EXPECT_STREQ(RA::TextOf(RA::Message::Success), L"Account created. You can log in now.");
    EXPECT_STREQ(RA::TextOf(RA::Message::UnknownFailure), L"The account could not be created.");
    EXPECT_STREQ(RA::TextOf(RA::Message::AttemptsSpent),
                 L"Too many attempts. Go back to the server list and try again.");
}

TEST(RegisterAccountRulesTest, SubmitPacing)
{
    using S = RA::SessionState;
    using D = RA::SubmitDecision;
    constexpr std::uint64_t t = 10'000;
    struct Case {
        S state;
        bool created;
        std::uint32_t sent;
        std::optional<std::uint64_t> last;
        std::uint64_t now;
        D decision;
        bool canSubmit;
    };
    const Case cases[] = {
        {S::NoRequest, false, 0, std::nullopt, 0, D::Send, true},
        {S::Awaiting, true, 9, std::nullopt, 0, D::Wait, false},
        {S::Answered, true, 9, std::nullopt, 0, D::AlreadyCreated, false},
        {S::Answered, false, 4, t, t + 2250, D::Send, true},
        {S::Answered, false, 5, t, t + 2250, D::AttemptsSpent, true},
        {S::TimedOut, false, 1, t, t + 2249, D::Wait, false},
        {S::TimedOut, false, 1, t, t + 2250, D::Send, true},
        {S::Answered, false, 1, t, t - 1, D::Wait, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RA::DecideSubmit(c.state, c.created, c.sent, c.last, c.now), c.decision) << c.now;
        EXPECT_EQ(RA::CanSubmit(c.state, c.created, c.last, c.now), c.canSubmit) << c.now;
    }
}

TEST(RegisterAccountRulesTest, Tones)
{
    using M = RA::Message;
    using T = RA::Tone;
    EXPECT_EQ(RA::ToneFor(M::Success, true), T::Info);
    EXPECT_EQ(RA::ToneFor(M::None, true), T::Info);
    EXPECT_EQ(RA::ToneFor(M::None, false), T::None);
    EXPECT_EQ(RA::ToneFor(M::Success, false), T::Success);
    EXPECT_EQ(RA::ToneFor(M::TimedOut, false), T::Error);
    EXPECT_EQ(RA::ToneFor(M::LoginEmpty, false), T::Error);
}

TEST(RegisterAccountRulesTest, PacketFieldsAreTheCheckedAsciiBytes)
{
    const auto fields = RA::ToPacketFields(L"Name_1", L"p w!~", L"x.y@host.example");
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(fields->loginBytes, "Name_1");
    EXPECT_EQ(fields->passwordBytes, "p w!~");
    EXPECT_EQ(fields->emailBytes, "x.y@host.example");

    struct Case {
        const wchar_t* login;
        const wchar_t* password;
        const wchar_t* email;
    };
    const Case rejected[] = {
        {kName, L"ab", kEmail},
        {L"a b", kPassword, kEmail},
        {kName, L"pa\u0141ss", kEmail},
        {kName, kPassword, L"a@b."},
        {kName, kPassword, L""},
        {L"abcdefghijk", kPassword, kEmail},
    };
    for (const Case& c : rejected)
        EXPECT_FALSE(RA::ToPacketFields(c.login, c.password, c.email).has_value());
}

TEST(RegisterAccountRulesTest, CheckTextOrderAndNarrow)
{
    // Length before characters.
    EXPECT_EQ(RA::CheckText(std::wstring(65, L' '), RA::EmailRule), V::EmailTooLong);
    EXPECT_EQ(RA::CheckText(L"", RA::EmailRule), V::EmailEmpty);
    EXPECT_EQ(RA::CheckText(L"\x7f", RA::EmailRule), V::EmailInvalidCharacters);
    EXPECT_EQ(RA::Narrow(L"A\u0141"), std::string("A\x41", 2));
}

void ExpectRect(const RA::Rect& rect, float x, float y, float width, float height)
{
    EXPECT_FLOAT_EQ(rect.x, x);
    EXPECT_FLOAT_EQ(rect.y, y);
    EXPECT_FLOAT_EQ(rect.width, width);
    EXPECT_FLOAT_EQ(rect.height, height);
}

TEST(RegisterAccountRulesTest, TallLayout)
{
    const RA::Layout layout = RA::Compute(800.0F, 600.0F);
    EXPECT_FALSE(layout.twoColumns);
    ExpectRect(layout.panel, 130, 65, 540, 340);
    ExpectRect(layout.titleBox, 142, 77, 516, 28);
    const float rowY[] = {113, 165, 217, 269};
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectRect(layout.rows[i].labelBox, 142, rowY[i], 150, 44);
        ExpectRect(layout.rows[i].inputBox, 300, rowY[i], 358, 44);
    }
    ExpectRect(layout.statusBox, 142, 321, 516, 20);
    ExpectRect(layout.leftButton, 430, 349, 110, 44);
    ExpectRect(layout.rightButton, 548, 349, 110, 44);

    // The panel sits at least 8 from the top.
    EXPECT_FLOAT_EQ(RA::Compute(800.0F, 356.0F).panel.y, 8.0F);
}

TEST(RegisterAccountRulesTest, CompactLayout)
{
    const RA::Layout layout = RA::Compute(800.0F, 300.0F);
    EXPECT_TRUE(layout.twoColumns);
    ExpectRect(layout.panel, 40, 8, 720, 172);
    ExpectRect(layout.titleBox, 44, 12, 712, 20);
    using F = RA::Field;
    const auto row = [&](F field) { return layout.rows[static_cast<std::size_t>(field)]; };
    ExpectRect(row(F::Login).labelBox, 44, 36, 100, 44);
    ExpectRect(row(F::Login).inputBox, 152, 36, 244, 44);
    ExpectRect(row(F::Password).labelBox, 404, 36, 100, 44);
    ExpectRect(row(F::Password).inputBox, 512, 36, 244, 44);
    ExpectRect(row(F::RepeatPassword).inputBox, 152, 84, 244, 44);
    ExpectRect(row(F::Email).inputBox, 512, 84, 244, 44);
    ExpectRect(layout.leftButton, 528, 132, 110, 44);
    ExpectRect(layout.rightButton, 646, 132, 110, 44);
    ExpectRect(layout.statusBox, 44, 145, 476, 18);

    // A screen too narrow for anything gives empty boxes, never negative ones.
    const RA::Layout tiny = RA::Compute(4.0F, 100.0F);
    EXPECT_GE(tiny.panel.width, 0.0F);
    EXPECT_GE(tiny.rows[0].inputBox.width, 0.0F);
    EXPECT_GE(tiny.statusBox.width, 0.0F);
}

}  // namespace

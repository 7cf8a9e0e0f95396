#include "UI/LoginScene/RegisterAccountRules.h"

#include <algorithm>

#include "Text/I18N/GameTexts.h"

namespace UI::RegisterAccount {
namespace {

constexpr std::int32_t kHighestCharacter = 126;

constexpr TextRule kLoginRule{3,
                              10,
                              33,
                              ValidationResult::LoginEmpty,
                              ValidationResult::LoginTooShort,
                              ValidationResult::LoginTooLong,
                              ValidationResult::LoginInvalidCharacters};
constexpr TextRule kPasswordRule{3,
                                 20,
                                 32,
                                 ValidationResult::PasswordEmpty,
                                 ValidationResult::PasswordTooShort,
                                 ValidationResult::PasswordTooLong,
                                 ValidationResult::PasswordInvalidCharacters};

constexpr float kTallMinimumHeight = 356.0F;

ValidationResult CheckEmail(std::wstring_view email)
{
    const ValidationResult result = CheckText(email, EmailRule);
    if (result != ValidationResult::Ok)
        return result;
    return LooksLikeEmailAddress(email) ? ValidationResult::Ok : ValidationResult::EmailNotAnAddress;
}

Row RowAt(float x, float y, float labelWidth, float columnWidth)
{
    Row row;
    row.labelBox = {x, y, labelWidth, 44.0F};
    row.inputBox = {x + labelWidth + 8.0F, y, std::max(0.0F, columnWidth - labelWidth - 8.0F), 44.0F};
    return row;
}

Layout TallLayout(float width, float height)
{
    Layout layout;
    const float panelWidth = std::clamp(width - 16.0F, 0.0F, 540.0F);
    const float panelX = (width - panelWidth) / 2.0F;
    const float centredY = (height - 340.0F) / 4.0F;
    const float panelY = centredY > 8.0F ? centredY : 8.0F;
    layout.panel = {panelX, panelY, panelWidth, 340.0F};
    const float innerWidth = panelWidth - 24.0F;
    const float contentX = panelX + 12.0F;
    const float labelWidth = std::min(0.4F * innerWidth, 150.0F);
    const float buttonWidth = std::clamp((innerWidth - 8.0F) / 2.0F, 0.0F, 110.0F);
    layout.titleBox = {contentX, panelY + 12.0F, innerWidth, 28.0F};
    for (std::size_t i = 0; i < layout.rows.size(); ++i)
        layout.rows[i] = RowAt(contentX, panelY + 48.0F + 52.0F * static_cast<float>(i), labelWidth, innerWidth);
    layout.statusBox = {contentX, panelY + 256.0F, innerWidth, 20.0F};
    const float rightX = contentX + innerWidth - buttonWidth;
    layout.rightButton = {rightX, panelY + 284.0F, buttonWidth, 44.0F};
    layout.leftButton = {rightX - 8.0F - buttonWidth, panelY + 284.0F, buttonWidth, 44.0F};
    layout.twoColumns = false;
    return layout;
}

Layout CompactLayout(float width)
{
    Layout layout;
    const float panelWidth = std::clamp(width - 16.0F, 0.0F, 720.0F);
    const float panelX = (width - panelWidth) / 2.0F;
    layout.panel = {panelX, 8.0F, panelWidth, 172.0F};
    const float innerWidth = panelWidth - 8.0F;
    const float contentX = panelX + 4.0F;
    const float columnWidth = std::max(0.0F, (innerWidth - 8.0F) / 2.0F);
    const float columnStep = columnWidth + 8.0F;
    const float labelWidth = std::min(0.4F * columnWidth, 100.0F);
    layout.titleBox = {contentX, 12.0F, innerWidth, 20.0F};
    const auto place = [&](Field field, int column, float y) {
        layout.rows[static_cast<std::size_t>(field)] =
            RowAt(contentX + static_cast<float>(column) * columnStep, y, labelWidth, columnWidth);
    };
    place(Field::Login, 0, 36.0F);
    place(Field::Password, 1, 36.0F);
    place(Field::RepeatPassword, 0, 84.0F);
    place(Field::Email, 1, 84.0F);
    const float buttonWidth = std::min(columnWidth, 110.0F);
    const float rightX = contentX + innerWidth - buttonWidth;
    layout.rightButton = {rightX, 132.0F, buttonWidth, 44.0F};
    layout.leftButton = {rightX - 8.0F - buttonWidth, 132.0F, buttonWidth, 44.0F};
    layout.statusBox = {contentX, 145.0F, std::max(0.0F, layout.leftButton.x - 8.0F - contentX), 18.0F};
    layout.twoColumns = true;
    return layout;
}

}  // namespace

ValidationResult CheckText(std::wstring_view text, const TextRule& rule)
{
    if (text.empty())
        return rule.emptyResult;
    if (text.size() < rule.minimumLength)
        return rule.tooShortResult;
    if (text.size() > rule.maximumLength)
        return rule.tooLongResult;
    for (const wchar_t c : text) {
        const auto code = static_cast<std::int32_t>(c);
        if (code < rule.lowestCharacter || code > kHighestCharacter)
            return rule.badCharacterResult;
    }
    return ValidationResult::Ok;
}

bool LooksLikeEmailAddress(std::wstring_view text)
{
    if (text.empty())
        return false;
    const std::size_t at = text.find(L'@');
    if (at == std::wstring_view::npos || at == 0)
        return false;
    const std::wstring_view domain = text.substr(at + 1);
    if (domain.empty() || domain.find(L'@') != std::wstring_view::npos)
        return false;
    if (domain.front() == L'.' || domain.back() == L'.')
        return false;
    return domain.find(L"..") == std::wstring_view::npos;
}

ValidationResult Validate(std::wstring_view login, std::wstring_view password, std::wstring_view repeatPassword,
                          std::wstring_view email)
{
    if (const ValidationResult result = CheckText(login, kLoginRule); result != ValidationResult::Ok)
        return result;
    if (const ValidationResult result = CheckText(password, kPasswordRule); result != ValidationResult::Ok)
        return result;
    if (repeatPassword != password)
        return ValidationResult::RepeatPasswordDiffers;
    return CheckEmail(email);
}

Message MessageFor(ValidationResult result)
{
    const auto value = static_cast<std::uint8_t>(result);
    if (value == 0 || value > static_cast<std::uint8_t>(ValidationResult::EmailNotAnAddress))
        return Message::None;
    return static_cast<Message>(value + 1);
}

Message MessageFor(ServerResult result)
{
    switch (result) {
    case ServerResult::Created:
        return Message::Success;
    case ServerResult::LoginNameTaken:
        return Message::LoginNameTaken;
    case ServerResult::LoginNameRejected:
        return Message::ServerRejectedLoginName;
    case ServerResult::PasswordRejected:
        return Message::ServerRejectedPassword;
    case ServerResult::EmailRejected:
        return Message::ServerRejectedEmail;
    case ServerResult::TooManyRegistrations:
        return Message::TooManyRegistrations;
    case ServerResult::TooManyAttempts:
        return Message::TooManyAttempts;
    case ServerResult::Unavailable:
        return Message::Unavailable;
    case ServerResult::UnknownFailure:
        break;
    }
    return Message::UnknownFailure;
}

std::optional<Field> FieldOf(ValidationResult result)
{
    const auto value = static_cast<std::uint8_t>(result);
    if (value >= 1 && value <= 4)
        return Field::Login;
    if (value >= 5 && value <= 8)
        return Field::Password;
    if (value == 9)
        return Field::RepeatPassword;
    if (value >= 10 && value <= 13)
        return Field::Email;
    return std::nullopt;
}

std::optional<Field> FieldOf(ServerResult result)
{
    switch (result) {
    case ServerResult::LoginNameTaken:
    case ServerResult::LoginNameRejected:
        return Field::Login;
    case ServerResult::PasswordRejected:
        return Field::Password;
    case ServerResult::EmailRejected:
        return Field::Email;
    default:
        return std::nullopt;
    }
}

Message MessageForTimeout()
{
    return Message::TimedOut;
}

Message MessageForConnectionLost()
{
    return Message::ConnectionLost;
}

Message MessageForAttemptsSpent()
{
    return Message::AttemptsSpent;
}

Message MessageForAccountAlreadyCreated()
{
    return Message::AccountAlreadyCreated;
}

const wchar_t* TextOf(Message message)
{
    namespace G = I18N::Game;
    switch (message) {
    case Message::None:
        return nullptr;
    case Message::Success:
        return G::RegisterAccountMessageSuccess;
    case Message::LoginEmpty:
        return G::RegisterAccountMessageLoginEmpty;
    case Message::LoginTooShort:
        return G::RegisterAccountMessageLoginTooShort;
    case Message::LoginTooLong:
        return G::RegisterAccountMessageLoginTooLong;
    case Message::LoginInvalidCharacters:
        return G::RegisterAccountMessageLoginInvalidCharacters;
    case Message::PasswordEmpty:
        return G::RegisterAccountMessagePasswordEmpty;
    case Message::PasswordTooShort:
        return G::RegisterAccountMessagePasswordTooShort;
    case Message::PasswordTooLong:
        return G::RegisterAccountMessagePasswordTooLong;
    case Message::PasswordInvalidCharacters:
        return G::RegisterAccountMessagePasswordInvalidCharacters;
    case Message::RepeatPasswordDiffers:
        return G::RegisterAccountMessageRepeatPasswordDiffers;
    case Message::EmailEmpty:
        return G::RegisterAccountMessageEmailEmpty;
    case Message::EmailTooLong:
        return G::RegisterAccountMessageEmailTooLong;
    case Message::EmailInvalidCharacters:
        return G::RegisterAccountMessageEmailInvalidCharacters;
    case Message::EmailNotAnAddress:
        return G::RegisterAccountMessageEmailNotAnAddress;
    case Message::LoginNameTaken:
        return G::RegisterAccountMessageLoginNameTaken;
    case Message::ServerRejectedLoginName:
        return G::RegisterAccountMessageServerRejectedLoginName;
    case Message::ServerRejectedPassword:
        return G::RegisterAccountMessageServerRejectedPassword;
    case Message::ServerRejectedEmail:
        return G::RegisterAccountMessageServerRejectedEmail;
    case Message::TooManyRegistrations:
        return G::RegisterAccountMessageTooManyRegistrations;
    case Message::TooManyAttempts:
        return G::RegisterAccountMessageTooManyAttempts;
    case Message::Unavailable:
        return G::RegisterAccountMessageUnavailable;
    case Message::UnknownFailure:
        return G::RegisterAccountMessageUnknownFailure;
    case Message::TimedOut:
        return G::RegisterAccountMessageTimedOut;
    case Message::ConnectionLost:
        return G::RegisterAccountMessageConnectionLost;
    case Message::AttemptsSpent:
        return G::RegisterAccountMessageAttemptsSpent;
    case Message::AccountAlreadyCreated:
        return G::RegisterAccountMessageAccountAlreadyCreated;
    }
    return nullptr;
}

bool CanSubmit(SessionState state, bool accountCreated, std::optional<std::uint64_t> lastAttemptMs,
               std::uint64_t nowMs)
{
    if (state == SessionState::Awaiting || accountCreated)
        return false;
    if (!lastAttemptMs.has_value())
        return true;
    if (nowMs < *lastAttemptMs)
        return false;
    return nowMs - *lastAttemptMs >= kSubmitCooldownMs;
}

SubmitDecision DecideSubmit(SessionState state, bool accountCreated, std::uint32_t requestsSent,
                            std::optional<std::uint64_t> lastAttemptMs, std::uint64_t nowMs)
{
    if (state == SessionState::Awaiting)
        return SubmitDecision::Wait;
    if (accountCreated)
        return SubmitDecision::AlreadyCreated;
    if (requestsSent >= kMaxRequestsPerConnection)
        return SubmitDecision::AttemptsSpent;
    return CanSubmit(state, false, lastAttemptMs, nowMs) ? SubmitDecision::Send : SubmitDecision::Wait;
}

Tone ToneFor(Message message, bool sending)
{
    if (sending)
        return Tone::Info;
    if (message == Message::None)
        return Tone::None;
    return message == Message::Success ? Tone::Success : Tone::Error;
}

std::string Narrow(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t c : text)
        bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(c) & 0xFFU));
    return bytes;
}

std::optional<PacketFields> ToPacketFields(std::wstring_view login, std::wstring_view password,
                                           std::wstring_view email)
{
    if (CheckText(login, kLoginRule) != ValidationResult::Ok ||
        CheckText(password, kPasswordRule) != ValidationResult::Ok || CheckEmail(email) != ValidationResult::Ok)
        return std::nullopt;
    return PacketFields{Narrow(login), Narrow(password), Narrow(email)};
}

Layout Compute(float width, float height)
{
    return height >= kTallMinimumHeight ? TallLayout(width, height) : CompactLayout(width);
}

}  // namespace UI::RegisterAccount

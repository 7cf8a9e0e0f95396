#pragma once
// The rules of in-game account registration, apart from any window: what
// the four typed fields must hold, which status message and which field
// each judgement or server answer points at, whether a request may go out
// now, the request's byte fields, and a form layout for a screen size.
// Free functions without state; times are milliseconds of the caller's clock.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Network/Packets/CustomMessages.h"
#include "Network/Packets/RegisterAccountSession.h"

namespace UI::RegisterAccount {

/// The form's fields; the values also index the dialog's element ids.
enum class Field : std::uint8_t { Login = 0, Password = 1, RepeatPassword = 2, Email = 3 };

/// The first rule a filled-in form breaks.
enum class ValidationResult : std::uint8_t {
    Ok = 0,
    LoginEmpty = 1,
    LoginTooShort = 2,
    LoginTooLong = 3,
    LoginInvalidCharacters = 4,
    PasswordEmpty = 5,
    PasswordTooShort = 6,
    PasswordTooLong = 7,
    PasswordInvalidCharacters = 8,
    RepeatPasswordDiffers = 9,
    EmailEmpty = 10,
    EmailTooLong = 11,
    EmailInvalidCharacters = 12,
    EmailNotAnAddress = 13,
};

/// What the status line says; every value but None is one Game text slot.
enum class Message : std::uint8_t {
    None = 0,
    Success = 1,
    LoginEmpty = 2,
    LoginTooShort = 3,
    LoginTooLong = 4,
    LoginInvalidCharacters = 5,
    PasswordEmpty = 6,
    PasswordTooShort = 7,
    PasswordTooLong = 8,
    PasswordInvalidCharacters = 9,
    RepeatPasswordDiffers = 10,
    EmailEmpty = 11,
    EmailTooLong = 12,
    EmailInvalidCharacters = 13,
    EmailNotAnAddress = 14,
    LoginNameTaken = 15,
    ServerRejectedLoginName = 16,
    ServerRejectedPassword = 17,
    ServerRejectedEmail = 18,
    TooManyRegistrations = 19,
    TooManyAttempts = 20,
    Unavailable = 21,
    UnknownFailure = 22,
    TimedOut = 23,
    ConnectionLost = 24,
    AttemptsSpent = 25,
    AccountAlreadyCreated = 26,
};

/// What a press of the submit button does now.
enum class SubmitDecision : std::uint8_t { Send = 0, Wait = 1, AttemptsSpent = 2, AlreadyCreated = 3 };

/// The look of the status line.
enum class Tone : std::uint8_t { None = 0, Info = 1, Success = 2, Error = 3 };

using SessionState = vaar::net::accountregistration::RegisterAccountSession::State;
using ServerResult = vaar::net::packets::RegisterAccountResult;

/// A length and character rule with the results it reports; the highest
/// allowed character code is always 126.
struct TextRule {
    std::size_t minimumLength = 0;
    std::size_t maximumLength = 0;
    std::int32_t lowestCharacter = 0;
    ValidationResult emptyResult = ValidationResult::Ok;
    ValidationResult tooShortResult = ValidationResult::Ok;
    ValidationResult tooLongResult = ValidationResult::Ok;
    ValidationResult badCharacterResult = ValidationResult::Ok;
};

inline constexpr TextRule EmailRule{1,
                                    64,
                                    33,
                                    ValidationResult::EmailEmpty,
                                    ValidationResult::EmailEmpty,
                                    ValidationResult::EmailTooLong,
                                    ValidationResult::EmailInvalidCharacters};

/// Gap between two requests; an attempt this soon after the last one waits.
inline constexpr std::uint64_t kSubmitCooldownMs = 2250;
/// Requests one connection may carry.
inline constexpr std::uint32_t kMaxRequestsPerConnection = 5;

/// The request's texts, one byte per character; the repeated password is
/// not part of it.
struct PacketFields {
    std::string loginBytes;
    std::string passwordBytes;
    std::string emailBytes;
};

struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
    bool operator==(const Rect&) const = default;
};

struct Row {
    Rect labelBox;
    Rect inputBox;
};

struct Layout {
    Rect panel;
    Rect titleBox;
    std::array<Row, 4> rows{};  ///< in Field order
    Rect statusBox;
    Rect leftButton;
    Rect rightButton;
    bool twoColumns = false;
};

/// Lengths count wide characters; returns the first rule broken.
[[nodiscard]] ValidationResult Validate(std::wstring_view login, std::wstring_view password,
                                        std::wstring_view repeatPassword, std::wstring_view email);
[[nodiscard]] Message MessageFor(ValidationResult result);
[[nodiscard]] Message MessageFor(ServerResult result);
[[nodiscard]] std::optional<Field> FieldOf(ValidationResult result);
[[nodiscard]] std::optional<Field> FieldOf(ServerResult result);
[[nodiscard]] Message MessageForTimeout();
[[nodiscard]] Message MessageForConnectionLost();
[[nodiscard]] Message MessageForAttemptsSpent();
[[nodiscard]] Message MessageForAccountAlreadyCreated();
/// The Game text slot of a message; null for None.
[[nodiscard]] const wchar_t* TextOf(Message message);

[[nodiscard]] bool CanSubmit(SessionState state, bool accountCreated, std::optional<std::uint64_t> lastAttemptMs,
                             std::uint64_t nowMs);
[[nodiscard]] SubmitDecision DecideSubmit(SessionState state, bool accountCreated, std::uint32_t requestsSent,
                                          std::optional<std::uint64_t> lastAttemptMs, std::uint64_t nowMs);
[[nodiscard]] Tone ToneFor(Message message, bool sending);

/// The three texts checked again with the rules of Validate; none when one fails.
[[nodiscard]] std::optional<PacketFields> ToPacketFields(std::wstring_view login, std::wstring_view password,
                                                         std::wstring_view email);
[[nodiscard]] bool LooksLikeEmailAddress(std::wstring_view text);
[[nodiscard]] ValidationResult CheckText(std::wstring_view text, const TextRule& rule);
/// The low 8 bits of each character as one byte.
[[nodiscard]] std::string Narrow(std::wstring_view text);

/// One column from a height of 356, else two columns.
[[nodiscard]] Layout Compute(float width, float height);

}  // namespace UI::RegisterAccount

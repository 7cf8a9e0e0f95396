#pragma once
// The shared text checks of the account sign-in: base64url text of a given
// length and ticket login names. Pure functions, safe from any thread.

#include <cstddef>
#include <string_view>

namespace vaar::net::loginticket {

inline constexpr std::size_t kLoginTicketLength = 43;
inline constexpr std::size_t kDeviceTokenLength = 43;
inline constexpr std::size_t kSessionTokenMin = 16;
inline constexpr std::size_t kSessionTokenMax = 128;
inline constexpr std::size_t kAuthCodeMin = 16;
inline constexpr std::size_t kAuthCodeMax = 128;
inline constexpr std::size_t kTicketLoginNameMax = 10;

/// True when minLength <= length <= maxLength and every character is of the
/// base64url alphabet (A-Z, a-z, 0-9, '-', '_'; no padding).
[[nodiscard]] bool IsBase64UrlText(std::string_view text, std::size_t minLength, std::size_t maxLength);
/// 1 to 10 bytes, each a visible ASCII character (33 to 126).
[[nodiscard]] bool IsValidTicketLoginName(std::string_view name);
/// Exactly 43 base64url characters.
[[nodiscard]] bool IsValidDeviceToken(std::string_view token);
/// Exactly 43 base64url characters.
[[nodiscard]] bool IsLoginTicketText(std::string_view ticket);

}  // namespace vaar::net::loginticket

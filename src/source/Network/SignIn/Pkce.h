#pragma once
// The values and checks of a browser sign-in: the PKCE code verifier and its
// S256 challenge (RFC 7636), the random state value, the address of the web
// site's hand-off page, and the parser of the browser's callback request,
// which compares the state in constant time and takes out the code.
// Pure functions, safe from any thread; the two makers draw secure random
// bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaar::net::loginticket {

enum class CallbackStatus : std::uint8_t {
    Accepted = 0,       // the expected state and a usable code
    StateMismatch = 1,  // state missing or not the expected one
    CodeMissing = 2,    // the expected state but no usable code
    NotCallback = 3,    // any other request
};

struct CallbackResult {
    CallbackStatus outcome = CallbackStatus::NotCallback;
    std::string authCode;  // empty unless Accepted
};

/// RFC 4648 section 5 without padding.
[[nodiscard]] std::string Base64UrlEncode(const std::uint8_t* data, std::size_t length);
/// 32 secure random bytes as 43 characters; none without random bytes.
[[nodiscard]] std::optional<std::string> MakeCodeVerifier();
/// 16 secure random bytes as 22 characters; none without random bytes.
[[nodiscard]] std::optional<std::string> MakeState();
/// base64url(SHA-256(verifier)); none for a verifier that is not 43 to 128
/// unreserved characters or when hashing fails.
[[nodiscard]] std::optional<std::string> MakeCodeChallenge(std::string_view verifier);
/// base (with one "/"), "google-login.html?native=1&port=", port, "&state=",
/// state, "&challenge=", challenge. Nothing is percent-encoded.
[[nodiscard]] std::string BuildHandoffPageUrl(std::string_view siteBase, int port, std::string_view state,
                                              std::string_view challenge);
/// Equal texts; the time taken depends on the length only.
[[nodiscard]] bool ConstantTimeEquals(std::string_view a, std::string_view b);
/// Judges a raw request by its request line alone.
[[nodiscard]] CallbackResult ParseCallbackRequest(std::string_view request, std::string_view expectedState);

}  // namespace vaar::net::loginticket

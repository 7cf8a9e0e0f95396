#include "Network/SignIn/Pkce.h"

#include <array>

#include <string.h>

#include "Core/Platform/Protected/Crypto.h"
#include "Network/SignIn/TextChecks.h"

namespace vaar::net::loginticket {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

bool IsVerifierChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<std::string_view> QueryValue(std::string_view query, std::string_view name)
{
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (piece.empty())
            continue;
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos)
            continue;
        if (piece.substr(0, equals) == name)
            return piece.substr(equals + 1);
    }
    return std::nullopt;
}

template <std::size_t N>
std::optional<std::string> RandomText()
{
    std::array<std::uint8_t, N> bytes{};
    if (!vaar::crypto::FillRandom(bytes.data(), bytes.size()))
        return std::nullopt;
    std::string text = Base64UrlEncode(bytes.data(), bytes.size());
    explicit_bzero(bytes.data(), bytes.size());
    return text;
}

}  // namespace

std::string Base64UrlEncode(const std::uint8_t* data, std::size_t length)
{
    std::string out;
    if (data == nullptr || length == 0)
        return out;
    out.reserve((length * 4 + 2) / 3);
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = length - i;
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t{data[i]} << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
    }
    return out;
}

std::optional<std::string> MakeCodeVerifier()
{
    return RandomText<32>();
}

std::optional<std::string> MakeState()
{
    return RandomText<16>();
}

std::optional<std::string> MakeCodeChallenge(std::string_view verifier)
{
    if (verifier.size() < 43 || verifier.size() > 128)
        return std::nullopt;
    for (const char c : verifier) {
        if (!IsVerifierChar(c))
            return std::nullopt;
    }
    vaar::crypto::Sha256Digest digest{};
    if (!vaar::crypto::Sha256(verifier.data(), verifier.size(), digest))
        return std::nullopt;
    return Base64UrlEncode(digest.data(), digest.size());
}

std::string BuildHandoffPageUrl(std::string_view siteBase, int port, std::string_view state,
                                std::string_view challenge)
{
    std::string url(siteBase);
    if (url.empty() || url.back() != '/')
        url.push_back('/');
    url.append("google-login.html?native=1&port=").append(std::to_string(port));
    url.append("&state=").append(state).append("&challenge=").append(challenge);
    return url;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

CallbackResult ParseCallbackRequest(std::string_view request, std::string_view expectedState)
{
    constexpr std::string_view kPrefix = "GET /callback?";
    constexpr std::string_view kVersion = "HTTP/1.";
    CallbackResult result;

    std::string_view line = request.substr(0, request.find("\r\n"));
    if (line.size() < 15 || line.substr(0, kPrefix.size()) != kPrefix)
        return result;
    const std::string_view rest = line.substr(kPrefix.size());
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos)
        return result;
    const std::string_view version = rest.substr(blank + 1);
    if (version.size() < kVersion.size() || version.substr(0, kVersion.size()) != kVersion)
        return result;
    const std::string_view query = rest.substr(0, blank);

    const auto state = QueryValue(query, "state");
    if (!state || expectedState.empty() || !ConstantTimeEquals(*state, expectedState)) {
        result.outcome = CallbackStatus::StateMismatch;
        return result;
    }
    const auto code = QueryValue(query, "code");
    if (code && IsBase64UrlText(*code, kAuthCodeMin, kAuthCodeMax)) {
        result.outcome = CallbackStatus::Accepted;
        result.authCode.assign(*code);
        return result;
    }
    result.outcome = CallbackStatus::CodeMissing;
    return result;
}

}  // namespace vaar::net::loginticket

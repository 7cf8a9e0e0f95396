#pragma once
// The one HTTP routine of the account sign-in: a JSON POST to the sign-in
// web service over libcurl, plus the address builders and the retry rule.
//
// Every call uses its own transfer; only libcurl's process-wide start-up is
// shared (done once, safely from several threads). Calls block their thread
// for at most about 20 seconds and run only on the sign-in driver's worker
// threads. Failures of transport are reported as status 0 with one warning
// line on the "network" channel that names libcurl's code, never the body or
// the bearer token.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vaar::net::loginticket {

inline constexpr std::size_t kMaxAnswerBytes = 65536;
inline constexpr long kConnectTimeoutMs = 8000;
inline constexpr long kTotalTimeoutMs = 20000;
inline constexpr int kMaxAuthAttempts = 15;

struct PostResult {
    /// The answer's HTTP status; 0 when no complete answer came back.
    std::int64_t httpStatus = 0;
    /// The answer's body (at most kMaxAnswerBytes); empty with status 0.
    std::string responseBody;
};

/// Posts `body` as JSON to `url`; an empty `bearerToken` sends no
/// authorisation header. Redirects are not followed; only http and https are
/// allowed; TLS peer and host are verified.
[[nodiscard]] PostResult PostJson(const std::string& url, const std::string& body, std::string_view bearerToken);

/// True only when no HTTP answer came (status 0) and `attempt` (counted from
/// 1) is below kMaxAuthAttempts.
[[nodiscard]] bool ShouldRetryAuthRequest(long httpStatus, int attempt);

/// The base without its trailing slashes, then "/api/auth/google" and `path`.
[[nodiscard]] std::string BuildAuthApiUrl(std::string_view apiBase, std::string_view path);
/// The base without its trailing slashes, then "/api/auth/classic" and `path`.
[[nodiscard]] std::string BuildClassicApiUrl(std::string_view apiBase, std::string_view path);

}  // namespace vaar::net::loginticket

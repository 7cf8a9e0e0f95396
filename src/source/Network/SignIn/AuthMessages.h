#pragma once
// The JSON request bodies of the sign-in web service and the readers of its
// answers. Bodies are compact JSON with members in ascending key order; the
// texts given must be valid UTF-8. Readers accept an answer whole or refuse
// it (an empty optional) without logging; they never throw. Pure functions,
// safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaar::net::loginticket {

struct RedeemResult {
    std::string ticket;
    std::string loginName;
    std::string sessionToken;
};

struct IdentityAccount {
    std::string loginName;
    bool banned = false;
    bool online = false;
    bool operator==(const IdentityAccount&) const = default;
};

struct IdentityAccounts {
    std::string email;
    std::int32_t maxAccounts = 0;
    std::vector<IdentityAccount> accounts;
    bool operator==(const IdentityAccounts&) const = default;
};

struct IdentityRedeemResult {
    std::string sessionToken;
    IdentityAccounts identity;
};

struct ClassicTicketResult {
    std::string loginName;
    std::string ticket;  // empty when online
    bool online = false;
};

[[nodiscard]] std::string BuildRedeemRequestBody(std::string_view code, std::string_view codeVerifier);
[[nodiscard]] std::string BuildTicketRequestBody(std::string_view loginName);
[[nodiscard]] std::string BuildDeviceTokenRequestBody(std::string_view deviceToken);
[[nodiscard]] std::string BuildCredentialsRequestBody(std::string_view loginName, std::string_view password);

[[nodiscard]] std::optional<RedeemResult> ParseRedeemResponse(std::string_view body);
[[nodiscard]] std::optional<IdentityRedeemResult> ParseIdentityRedeemResponse(std::string_view body);
[[nodiscard]] std::optional<IdentityRedeemResult> ParseSessionResponse(std::string_view body);
[[nodiscard]] std::optional<IdentityAccounts> ParseAccountsResponse(std::string_view body);
[[nodiscard]] std::optional<std::string> ParseDeviceResponse(std::string_view body);
[[nodiscard]] std::optional<std::string> ParseTicketResponse(std::string_view body);
[[nodiscard]] std::optional<ClassicTicketResult> ParseClassicTicketResponse(std::string_view body);
/// The string member "error"; empty when the body is no JSON object or has none.
[[nodiscard]] std::string ParseErrorCode(std::string_view body);

}  // namespace vaar::net::loginticket

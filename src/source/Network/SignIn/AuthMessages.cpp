#include "Network/SignIn/AuthMessages.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "Network/SignIn/SecretText.h"
#include "Network/SignIn/TextChecks.h"

namespace vaar::net::loginticket {
namespace {

using Json = nlohmann::json;

// nlohmann's object keeps its members in ascending key order, which is the
// order the service expects; dump() writes compactly and leaves non-ASCII
// characters as UTF-8.
std::string Compact(const Json& object)
{
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseObject(std::string_view body)
{
    Json value = Json::parse(body.begin(), body.end(), nullptr, false, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

std::string StringField(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return it->get<std::string>();
}

// Answers carry tokens and tickets; the parsed copies go when the reader ends.
void WipeStrings(Json& value)
{
    if (value.is_string()) {
        Wipe(value.get_ref<std::string&>());
    } else if (value.is_structured()) {
        for (Json& child : value)
            WipeStrings(child);
    }
}

struct ScrubOnExit {
    explicit ScrubOnExit(std::optional<Json>& target) : parsed(target) {}
    std::optional<Json>& parsed;
    ScrubOnExit(const ScrubOnExit&) = delete;
    ScrubOnExit& operator=(const ScrubOnExit&) = delete;
    ~ScrubOnExit()
    {
        if (parsed)
            WipeStrings(*parsed);
    }
};

bool IsSessionToken(std::string_view token)
{
    return IsBase64UrlText(token, kSessionTokenMin, kSessionTokenMax);
}

std::optional<IdentityAccounts> ReadIdentityAccounts(const Json& object)
{
    const auto max = object.find("maxAccounts");
    if (max == object.end() || !max->is_number_integer())
        return std::nullopt;
    std::int64_t maxValue = 0;
    if (max->is_number_unsigned()) {
        const auto unsignedValue = max->get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        maxValue = static_cast<std::int64_t>(unsignedValue);
    } else {
        maxValue = max->get<std::int64_t>();
    }
    if (maxValue <= 0 || maxValue > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;

    const auto accounts = object.find("accounts");
    if (accounts == object.end() || !accounts->is_array())
        return std::nullopt;

    IdentityAccounts result;
    result.maxAccounts = static_cast<std::int32_t>(maxValue);
    result.email = StringField(object, "email");
    for (const Json& element : *accounts) {
        if (!element.is_object())
            return std::nullopt;
        IdentityAccount account;
        account.loginName = StringField(element, "loginName");
        if (!IsValidTicketLoginName(account.loginName))
            return std::nullopt;
        const std::string state = StringField(element, "state");
        account.banned = state == "banned" || state == "temporarilyBanned";
        const auto online = element.find("online");
        account.online = online != element.end() && online->is_boolean() && online->get<bool>();
        result.accounts.push_back(std::move(account));
    }
    return result;
}

}  // namespace

std::string BuildRedeemRequestBody(std::string_view code, std::string_view codeVerifier)
{
    Json body = Json::object();
    body["code"] = std::string(code);
    body["codeVerifier"] = std::string(codeVerifier);
    std::string text = Compact(body);
    Wipe(body["code"].get_ref<std::string&>());
    Wipe(body["codeVerifier"].get_ref<std::string&>());
    return text;
}

std::string BuildTicketRequestBody(std::string_view loginName)
{
    Json body = Json::object();
    body["loginName"] = std::string(loginName);
    return Compact(body);
}

std::string BuildDeviceTokenRequestBody(std::string_view deviceToken)
{
    Json body = Json::object();
    body["deviceToken"] = std::string(deviceToken);
    std::string text = Compact(body);
    Wipe(body["deviceToken"].get_ref<std::string&>());
    return text;
}

std::string BuildCredentialsRequestBody(std::string_view loginName, std::string_view password)
{
    Json body = Json::object();
    body["loginName"] = std::string(loginName);
    body["password"] = std::string(password);
    std::string text = Compact(body);
    Wipe(body["password"].get_ref<std::string&>());
    return text;
}

std::optional<RedeemResult> ParseRedeemResponse(std::string_view body)
{
    auto object = ParseObject(body);
    const ScrubOnExit scrub{object};
    if (!object)
        return std::nullopt;
    RedeemResult result{StringField(*object, "ticket"), StringField(*object, "loginName"),
                        StringField(*object, "sessionToken")};
    if (!IsLoginTicketText(result.ticket) || !IsValidTicketLoginName(result.loginName) ||
        !IsSessionToken(result.sessionToken)) {
        Wipe(result.ticket);
        Wipe(result.sessionToken);
        return std::nullopt;
    }
    return result;
}

std::optional<IdentityRedeemResult> ParseIdentityRedeemResponse(std::string_view body)
{
    auto object = ParseObject(body);
    const ScrubOnExit scrub{object};
    if (!object)
        return std::nullopt;
    std::string session = StringField(*object, "sessionToken");
    const auto identity = object->find("identity");
    if (!IsSessionToken(session) || identity == object->end() || !identity->is_object()) {
        Wipe(session);
        return std::nullopt;
    }
    auto accounts = ReadIdentityAccounts(*identity);
    if (!accounts) {
        Wipe(session);
        return std::nullopt;
    }
    return IdentityRedeemResult{std::move(session), std::move(*accounts)};
}

std::optional<IdentityRedeemResult> ParseSessionResponse(std::string_view body)
{
    auto object = ParseObject(body);
    const ScrubOnExit scrub{object};
    if (!object)
        return std::nullopt;
    std::string session = StringField(*object, "sessionToken");
    auto accounts = IsSessionToken(session) ? ReadIdentityAccounts(*object) : std::nullopt;
    if (!accounts) {
        Wipe(session);
        return std::nullopt;
    }
    return IdentityRedeemResult{std::move(session), std::move(*accounts)};
}

std::optional<IdentityAccounts> ParseAccountsResponse(std::string_view body)
{
    auto object = ParseObject(body);
    const ScrubOnExit scrub{object};
    if (!object)
        return std::nullopt;
    return ReadIdentityAccounts(*object);
}

std::optional<std::string> ParseDeviceResponse(std::string_view body)
{
    auto object = ParseObject(body);
    const ScrubOnExit scrub{object};
    if (!object)
        return std::nullopt;
    std::string token = StringField(*object, "deviceToken");
    if (!IsValidDeviceToken(token)) {
        Wipe(token);
        return std::nullopt;
    }
    return token;
}

std::optional<std::string> ParseTicketResponse(std::string_view body)
{
    auto object = ParseObject(body);
    const ScrubOnExit scrub{object};
    if (!object)
        return std::nullopt;
    std::string ticket = StringField(*object, "ticket");
    if (!IsLoginTicketText(ticket)) {
        Wipe(ticket);
        return std::nullopt;
    }
    return ticket;
}

std::optional<ClassicTicketResult> ParseClassicTicketResponse(std::string_view body)
{
    auto object = ParseObject(body);
    const ScrubOnExit scrub{object};
    if (!object)
        return std::nullopt;
    ClassicTicketResult result;
    result.loginName = StringField(*object, "loginName");
    std::string ticket = StringField(*object, "ticket");
    if (!IsValidTicketLoginName(result.loginName)) {
        Wipe(ticket);
        return std::nullopt;
    }
    const auto online = object->find("online");
    if (online != object->end() && online->is_boolean() && online->get<bool>()) {
        Wipe(ticket);
        result.online = true;
        return result;
    }
    if (!IsLoginTicketText(ticket)) {
        Wipe(ticket);
        return std::nullopt;
    }
    result.ticket = std::move(ticket);
    return result;
}

std::string ParseErrorCode(std::string_view body)
{
    auto object = ParseObject(body);
    const ScrubOnExit scrub{object};
    if (!object)
        return {};
    return StringField(*object, "error");
}

}  // namespace vaar::net::loginticket

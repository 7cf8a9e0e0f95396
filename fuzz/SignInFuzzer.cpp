// The web sign-in's outside input: the browser's callback request (parsed
// directly and read through the loopback listener from a local socket), the
// sign-in service's JSON answers, and remembered-device files. The first
// byte picks the road; nothing may crash, and accepted values must keep
// their documented forms.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Core/Platform/Protected/SettingsStore.h"
#include "Network/SignIn/AuthMessages.h"
#include "Network/SignIn/DeviceFile.h"
#include "Network/SignIn/LoopbackListener.h"
#include "Network/SignIn/Pkce.h"
#include "Network/SignIn/TextChecks.h"

namespace {

using namespace vaar::net::loginticket;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void Callback(std::string_view text)
{
    const std::string_view state = text.size() > 22 ? text.substr(0, 22) : text;
    const CallbackResult result = ParseCallbackRequest(text, state);
    Check(result.outcome == CallbackStatus::Accepted ? IsBase64UrlText(result.authCode, 16, 128)
                                                      : result.authCode.empty());
    (void)ParseCallbackRequest(text, "");
}

void Answers(std::string_view text)
{
    if (const auto redeem = ParseRedeemResponse(text))
        Check(IsLoginTicketText(redeem->ticket) && IsValidTicketLoginName(redeem->loginName));
    if (const auto identity = ParseIdentityRedeemResponse(text))
        Check(identity->identity.maxAccounts > 0);
    if (const auto session = ParseSessionResponse(text)) {
        for (const auto& account : session->identity.accounts)
            Check(IsValidTicketLoginName(account.loginName));
    }
    (void)ParseAccountsResponse(text);
    if (const auto device = ParseDeviceResponse(text))
        Check(IsValidDeviceToken(*device));
    if (const auto ticket = ParseTicketResponse(text))
        Check(IsLoginTicketText(*ticket));
    if (const auto classic = ParseClassicTicketResponse(text))
        Check(classic->online ? classic->ticket.empty() : IsLoginTicketText(classic->ticket));
    (void)ParseErrorCode(text);
}

void Device(std::string_view text)
{
    if (const auto record = ParseDeviceText(text))
        Check(record->lastLoginName.empty() || IsValidTicketLoginName(record->lastLoginName));
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vaar-signin-fuzz-" + std::to_string(getpid()) + ".json");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    static const Core::Platform::Protected::SettingsStore unavailable;
    Check(!LoadDevice(path, unavailable).has_value());
    Check(!std::filesystem::exists(path));
}

void Listener(std::string_view text)
{
    static LoopbackListener listener;
    if (listener.BoundPort() == 0 && !listener.Open())
        return;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(listener.BoundPort()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return;
    }
    (void)send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    shutdown(fd, SHUT_WR);
    std::atomic<bool> cancel{false};
    std::string request;
    const WaitResult result = listener.WaitForRequest(request, 300, cancel);
    if (result == WaitResult::Received) {
        Check(request.size() <= kMaxRequestBytes + 1024);
        const CallbackResult callback = ParseCallbackRequest(request, "fuzzState");
        listener.Respond(callback.outcome == CallbackStatus::NotCallback ? 404 : 400, CallbackPageHtml(false));
    }
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        Callback(text);
        break;
    case 1:
        Answers(text);
        break;
    case 2:
        Device(text);
        break;
    default:
        Listener(text.substr(0, 12000));
        break;
    }
    return 0;
}

#pragma once
// The driver tests' fixture: a host whose game state, clock and browser the
// test controls, the stand-in sign-in service, a configuration folder for
// the device files, and a capture of the "network" channel that must never
// show a secret.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Network/SignIn/WebSignIn.h"
#include "StandInService.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace vaar::test {

class FakeSignInHost : public net::loginticket::SignInHost {
public:
    bool ready = false;
    bool connected = false;
    bool submitSucceeds = true;
    bool browserOpens = true;
    int ensureConnectedCalls = 0;
    int reconnectRefusals = 0;
    std::wstring apiSetting;
    std::wstring webSetting;
    std::string defaultApi;
    std::filesystem::path config;
    std::atomic<std::int64_t> now{1'000'000'000'000};
    std::vector<std::pair<std::string, std::string>> submitted;
    std::vector<std::string> openedUrls;

    bool LoginTicketReadyNow() override { return ready; }
    bool SubmitLoginTicketNow(std::string_view name, std::string_view ticket) override
    {
        submitted.emplace_back(name, ticket);
        return submitSucceeds;
    }
    bool IsConnectedToGameServer() override { return connected; }
    void EnsureGameServerConnection() override { ++ensureConnectedCalls; }
    bool OpenUrl(const std::string& url) override
    {
        openedUrls.push_back(url);
        return browserOpens;
    }
    std::filesystem::path ConfigFilePath() override { return config; }
    std::wstring AuthApiBaseSetting() override { return apiSetting; }
    std::wstring LoginWebBaseSetting() override { return webSetting; }
    std::string DefaultApiBase() override { return defaultApi; }
    std::string DefaultLoginWebBase() override { return "https://play.example.invalid/game/"; }
    void ReconnectTicketUnavailable() override { ++reconnectRefusals; }
    const Core::Platform::Protected::SettingsStore& Store() override;
    std::int64_t NowNs() override { return now.load(); }
    int RetryPauseMs() override { return 1; }

    void Advance(std::int64_t seconds) { now += seconds * 1'000'000'000; }
};

class WebSignInTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Remembers a secret that no log line may show.
    void Secret(const std::string& text) { m_secrets.push_back(text); }
    /// Runs the browser sign-in up to the callback with the right state and
    /// a fresh code; returns the browser's answer.
    std::string SignInThroughBrowser(const std::string& code);
    void Wait() { net::loginticket::WaitForSignInWorkersForTests(); }
    /// The password-login and Google device files beside the configuration.
    [[nodiscard]] std::filesystem::path GoogleDevice() const;
    [[nodiscard]] std::filesystem::path ClassicDevice() const;

    TempFolder folder{"vaar-websignin"};
    StandInService service;
    FakeSignInHost host;
    LogCapture log{"network"};

private:
    // Every other channel too: no secret may reach any of them.
    std::vector<std::unique_ptr<LogCapture>> m_otherChannels;
    std::vector<std::string> m_secrets;
};

inline const std::string kTicketA = "ticketA_0123456789abcdefghijklmnopqrstuvwxy";  // 43
inline const std::string kTicketB = "ticketB_0123456789abcdefghijklmnopqrstuvwxy";
inline const std::string kSession = "session-token_0123456789";
inline const std::string kDeviceToken = "deviceTk_0123456789abcdefghijklmnopqrstuvwx";
inline const std::string kDeviceToken2 = "deviceT2_0123456789abcdefghijklmnopqrstuvwx";

}  // namespace vaar::test

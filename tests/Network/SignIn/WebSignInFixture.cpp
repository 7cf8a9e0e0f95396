#include "WebSignInFixture.h"

#include "Core/Utilities/Log/Log.h"
#include "Network/SignIn/DeviceFile.h"
#include "TestBrowser.h"
#include "TestStore.h"

namespace vaar::test {

const Core::Platform::Protected::SettingsStore& FakeSignInHost::Store()
{
    return SignInTestStore();
}

void WebSignInTest::SetUp()
{
    net::loginticket::ResetWebSignInForTests();
    host.config = folder.Path() / "config.ini";
    const std::string base = service.Base();
    host.apiSetting = std::wstring(base.begin(), base.end());
    net::loginticket::SetSignInHost(&host);
    for (const std::string_view channel : vaar::log::kChannelNames) {
        if (channel != "network")
            m_otherChannels.push_back(std::make_unique<LogCapture>(std::string(channel).c_str()));
    }
    for (const std::string* secret : {&kTicketA, &kTicketB, &kSession, &kDeviceToken, &kDeviceToken2})
        Secret(*secret);
}

void WebSignInTest::TearDown()
{
    net::loginticket::ResetWebSignInForTests();
    net::loginticket::SetSignInHost(nullptr);
    for (const auto& request : service.Requests()) {
        for (const char* key : {"\"codeVerifier\":\"", "\"password\":\"", "\"deviceToken\":\"", "\"code\":\""}) {
            const std::size_t at = request.body.find(key);
            if (at == std::string::npos)
                continue;
            const std::size_t start = at + std::string(key).size();
            const std::string value = request.body.substr(start, request.body.find('"', start) - start);
            if (!value.empty())
                m_secrets.push_back(value);
        }
    }
    std::string text = log.Text();
    for (const auto& other : m_otherChannels)
        text += other->Text();
    for (const auto& secret : m_secrets)
        EXPECT_EQ(text.find(secret), std::string::npos) << "a secret reached the log: " << secret << "\n" << text;
}

std::string WebSignInTest::SignInThroughBrowser(const std::string& code)
{
    Secret(code);
    vaar::OpenGoogleLogin();
    EXPECT_EQ(vaar::GetGoogleLoginPhase(), 1);
    if (host.openedUrls.empty())
        return {};
    const HandoffPage page = ReadHandoffPage(host.openedUrls.back());
    Secret(page.state);
    return BrowserRequest(page.port, "GET /callback?state=" + page.state + "&code=" + code +
                                         " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

std::filesystem::path WebSignInTest::GoogleDevice() const
{
    return net::loginticket::DeviceFilePath(host.config);
}

std::filesystem::path WebSignInTest::ClassicDevice() const
{
    return net::loginticket::ClassicDeviceFilePath(host.config);
}

}  // namespace vaar::test

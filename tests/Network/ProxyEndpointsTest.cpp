#include "Network/ProxyEndpoints.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace vaar::net;

TEST(ProxyEndpointsTest, LoopbackHosts)
{
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost", true},   {"LOCALHOST", true},     {"[::1]", true},       {"127.0.0.1", true},
        {"127.255.0.1", true}, {"127.0.0.0", true},     {"127.0.0.01", false}, {"127.0.0", false},
        {"127.0.0.1.", false}, {"128.0.0.1", false},    {"::1", false},        {"127.0.0.256", false},
        {".127.0.0.1", false}, {"127..0.1", false},     {"localhost.", false}, {"", false},
        {"127.0.0.1:80", false}, {"0127.0.0.1", false}, {"127.0.0.-1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(ProxyEndpointsTest, LoopbackPageHosts)
{
    struct Case {
        const char* pageHost;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost:8080", true}, {"[::1]:8443", true},   {"127.0.0.1", true}, {"", false},
        {"[::1", false},          {"example.test:80", false}, {"[::2]:80", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLoopbackPageHost(c.pageHost), c.loopback) << c.pageHost;
}

TEST(ProxyEndpointsTest, ProxyOverrides)
{
    struct Case {
        const char* pageHost;
        const char* override;
        bool allowed;
    };
    const Case cases[] = {
        {"play.example.test", "wss://PLAY.example.test/tcp", true},
        {"play.example.test:8443", "ws://play.example.test:8443", true},
        {"play.example.test", "wss://other.example.test/tcp", false},
        {"play.example.test", "wss://127.0.0.1:9000", false},
        {"localhost:8080", "ws://127.0.0.1:9000/tcp", true},
        {"localhost:8080", "ws://[::1]:9000", true},
        {"localhost:8080", "ws://user@127.0.0.1:9000", false},
        {"localhost:8080", "ws://other.example.test", false},
        {"play.example.test", "wss://user@play.example.test", false},
        {"localhost", "http://localhost", false},
        {"localhost", "ws://", false},
        {"localhost", "ws:/", false},
        {"localhost", "wss:///path", false},
        {"localhost", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAllowedProxyOverride(c.pageHost, c.override), c.allowed) << c.pageHost << " " << c.override;
}

TEST(ProxyEndpointsTest, ProxyBasesAndSocketAddresses)
{
    EXPECT_EQ(ResolveProxyBase("https:", "play.example.test", ""), "wss://play.example.test/vaar-tcp");
    EXPECT_EQ(ResolveProxyBase("http:", "play.example.test", ""), "ws://play.example.test/vaar-tcp");
    EXPECT_EQ(ResolveProxyBase("HTTPS:", "play.example.test", ""), "ws://play.example.test/vaar-tcp");
    EXPECT_EQ(ResolveProxyBase("https:", "play.example.test", "wss://elsewhere.test"),
              "wss://play.example.test/vaar-tcp");
    EXPECT_EQ(ResolveProxyBase("https:", "localhost:8080", "ws://127.0.0.1:9000/tcp///"), "ws://127.0.0.1:9000/tcp");
    EXPECT_EQ(BuildProxySocketUrl(ResolveProxyBase("https:", "play.example.test", ""), 44405),
              "wss://play.example.test/vaar-tcp/44405");
}

TEST(ProxyEndpointsTest, PageValues)
{
    EXPECT_EQ(ParseAutoLoginAccount("zud01"), std::optional<std::string>("zud01"));
    EXPECT_EQ(ParseAutoLoginAccount("abcdefghij"), std::optional<std::string>("abcdefghij"));
    for (const char* bad : {"", "abcdefghijk", "zud_01", "zud 01", "z\xC3\xBC"})
        EXPECT_FALSE(ParseAutoLoginAccount(bad)) << bad;

    EXPECT_EQ(ParsePagePort("65535"), std::optional<std::uint16_t>(65535));
    EXPECT_EQ(ParsePagePort("1"), std::optional<std::uint16_t>(1));
    EXPECT_EQ(ParsePagePort("00080"), std::optional<std::uint16_t>(80));
    for (const char* bad : {"", "0", "65536", "+80", "80 ", "4294967377", "-1", "8o"})
        EXPECT_FALSE(ParsePagePort(bad)) << bad;
}

}  // namespace

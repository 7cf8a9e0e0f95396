#include "Network/ProxyEndpoints.h"

#include <cctype>

namespace vaar::net {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One part of a dotted address: digits, no leading zero, at most 255.
std::optional<int> ParseOctet(std::string_view part)
{
    if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (const char c : part) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= 255 ? std::optional<int>(value) : std::nullopt;
}

bool IsLoopbackIpv4(std::string_view host)
{
    int parts = 0;
    std::optional<int> first;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        const std::string_view part = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
        const std::optional<int> octet = ParseOctet(part);
        if (!octet)
            return false;
        if (parts == 0)
            first = octet;
        ++parts;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return parts == 4 && first == 127;
}

// The host of "host[:port]" or "[v6]:port": the bracketed part with its
// brackets, or what comes before the first colon. None for an unclosed bracket.
std::optional<std::string_view> HostOf(std::string_view hostAndPort)
{
    if (!hostAndPort.empty() && hostAndPort.front() == '[') {
        const std::size_t close = hostAndPort.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        return hostAndPort.substr(0, close + 1);
    }
    return hostAndPort.substr(0, hostAndPort.find(':'));
}

}  // namespace

bool IsLoopbackHost(std::string_view host)
{
    return EqualsIgnoringCase(host, "localhost") || host == "[::1]" || IsLoopbackIpv4(host);
}

bool IsLoopbackPageHost(std::string_view pageHost)
{
    if (pageHost.empty())
        return false;
    const std::optional<std::string_view> host = HostOf(pageHost);
    return host && IsLoopbackHost(*host);
}

bool IsAllowedProxyOverride(std::string_view pageHost, std::string_view override)
{
    if (override.size() <= 4)
        return false;
    std::size_t schemeEnd = 0;
    if (override.starts_with("ws://"))
        schemeEnd = 5;
    else if (override.starts_with("wss://"))
        schemeEnd = 6;
    else
        return false;
    std::string_view authority = override.substr(schemeEnd);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return false;
    if (EqualsIgnoringCase(authority, pageHost))
        return true;
    if (!IsLoopbackPageHost(pageHost))
        return false;
    const std::optional<std::string_view> host = HostOf(authority);
    return host && IsLoopbackHost(*host);
}

std::string ResolveProxyBase(std::string_view pageProtocol, std::string_view pageHost, std::string_view override)
{
    if (IsAllowedProxyOverride(pageHost, override)) {
        while (!override.empty() && override.back() == '/')
            override.remove_suffix(1);
        return std::string(override);
    }
    std::string base = pageProtocol == "https:" ? "wss://" : "ws://";
    base += pageHost;
    base += "/vaar-tcp";
    return base;
}

std::string BuildProxySocketUrl(std::string_view proxyBase, std::uint16_t port)
{
    std::string url(proxyBase);
    url += '/';
    url += std::to_string(port);
    return url;
}

std::optional<std::string> ParseAutoLoginAccount(std::string_view text)
{
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !IsDigit(c))
            return std::nullopt;
    }
    return std::string(text);
}

std::optional<std::uint16_t> ParsePagePort(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > 65535)
            return std::nullopt;
    }
    if (value == 0)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

}  // namespace vaar::net

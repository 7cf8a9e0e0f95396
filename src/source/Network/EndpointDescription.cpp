#include "Network/EndpointDescription.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace Network {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

enum class Ipv4Kind : std::uint8_t { Loopback, Private, Public };

Ipv4Kind Classify(const std::uint8_t (&octet)[4])
{
    if (octet[0] == 127 || octet[0] == 0)
        return Ipv4Kind::Loopback;
    const bool isPrivate = octet[0] == 10 || (octet[0] == 172 && (octet[1] & 0xF0) == 16) ||
                           (octet[0] == 192 && octet[1] == 168) || (octet[0] == 169 && octet[1] == 254) ||
                           (octet[0] == 100 && (octet[1] & 0xC0) == 64);
    return isPrivate ? Ipv4Kind::Private : Ipv4Kind::Public;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

std::string DescribeEndpointForLog(std::string_view host, int port)
{
    while (!host.empty() && IsBlank(host.front()))
        host.remove_prefix(1);
    while (!host.empty() && IsBlank(host.back()))
        host.remove_suffix(1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string h(host);
    const std::string suffix = ":" + std::to_string(port);
    if (h.empty())
        return "no address" + suffix;

    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) {
        std::uint8_t octet[4];
        std::memcpy(octet, &v4, 4);
        switch (Classify(octet)) {
        case Ipv4Kind::Loopback:
            return h + suffix;
        case Ipv4Kind::Private:
            return h + suffix + " (private network)";
        case Ipv4Kind::Public:
            return "a public IPv4 address" + suffix;
        }
    }

    const std::string withoutZone = h.substr(0, h.find('%'));
    in6_addr v6{};
    if (inet_pton(AF_INET6, withoutZone.c_str(), &v6) == 1) {
        const std::uint8_t* b = v6.s6_addr;
        const std::string bracketed = "[" + h + "]" + suffix;
        static const std::uint8_t kZero[16] = {};
        const bool unspecified = std::memcmp(b, kZero, 16) == 0;
        const bool loopback = std::memcmp(b, kZero, 15) == 0 && b[15] == 1;
        if (unspecified || loopback)
            return bracketed;
        if ((b[0] == 0xFE && (b[1] & 0xC0) == 0x80) || (b[0] & 0xFE) == 0xFC)
            return bracketed + " (private network)";
        const bool mapped = std::memcmp(b, kZero, 10) == 0 && b[10] == 0xFF && b[11] == 0xFF;
        if (mapped) {
            const std::uint8_t octet[4] = {b[12], b[13], b[14], b[15]};
            switch (Classify(octet)) {
            case Ipv4Kind::Loopback:
                return bracketed;
            case Ipv4Kind::Private:
                return bracketed + " (private network)";
            case Ipv4Kind::Public:
                return "a public IPv4 address" + suffix;
            }
        }
        return "a public IPv6 address" + suffix;
    }

    std::string name = Lower(h);
    if (!name.empty() && name.back() == '.')
        name.pop_back();
    const std::string_view tail = ".localhost";
    const bool local = name == "localhost" ||
                       (name.size() >= 11 && name.compare(name.size() - tail.size(), tail.size(), tail) == 0);
    return local ? h + suffix : "a host name" + suffix;
}

std::string DescribeEndpointForLog(std::u16string_view host, int port)
{
    std::string narrow;
    narrow.reserve(host.size());
    for (const char16_t unit : host)
        narrow.push_back(unit < 128 ? static_cast<char>(unit) : '?');
    return DescribeEndpointForLog(std::string_view(narrow), port);
}

}  // namespace Network

namespace vaar::net {

std::optional<std::uint8_t> MapEventTurnedOnBy(std::span<const std::uint8_t> frame)
{
    if (frame.size() <= 4 || frame[0] != 0xC1 || frame[2] != 0x0B || frame[3] == 0)
        return std::nullopt;
    if (frame[4] != 1 && frame[4] != 3)
        return std::nullopt;
    return frame[4];
}

}  // namespace vaar::net

#include "Network/Packets/CustomMessages.h"

#include <cstring>

#include <spdlog/spdlog.h>

#include "Core/Platform/AsciiText.h"
#include "Core/Utilities/Log/Log.h"
#include "Network/PacketCipherKeys.h"
#include "Network/XorCipher.h"

namespace vaar::net::packets {
namespace {

constexpr std::size_t kBugReportBytes = 3000;
constexpr std::size_t kBugReportCharacters = 1000;
constexpr std::size_t kChatLineBytes = 250;
constexpr std::size_t kPartyFinderTextLimit = 256;

struct FieldRule {
    std::uint64_t offset;
    std::uint64_t minLength;
    std::uint64_t maxLength;
    std::uint64_t lowestByte;
};

constexpr FieldRule kLoginNameRule = {3, 3, 10, 0x21};
constexpr FieldRule kPasswordRule = {13, 3, 20, 0x20};
constexpr FieldRule kEmailRule = {33, 1, 64, 0x21};

// The deployment's keys; without them one line names the frame that could
// not be built, so a caller that sends nothing is not left unexplained.
const PacketCipherKeys* KeysFor(const char* frame)
{
    const PacketCipherKeys* keys = ConfiguredPacketCipherKeys();
    if (keys == nullptr)
        SPDLOG_LOGGER_ERROR(vaar::log::Get("network"),
                            "{} frame not built: no packet cipher keys are configured (deployment.cfg)", frame);
    return keys;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void PutBigEndian32(Frame& frame, std::size_t offset, std::uint32_t value)
{
    frame[offset] = static_cast<std::uint8_t>(value >> 24);
    frame[offset + 1] = static_cast<std::uint8_t>(value >> 16);
    frame[offset + 2] = static_cast<std::uint8_t>(value >> 8);
    frame[offset + 3] = static_cast<std::uint8_t>(value);
}

void PutBytes(Frame& frame, std::size_t offset, std::size_t width, std::span<const std::uint8_t> bytes)
{
    const std::size_t count = bytes.size() < width ? bytes.size() : width;
    if (count > 0)
        std::memcpy(frame.data() + offset, bytes.data(), count);
}

void PutText(Frame& frame, std::size_t offset, std::string_view text)
{
    if (!text.empty())
        std::memcpy(frame.data() + offset, text.data(), text.size());
}

// Starts a party finder frame: C2, big-endian length, code 0x8D, sub-code.
Frame Header(std::uint8_t subCode, std::size_t length)
{
    Frame frame;
    frame.reserve(length);
    frame.insert(frame.end(), {0xC2, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), 0x8D,
                               subCode});
    return frame;
}

void AppendText(Frame& frame, std::string_view text)
{
    frame.push_back(static_cast<std::uint8_t>(text.size()));
    frame.insert(frame.end(), text.begin(), text.end());
}

bool PlaceField(Frame& frame, std::string_view text, const FieldRule& rule)
{
    if (text.size() < rule.minLength || text.size() > rule.maxLength)
        return false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < rule.lowestByte || byte > 126)
            return false;
    }
    PutText(frame, rule.offset, text);
    return true;
}

bool IsBase64UrlChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

Frame PartyFinderRequest(std::uint8_t subCode, std::string_view partyName, std::string_view code)
{
    if (partyName.size() >= kPartyFinderTextLimit || code.size() >= kPartyFinderTextLimit)
        return {};
    Frame frame = Header(subCode, 7 + partyName.size() + code.size());
    AppendText(frame, partyName);
    AppendText(frame, code);
    return frame;
}

Frame DudeRequest(std::uint8_t subCode, DudeFaction faction)
{
    return {0xC1, 0x05, 0xF8, subCode, static_cast<std::uint8_t>(faction)};
}

}  // namespace

std::string_view PrepareBugReportText(std::string_view text)
{
    text = Core::Platform::TrimAsciiBlanks(text);
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < text.size() && characters < kBugReportCharacters) {
        std::size_t next = end + 1;
        while (next < text.size() && IsContinuation(text[next]))
            ++next;
        if (next > kBugReportBytes)
            break;
        end = next;
        ++characters;
    }
    return Core::Platform::TrimAsciiBlanks(text.substr(0, end));
}

std::optional<Frame> BuildBugReportPacket(std::string_view text)
{
    const std::string_view report = PrepareBugReportText(text);
    if (report.empty())
        return std::nullopt;
    const std::size_t length = 4 + report.size();
    Frame frame(length, 0);
    frame[0] = 0xC2;
    frame[1] = static_cast<std::uint8_t>(length >> 8);
    frame[2] = static_cast<std::uint8_t>(length);
    frame[3] = 0xEF;
    PutText(frame, 4, report);
    return frame;
}

Frame BuildChatAuthenticatePacket(std::uint16_t room, std::uint32_t ticket)
{
    const PacketCipherKeys* keys = KeysFor("chat Authenticate");
    if (keys == nullptr)
        return {};
    Frame frame(16, 0);
    frame[0] = 0xC1;
    frame[1] = 0x10;
    frame[4] = static_cast<std::uint8_t>(room);
    frame[5] = static_cast<std::uint8_t>(room >> 8);
    const std::string digits = std::to_string(ticket);
    PutText(frame, 6, digits);
    Xor3Encrypt(std::span(frame).subspan(6, 10), keys->xor3Keys);
    return frame;
}

Frame BuildChatMessagePacket(std::uint8_t value, std::string_view text)
{
    const PacketCipherKeys* keys = KeysFor("chat ChatMessage");
    if (keys == nullptr)
        return {};
    if (text.size() > kChatLineBytes) {
        std::size_t cut = kChatLineBytes;
        while (cut > 0 && IsContinuation(text[cut]))
            --cut;
        text = text.substr(0, cut);
    }
    Frame frame(5 + text.size(), 0);
    frame[0] = 0xC1;
    frame[1] = static_cast<std::uint8_t>(frame.size());
    frame[2] = 0x04;
    frame[3] = value;
    frame[4] = static_cast<std::uint8_t>(text.size());
    PutText(frame, 5, text);
    Xor3Encrypt(std::span(frame).subspan(5), keys->xor3Keys);
    return frame;
}

Frame BuildDudeJoinRequest(DudeFaction faction) { return DudeRequest(0x01, faction); }

Frame BuildDudeRewardRequest(DudeFaction faction) { return DudeRequest(0x09, faction); }

Frame BuildHudLayoutSavePacket(std::string_view layout)
{
    const std::size_t length = 5 + layout.size();
    Frame frame(length, 0);
    frame[0] = 0xC2;
    frame[1] = static_cast<std::uint8_t>(length >> 8);
    frame[2] = static_cast<std::uint8_t>(length);
    frame[3] = 0x8C;
    frame[4] = 0x00;
    PutText(frame, 5, layout);
    return frame;
}

CredentialsProblem CheckLoginCredentials(std::string_view accountName, std::string_view password)
{
    if (accountName.size() > kAccountNameField)
        return CredentialsProblem::AccountNameTooLong;
    if (password.size() > kPasswordField)
        return CredentialsProblem::PasswordTooLong;
    return CredentialsProblem::None;
}

Frame BuildLoginPacket(std::string_view accountName, std::string_view password, std::uint32_t time,
                       std::span<const std::uint8_t> version, std::span<const std::uint8_t> serial)
{
    if (CheckLoginCredentials(accountName, password) != CredentialsProblem::None)
        return {};
    const PacketCipherKeys* keys = KeysFor("LoginLongPassword");
    if (keys == nullptr)
        return {};
    Frame frame(60, 0);
    frame[0] = 0xC3;
    frame[1] = 0x3C;
    frame[2] = 0xF1;
    frame[3] = 0x01;
    PutText(frame, 4, accountName);
    Xor3Encrypt(std::span(frame).subspan(4, kAccountNameField), keys->xor3Keys);
    PutText(frame, 14, password);
    Xor3Encrypt(std::span(frame).subspan(14, kPasswordField), keys->xor3Keys);
    PutBigEndian32(frame, 34, time);
    PutBytes(frame, 38, 5, version);
    PutBytes(frame, 43, 16, serial);
    return frame;
}

bool IsValidLoginTicket(std::string_view ticket)
{
    if (ticket.size() != 43)
        return false;
    for (const char c : ticket) {
        if (!IsBase64UrlChar(c))
            return false;
    }
    return true;
}

std::optional<Frame> BuildLoginTicketPacket(std::string_view ticket, std::uint32_t time,
                                            std::span<const std::uint8_t> version,
                                            std::span<const std::uint8_t> serial)
{
    if (!IsValidLoginTicket(ticket) || version.size() != 5 || serial.size() != 16)
        return std::nullopt;
    Frame frame(72, 0);
    frame[0] = 0xC3;
    frame[1] = 0x48;
    frame[2] = 0xF1;
    frame[3] = 0x04;
    PutText(frame, 4, ticket);
    PutBigEndian32(frame, 47, time);
    PutBytes(frame, 51, 5, version);
    PutBytes(frame, 56, 16, serial);
    return frame;
}

Frame BuildPartyFinderListRequest() { return Header(0x00, 5); }

Frame BuildPartyFinderCreateRequest(std::string_view partyName, std::string_view code)
{
    return PartyFinderRequest(0x01, partyName, code);
}

Frame BuildPartyFinderJoinRequest(std::string_view partyName, std::string_view code)
{
    return PartyFinderRequest(0x02, partyName, code);
}

std::optional<Frame> BuildRegisterAccountPacket(std::string_view accountName, std::string_view password,
                                                std::string_view email)
{
    Frame frame(97, 0);
    frame[0] = 0xC3;
    frame[1] = 0x61;
    frame[2] = 0xE4;
    if (!PlaceField(frame, accountName, kLoginNameRule) || !PlaceField(frame, password, kPasswordRule) ||
        !PlaceField(frame, email, kEmailRule))
        return std::nullopt;
    return frame;
}

}  // namespace vaar::net::packets

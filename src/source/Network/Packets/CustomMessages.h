#pragma once
// Frames of the client's newer requests and the answers that belong to them.
// Pure functions over bytes: builders return an empty vector or no value
// when they refuse; parsers return false or no value and then leave their
// outputs untouched. Fields scrambled with the three-byte table use the
// deployment's table (PacketCipherKeys); without it those builders refuse.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vaar::net::packets {

enum class DudeFaction : std::uint8_t { Vovizoz = 1, Ziziru = 2 };

struct PartyFinderListing {
    std::string name;
    bool locked = false;
    std::uint8_t members = 0;
    std::uint8_t memberLimit = 0;
    std::string master;

    bool operator==(const PartyFinderListing&) const = default;
};

enum class RegisterAccountResult : std::uint8_t {
    UnknownFailure = 0,
    Created = 1,
    LoginNameTaken = 2,
    LoginNameRejected = 3,
    PasswordRejected = 4,
    EmailRejected = 5,
    TooManyRegistrations = 6,
    TooManyAttempts = 7,
    Unavailable = 8,
};

enum class CredentialsProblem : std::uint8_t { None = 0, AccountNameTooLong = 1, PasswordTooLong = 2 };

inline constexpr std::size_t kAccountNameField = 10;
inline constexpr std::size_t kPasswordField = 20;

using Frame = std::vector<std::uint8_t>;

/// The report text without surrounding white space, cut to 1000 characters
/// and 3000 bytes (never inside a character). Points into `text`.
[[nodiscard]] std::string_view PrepareBugReportText(std::string_view text);
[[nodiscard]] std::optional<Frame> BuildBugReportPacket(std::string_view text);
/// The chat frames scramble their fields with the deployment's keys; without
/// keys they are empty and one error line on the "network" channel says so.
[[nodiscard]] Frame BuildChatAuthenticatePacket(std::uint16_t room, std::uint32_t ticket);
[[nodiscard]] Frame BuildChatMessagePacket(std::uint8_t value, std::string_view text);
[[nodiscard]] Frame BuildDudeJoinRequest(DudeFaction faction);
[[nodiscard]] Frame BuildDudeRewardRequest(DudeFaction faction);
[[nodiscard]] Frame BuildHudLayoutSavePacket(std::string_view layout);
[[nodiscard]] CredentialsProblem CheckLoginCredentials(std::string_view accountName, std::string_view password);
/// The 60-byte login frame; empty when the credentials do not fit, or when
/// no cipher keys are configured (then with one error line, as above).
[[nodiscard]] Frame BuildLoginPacket(std::string_view accountName, std::string_view password, std::uint32_t time,
                                     std::span<const std::uint8_t> version, std::span<const std::uint8_t> serial);
/// 43 characters of the URL-safe Base64 alphabet, no padding.
[[nodiscard]] bool IsValidLoginTicket(std::string_view ticket);
[[nodiscard]] std::optional<Frame> BuildLoginTicketPacket(std::string_view ticket, std::uint32_t time,
                                                          std::span<const std::uint8_t> version,
                                                          std::span<const std::uint8_t> serial);
[[nodiscard]] Frame BuildPartyFinderListRequest();
[[nodiscard]] Frame BuildPartyFinderCreateRequest(std::string_view partyName, std::string_view code);
[[nodiscard]] Frame BuildPartyFinderJoinRequest(std::string_view partyName, std::string_view code);
[[nodiscard]] std::optional<Frame> BuildRegisterAccountPacket(std::string_view accountName, std::string_view password,
                                                              std::string_view email);

[[nodiscard]] bool ParseHudLayoutMessage(const std::uint8_t* frame, std::size_t size, std::string& layout);
[[nodiscard]] bool ParsePartyFinderResult(const std::uint8_t* frame, std::size_t size, bool& result);
[[nodiscard]] bool ParsePartyFinderList(const std::uint8_t* frame, std::size_t size,
                                        std::vector<PartyFinderListing>& listings);
[[nodiscard]] std::optional<RegisterAccountResult> ParseRegisterAccountResult(const std::uint8_t* frame,
                                                                              std::size_t size);

}  // namespace vaar::net::packets

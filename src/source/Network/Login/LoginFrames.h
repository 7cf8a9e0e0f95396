#pragma once
// The fixed layouts of the frames between the connect server's greeting and
// the world entry, read into records: the login result, the character list,
// the creation and deletion answers and the map-server change.
//
// Parsing is pure and checks before it reads: a frame too short for its
// layout (or, for the character list, for the entries its count announces)
// gives no record, and the caller drops it whole. Offsets count from the
// frame's first byte; the layouts are those of C1/C3 frames, so a C2/C4
// frame of these codes is refused too. Multi-byte fields are little-endian.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Network::Login {

using NameBytes = std::array<std::uint8_t, 10>;
using EquipmentBlock = std::array<std::uint8_t, 25>;

inline constexpr std::size_t kLoginResultBytes = 5;
inline constexpr std::size_t kCharacterListHeaderBytes = 8;
inline constexpr std::size_t kCharacterEntryBytes = 44;
inline constexpr std::size_t kCreateCharacterBytes = 19;
inline constexpr std::size_t kDeleteCharacterBytes = 5;
inline constexpr std::size_t kLogOutBytes = 5;
inline constexpr std::size_t kChangeMapServerBytes = 40;

struct CharacterEntry {
    std::uint8_t slot = 0;
    NameBytes name{};
    std::uint16_t level = 0;
    std::uint8_t statusFlags = 0;  ///< bit 0: a blocked character
    std::uint8_t serverClass = 0;  ///< the server's class code, as sent
    std::uint8_t lookFlags = 0;
    EquipmentBlock equipment{};
    std::uint8_t guildStatus = 0xFF;
};

/// F3 00.
struct CharacterList {
    std::uint8_t highestClass = 0;
    std::uint8_t vaultExpansion = 0;
    std::vector<CharacterEntry> entries;  ///< as many as the count announces
};

/// F3 01.
struct CreateCharacterAnswer {
    std::uint8_t result = 0;  ///< 1 created, 0 name refused, 2 no free slot
    NameBytes name{};
    std::uint8_t slot = 0;
    std::uint16_t level = 0;
    std::uint8_t classByte = 0;  ///< the server class code in the upper five bits
};

/// B1 00: the new game server of a map-server change.
struct MapServerInfo {
    std::array<std::uint8_t, 16> address{};  ///< UTF-8, zero-padded
    std::uint16_t port = 0;                  ///< 0: the change is refused
    std::uint16_t serverCode = 0;
    std::array<std::uint32_t, 4> joinCodes{};

    bool operator==(const MapServerInfo&) const = default;
};

/// F1 01: the result byte.
[[nodiscard]] std::optional<std::uint8_t> ParseLoginResult(std::span<const std::uint8_t> frame);
[[nodiscard]] std::optional<CharacterList> ParseCharacterList(std::span<const std::uint8_t> frame);
[[nodiscard]] std::optional<CreateCharacterAnswer> ParseCreateCharacter(std::span<const std::uint8_t> frame);
/// F3 02: the result byte.
[[nodiscard]] std::optional<std::uint8_t> ParseDeleteCharacter(std::span<const std::uint8_t> frame);
/// F1 02: the log-out kind (0 leave the program, 1 back to the character
/// selection, 2 back to the login scene; other values are passed on).
[[nodiscard]] std::optional<std::uint8_t> ParseLogOut(std::span<const std::uint8_t> frame);
[[nodiscard]] std::optional<MapServerInfo> ParseChangeMapServerInfo(std::span<const std::uint8_t> frame);

/// The bytes a layout needs before it can be read: for the character list,
/// the header and every announced entry. Used in the size-mismatch line.
[[nodiscard]] std::size_t CharacterListBytesNeeded(std::span<const std::uint8_t> frame);

}  // namespace Network::Login

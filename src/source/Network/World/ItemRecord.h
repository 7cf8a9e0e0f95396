#pragma once
// One item as the server packs it inside a frame: five fixed bytes, then the
// optional bytes its flags byte announces (option, excellent, ancient,
// harmony, socket block, in that order).
//
// One layout walk serves both the length rule (CalcItemLength) and the
// decode (DecodeItemRecord), so the two always agree on where each optional
// byte lies and how long a record is. Handlers measure a record from its
// first byte to the frame's end, hand on that many bytes, and advance by the
// length; nothing here reads past the span it is given. Any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

struct tagITEM;

namespace Network::World {

inline constexpr int kItemRecordMinimum = 5;
inline constexpr int kItemSocketsKept = 5;
inline constexpr std::uint8_t kEmptySocket = 254;

/// Where a record's optional bytes lie and how long the record wants to be.
struct ItemRecordLayout {
    int option = -1;     ///< offset of the option byte, -1 when not announced
    int excellent = -1;
    int ancient = -1;
    int harmony = -1;
    int socketCount = -1;  ///< offset of the socket count byte
    int sockets = 0;       ///< socket bytes announced by the count byte (0 when the count byte is missing)
    int length = 0;        ///< the length the flags ask for
};

/// Lays out the record at the start of `record`; `record` holds at least 5 bytes.
[[nodiscard]] ItemRecordLayout LayOutItemRecord(std::span<const std::uint8_t> record);

/// The record's length in bytes, measured from its first byte to the
/// frame's end. A span of 4 bytes or fewer is reported as a short frame and
/// its length returned; a record that wants more bytes than the span holds
/// is reported ("Item data cut short") and the span's length returned.
[[nodiscard]] std::int32_t CalcItemLength(std::span<const std::uint8_t> record);

/// The decoded form of a record.
struct ItemCreationParams {
    int group = 0;
    int number = 0;
    int type = 0;  ///< group × 512 + number
    int level = 0;
    std::uint8_t durability = 0;
    std::uint8_t luck = 0;
    std::uint8_t skill = 0;
    std::uint8_t optionLevel = 0;
    std::uint8_t optionType = 0;
    std::uint8_t excellent = 0;
    std::uint8_t ancientOption = 0;
    std::uint8_t ancientBonus = 0;
    std::uint16_t harmonyType = 0;
    std::uint16_t harmonyLevel = 0;
    std::uint8_t addOption = 0;
    std::uint8_t socketCount = 0;  ///< sockets kept, 0..5
    std::array<std::uint8_t, kItemSocketsKept> socketBytes{};
    std::array<std::uint8_t, kItemSocketsKept> socketOptions{};  ///< v mod 50, or 254 when empty
    std::array<std::uint8_t, kItemSocketsKept> socketLevels{};   ///< v / 50 + 1, or 0 when empty
    std::uint8_t bonusSocketOption = 0;
};

/// Decodes exactly the record `record` holds (the bytes CalcItemLength
/// measured). None when it holds fewer than 5 bytes or fewer than its
/// flags announce: a record cut short makes no item rather than one made up
/// of zeros.
[[nodiscard]] std::optional<ItemCreationParams> DecodeItemRecord(std::span<const std::uint8_t> record);

/// The item instance of decoded parameters (period fields clear).
[[nodiscard]] tagITEM ItemFromParameters(const ItemCreationParams& params);

}  // namespace Network::World

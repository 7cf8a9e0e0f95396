#pragma once
// The deployment's keys for legacy record files, and the descramble hooks
// built from them.
//
// Deployment configuration keys:
//   records.xorTable            three bytes, the position table (bBuxCode)
//   records.firstByteKey        one byte, the key of each record's first byte
//   checksum.<file name>        16-bit key word of one file, by its file name
//                               in lower case ("checksum.gate.bmd = 0x3c1d")

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Data/RecordFiles/DataFileIO.h"

namespace Data::Deployment {
class DeploymentConfig;
}

namespace DataFileIO {

struct RecordKeys {
    std::array<std::uint8_t, 3> xorTable{};
    std::uint8_t firstByteKey = 0;
};

/// The record keys; none with `error` naming the missing value.
[[nodiscard]] std::optional<RecordKeys> ReadRecordKeys(const Data::Deployment::DeploymentConfig& config,
                                                       std::string& error);

/// The checksum key word of a file (named without folders, any case); none
/// with `error` naming the missing value.
[[nodiscard]] std::optional<std::uint16_t> ReadChecksumKey(const Data::Deployment::DeploymentConfig& config,
                                                           std::string_view fileName, std::string& error);

/// Record's first byte XOR the one-byte key, each later byte XOR the table by
/// its position within the record (position mod 3).
[[nodiscard]] RecordHook MakeKeyedDescrambler(const RecordKeys& keys);

/// Every byte XOR the table by its position within the record, from the
/// record's first byte; the scheme of the files that have no first-byte key.
[[nodiscard]] RecordHook MakePositionDescrambler(const std::array<std::uint8_t, 3>& table);

}  // namespace DataFileIO

#include "Data/RecordFiles/RecordKeys.h"

#include "Data/Deployment/DeploymentConfig.h"

namespace DataFileIO {

namespace {

constexpr std::string_view kXorTableKey = "records.xorTable";
constexpr std::string_view kFirstByteKey = "records.firstByteKey";

}  // namespace

std::optional<RecordKeys> ReadRecordKeys(const Data::Deployment::DeploymentConfig& config, std::string& error)
{
    using Data::Deployment::DeploymentConfig;
    const auto table = config.FindBytes(kXorTableKey);
    if (!table || table->size() != 3) {
        error = DeploymentConfig::MissingValueText(kXorTableKey);
        return std::nullopt;
    }
    const auto first = config.FindBytes(kFirstByteKey);
    if (!first || first->size() != 1) {
        error = DeploymentConfig::MissingValueText(kFirstByteKey);
        return std::nullopt;
    }
    RecordKeys keys;
    keys.xorTable = {(*table)[0], (*table)[1], (*table)[2]};
    keys.firstByteKey = (*first)[0];
    return keys;
}

std::optional<std::uint16_t> ReadChecksumKey(const Data::Deployment::DeploymentConfig& config,
                                             std::string_view fileName, std::string& error)
{
    std::string key = "checksum.";
    for (char c : fileName)
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const auto value = config.FindInteger(key);
    if (!value || *value < 0 || *value > 0xFFFF) {
        error = Data::Deployment::DeploymentConfig::MissingValueText(key);
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*value);
}

RecordHook MakeKeyedDescrambler(const RecordKeys& keys)
{
    return [keys](std::uint8_t* first, int size) {
        if (first == nullptr || size <= 0)
            return;
        first[0] ^= keys.firstByteKey;
        for (int i = 1; i < size; ++i)
            first[i] ^= keys.xorTable[static_cast<std::size_t>(i % 3)];
    };
}

RecordHook MakePositionDescrambler(const std::array<std::uint8_t, 3>& table)
{
    return [table](std::uint8_t* first, int size) {
        if (first == nullptr || size <= 0)
            return;
        for (int i = 0; i < size; ++i)
            first[i] ^= table[static_cast<std::size_t>(i % 3)];
    };
}

}  // namespace DataFileIO

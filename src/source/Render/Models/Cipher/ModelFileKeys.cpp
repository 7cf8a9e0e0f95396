#include "Render/Models/Cipher/ModelFileKeys.h"

#include "Data/Deployment/DeploymentConfig.h"

namespace Render::Models {

namespace {

using Data::Deployment::DeploymentConfig;

std::optional<std::uint8_t> ReadByte(const DeploymentConfig& config, const char* key)
{
    const auto bytes = config.FindBytes(key);
    if (!bytes || bytes->size() != 1)
        return std::nullopt;
    return (*bytes)[0];
}

ModelFileKeys InitialKeys()
{
    ModelFileKeys keys;
    keys.scramblerError = DeploymentConfig::MissingValueText(kScramblerTableKey);
    keys.firstStageKey = BmdModulusCipher::DefaultFirstStageKey();
    return keys;
}

ModelFileKeys& Storage()
{
    static ModelFileKeys keys = InitialKeys();
    return keys;
}

}  // namespace

std::optional<ScramblerKeys> ReadScramblerKeys(const DeploymentConfig& config, std::string& error)
{
    const auto table = config.FindBytes(kScramblerTableKey);
    if (!table || table->size() != 16) {
        error = DeploymentConfig::MissingValueText(kScramblerTableKey);
        return std::nullopt;
    }
    const auto start = ReadByte(config, kScramblerStartKey);
    if (!start) {
        error = DeploymentConfig::MissingValueText(kScramblerStartKey);
        return std::nullopt;
    }
    const auto addend = ReadByte(config, kScramblerAddendKey);
    if (!addend) {
        error = DeploymentConfig::MissingValueText(kScramblerAddendKey);
        return std::nullopt;
    }
    ScramblerKeys keys;
    for (std::size_t i = 0; i < keys.table.size(); ++i)
        keys.table[i] = (*table)[i];
    keys.start = *start;
    keys.addend = *addend;
    return keys;
}

std::optional<BmdModulusCipher::FirstStageKey> ReadFirstStageKey(const DeploymentConfig& config, std::string& error)
{
    const auto text = config.Find(kFirstStageKeyKey);
    if (!text)
        return BmdModulusCipher::DefaultFirstStageKey();
    BmdModulusCipher::FirstStageKey key{};
    if (text->size() != key.size()) {
        error = DeploymentConfig::MissingValueText(kFirstStageKeyKey);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>((*text)[i]);
    return key;
}

ModelFileKeys ReadModelFileKeys(const DeploymentConfig& config)
{
    ModelFileKeys keys;
    keys.scrambler = ReadScramblerKeys(config, keys.scramblerError);
    keys.firstStageKey = ReadFirstStageKey(config, keys.firstStageKeyError);
    return keys;
}

const ModelFileKeys& CurrentModelFileKeys()
{
    return Storage();
}

void SetCurrentModelFileKeys(ModelFileKeys keys)
{
    Storage() = std::move(keys);
}

}  // namespace Render::Models

#pragma once
// The deployment's values for legacy model and terrain files: the version 12
// scrambler's table, start value and addend, and the first-stage key of the
// version 14 cipher.
//
// Deployment configuration keys (beside records.xorTable):
//   records.modelScrambler.table    16 bytes
//   records.modelScrambler.start    1 byte
//   records.modelScrambler.addend   1 byte
//   records.modelCipher.firstStageKey  32 characters (default: the key the
//                                      game's data files were made with)
// The scrambler has no default: without it, scrambled files fail with a
// message naming the missing value.

#include <optional>
#include <string>

#include "Render/Models/Cipher/BmdModulusCipher.h"
#include "Render/Models/Cipher/BmdScrambler.h"

namespace Data::Deployment {
class DeploymentConfig;
}

namespace Render::Models {

inline constexpr const char* kScramblerTableKey = "records.modelScrambler.table";
inline constexpr const char* kScramblerStartKey = "records.modelScrambler.start";
inline constexpr const char* kScramblerAddendKey = "records.modelScrambler.addend";
inline constexpr const char* kFirstStageKeyKey = "records.modelCipher.firstStageKey";

/// The scrambler's values; none with `error` naming the first missing or
/// unusable value ("deployment.cfg: records.modelScrambler.table is missing
/// or not usable").
[[nodiscard]] std::optional<ScramblerKeys> ReadScramblerKeys(const Data::Deployment::DeploymentConfig& config,
                                                             std::string& error);

/// The first-stage key: the configured 32 characters, the default when the
/// key is absent, none with `error` when it is present but not 32
/// characters long.
[[nodiscard]] std::optional<BmdModulusCipher::FirstStageKey> ReadFirstStageKey(
    const Data::Deployment::DeploymentConfig& config, std::string& error);

/// Both, with the reason each is missing.
struct ModelFileKeys {
    std::optional<ScramblerKeys> scrambler;
    std::string scramblerError;
    std::optional<BmdModulusCipher::FirstStageKey> firstStageKey;
    std::string firstStageKeyError;
};

[[nodiscard]] ModelFileKeys ReadModelFileKeys(const Data::Deployment::DeploymentConfig& config);

/// The keys the process reads files with. Set once by the main thread at
/// start-up (and by tests); readable from any thread after. Before the
/// first set: no scrambler (its table named as missing), the default
/// first-stage key.
[[nodiscard]] const ModelFileKeys& CurrentModelFileKeys();
void SetCurrentModelFileKeys(ModelFileKeys keys);

}  // namespace Render::Models

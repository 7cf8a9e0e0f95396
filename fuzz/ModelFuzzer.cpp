// Model files: the first byte picks the target, the rest is its input.
//   0..2  ReadModelFile on "BMD" + version 10, 12 or 14 + the rest
//   3     ReadModelFile on the rest as a whole file
//   4     BmdModulusCipher::DecryptInPlace on the rest
// Whatever reads must write a body that reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Render/Models/BmdFileFormat.h"
#include "Render/Models/Cipher/BmdModulusCipher.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ZzzBMD.h"

namespace {

Render::Models::ModelFileKeys Keys()
{
    Render::Models::ModelFileKeys keys;
    Render::Models::ScramblerKeys scrambler;
    for (std::size_t i = 0; i < 16; ++i)
        scrambler.table[i] = static_cast<std::uint8_t>(i * 29 + 7);
    scrambler.start = 0x5e;
    scrambler.addend = 0x3d;
    keys.scrambler = scrambler;
    keys.firstStageKey = Render::Models::BmdModulusCipher::DefaultFirstStageKey();
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const auto keys = Keys();
    const std::uint8_t target = data[0] % 5;
    std::vector<std::uint8_t> rest(data + 1, data + size);
    if (target == 4) {
        (void)Render::Models::BmdModulusCipher::DecryptInPlace(rest.data(), rest.size(), *keys.firstStageKey);
        return 0;
    }
    std::vector<std::uint8_t> file;
    if (target < 3) {
        const std::uint8_t versions[3] = {10, 12, 14};
        file = {'B', 'M', 'D', versions[target]};
    }
    file.insert(file.end(), rest.begin(), rest.end());
    BMD model;
    if (Render::Models::ReadModelFile(file, "fuzz.bmd", keys, model))
        return 0;
    std::string error;
    const auto body = Render::Models::WriteModelBody(model, error);
    if (!body)
        return 0;
    std::vector<std::uint8_t> again = {'B', 'M', 'D', 10};
    again.insert(again.end(), body->begin(), body->end());
    BMD reread;
    if (Render::Models::ReadModelFile(again, "again.bmd", keys, reread))
        __builtin_trap();
    return 0;
}

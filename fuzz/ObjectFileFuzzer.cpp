// A world's object file on arbitrary bytes: the descrambler with fixed test
// values, then the reader. A file the reader takes must re-encode, for the
// version 0 layout, to bytes that read back to the same records; a refused
// file must say why.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "Engine/Object/WorldObjects/ObjectFileFormat.h"
#include "Render/Models/Cipher/BmdScrambler.h"

namespace {

namespace WO = Engine::Object::WorldObjects;

const Render::Models::ScramblerKeys& Scrambler()
{
    static const Render::Models::ScramblerKeys keys{
        {0x3c, 0x91, 0x07, 0xe4, 0x5a, 0x2f, 0x68, 0xb3, 0x11, 0xc7, 0x0d, 0x9e, 0x72, 0xa5, 0x4b, 0xf0}, 0x6d, 0x19};
    return keys;
}

bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> stored(data, size);
    const std::vector<std::uint8_t> plain = Render::Models::BmdScrambler::Unscramble(stored, Scrambler());
    if (Render::Models::BmdScrambler::Scramble(plain, Scrambler()) != std::vector<std::uint8_t>(data, data + size))
        std::abort();

    WO::ObjectFileProblem problem{};
    const auto contents = WO::ParseObjectFile(plain, problem);
    if (!contents) {
        if (WO::ObjectFileProblemText(problem) == nullptr)
            std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> again = WO::EncodeObjectFile(contents->map, contents->records);
    const auto reread = WO::ParseObjectFile(again, problem);
    if (!reread || reread->records.size() != contents->records.size() || reread->map != contents->map)
        std::abort();
    for (std::size_t i = 0; i < reread->records.size(); ++i) {
        const WO::ObjectFileRecord& a = contents->records[i];
        const WO::ObjectFileRecord& b = reread->records[i];
        if (a.type != b.type || !SameBits(a.scale, b.scale) || !SameBits(a.position[0], b.position[0]) ||
            !SameBits(a.angle[2], b.angle[2]))
            std::abort();
    }
    return 0;
}

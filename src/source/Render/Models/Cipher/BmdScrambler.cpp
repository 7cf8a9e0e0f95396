#include "Render/Models/Cipher/BmdScrambler.h"

#include <cassert>

namespace Render::Models::BmdScrambler {

void Unscramble(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, const ScramblerKeys& keys)
{
    assert(out.size() >= in.size());
    std::uint8_t running = keys.start;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::uint8_t stored = in[i];  // read first: out may be in
        out[i] = static_cast<std::uint8_t>((stored ^ keys.table[i % 16]) - running);
        running = static_cast<std::uint8_t>(stored + keys.addend);
    }
}

std::vector<std::uint8_t> Unscramble(std::span<const std::uint8_t> in, const ScramblerKeys& keys)
{
    std::vector<std::uint8_t> out(in.size());
    Unscramble(in, out, keys);
    return out;
}

void Scramble(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, const ScramblerKeys& keys)
{
    assert(out.size() >= in.size());
    std::uint8_t running = keys.start;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const auto stored = static_cast<std::uint8_t>(static_cast<std::uint8_t>(in[i] + running) ^ keys.table[i % 16]);
        out[i] = stored;
        running = static_cast<std::uint8_t>(stored + keys.addend);
    }
}

std::vector<std::uint8_t> Scramble(std::span<const std::uint8_t> in, const ScramblerKeys& keys)
{
    std::vector<std::uint8_t> out(in.size());
    Scramble(in, out, keys);
    return out;
}

}  // namespace Render::Models::BmdScrambler

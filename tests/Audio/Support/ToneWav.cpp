#include "ToneWav.h"

#include <cmath>
#include <cstdint>

namespace vaar::test {
namespace {

void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string MakeToneWav(double seconds, double frequency, int rate)
{
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::string out = "RIFF";
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<std::uint32_t>(rate), 4);
    Put(out, static_cast<std::uint32_t>(rate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.3 * std::sin(2.0 * 3.14159265358979 * frequency * i / rate);
        Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(sample * 32767.0)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace vaar::test

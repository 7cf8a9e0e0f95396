#include "Network/Support/TestFrames.h"

namespace vaar::test {

std::vector<std::uint8_t> FilledFrame(std::uint8_t type, std::size_t length, std::uint8_t fill)
{
    std::vector<std::uint8_t> frame(length, fill);
    frame[0] = type;
    if (type == 0xC2 || type == 0xC4) {
        frame[1] = static_cast<std::uint8_t>(length >> 8);
        frame[2] = static_cast<std::uint8_t>(length);
    } else {
        frame[1] = static_cast<std::uint8_t>(length);
    }
    return frame;
}

} // namespace vaar::test

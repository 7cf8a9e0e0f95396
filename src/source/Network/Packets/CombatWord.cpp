#include "Network/Packets/CombatWord.h"

#include "Network/Packets/Internal/RankingFields.h"

namespace Network::CombatWord {

bool Parse(const std::uint8_t* frame, std::int32_t length, Message& out)
{
    if (frame == nullptr || length < 7)
        return false;
    if (frame[0] != 0xC1 || frame[1] < 7 || frame[2] != 0xD8 || frame[3] != 0x00)
        return false;
    const std::uint8_t word = frame[6];
    if (word < 1 || word > 3)
        return false;
    out.objectIndex = Network::RankingFields::BigEndian16(frame + 4) & 0x7FFFu;
    out.word = word;
    return true;
}

}  // namespace Network::CombatWord

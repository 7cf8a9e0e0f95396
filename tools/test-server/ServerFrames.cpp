#include "ServerFrames.h"

#include <algorithm>

namespace Tools::TestServer {
namespace {

// A zeroed frame of `size` bytes with its one-byte-length header.
Frame Short(std::uint8_t kind, std::size_t size, std::uint8_t code)
{
    Frame frame(size, 0);
    frame[0] = kind;
    frame[1] = static_cast<std::uint8_t>(size);
    frame[2] = code;
    return frame;
}

// A zeroed frame of `size` bytes with its two-byte-length header.
Frame Long(std::uint8_t kind, std::size_t size, std::uint8_t code)
{
    Frame frame(size, 0);
    frame[0] = kind;
    frame[1] = static_cast<std::uint8_t>(size >> 8);
    frame[2] = static_cast<std::uint8_t>(size);
    frame[3] = code;
    return frame;
}

void PutLe16(Frame& frame, std::size_t at, std::uint16_t value)
{
    frame[at] = static_cast<std::uint8_t>(value);
    frame[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutBe16(Frame& frame, std::size_t at, std::uint16_t value)
{
    frame[at] = static_cast<std::uint8_t>(value >> 8);
    frame[at + 1] = static_cast<std::uint8_t>(value);
}

void PutLe32(Frame& frame, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        frame[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PutBe64(Frame& frame, std::size_t at, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        frame[at + i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
}

// A text cut to its field, the rest zero.
void PutText(Frame& frame, std::size_t at, std::size_t width, std::string_view text)
{
    std::copy_n(text.begin(), std::min(width, text.size()), frame.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

Frame ConnectGreeting()
{
    Frame frame = Short(0xC1, 4, 0x00);
    frame[3] = 0x01;
    return frame;
}

Frame ServerList(std::span<const ServerListEntry> servers)
{
    Frame frame = Long(0xC2, 7 + 4 * servers.size(), 0xF4);
    frame[4] = 0x06;
    PutBe16(frame, 5, static_cast<std::uint16_t>(servers.size()));
    for (std::size_t i = 0; i < servers.size(); ++i) {
        PutLe16(frame, 7 + 4 * i, servers[i].code);
        frame[9 + 4 * i] = servers[i].load;
    }
    return frame;
}

Frame ServerAddress(std::string_view address, std::uint16_t port)
{
    Frame frame = Short(0xC1, 22, 0xF4);
    frame[3] = 0x03;
    PutText(frame, 4, 16, address);
    PutLe16(frame, 20, port);
    return frame;
}

Frame ServerBusy()
{
    Frame frame = Short(0xC1, 4, 0xF4);
    frame[3] = 0x05;
    return frame;
}

Frame JoinGreeting(std::uint8_t result, std::uint16_t heroKey, const std::array<std::uint8_t, 5>& version)
{
    Frame frame = Short(0xC1, 12, 0xF1);
    frame[3] = 0x00;
    frame[4] = result;
    PutBe16(frame, 5, heroKey);
    std::copy(version.begin(), version.end(), frame.begin() + 7);
    return frame;
}

Frame LoginResult(std::uint8_t result)
{
    Frame frame = Short(0xC1, 5, 0xF1);
    frame[3] = 0x01;
    frame[4] = result;
    return frame;
}

Frame CharacterList(std::uint8_t highestClass, std::span<const ListedCharacter> characters)
{
    constexpr std::size_t kEntry = 44;
    Frame frame = Short(0xC1, 8 + kEntry * characters.size(), 0xF3);
    frame[3] = 0x00;
    frame[4] = highestClass;
    frame[6] = static_cast<std::uint8_t>(characters.size());
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const std::size_t at = 8 + kEntry * k;
        const ListedCharacter& c = characters[k];
        frame[at] = c.slot;
        PutText(frame, at + 1, 10, c.name);
        PutLe16(frame, at + 12, c.level);
        frame[at + 15] = c.classCode;
        std::fill_n(frame.begin() + static_cast<std::ptrdiff_t>(at + 17), 25, 0xFF);  // no item anywhere
        frame[at + 42] = 0xFF;                                                          // no guild
    }
    return frame;
}

Frame CreateCharacterResult(std::uint8_t result, const ListedCharacter& character)
{
    Frame frame = Short(0xC1, 19, 0xF3);
    frame[3] = 0x01;
    frame[4] = result;
    PutText(frame, 5, 10, character.name);
    frame[15] = character.slot;
    PutLe16(frame, 16, character.level);
    frame[18] = static_cast<std::uint8_t>(character.classCode << 3);
    return frame;
}

Frame DeleteCharacterResult(std::uint8_t result)
{
    Frame frame = Short(0xC1, 5, 0xF3);
    frame[3] = 0x02;
    frame[4] = result;
    return frame;
}

Frame JoinMapServer(const JoinValues& v)
{
    Frame frame = Short(0xC3, 92, 0xF3);
    frame[3] = 0x03;
    frame[4] = v.x;
    frame[5] = v.y;
    frame[6] = v.map;
    frame[7] = v.direction;
    PutBe64(frame, 8, v.experience);
    PutBe64(frame, 16, v.nextExperience);
    for (std::size_t i = 0; i < v.stats.size(); ++i)
        PutLe16(frame, 26 + 2 * i, v.stats[i]);
    const std::uint32_t values[4] = {v.life, v.mana, v.shield, v.ability};
    for (std::size_t i = 0; i < 4; ++i) {
        PutLe32(frame, 36 + 8 * i, values[i]);  // current
        PutLe32(frame, 40 + 8 * i, values[i]);  // maximum
    }
    PutLe32(frame, 68, v.money);
    return frame;
}

Frame EmptyInventory()
{
    Frame frame = Long(0xC2, 6, 0xF3);
    frame[4] = 0x10;
    return frame;
}

Frame SkillList(std::span<const ListedSkill> skills)
{
    Frame frame = Short(0xC1, 6 + 4 * skills.size(), 0xF3);
    frame[3] = 0x11;
    frame[4] = static_cast<std::uint8_t>(skills.size());
    frame[5] = 0;  // the whole list
    for (std::size_t i = 0; i < skills.size(); ++i) {
        frame[6 + 4 * i] = skills[i].slot;
        PutLe16(frame, 7 + 4 * i, skills[i].skill);
        frame[9 + 4 * i] = skills[i].level;
    }
    return frame;
}

Frame DefaultOptions()
{
    Frame frame = Short(0xC1, 34, 0xF3);
    frame[3] = 0x30;
    std::fill_n(frame.begin() + 4, 20, 0xFF);  // ten empty skill hot keys
    for (const std::size_t at : {25u, 26u, 27u, 29u})
        frame[at] = 0xFF;  // no item hot keys
    return frame;
}

Frame MonsterInView(const MonsterEntry& m)
{
    Frame frame = Short(0xC1, 15, 0x13);
    frame[3] = 0;  // unused by the reader
    frame[4] = 1;
    PutBe16(frame, 5, static_cast<std::uint16_t>(m.key & 0x7FFF));
    frame[7] = static_cast<std::uint8_t>((m.type >> 8) & 0x03);
    frame[8] = static_cast<std::uint8_t>(m.type);
    frame[9] = m.x;
    frame[10] = m.y;
    frame[11] = m.targetX;
    frame[12] = m.targetY;
    frame[13] = static_cast<std::uint8_t>(m.direction << 4);
    frame[14] = 0;  // no buffs
    return frame;
}

Frame Walk(std::uint16_t key, std::uint8_t fromX, std::uint8_t fromY, std::uint8_t toX, std::uint8_t toY,
           std::uint8_t direction)
{
    Frame frame = Short(0xC1, 10, 0xD4);
    PutBe16(frame, 3, key);
    frame[5] = fromX;
    frame[6] = fromY;
    frame[7] = toX;
    frame[8] = toY;
    frame[9] = static_cast<std::uint8_t>(direction << 4);
    return frame;
}

Frame HitReport(std::uint16_t key, std::uint8_t lifeFraction, std::uint32_t damage)
{
    Frame frame = Short(0xC1, 16, 0x11);
    frame[3] = 0;  // ordinary damage
    PutLe16(frame, 4, static_cast<std::uint16_t>(key & 0x7FFF));
    frame[6] = lifeFraction;
    frame[7] = 255;
    PutLe32(frame, 8, damage);
    return frame;
}

Frame KillExperience(std::uint16_t key, std::uint16_t experience, std::uint16_t damage)
{
    Frame frame = Short(0xC1, 9, 0x16);
    PutBe16(frame, 3, static_cast<std::uint16_t>(0x8000 | (key & 0x7FFF)));
    PutBe16(frame, 5, experience);
    PutBe16(frame, 7, damage);
    return frame;
}

Frame RemoveFromView(std::uint16_t key)
{
    Frame frame = Short(0xC1, 6, 0x14);
    frame[3] = 1;
    PutBe16(frame, 4, static_cast<std::uint16_t>(key & 0x7FFF));
    return frame;
}

Frame Ping()
{
    return Short(0xC1, 3, 0x71);
}

}  // namespace Tools::TestServer

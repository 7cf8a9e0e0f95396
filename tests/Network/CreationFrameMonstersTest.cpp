#include "Network/CreationFrameMonsters.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using vaar::net::MonsterTypesCreatedBy;

struct Entry {
    std::size_t fixedSize;  // without the effect bytes
    std::size_t highAt;
    std::size_t lowAt;
    std::size_t countAt;
    std::uint8_t high;
    std::uint8_t low;
    std::uint8_t effects;
};

// A C2 frame of `code` with `declared` entries written from `entries`
// (the length field counts what is written; the probe of the end is the
// frame's size).
Bytes CreationFrame(std::uint8_t code, std::uint8_t declared, const std::vector<Entry>& entries)
{
    Bytes frame{0xC2, 0, 0, code, declared};
    for (const Entry& entry : entries) {
        const std::size_t start = frame.size();
        frame.resize(start + entry.fixedSize + (entry.effects <= 16 ? entry.effects : 0), 0xEE);
        frame[start + entry.highAt] = entry.high;
        frame[start + entry.lowAt] = entry.low;
        frame[start + entry.countAt] = entry.effects;
    }
    frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
    frame[2] = static_cast<std::uint8_t>(frame.size());
    return frame;
}

Entry MonsterEntry(std::uint8_t high, std::uint8_t low, std::uint8_t effects)
{
    return {10, 2, 3, 9, high, low, effects};
}

TEST(CreationFrameMonstersTest, ReadsEachKindOfCreationFrame)
{
    struct Case {
        const char* name;
        Bytes frame;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {"monsters, the second entry after three effect bytes",
         CreationFrame(0x13, 2, {MonsterEntry(0x01, 0x10, 3), MonsterEntry(0x00, 0x2A, 0)}), {0x110, 0x2A}},
        {"monster high byte keeps its two low bits", CreationFrame(0x13, 1, {MonsterEntry(0xFF, 0x05, 0)}), {773}},
        {"summons keep the whole high byte", CreationFrame(0x1F, 1, {{20, 2, 3, 19, 0x12, 0x34, 16}}), {0x1234}},
        {"transformed characters", CreationFrame(0x45, 2, {{47, 4, 5, 46, 0x02, 0x01, 1}, {47, 4, 5, 46, 0, 9, 0}}),
         {0x201, 9}},
        {"duplicates are kept", CreationFrame(0x13, 2, {MonsterEntry(0, 7, 0), MonsterEntry(0, 7, 0)}), {7, 7}},
        {"seventeen effects end the list",
         CreationFrame(0x13, 3, {MonsterEntry(0, 1, 0), MonsterEntry(0, 2, 17), MonsterEntry(0, 3, 0)}), {1}},
        {"five declared, three whole",
         CreationFrame(0x13, 5, {MonsterEntry(0, 1, 0), MonsterEntry(0, 2, 0), MonsterEntry(0, 3, 0)}), {1, 2, 3}},
        {"declared count stops the walk", CreationFrame(0x13, 1, {MonsterEntry(0, 1, 0), MonsterEntry(0, 2, 0)}), {1}},
        {"no entries declared", CreationFrame(0x13, 0, {MonsterEntry(0, 1, 0)}), {}},
        {"other codes", CreationFrame(0x12, 1, {MonsterEntry(0, 1, 0)}), {}},
        {"a C1 frame", Bytes{0xC1, 0x10, 0x13, 0x01, 0x01, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"four bytes", Bytes{0xC2, 0x00, 0x04, 0x13}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonsterTypesCreatedBy(c.frame), c.expected) << c.name;
}

TEST(CreationFrameMonstersTest, AnEntryMayEndExactlyAtTheFrameEndButNotBeyond)
{
    Bytes frame = CreationFrame(0x13, 1, {MonsterEntry(0, 4, 2)});
    EXPECT_EQ(MonsterTypesCreatedBy(frame), std::vector<std::int32_t>{4});
    frame.pop_back();
    EXPECT_TRUE(MonsterTypesCreatedBy(frame).empty());
    // The effect count itself past the end.
    const Bytes cut(frame.begin(), frame.begin() + 5 + 9);
    EXPECT_TRUE(MonsterTypesCreatedBy(cut).empty());
}

}  // namespace

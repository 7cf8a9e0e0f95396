// Every frame of the world routes cut at every length: fixed frames change
// nothing, lists keep exactly their whole entries, and nothing is read past
// the end. What a cut list must leave is what the same list, sent whole with
// only those entries, leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/WorldObjects/GroundItemDrops.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/Packets/ServerEvent.h"
#include "Network/World/BuffEffects.h"
#include "Network/World/WorldHooks.h"
#include "RecordingAudio.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Options/SavedOptions.h"
#include "ViewportFrames.h"
#include "World/MapLoad/MapLoad.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Frame = std::vector<std::uint8_t>;

/// One entry of a list frame.
struct Entry {
    Frame bytes;
    std::size_t needs = 0;  ///< bytes from the entry's start it needs to apply; 0: its own size
};

struct CutCase {
    const char* name;
    /// Puts into the tables what the frame meets.
    std::function<void()> setup;
    /// A fixed frame; empty for a list.
    Frame frame;
    /// A list: the bytes before the first entry, the entries, and the whole
    /// frame holding the first k of them with k as its count.
    std::size_t header = 0;
    std::vector<Entry> entries;
    std::function<Frame(const std::vector<Frame>&)> list;
};

/// The frame cut to (or padded with zeros to) `length` bytes, its length
/// field set to match.
Frame WithLength(Frame frame, std::size_t length)
{
    frame.resize(length);
    if ((frame[0] & 1) != 0) {
        frame[1] = static_cast<std::uint8_t>(length);
    } else if (length >= 3) {
        frame[1] = static_cast<std::uint8_t>(length >> 8);
        frame[2] = static_cast<std::uint8_t>(length);
    }
    return frame;
}

std::size_t Needs(const Entry& entry)
{
    return std::max(entry.needs, entry.bytes.size());
}

/// The whole frame of a list case holding its first `count` entries, padded
/// so that the last of them has the room it needs.
Frame ListOf(const CutCase& c, std::size_t count)
{
    std::vector<Frame> entries;
    std::size_t end = c.header;
    std::size_t room = c.header;
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(c.entries[i].bytes);
        room = end + Needs(c.entries[i]);
        end += c.entries[i].bytes.size();
    }
    const Frame frame = c.list(entries);
    return frame.size() < room ? WithLength(frame, room) : frame;
}

/// How many leading entries of a list case fit whole into `length` bytes.
std::size_t WholeEntries(const CutCase& c, std::size_t length)
{
    std::size_t offset = c.header;
    std::size_t count = 0;
    for (const Entry& entry : c.entries) {
        if (offset + Needs(entry) > length)
            break;
        offset += entry.bytes.size();
        ++count;
    }
    return count;
}

template <class Range>
std::string Join(const Range& values)
{
    std::ostringstream out;
    const char* separator = "";
    for (const auto& value : values) {
        out << separator << value;
        separator = ",";
    }
    return out.str();
}

std::vector<int> BuffsOf(const OBJECT& o)
{
    std::vector<int> buffs;
    for (const eBuffState state : o.Buff.States())
        buffs.push_back(static_cast<int>(state));
    std::sort(buffs.begin(), buffs.end());
    return buffs;
}

class CutFramesTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The sound effect frame plays one of these three.
        for (int sound = 91; sound <= 93; ++sound)
            LoadWaveFile(static_cast<ESound>(sound), L"Data/Sound/zud.wav");
    }

    void TearDown() override
    {
        ForgetLoadedSounds();
        WorldTest::TearDown();
    }

    /// Everything the world routes may change, one line per table.
    [[nodiscard]] std::string State() const
    {
        std::ostringstream out;
        out << "characters:";
        for (const CHARACTER& c : Engine::Object::CharacterSlots()) {
            if (c.Object.Live)
                out << ' ' << c.Key << '[' << Join(BuffsOf(c.Object)) << ']';
        }
        out << "\nhero buffs: " << (Hero != nullptr ? Join(BuffsOf(Hero->Object)) : "-");
        out << "\nground:";
        const auto ground = Engine::Object::GroundItems();
        for (std::size_t i = 0; i < ground.size(); ++i) {
            const ITEM_t& item = ground[i];
            if (item.Object.Live)
                out << ' ' << i << ':' << item.Item.Type << '/' << item.Money << '@' << item.Object.Position[0] << ','
                    << item.Object.Position[1];
        }
        out << "\nskill keys: " << Join(UI::Hud::SkillHotkeys()) << "\nitem keys:";
        for (const UI::Hud::ItemHotkey& key : UI::Hud::ItemHotkeys())
            out << ' ' << key.type << '+' << key.level;
        const UI::Options::SavedOptions& options = UI::Options::Saved();
        out << "\noptions: " << options.automaticAttack << options.whisperSound << options.slideHelp << ' '
            << options.chatLines << ' ' << options.chatOpacity;
        out << "\nrain " << RainTarget << " event " << EnableEvent << " drop " << Network::World::SendDropItem;
        out << "\neffects " << Render::EffectPools::EffectRequests().size() << " sounds " << Join(audio.calls);
        out << "\nhelper targets " << Join(calls.helperTargets) << " items " << Join(calls.helperItems)
            << " deleted " << Join(calls.helperDeleted);
        out << "\nappeared " << Join(calls.appeared) << " timers " << Join(calls.timersStarted) << '/'
            << Join(calls.timersStopped) << " crown " << Join(calls.crownSwitches) << " titles "
            << Join(calls.shopTitlesRemoved);
        out << "\nevents " << Join(calls.events) << " boids " << calls.boidDeletes << " confirms "
            << calls.confirms.size() << " ok boxes " << calls.okBoxes.size() << " key configuration "
            << Join(calls.keyConfiguration);
        return out.str();
    }

    /// Empties every table the state shows, then sets up the case.
    void Reset(const CutCase& c)
    {
        Engine::Object::ResetCharactersForTests();
        ClearItems();
        Render::EffectPools::ClearEffectRequests();
        UI::Hud::ResetHotkeys();
        UI::Options::ResetSaved();
        RainTarget = 0;
        EnableEvent = 0;
        Network::World::SendDropItem = -1;
        calls = {};
        if (c.setup)
            c.setup();
        audio.calls.clear();
    }

    [[nodiscard]] std::string After(const CutCase& c, const Frame& frame)
    {
        Reset(c);
        Dispatch(frame);
        return State();
    }

    static CHARACTER& Player(int key)
    {
        CHARACTER* c = CreateCharacter(key, kPlayerModelType, 5, 5, 0.0f);
        c->Object.Kind = 1;
        return *c;
    }

    std::vector<CutCase> Cases()
    {
        PlayerEntry player;
        player.buffs = {40, 41};
        MonsterEntry monsterA;
        monsterA.buffs = {40};
        MonsterEntry monsterB;
        monsterB.keyBytes = 0x0202;
        TransformEntry transformA;
        TransformEntry transformB;
        transformB.keyBytes = 0x0302;
        transformB.buffs = {40};
        SummonEntry summonA;
        SummonEntry summonB;
        summonB.keyBytes = 0x0402;
        PreviewEntry previewA;
        PreviewEntry previewB;
        previewB.key = 0x0502;
        Frame money = {1};
        Append(money, Le16(4));
        Append(money, {9, 10, 1, 0, 0, 0});
        Frame options = {0x30};
        for (const int skill : {260, 0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0})
            Append(options, Be16(skill));
        Append(options, {0x05, 1, 2, 3, 0x3A, 4, 14, 13, 12, 11});
        Frame buffState(14, 0);
        buffState[9] = 30;   // duration, byte 12
        buffState[13] = 40;  // the buff, byte 16

        auto list = [](std::uint8_t code) {
            return [code](const std::vector<Frame>& entries) {
                return ListFrame(code, static_cast<int>(entries.size()), entries);
            };
        };
        auto keyList = [](std::uint8_t kind, std::uint8_t code) {
            return [kind, code](const std::vector<Frame>& entries) {
                Frame body{static_cast<std::uint8_t>(entries.size())};
                for (const Frame& entry : entries)
                    Append(body, entry);
                return MakeFrame(kind, code, body);
            };
        };
        auto itemEntry = [](int index, int x, int y, const Frame& record) {
            Frame entry = Be16(index);
            Append(entry, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
            Append(entry, record);
            return entry;
        };
        return {
            // Lists.
            {"monsters", {}, {}, 5, {{MonsterEntryBytes(monsterA)}, {MonsterEntryBytes(monsterB)}}, list(0x13)},
            {"transformed", {}, {}, 5, {{TransformEntryBytes(transformA)}, {TransformEntryBytes(transformB)}},
             list(0x45)},
            {"summons", {}, {}, 5, {{SummonEntryBytes(summonA)}, {SummonEntryBytes(summonB)}}, list(0x1F)},
            // A preview entry needs the room of a record with every buff.
            {"preview", {}, {}, 5, {{PreviewEntryBytes(previewA), 51}, {PreviewEntryBytes(previewB), 51}},
             list(0x68)},
            {"items",
             {},
             {},
             5,
             {{itemEntry(5, 1, 1, {0x70, 0x15, 3, 50, 0x81, 0x12, 0x02, 7, 8})},
              {itemEntry(6, 2, 2, {0x01, 0x05, 0, 20, 0x00})}},
             list(0x20)},
            {"character_removal",
             [] {
                 DefineBuff(7);
                 Network::World::RegisterBuff(7, &Player(0x0101).Object, 0);
                 Player(0x0102);
                 Player(0x0103);
             },
             {},
             4,
             {{Be16(0x0101)}, {Be16(0x0102)}},
             keyList(0xC1, 0x14)},
            {"item_removal",
             [] {
                 const float at[3] = {0, 0, 0};
                 CreateMoneyDrop(3, 5, at, false);
                 CreateMoneyDrop(5, 6, at, false);
                 CreateMoneyDrop(8, 7, at, false);
             },
             {},
             5,
             {{Be16(3)}, {Be16(5)}},
             keyList(0xC2, 0x21)},
            // Fixed frames.
            {"player", {}, PlayerFrame(player)},
            {"money", {}, MakeFrame(0xC1, 0x2F, money)},
            {"drop_answer", [] { Network::World::SendDropItem = 14; }, MakeFrame(0xC1, 0x23, {1, 14})},
            {"effect", [] { (void)Player(0x0101); }, MakeFrame(0xC1, 0x48, {0x01, 0x01, 16})},
            {"buff_state", [] {}, MakeFrame(0xC1, 0x2D, buffState)},
            {"options", [] { CharacterAttribute->Skill[5] = 260; }, MakeFrame(0xC1, 0xF3, options)},
            {"weather", {}, MakeFrame(0xC1, 0x0F, {0x1F})},
            {"event", {}, MakeFrame(0xC1, 0x0B, {1, 1})},
            {"sound", {}, MakeFrame(0xC1, 0x9E, {0, 1, 0})},
            {"immigration", {}, MakeFrame(0xC1, 0x99, {1})},
        };
    }

    RecordingAudio audio;
};

TEST_F(CutFramesTest, CutFramesApplyOnlyWholeEntries)
{
    for (const CutCase& c : Cases()) {
        Reset(c);
        const std::string before = State();
        if (c.entries.empty()) {
            ASSERT_NE(After(c, c.frame), before) << c.name << ": the whole frame changes nothing";
            for (std::size_t length = 3; length < c.frame.size(); ++length)
                EXPECT_EQ(After(c, WithLength(c.frame, length)), before) << c.name << " cut at " << length;
            continue;
        }
        // The state each number of whole entries leaves, each different.
        std::vector<std::string> applied;
        for (std::size_t count = 0; count <= c.entries.size(); ++count) {
            applied.push_back(After(c, ListOf(c, count)));
            if (count > 0)
                ASSERT_NE(applied[count], applied[count - 1]) << c.name << ": entry " << count << " changes nothing";
        }
        EXPECT_EQ(applied.front(), before) << c.name << ": a list without entries changes nothing";
        const Frame whole = ListOf(c, c.entries.size());
        for (std::size_t length = 3; length < whole.size(); ++length) {
            const std::size_t count = WholeEntries(c, length);
            EXPECT_EQ(After(c, WithLength(whole, length)), applied[count])
                << c.name << " cut at " << length << " (" << count << " whole entries)";
        }
    }
}

TEST_F(CutFramesTest, CutJoinAnswersStartNoLoad)
{
    std::vector<std::uint8_t> body(89, 1);
    body[0] = 0x03;
    const auto frame = MakeFrame(0xC1, 0xF3, body);
    ASSERT_EQ(frame.size(), 92u);
    for (std::size_t length = 4; length < frame.size(); ++length) {
        Dispatch(WithLength(frame, length));
        EXPECT_FALSE(::World::MapLoad::Active()) << "cut at " << length;
        EXPECT_EQ(CharacterAttribute->Experience, 0u) << "cut at " << length;
    }
}

}  // namespace

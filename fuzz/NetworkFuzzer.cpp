// Feeds random byte streams through the receive path: the framer, the block
// decipher, the XOR passes, the incoming queue with its drain verdicts, the
// parsers of the answers the client reads itself with the ranking stores that
// keep what the ranking parsers accept, the login road's parsers, and the
// dispatcher with a handler on every route: the login road's own handlers
// (greeting, chat, server list, login result, log-out, character list,
// creation, deletion, map-server change), the world handlers (viewport,
// movement and teleport, combat, hero state, skills, equipment) and counting
// stubs on the rest.
// The equipment records of the viewport messages (25 and 17 bytes) are fed
// to the appearance decoders on a player character from the stream's
// windows, so that every byte pattern meets them before their handlers
// bind them.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterAppearance.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "FeatureParsers.h"
#include "Network/ConnectServerProbe.h"
#include "Network/CreationFrameMonsters.h"
#include "Network/EndpointDescription.h"
#include "Network/ProxyEndpoints.h"
#include "Network/Login/ChatFrames.h"
#include "Network/Login/LoginFrames.h"
#include "Network/Login/LoginRoutes.h"
#include "Network/Packets/BossDamageRanking.h"
#include "Network/Packets/CombatWord.h"
#include "Network/Packets/InvasionHunterRanking.h"
#include "Network/Packets/PvpRingRanking.h"
#include "Network/IncomingPacketQueue.h"
#include "Network/Packets/CustomMessages.h"
#include "Network/Packets/Latency.h"
#include "Network/Packets/RegisterAccountSession.h"
#include "Network/PacketFramer.h"
#include "Network/Login/MapServerChange.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/SimpleModulus.h"
#include "Network/Support/TestCipherKeys.h"
#include "Network/World/CombatReports.h"
#include "Network/World/Movement.h"
#include "Network/World/WorldEntry.h"
#include "Network/Events/EventRoutes.h"
#include "Network/World/WorldRoutes.h"
#include "Network/XorCipher.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Dialogs/MenuDialogs.h"
#include "World/MapLoad/MapLoad.h"

namespace {

std::int64_t g_now = 0;
std::uint64_t g_delivered = 0;
std::size_t g_stopAfter = 0;
std::size_t g_holdEvery = 0;

std::int64_t Clock() { return g_now; }

// A started world load runs a few frames (an even-sized frame more, so
// that completions run), then what is left of it is cancelled.
void RunWorldLoad(std::size_t size)
{
    const int frames = size % 2 == 0 ? 64 : 4;
    for (int frame = 0; frame < frames && World::MapLoad::Active(); ++frame)
        World::MapLoad::Pump({});
    World::MapLoad::Cancel();
}

// Accepted rankings go into the process-wide stores, as the dispatcher does,
// and are read back the way the panels read them.
void ParseRankings(const std::uint8_t* frame, std::size_t size)
{
    const auto length = static_cast<std::int32_t>(size > 0x7FFFFFFF ? 0x7FFFFFFF : size);
    Network::BossDamageRanking::Ranking boss;
    if (Network::BossDamageRanking::Parse(frame, length, boss)) {
        auto& store = Network::BossDamageRanking::Rankings();
        store.Apply(boss, static_cast<std::uint64_t>(g_now));
        if (const auto* found = store.Find(boss.bossIndex, static_cast<std::uint64_t>(g_now) + size))
            g_delivered += found->count;
    }
    Network::InvasionHunterRanking::Ranking hunter;
    if (Network::InvasionHunterRanking::Parse(frame, length, hunter)) {
        auto& store = Network::InvasionHunterRanking::Rankings();
        store.Apply(hunter);
        g_delivered += store.Latest(hunter.board).count + (store.HasRanking(hunter.board) ? 1 : 0);
        if (size % 7 == 0)
            store.Clear();
    }
    Network::PvpRingRanking::Ranking ring;
    if (Network::PvpRingRanking::Parse(frame, length, ring)) {
        Network::PvpRingRanking::Rankings().Apply(ring);
        g_delivered += Network::PvpRingRanking::Rankings().Latest().entries[0].name.size();
    }
    Network::CombatWord::Message word;
    if (Network::CombatWord::Parse(frame, length, word))
        g_delivered += word.objectIndex + word.word;
}

// The login road's parsers, read back the way their handlers read them.
void ParseLoginRoad(const std::uint8_t* frame, std::size_t size)
{
    namespace login = Network::Login;
    const std::span<const std::uint8_t> bytes(frame, size);
    g_delivered += login::ParseLoginResult(bytes).value_or(0);
    if (const auto list = login::ParseCharacterList(bytes)) {
        for (const auto& entry : list->entries)
            g_delivered += entry.slot + entry.level + entry.equipment[24];
    }
    if (const auto created = login::ParseCreateCharacter(bytes))
        g_delivered += created->classByte;
    g_delivered += login::ParseDeleteCharacter(bytes).value_or(0);
    g_delivered += login::ParseLogOut(bytes).value_or(0);
    if (const auto info = login::ParseChangeMapServerInfo(bytes))
        g_delivered += info->port + info->joinCodes[3];
    if (const auto chat = login::ParseChatMessage(bytes))
        g_delivered += login::ClassifyChatText(chat->text).text.size() + chat->speaker.size();
    if (const auto keyed = login::ParseKeyedChat(bytes))
        g_delivered += keyed->text.size();
    if (const auto notice = login::ParseNotice(bytes))
        g_delivered += notice->text.size();
}

// Every parser sees every delivered frame, whatever its code.
void Parse(const std::uint8_t* frame, std::size_t size)
{
    namespace packets = vaar::net::packets;
    std::string layout;
    bool result = false;
    std::vector<packets::PartyFinderListing> listings;
    g_delivered += packets::ParseHudLayoutMessage(frame, size, layout) ? layout.size() : 0;
    g_delivered += packets::ParsePartyFinderResult(frame, size, result) ? 1 : 0;
    g_delivered += packets::ParsePartyFinderList(frame, size, listings) ? listings.size() : 0;
    g_delivered += packets::ParseRegisterAccountResult(frame, size).has_value() ? 1 : 0;
    static vaar::net::accountregistration::RegisterAccountSession session;
    session.Begin(0);
    (void)vaar::net::accountregistration::ReceiveRegisterAccountResult(frame, size, session);
    static vaar::net::latency::PingTracker tracker;
    vaar::net::latency::ReceiveClientPingEcho(tracker, std::span(frame, size), static_cast<std::uint32_t>(size));
    g_delivered += vaar::net::MapEventTurnedOnBy(std::span(frame, size)).value_or(0);
    g_delivered += packets::PrepareBugReportText(std::string_view(reinterpret_cast<const char*>(frame), size)).size();
    ParseRankings(frame, size);
    ParseFeatures(frame, size, g_delivered);
    ParseLoginRoad(frame, size);
}

// Every route gets a handler that reads its whole span; the join greeting
// and the login road's handlers replace theirs. The server-address answer
// stays on the reader: it would connect; so would a map-server change while
// logged in, which is therefore handled with no login.
Network::Protocol::PacketDispatcher& Dispatcher()
{
    static Network::Protocol::PacketDispatcher& dispatcher = []() -> Network::Protocol::PacketDispatcher& {
        auto& instance = Network::Protocol::PacketDispatcher::Instance();
        const auto routes = Network::Protocol::Routes();
        for (std::size_t i = 0; i < routes.size(); ++i) {
            instance.Bind(static_cast<Network::Protocol::RouteId>(i), [](const Network::Protocol::ReceivedFrame& f) {
                for (const std::uint8_t byte : f.bytes)
                    g_delivered += byte;
                return static_cast<int>(f.bytes.size() % 2);
            });
        }
        instance.Bind("ReceiveJoinServer", [](const Network::Protocol::ReceivedFrame& f) {
            ReceiveJoinServer(f.bytes);
            return 1;
        });
        Network::Login::BindLoginRoutes(instance);
        instance.Bind("ReceiveChangeMapServerInfo", [](const Network::Protocol::ReceivedFrame& f) {
            const int logIn = LogIn;
            LogIn = 0;
            Network::Login::ReceiveChangeMapServerInfo(f.bytes);
            LogIn = logIn;
            return 1;
        });
        // The world handlers on a table whose unknown monsters get a plain
        // record; a started world load runs to its end at once.
        if (CharacterMachine == nullptr)
            Engine::Object::CreateCharacterMachine();
        Engine::Object::GetCharacterTableServices().createUndefinedMonster = [](int kind, int x, int y, int key,
                                                                                int) {
            return CreateCharacter(key, kind, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 0.0f);
        };
        Network::World::BindWorldRoutes(instance);
        Network::Events::BindEventRoutes(instance);
        instance.Bind("ReceiveJoinMapServer", [](const Network::Protocol::ReceivedFrame& f) {
            const int started = Network::World::ReceiveJoinMapServer(f.bytes);
            RunWorldLoad(f.bytes.size());
            return started;
        });
        // Teleports and revivals into another map run their load and its
        // completion, or drop it, as the stream's length decides.
        instance.Bind("ReceiveTeleport", [](const Network::Protocol::ReceivedFrame& f) {
            Network::World::ReceiveTeleport(f.bytes);
            RunWorldLoad(f.bytes.size());
            return 1;
        });
        instance.Bind("ReceiveRevival", [](const Network::Protocol::ReceivedFrame& f) {
            Network::World::ReceiveRevival(f.bytes);
            RunWorldLoad(f.bytes.size());
            return 1;
        });
        return instance;
    }();
    return dispatcher;
}

void Process(const PacketInfo& record)
{
    if (record.data == nullptr)
        return;
    Parse(record.data.get(), static_cast<std::size_t>(record.size));
    LogIn = record.size % 3 == 0 ? 1 : 0;
    g_bGameServerConnected = record.size % 2;
    // Head code 00 is the greeting in the login scene and chat elsewhere.
    SceneFlag = record.size % 5 == 0 ? 2 : 5;
    (void)Dispatcher().Dispatch(std::span(record.data.get(), static_cast<std::size_t>(record.size)));
    // Questions the server put are answered (accept or cancel by length),
    // so their callbacks run too; nothing piles up between frames.
    while (UI::Dialogs::Answer(record.size % 2 == 0)) {
    }
    vaar::ui::window::ClearOpenedMenuDialogs();
}

bool Stop() { return g_stopAfter != 0 && --g_stopAfter == 0; }

Network::HoldVerdict Hold(const PacketInfo& record, std::size_t behind)
{
    if (g_holdEvery == 0)
        return Network::HoldVerdict::Deliver;
    const std::size_t pick = (static_cast<std::size_t>(record.size) + behind) % g_holdEvery;
    return pick == 1 ? Network::HoldVerdict::HoldRest
                     : (pick == 2 ? Network::HoldVerdict::DropRest : Network::HoldVerdict::Deliver);
}

// Every 25- and 17-byte window of the stream (and its shorter tail) as an
// extended and a classic equipment record of one player character.
void DecodeEquipment(std::span<const std::uint8_t> stream)
{
    static CHARACTER* const player = [] {
        Engine::Object::ResetCharactersForTests();
        CHARACTER* c = CreateCharacter(1, kPlayerModelType, 10, 10, 0.0f);
        return c;
    }();
    for (std::size_t offset = 0; offset < stream.size(); offset += 25) {
        const std::span<const std::uint8_t> window = stream.subspan(offset);
        player->Class = window[0] % 24;  // beyond the class table too
        player->Transformed = window[0] & 0x80 ? 1 : 0;
        Engine::Object::ReadEquipmentExtended(*player, window[0], window.first(std::min<std::size_t>(25, window.size())),
                                              nullptr);
        Engine::Object::ChangeCharacterExt(*player, window.first(std::min<std::size_t>(17, window.size())), nullptr);
    }
}

}  // namespace

namespace {

// The creation-frame reader, the connect-server probe's frame handling (a
// probe that never opens a socket, fed the stream cut into frames by their
// own length bytes) and the page helpers over the bytes as text.
void ProbeAndHelpers(std::span<const std::uint8_t> stream)
{
    (void)vaar::net::MonsterTypesCreatedBy(stream);
    vaar::net::ConnectServerProbe probe("127.0.0.1", 1, [](const std::string&) {}, 1000, [] { return std::uint64_t{0}; });
    std::size_t offset = 0;
    while (offset < stream.size()) {
        const std::size_t length = 1 + stream[offset] % 40;
        const std::size_t take = std::min(length, stream.size() - offset);
        probe.OnPacket(stream.subspan(offset, take));
        offset += take;
    }
    const std::string_view text(reinterpret_cast<const char*>(stream.data()), stream.size());
    const std::size_t cut = stream.empty() ? 0 : stream[0] % (stream.size() + 1);
    (void)vaar::net::IsLoopbackPageHost(text);
    (void)vaar::net::ResolveProxyBase(text.substr(0, cut), text.substr(cut), text.substr(cut / 2));
    (void)vaar::net::ParseAutoLoginAccount(text);
    (void)vaar::net::ParsePagePort(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    // The first bytes steer the run: read sizes, drain rhythm, verdicts.
    const std::size_t chunk = 1 + data[0] % 64;
    g_holdEvery = data[1] % 5;
    const std::uint8_t drainEvery = static_cast<std::uint8_t>(1 + data[2] % 8);
    const std::span<const std::uint8_t> stream(data + 3, size - 3);

    // The parsers and the dispatcher also meet the raw bytes, lengths that no
    // framer would give.
    Parse(stream.data(), stream.size());
    ProbeAndHelpers(stream);
    (void)Dispatcher().Dispatch(stream);
    DecodeEquipment(stream);

    static const vaar::net::PacketCipherKeys keys = vaar::test::ClientSideKeys();
    vaar::net::SimpleModulusDecryptor decryptor(keys.clientDecryption, keys.blockFormat);
    // One queue for the whole run, as in the client; emptied after each input.
    static Network::IncomingPacketQueue queue(Clock);
    vaar::net::PacketFramer framer;
    std::uint8_t frames = 0;

    const auto onFrame = [&](std::span<const std::uint8_t> frame) {
        std::vector<std::uint8_t> bytes(frame.begin(), frame.end());
        if (auto plain = decryptor.Decrypt(frame))
            bytes = std::move(*plain);
        vaar::net::Xor32Decrypt(bytes, keys.xor32Key);
        vaar::net::Xor32Encrypt(bytes, keys.xor32Key);
        auto record = std::make_unique<PacketInfo>();
        record->handle = 1;
        record->size = static_cast<std::int32_t>(bytes.size());
        record->data = std::make_unique<std::uint8_t[]>(bytes.size());
        std::memcpy(record->data.get(), bytes.data(), bytes.size());
        if (!bytes.empty() && bytes.back() == 0xEE)
            record->event = Network::ConnectionEvent::Disconnected;
        queue.Push(std::move(record));
        if (++frames % drainEvery == 0) {
            g_stopAfter = bytes.size() % 4;
            g_now += static_cast<std::int64_t>(bytes.size()) * 1000000;
            queue.DrainTo(Process, Stop, Hold);
        }
    };

    for (std::size_t offset = 0; offset < stream.size(); offset += chunk) {
        const std::size_t length = stream.size() - offset < chunk ? stream.size() - offset : chunk;
        if (!framer.Feed(stream.subspan(offset, length), onFrame))
            break;
    }
    queue.Clear();
    g_stopAfter = 0;
    queue.DrainTo(Process, nullptr, nullptr);
    return 0;
}

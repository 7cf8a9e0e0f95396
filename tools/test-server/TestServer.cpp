#include "TestServer.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>

#include "ClientRequests.h"
#include "Network/PacketFramer.h"
#include "Network/SimpleModulus.h"
#include "Network/XorCipher.h"
#include "ServerFrames.h"
#include "ServerSockets.h"

namespace Tools::TestServer {
namespace {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;
constexpr std::size_t kReadChunk = 65536;

std::chrono::milliseconds Ms(int value)
{
    return std::chrono::milliseconds(value);
}

// The experience at which ordinary level `level` starts.
std::uint64_t LevelFloor(std::uint64_t level)
{
    if (level <= 1)
        return 0;
    const std::uint64_t l = level - 1;
    std::uint64_t floor = (10 * l + 90) * l * l;
    if (level >= 257) {
        const std::uint64_t e = level - 256;
        floor += (1000 * e + 9000) * e * e;
    }
    return floor;
}

// The walk direction code of one step from (fromX, fromY) toward (toX, toY).
std::uint8_t DirectionToward(int fromX, int fromY, int toX, int toY)
{
    const int dx = (toX > fromX) - (toX < fromX);
    const int dy = (toY > fromY) - (toY < fromY);
    for (std::uint8_t code = 0; code < 8; ++code)
        if (StepOf(code) == std::array<int, 2>{dx, dy})
            return code;
    return 0;
}

struct Monster {
    std::uint16_t key = 0;
    std::array<std::uint8_t, 2> at{};
    int hitsTaken = 0;
    bool alive = false;
};

struct Session {
    int id = 0;
    Side side = Side::Connect;
    SocketHandle socket;
    vaar::net::PacketFramer framer;
    std::optional<vaar::net::SimpleModulusEncryptor> encryptor;
    std::optional<vaar::net::SimpleModulusDecryptor> decryptor;
    std::vector<std::uint8_t> outgoing;
    bool closing = false;  ///< close once the outgoing bytes are gone

    SetupAccount* account = nullptr;
    bool inWorld = false;
    std::uint16_t heroKey = 0;
    Monster monster;
    std::uint16_t nextMonsterKey = 0;
    int pingsOutstanding = 0;
    std::optional<TimePoint> nextPing;
    std::optional<TimePoint> nextWalk;
    std::optional<TimePoint> removeAt;
    std::optional<TimePoint> respawnAt;
};

}  // namespace

struct TestServer::Impl {
    ServerSetup setup;
    ServerKeys keys;
    FieldKeys fieldKeys;
    SocketHandle connectListener;
    SocketHandle gameListener;
    std::uint16_t connectPort = 0;
    std::uint16_t gamePort = 0;
    std::list<Session> sessions;
    int nextSessionId = 1;
    Transcript transcript;

    std::string Tag(const Session& s) const
    {
        return std::string(s.side == Side::Connect ? "connect" : "game") + "#" + std::to_string(s.id) + " ";
    }

    void Event(const Session& s, const std::string& text) { transcript.Add(EntryKind::Event, Tag(s) + text); }

    void Send(Session& s, Frame frame)
    {
        if (s.encryptor && (frame[0] == 0xC3 || frame[0] == 0xC4)) {
            auto enciphered = s.encryptor->Encrypt(frame);
            if (!enciphered) {
                Event(s, "a frame could not be enciphered and was not sent");
                return;
            }
            frame = std::move(*enciphered);
        }
        s.outgoing.insert(s.outgoing.end(), frame.begin(), frame.end());
        Flush(s);
    }

    void Flush(Session& s)
    {
        while (!s.outgoing.empty()) {
            const IoResult result = WriteSome(s.socket, s.outgoing);
            if (result == IoResult::Closed) {
                s.socket.Close();
                return;
            }
            if (result == IoResult::WouldBlock)
                return;
        }
    }

    void Close(Session& s, const std::string& why)
    {
        Event(s, "closing: " + why);
        s.closing = true;
    }

    void Accept(const SocketHandle& listener, Side side)
    {
        while (auto stream = AcceptOne(listener)) {
            Session& s = sessions.emplace_back();
            s.id = nextSessionId++;
            s.side = side;
            s.socket = std::move(*stream);
            Event(s, "connected");
            if (side == Side::Connect) {
                Send(s, ConnectGreeting());
                continue;
            }
            s.encryptor.emplace(keys.cipher.clientEncryption, keys.cipher.blockFormat);
            s.decryptor.emplace(keys.cipher.clientDecryption, keys.cipher.blockFormat);
            s.heroKey = setup.world.heroKey;
            s.nextMonsterKey = setup.monster.firstKey;
            Send(s, JoinGreeting(1, s.heroKey, keys.clientVersion));
        }
    }

    void Receive(Session& s)
    {
        std::vector<std::uint8_t> bytes;
        for (;;) {
            const IoResult result = ReadSome(s.socket, bytes, kReadChunk);
            if (result == IoResult::Closed) {
                Deliver(s, bytes);
                Event(s, "closed by the client");
                s.socket.Close();
                return;
            }
            if (result == IoResult::WouldBlock)
                break;
        }
        Deliver(s, bytes);
    }

    void Deliver(Session& s, const std::vector<std::uint8_t>& bytes)
    {
        if (bytes.empty() || s.framer.IsBroken())
            return;
        const bool ok = s.framer.Feed(bytes, [&](std::span<const std::uint8_t> frame) { OnFrame(s, frame); });
        if (!ok) {
            transcript.Add(EntryKind::LayoutError, Tag(s) + "the stream cannot be framed (no frame kind or a length "
                                                            "below the header); the rest is ignored");
            Close(s, "unframeable stream");
        }
    }

    void OnFrame(Session& s, std::span<const std::uint8_t> frame)
    {
        std::vector<std::uint8_t> plain(frame.begin(), frame.end());
        if (s.decryptor && (plain[0] == 0xC3 || plain[0] == 0xC4)) {
            auto deciphered = s.decryptor->Decrypt(plain);
            if (!deciphered || deciphered->size() < 3) {
                transcript.Add(EntryKind::LayoutError, Tag(s) + "a " + (plain[0] == 0xC3 ? "C3" : "C4") + " frame of " +
                                                           std::to_string(plain.size()) + " bytes does not decipher");
                return;
            }
            plain = std::move(*deciphered);
        }
        if (s.side == Side::Game)
            vaar::net::Xor32Decrypt(plain, keys.cipher.xor32Key);
        const RequestReading reading = ReadClientRequest(s.side, plain, fieldKeys);
        if (!reading.request) {
            transcript.Add(EntryKind::LayoutError, Tag(s) + reading.error);
            return;
        }
        transcript.Add(EntryKind::Request, Tag(s) + Describe(*reading.request));
        std::visit([&](const auto& request) { Handle(s, request); }, *reading.request);
    }

    // Connect server.
    void Handle(Session& s, const ServerListRequest&)
    {
        std::vector<ServerListEntry> entries;
        for (const ListedServer& server : setup.servers)
            entries.push_back({server.number, server.load});
        Send(s, ServerList(entries));
    }

    void Handle(Session& s, const ServerAddressRequest& request)
    {
        if (setup.FindServer(request.number) == nullptr) {
            Event(s, "server " + std::to_string(request.number) + " is not listed: busy");
            Send(s, ServerBusy());
            return;
        }
        Send(s, ServerAddress(setup.gameServerAddress, gamePort));
    }

    // Game server: the way in.
    void Handle(Session& s, const LoginRequest& request)
    {
        std::uint8_t result = 1;
        SetupAccount* account = setup.FindAccount(request.account);
        if (request.version != keys.clientVersion || request.serial != keys.clientSerial)
            result = 6;
        else if (account == nullptr)
            result = 2;
        else if (account->password != request.password)
            result = 0;
        s.account = result == 1 ? account : nullptr;
        Event(s, "login result " + std::to_string(result));
        Send(s, LoginResult(result));
    }

    bool RequireLogin(Session& s, const char* what)
    {
        if (s.account != nullptr)
            return true;
        Event(s, std::string(what) + " before a login: ignored");
        return false;
    }

    void Handle(Session& s, const CharacterListRequest&)
    {
        if (!RequireLogin(s, "character list"))
            return;
        std::vector<ListedCharacter> list;
        for (const SetupCharacter& c : s.account->characters)
            list.push_back({c.slot, c.name, c.level, c.classCode});
        Send(s, CharacterList(setup.highestClass, list));
    }

    bool NameTaken(const std::string& name) const
    {
        for (const SetupAccount& account : setup.accounts)
            for (const SetupCharacter& c : account.characters)
                if (c.name == name)
                    return true;
        return false;
    }

    void Handle(Session& s, const CreateCharacterRequest& request)
    {
        if (!RequireLogin(s, "creation"))
            return;
        ListedCharacter answer{0, request.name, 1, request.classNumber};
        if (NameTaken(request.name) || request.name.size() > 10) {
            Send(s, CreateCharacterResult(0, answer));
            return;
        }
        std::optional<std::uint8_t> free;
        for (std::uint8_t slot = 0; slot < 5 && !free; ++slot) {
            const auto& characters = s.account->characters;
            if (std::none_of(characters.begin(), characters.end(), [slot](const SetupCharacter& c) { return c.slot == slot; }))
                free = slot;
        }
        if (!free) {
            Send(s, CreateCharacterResult(2, answer));
            return;
        }
        s.account->characters.push_back({*free, request.name, request.classNumber, 1});
        answer.slot = *free;
        Send(s, CreateCharacterResult(1, answer));
    }

    void Handle(Session& s, const DeleteCharacterRequest& request)
    {
        if (!RequireLogin(s, "deletion"))
            return;
        auto& characters = s.account->characters;
        const auto it = std::find_if(characters.begin(), characters.end(),
                                     [&](const SetupCharacter& c) { return c.name == request.name; });
        // The player confirms with the account's password.
        if (it == characters.end() || request.confirmation != s.account->password) {
            Send(s, DeleteCharacterResult(2));
            return;
        }
        characters.erase(it);
        Send(s, DeleteCharacterResult(1));
    }

    void Handle(Session& s, const SelectCharacterRequest& request)
    {
        if (!RequireLogin(s, "selection"))
            return;
        const auto& characters = s.account->characters;
        const auto it = std::find_if(characters.begin(), characters.end(),
                                     [&](const SetupCharacter& c) { return c.name == request.name; });
        if (it == characters.end()) {
            Close(s, "selection of an unknown character");
            return;
        }
        const WorldPlacement& w = setup.world;
        JoinValues join;
        join.x = w.x;
        join.y = w.y;
        join.map = w.map;
        join.direction = w.direction;
        join.experience = LevelFloor(it->level);
        join.nextExperience = LevelFloor(it->level + 1u);
        join.stats = {20, 20, 20, 20, 0};
        join.life = 100;
        join.mana = 50;
        join.shield = 30;
        join.ability = 40;
        join.money = 1000;
        Send(s, JoinMapServer(join));
        Send(s, EmptyInventory());
        Send(s, SkillList({}));
        Send(s, DefaultOptions());
        s.inWorld = true;
        SpawnMonster(s);
        const TimePoint now = Clock::now();
        s.nextPing = now + Ms(setup.timing.pingMs);
    }

    // Game server: in the world.
    void SpawnMonster(Session& s)
    {
        const MonsterPlan& plan = setup.monster;
        s.monster = {s.nextMonsterKey, plan.from, 0, true};
        s.nextMonsterKey = static_cast<std::uint16_t>(s.nextMonsterKey >= 0x3FFF ? plan.firstKey : s.nextMonsterKey + 1);
        Send(s, MonsterInView({s.monster.key, plan.type, plan.from[0], plan.from[1], plan.from[0], plan.from[1],
                               DirectionToward(plan.from[0], plan.from[1], plan.to[0], plan.to[1])}));
        Event(s, "monster " + std::to_string(s.monster.key) + " appears");
        s.nextWalk = Clock::now() + Ms(setup.timing.monsterWalkMs);
    }

    void WalkMonster(Session& s)
    {
        const MonsterPlan& plan = setup.monster;
        const auto from = s.monster.at;
        const auto to = from == plan.from ? plan.to : plan.from;
        Send(s, Walk(s.monster.key, from[0], from[1], to[0], to[1], DirectionToward(from[0], from[1], to[0], to[1])));
        s.monster.at = to;
    }

    void Handle(Session& s, const WalkRequest& request)
    {
        if (!s.inWorld) {
            Event(s, "walk outside the world: ignored");
            return;
        }
        Send(s, Walk(s.heroKey, request.x, request.y, request.targetX, request.targetY, request.direction));
    }

    void Handle(Session& s, const HitRequest& request)
    {
        Monster& m = s.monster;
        if (!s.inWorld || !m.alive || request.target != m.key) {
            Event(s, "hit on key " + std::to_string(request.target) + ": nothing to hit there");
            return;
        }
        const MonsterPlan& plan = setup.monster;
        ++m.hitsTaken;
        const int left = std::max(0, plan.hits - m.hitsTaken);
        Send(s, HitReport(m.key, static_cast<std::uint8_t>(250 * left / plan.hits), plan.damage));
        if (left > 0)
            return;
        m.alive = false;
        Send(s, KillExperience(m.key, plan.experience, static_cast<std::uint16_t>(std::min<std::uint32_t>(plan.damage, 0xFFFF))));
        Event(s, "monster " + std::to_string(m.key) + " dies");
        s.nextWalk.reset();
        s.removeAt = Clock::now() + Ms(setup.timing.removalMs);
    }

    void Handle(Session& s, const PingAnswer&)
    {
        if (s.pingsOutstanding > 0) {
            --s.pingsOutstanding;
            Event(s, "ping answered");
        } else {
            Event(s, "ping answer without a ping");
        }
    }

    void Handle(Session& s, const InventoryRequest&)
    {
        if (s.inWorld)
            Send(s, EmptyInventory());
    }

    template <typename Other>
    void Handle(Session&, const Other&)
    {
        // Read and written to the transcript; nothing to answer.
    }

    void RunTimers(Session& s, TimePoint now)
    {
        if (!s.inWorld)
            return;
        if (s.nextPing && now >= *s.nextPing) {
            if (s.pingsOutstanding > 0)
                Event(s, "the last ping is not answered yet");
            ++s.pingsOutstanding;
            Send(s, Ping());
            s.nextPing = now + Ms(setup.timing.pingMs);
        }
        if (s.nextWalk && now >= *s.nextWalk) {
            WalkMonster(s);
            s.nextWalk = now + Ms(setup.timing.monsterWalkMs);
        }
        if (s.removeAt && now >= *s.removeAt) {
            s.removeAt.reset();
            Send(s, RemoveFromView(s.monster.key));
            Event(s, "monster " + std::to_string(s.monster.key) + " removed");
            s.respawnAt = now + Ms(setup.timing.respawnMs);
        }
        if (s.respawnAt && now >= *s.respawnAt) {
            s.respawnAt.reset();
            SpawnMonster(s);
        }
    }

    std::optional<TimePoint> NextTimer() const
    {
        std::optional<TimePoint> next;
        for (const Session& s : sessions)
            for (const auto& t : {s.nextPing, s.nextWalk, s.removeAt, s.respawnAt})
                if (t && (!next || *t < *next))
                    next = t;
        return next;
    }
};

TestServer::TestServer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

TestServer::~TestServer() = default;

std::unique_ptr<TestServer> TestServer::Start(ServerSetup setup, ServerKeys keys, std::string& error,
                                              const std::string& bindAddress)
{
    auto impl = std::make_unique<Impl>();
    for (std::uint32_t port = kFirstConnectPort; port <= kLastConnectPort && !impl->connectListener.IsValid(); ++port)
        if (auto listener = Listen(bindAddress, static_cast<std::uint16_t>(port)))
            impl->connectListener = std::move(*listener);
    if (!impl->connectListener.IsValid()) {
        error = "no free connect server port from 44288 to 44543 on " + bindAddress;
        return nullptr;
    }
    // A port of the kernel's choosing that the client will not take for a
    // connect server's; a port from the connect range stays bound meanwhile.
    std::vector<SocketHandle> refused;
    while (!impl->gameListener.IsValid() && refused.size() < 64) {
        auto listener = Listen(bindAddress, 0);
        if (!listener)
            break;
        const std::uint16_t port = BoundPort(*listener);
        if (port >= kFirstConnectPort && port <= kLastConnectPort)
            refused.push_back(std::move(*listener));
        else
            impl->gameListener = std::move(*listener);
    }
    if (!impl->gameListener.IsValid()) {
        error = "no game server port on " + bindAddress;
        return nullptr;
    }
    impl->connectPort = BoundPort(impl->connectListener);
    impl->gamePort = BoundPort(impl->gameListener);
    impl->setup = std::move(setup);
    impl->keys = keys;
    impl->fieldKeys = {keys.cipher.xor3Keys, keys.fieldKey};
    impl->transcript.Add(EntryKind::Event, "connect server on port " + std::to_string(impl->connectPort) +
                                               ", game server on port " + std::to_string(impl->gamePort));
    return std::unique_ptr<TestServer>(new TestServer(std::move(impl)));
}

std::uint16_t TestServer::ConnectPort() const
{
    return m_impl->connectPort;
}

std::uint16_t TestServer::GamePort() const
{
    return m_impl->gamePort;
}

Transcript& TestServer::GetTranscript()
{
    return m_impl->transcript;
}

const Transcript& TestServer::GetTranscript() const
{
    return m_impl->transcript;
}

std::size_t TestServer::SessionCount() const
{
    return m_impl->sessions.size();
}

void TestServer::Poll(int timeoutMs)
{
    Impl& impl = *m_impl;
    int wait = std::max(0, timeoutMs);
    if (const auto next = impl.NextTimer()) {
        const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Clock::now()).count();
        wait = static_cast<int>(std::clamp<long long>(due, 0, wait));
    }

    std::vector<pollfd> fds;
    fds.push_back({impl.connectListener.Descriptor(), POLLIN, 0});
    fds.push_back({impl.gameListener.Descriptor(), POLLIN, 0});
    for (const Session& s : impl.sessions) {
        const short events = static_cast<short>(POLLIN | (s.outgoing.empty() ? 0 : POLLOUT));
        fds.push_back({s.socket.Descriptor(), events, 0});
    }
    (void)::poll(fds.data(), fds.size(), wait);

    if (fds[0].revents & POLLIN)
        impl.Accept(impl.connectListener, Side::Connect);
    if (fds[1].revents & POLLIN)
        impl.Accept(impl.gameListener, Side::Game);
    std::size_t index = 2;
    const TimePoint now = Clock::now();
    for (auto it = impl.sessions.begin(); it != impl.sessions.end(); ++index) {
        Session& s = *it;
        // Sessions accepted in this turn have no entry yet.
        const short revents = index < fds.size() && fds[index].fd == s.socket.Descriptor() ? fds[index].revents : 0;
        if (s.socket.IsValid() && (revents & POLLOUT))
            impl.Flush(s);
        if (s.socket.IsValid() && !s.closing && (revents & (POLLIN | POLLHUP | POLLERR)))
            impl.Receive(s);
        if (s.socket.IsValid() && !s.closing)
            impl.RunTimers(s, now);
        const bool done = !s.socket.IsValid() || (s.closing && s.outgoing.empty());
        if (done) {
            if (s.socket.IsValid())
                s.socket.Close();
            impl.Event(s, "gone");
            it = impl.sessions.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Tools::TestServer

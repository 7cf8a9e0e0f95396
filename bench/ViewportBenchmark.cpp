// A burst of viewport frames drained through the dispatcher: 400 monsters
// created by two lists, re-created by two more, then removed by four
// removal frames. ViewportBurst runs the world handlers bound as the client
// binds them; ViewportBurstCounting runs the same frames through handlers
// that only count, which is the dispatch cost alone:
//   vaar_benchmarks --benchmark_filter='^ViewportBurst'
// items_per_second counts frames.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Network/Protocol/DispatchTable.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/World/WorldRoutes.h"

namespace {

constexpr int kMonsters = 400;
constexpr int kPerList = 200;
constexpr int kPerRemoval = 100;

std::vector<std::uint8_t> MonsterList(int firstKey, int count)
{
    std::vector<std::uint8_t> frame = {0xC2, 0, 0, 0x13, static_cast<std::uint8_t>(count)};
    for (int i = 0; i < count; ++i) {
        const int key = firstKey + i;
        const auto x = static_cast<std::uint8_t>(10 + i % 200);
        const auto y = static_cast<std::uint8_t>(20 + i / 200);
        frame.insert(frame.end(), {static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key), 0,
                                   static_cast<std::uint8_t>(i % 50), x, y, x, y, 0x30, 1, 40});
    }
    frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
    frame[2] = static_cast<std::uint8_t>(frame.size());
    return frame;
}

std::vector<std::uint8_t> Removal(int firstKey, int count)
{
    std::vector<std::uint8_t> frame = {0xC1, 0, 0x14, static_cast<std::uint8_t>(count)};
    for (int i = 0; i < count; ++i) {
        const int key = firstKey + i;
        frame.push_back(static_cast<std::uint8_t>(key >> 8));
        frame.push_back(static_cast<std::uint8_t>(key));
    }
    frame[1] = static_cast<std::uint8_t>(frame.size());
    return frame;
}

const std::vector<std::vector<std::uint8_t>>& Burst()
{
    static const std::vector<std::vector<std::uint8_t>> frames = [] {
        std::vector<std::vector<std::uint8_t>> burst;
        for (int pass = 0; pass < 2; ++pass) {
            for (int first = 0; first < kMonsters; first += kPerList)
                burst.push_back(MonsterList(0x100 + first, kPerList));
        }
        for (int first = 0; first < kMonsters; first += kPerRemoval)
            burst.push_back(Removal(0x100 + first, kPerRemoval));
        return burst;
    }();
    return frames;
}

void PrepareTable()
{
    if (CharacterMachine == nullptr)
        Engine::Object::CreateCharacterMachine();
    auto& services = Engine::Object::GetCharacterTableServices();
    services.createUndefinedMonster = [](int kind, int x, int y, int key, int) {
        return CreateCharacter(key, kind, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 0.0f);
    };
    services.monsterObjectKind = [](int) { return std::uint8_t{2}; };
}

void Drain(benchmark::State& state, Network::Protocol::PacketDispatcher& dispatcher)
{
    const auto& frames = Burst();
    for (auto _ : state) {
        for (const auto& frame : frames)
            benchmark::DoNotOptimize(dispatcher.Dispatch(frame));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
}

void ViewportBurst(benchmark::State& state)
{
    PrepareTable();
    Network::Protocol::PacketDispatcher dispatcher;
    Network::World::BindWorldRoutes(dispatcher);
    Drain(state, dispatcher);
    Engine::Object::ResetCharactersForTests();
}
BENCHMARK(ViewportBurst);

void ViewportBurstCounting(benchmark::State& state)
{
    Network::Protocol::PacketDispatcher dispatcher;
    std::uint64_t bytes = 0;
    const auto routes = Network::Protocol::Routes();
    for (std::size_t i = 0; i < routes.size(); ++i) {
        dispatcher.Bind(static_cast<Network::Protocol::RouteId>(i), [&bytes](const Network::Protocol::ReceivedFrame& f) {
            bytes += f.bytes.size();
            return 1;
        });
    }
    Drain(state, dispatcher);
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(ViewportBurstCounting);

}  // namespace

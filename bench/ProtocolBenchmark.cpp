// Dispatch cost per frame: resolving the route of a mix of server frames
// (plain codes, sub-coded codes, kind and length rules) and running a bound
// handler for each.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "Network/Protocol/DispatchTable.h"
#include "Network/Protocol/PacketDispatcher.h"

namespace {

std::vector<std::vector<std::uint8_t>> FrameMix()
{
    std::mt19937 random(11);
    const std::uint8_t codes[] = {0x00, 0x15, 0x16, 0x18, 0x1A, 0xD4, 0x3F, 0xF3, 0xCD, 0xB2, 0xBF, 0xAA, 0xEC, 0x04};
    std::vector<std::vector<std::uint8_t>> frames;
    for (int i = 0; i < 1024; ++i) {
        const std::uint8_t kind = (i % 4 == 0) ? 0xC2 : 0xC1;
        std::vector<std::uint8_t> frame(8 + random() % 40);
        for (auto& byte : frame)
            byte = static_cast<std::uint8_t>(random() % 0x20);
        frame[0] = kind;
        frame[kind == 0xC1 ? 2 : 3] = codes[random() % std::size(codes)];
        frames.push_back(std::move(frame));
    }
    return frames;
}

void BM_ResolveRoute(benchmark::State& state)
{
    const auto frames = FrameMix();
    std::size_t next = 0;
    for (auto _ : state) {
        const auto resolution = Network::Protocol::ResolveRoute(frames[next], false);
        benchmark::DoNotOptimize(resolution);
        next = (next + 1) % frames.size();
    }
}
BENCHMARK(BM_ResolveRoute);

void BM_DispatchToBoundHandlers(benchmark::State& state)
{
    Network::Protocol::PacketDispatcher dispatcher;
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < Network::Protocol::Routes().size(); ++i) {
        dispatcher.Bind(static_cast<Network::Protocol::RouteId>(i), [&seen](const Network::Protocol::ReceivedFrame& f) {
            seen += f.bytes.size();
            return 1;
        });
    }
    const auto frames = FrameMix();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dispatcher.Dispatch(frames[next]));
        next = (next + 1) % frames.size();
    }
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_DispatchToBoundHandlers);

}  // namespace

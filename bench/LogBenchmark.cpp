#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace {

// Lines below the channel's level must cost next to nothing: per-frame code
// keeps debug lines in place.
void BM_DroppedDebugLine(benchmark::State& state)
{
    auto channel = vaar::log::Get("render");
    int value = 0;
    for (auto _ : state) {
        SPDLOG_LOGGER_DEBUG(channel, "frame {} skipped", value++);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_DroppedDebugLine);

void BM_ChannelLookup(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(vaar::log::Get("network"));
}
BENCHMARK(BM_ChannelLookup);

}  // namespace

#include "Core/Random/Random.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <vector>

#include "Core/Random/LegacyRandom.h"

namespace Random {
namespace {

// One stream for every caller. Each draw advances it with one atomic
// compare-and-swap, so a worker thread's draw is never lost or repeated; the
// main thread's draws keep their order.
std::atomic<std::uint32_t> s_legacyState{1};
std::atomic<std::uint64_t> s_drawFrame{0};

struct ThreadEngines {
    std::mt19937 uniform;
    std::mt19937 fpsCheck;

    ThreadEngines()
    {
        std::random_device device;
        uniform.seed(device());
        fpsCheck.seed(device());
    }
};

ThreadEngines& Engines()
{
    thread_local ThreadEngines engines;
    return engines;
}

struct Alias {
    const void* copy;
    std::uint64_t sourceKey;
};

std::vector<Alias>& Aliases()
{
    thread_local std::vector<Alias> aliases;
    return aliases;
}

std::uint32_t NextLegacyState(std::uint32_t state)
{
    return state * 214013u + 2531011u;
}

int LegacyValue(std::uint32_t state)
{
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

std::uint64_t SplitMix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Hash of (draw frame, key, salt); `stream` separates the draw functions so
// that DrawRand and DrawFpsCheck do not answer alike for the same inputs.
std::uint64_t DrawHash(const void* object, unsigned int salt, std::uint64_t stream)
{
    std::uint64_t h = SplitMix64(DrawKey(object));
    h = SplitMix64(h ^ (DrawFrame() * 0xD1B54A32D192ED03ull));
    h = SplitMix64(h ^ (static_cast<std::uint64_t>(salt) << 1) ^ (stream << 40));
    return h;
}

bool ChanceBelow(double u, int n, double factor)
{
    if (n <= 0)
        return false;
    const double chance = std::clamp(factor, 0.0, 1.0) / static_cast<double>(n);
    return u <= chance;
}

}  // namespace

int Rand()
{
    std::uint32_t state = s_legacyState.load(std::memory_order_relaxed);
    std::uint32_t next = NextLegacyState(state);
    while (!s_legacyState.compare_exchange_weak(state, next, std::memory_order_relaxed))
        next = NextLegacyState(state);
    return LegacyValue(next);
}

void SetSeed(std::uint32_t seed)
{
    s_legacyState.store(seed, std::memory_order_relaxed);
}

std::uint32_t Seed()
{
    return s_legacyState.load(std::memory_order_relaxed);
}

int RangeInt(int low, int high)
{
    if (low >= high)
        return low;
    std::uniform_int_distribution<int> distribution(low, high);
    return distribution(Engines().uniform);
}

float RangeFloat(float low, float high)
{
    if (!(low < high))
        return low;
    const float value = low + (high - low) * Unit();
    // Rounding can land on high itself; the range is half open.
    return value < high ? value : std::nextafter(high, low);
}

float Unit()
{
    // 24 random bits: every value is exact in a float and below 1.
    return static_cast<float>(Engines().uniform() >> 8) * (1.0f / 16777216.0f);
}

bool FpsCheck(int n, double factor)
{
    if (n <= 0)
        return false;
    std::mt19937& engine = Engines().fpsCheck;
    const std::uint32_t high = engine() >> 5;
    const std::uint32_t low = engine() >> 6;
    const double u = (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) * (1.0 / 9007199254740992.0);
    return ChanceBelow(u, n, factor);
}

void SeedThreadEnginesForTests(std::uint32_t seed)
{
    Engines().uniform.seed(seed);
    Engines().fpsCheck.seed(seed ^ 0x5EEDu);
}

void NextDrawFrame()
{
    s_drawFrame.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t DrawFrame()
{
    return s_drawFrame.load(std::memory_order_relaxed);
}

std::uint64_t DrawKey(const void* object)
{
    const std::vector<Alias>& aliases = Aliases();
    for (auto it = aliases.rbegin(); it != aliases.rend(); ++it) {
        if (it->copy == object)
            return it->sourceKey;
    }
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
}

int DrawRand(const void* object, unsigned int salt)
{
    return static_cast<int>((DrawHash(object, salt, 1) >> 33) & 0x7FFFu);
}

bool DrawFpsCheck(int n, double factor, const void* object, unsigned int salt)
{
    const double u = static_cast<double>(DrawHash(object, salt, 2) >> 11) * (1.0 / 9007199254740992.0);
    return ChanceBelow(u, n, factor);
}

DrawnAs::DrawnAs(const void* copy, const void* source)
{
    // The source's own key, so that a copy of a copy still draws as the
    // original object.
    const std::uint64_t sourceKey = DrawKey(source);
    Aliases().push_back(Alias{copy, sourceKey});
}

DrawnAs::~DrawnAs()
{
    std::vector<Alias>& aliases = Aliases();
    if (!aliases.empty())
        aliases.pop_back();
}

}  // namespace Random

int Rand()
{
    return Random::Rand();
}

namespace {

struct FixedTable {
    int values[100];
};

constexpr FixedTable MakeFixedTable()
{
    FixedTable table{};
    std::uint32_t state = 1;
    for (int& value : table.values) {
        state = state * 214013u + 2531011u;
        value = static_cast<int>((state >> 16) & 0x7FFFu);
    }
    return table;
}

constexpr FixedTable kFixedTable = MakeFixedTable();

}  // namespace

const int (&RandomTable)[100] = kFixedTable.values;

// The need finders of the packet load hold: which packets name data files
// that may not be in the data folder yet, and how their fetch would start.
// The fetches themselves are not part of this client: every starter answers
// no attempt.

#include <algorithm>
#include <vector>

#include <SDL3/SDL_log.h>

#include "Network/CreationFrameMonsters.h"
#include "Network/EndpointDescription.h"
#include "Scenes/Census/AssetCensus.h"
#include "Scenes/Census/PacketLoadHold.h"

namespace vaar::scenes {

namespace {

using Starter = std::function<std::unique_ptr<PacketLoadAttempt>()>;
using Census = std::function<assets::AssetCensusResult()>;

Starter CashShopScriptLoadStarter(unsigned /*a*/, unsigned /*b*/, unsigned /*c*/)
{
    return [] { return std::unique_ptr<PacketLoadAttempt>(); };
}

Starter CashShopBannerLoadStarter(unsigned /*a*/, unsigned /*b*/, unsigned /*c*/)
{
    return [] { return std::unique_ptr<PacketLoadAttempt>(); };
}

Starter ModelLoadStarter(const std::string& /*name*/, Census /*census*/)
{
    return [] { return std::unique_ptr<PacketLoadAttempt>(); };
}

unsigned Word(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1]) << 8;
}

// A C1 D2 packet of more than 9 bytes with sub-code `code`: its version.
bool CashShopVersion(std::span<const std::uint8_t> bytes, std::uint8_t code, unsigned (&version)[3])
{
    if (bytes.size() <= 9 || bytes[0] != 0xC1 || bytes[2] != 0xD2 || bytes[3] != code)
        return false;
    version[0] = Word(bytes, 4);
    version[1] = Word(bytes, 6);
    version[2] = Word(bytes, 8);
    return true;
}

}  // namespace

std::optional<PacketNeed> CashShopScriptFilesNeededBy(std::span<const std::uint8_t> bytes)
{
    unsigned v[3];
    if (!CashShopVersion(bytes, 0x0C, v))
        return std::nullopt;
    PacketNeed need{"cash shop script " + ScriptVersionDirectory(v[0], v[1], v[2]),
                    CashShopScriptLoadStarter(v[0], v[1], v[2])};
    SDL_Log("%s -- packet D2 0C names it; holding the queue until its files are in", need.name.c_str());
    return need;
}

std::optional<PacketNeed> CashShopBannerFilesNeededBy(std::span<const std::uint8_t> bytes)
{
    unsigned v[3];
    if (!CashShopVersion(bytes, 0x15, v))
        return std::nullopt;
    PacketNeed need{"cash shop banner " + ScriptVersionDirectory(v[0], v[1], v[2]),
                    CashShopBannerLoadStarter(v[0], v[1], v[2])};
    SDL_Log("%s -- packet D2 15 names it; holding the queue until its files are in", need.name.c_str());
    return need;
}

std::optional<PacketNeed> MapEventModelsNeededBy(std::span<const std::uint8_t> bytes)
{
    const std::optional<std::uint8_t> kind = net::MapEventTurnedOnBy(bytes);
    if (!kind)
        return std::nullopt;
    const assets::AssetCensusResult census = CensusMapEvent();
    if (census.files.empty())
        return std::nullopt;
    PacketNeed need{"map event " + std::to_string(*kind), {}};
    SDL_Log("%s -- packet C1 0B turns it on, %zu files named for its dragons; holding the queue until they are in",
            need.name.c_str(), census.files.size());
    need.start = ModelLoadStarter(need.name, [] { return CensusMapEvent(); });
    return need;
}

std::optional<PacketNeed> ModelsNeededBy(std::span<const std::uint8_t> bytes)
{
    std::vector<std::int32_t> types = net::MonsterTypesCreatedBy(bytes);
    if (types.empty())
        return std::nullopt;
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    const assets::AssetCensusResult census = CensusMonsterCreation(types);
    if (census.files.empty())
        return std::nullopt;
    PacketNeed need{"models", {}};
    for (const std::int32_t type : types)
        need.name += " " + std::to_string(type);
    SDL_Log("%s -- packet C2 %02X creates them, %zu files named; holding the queue until they are in",
            need.name.c_str(), static_cast<unsigned>(bytes[3]), census.files.size());
    need.start = ModelLoadStarter(need.name, [types] { return CensusMonsterCreation(types); });
    return need;
}

}  // namespace vaar::scenes

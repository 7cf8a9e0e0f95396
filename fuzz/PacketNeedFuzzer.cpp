// Feeds arbitrary bytes to the packet need finders and the banner script
// reader: the creation frame walk, the cash shop version packets, a packet
// load hold driven through a session by the same bytes, and the banner
// script's picture names. Nothing may crash; every answer keeps its bounds.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Network/CreationFrameMonsters.h"
#include "Network/EndpointDescription.h"
#include "Scenes/Census/AssetCensus.h"
#include "Scenes/Census/PacketLoadHold.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckCreationTypes(std::span<const std::uint8_t> bytes)
{
    const std::vector<std::int32_t> types = vaar::net::MonsterTypesCreatedBy(bytes);
    if (types.empty())
        return;
    Check(bytes.size() > 5 && bytes[0] == 0xC2);
    Check(types.size() <= bytes[4]);
    for (const std::int32_t type : types)
        Check(type >= 0 && type <= 0xFFFF);
}

void CheckCashShop(std::span<const std::uint8_t> bytes)
{
    for (const auto& finder : {&vaar::scenes::CashShopScriptFilesNeededBy, &vaar::scenes::CashShopBannerFilesNeededBy}) {
        const std::optional<vaar::scenes::PacketNeed> need = finder(bytes);
        if (!need)
            continue;
        Check(bytes.size() > 9 && bytes[0] == 0xC1 && bytes[2] == 0xD2);
        Check(need->name.rfind("cash shop ", 0) == 0);
        Check(need->start && need->start() == nullptr);
    }
}

// One session of a hold asked about packets cut from the bytes: the answers
// stay 0, 1 or 2 and a give-up ends with a reason.
void CheckHold(std::span<const std::uint8_t> bytes)
{
    const std::vector<vaar::scenes::PacketNeedFinder> finders{&vaar::scenes::CashShopScriptFilesNeededBy,
                                                              &vaar::scenes::CashShopBannerFilesNeededBy};
    int gaveUp = 0;
    vaar::scenes::PacketLoadHold hold(
        [&finders](std::span<const std::uint8_t> packet) { return vaar::scenes::FirstNeed(finders, packet); },
        [&gaveUp](const std::string& reason) {
            Check(!reason.empty());
            ++gaveUp;
        },
        {});
    hold.BeginSession(1);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = std::min<std::size_t>(bytes[at] % 16 + 1, bytes.size() - at);
        const std::span<const std::uint8_t> packet = bytes.subspan(at, length);
        const std::size_t waiting = static_cast<std::size_t>(bytes[at]) * 20;
        const int answer = hold.Ask(packet.data(), packet, waiting);
        Check(answer >= 0 && answer <= 2);
        if (answer != 1)
            at += length;
        else if (bytes[at] % 3 == 0)
            at += 1;  // the queue changed: the next packet is another one
        if (answer == 2)
            Check(gaveUp > 0 && hold.gaveUp && !hold.held);
    }
}

void CheckBannerScript(std::span<const std::uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::vector<std::string> names = GameShop::Banner::ShippedImagesNamedBy(text);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Check(!names[i].empty());
        Check(names[i].find('/') == std::string::npos && names[i].find('\n') == std::string::npos);
        for (std::size_t j = 0; j < i; ++j)
            Check(names[i] != names[j]);
    }
    Check(vaar::scenes::CensusCashShopBannerImages(1, 2, 3, text).size() == names.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    CheckCreationTypes(bytes);
    CheckCashShop(bytes);
    CheckHold(bytes);
    CheckBannerScript(bytes);
    return 0;
}

// Every route of the dispatch table has a handler once the client's route
// binders ran: the built routes, the login road, the world routes (with
// the feature routes they bind) and the event routes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Network/Events/EventRoutes.h"
#include "Network/Login/LoginRoutes.h"
#include "Network/Protocol/DispatchTable.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "Network/World/WorldRoutes.h"

namespace {

// Routes whose handlers are still being built elsewhere. Each entry is to
// be removed as its handler lands; the list must end up empty.
const std::set<std::string_view> kExpectedUnbound = {
    // Feature packets whose game-logic models have not landed yet.
    "SwitchConquestState", "ResetRewardsState", "InspectResult", "CashPointsQr", "Market", "QuestChainState",
    "ChatCommandCatalogue", "OwnItemEvolutionOptions",
};

TEST(RouteCoverageTest, EveryRouteHasAHandler)
{
    vaar::test::ResetProtocolState();
    auto& dispatcher = Network::Protocol::PacketDispatcher::Instance();
    Network::Login::BindLoginRoutes(dispatcher);
    Network::World::BindWorldRoutes(dispatcher);
    Network::Events::BindEventRoutes(dispatcher);
    const auto routes = Network::Protocol::Routes();
    std::vector<std::string> unbound;
    std::vector<std::string> boundButListed;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const std::string_view name = routes[i].handler;
        const bool bound = dispatcher.IsBound(static_cast<Network::Protocol::RouteId>(i));
        if (!bound && kExpectedUnbound.count(name) == 0)
            unbound.emplace_back(name);
        if (bound && kExpectedUnbound.count(name) != 0)
            boundButListed.emplace_back(name);
    }
    EXPECT_TRUE(unbound.empty()) << "unbound: " << testing::PrintToString(unbound);
    // A listed route that gained its handler leaves the list.
    EXPECT_TRUE(boundButListed.empty()) << "bound, still listed: " << testing::PrintToString(boundButListed);
}

}  // namespace

#include "Scenes/Census/PacketLoadHold.h"

#include <string>
#include <utility>

namespace vaar::scenes {

using assets::BrowserAssetAction;
using assets::BrowserAssetState;

PacketLoadHold::PacketLoadHold(PacketNeedFinder finder, std::function<void(const std::string&)> giveUp,
                               std::function<void(const std::string&)> log)
    : needOf(std::move(finder))
    , onGiveUp(std::move(giveUp))
    , say(std::move(log))
{
}

int PacketLoadHold::Ask(const void* key, std::span<const std::uint8_t> bytes, std::size_t waiting)
{
    if (gaveUp)
        return kGivenUp;
    if (!held || held->key != key) {
        std::optional<PacketNeed> need = needOf(bytes);
        held.reset();
        if (!need)
            return kLetThrough;
        held.emplace();
        held->key = key;
        held->need = std::move(*need);
    }
    if (waiting > kMaxWaiting)
        return GiveUp(held->need.name + ": " + std::to_string(waiting) + " packets waiting behind it");

    switch (held->retry.Poll(PollAttempt())) {
    case BrowserAssetAction::Wait:
        return kHold;
    case BrowserAssetAction::GiveUp:
        return GiveUp(held->need.name + ": its files did not arrive after " + std::to_string(held->retry.attempts) +
                      " attempts");
    case BrowserAssetAction::RequestNow:
        if (held->attempt) {
            Say(held->need.name + " -- its files did not all arrive; attempt " + std::to_string(held->retry.attempts) +
                " of " + std::to_string(assets::kBrowserAssetMaxAttempts));
            held->attempt->ForgetFailures();
        }
        held->attempt = held->need.start();
        held->resultKnown = false;
        return kHold;
    case BrowserAssetAction::Present: {
        const unsigned missing = held->attempt ? held->attempt->FailedOptional() : 0u;
        if (missing > 0)
            Say(held->need.name + " -- releasing the queue: its files are in; " + std::to_string(missing) +
                " optional files did not arrive and are gone without");
        else
            Say(held->need.name + " -- releasing the queue: its files are in");
        held.reset();
        return kLetThrough;
    }
    }
    return kHold;
}

void PacketLoadHold::BeginSession(int number)
{
    if (sessionKnown && number == session)
        return;
    session = number;
    sessionKnown = true;
    held.reset();
    gaveUp = false;
}

int PacketLoadHold::GiveUp(const std::string& reason)
{
    gaveUp = true;
    held.reset();
    onGiveUp(reason);
    return kGivenUp;
}

BrowserAssetState PacketLoadHold::PollAttempt()
{
    if (!held || !held->attempt)
        return BrowserAssetState::Unknown;
    if (held->resultKnown)
        return static_cast<BrowserAssetState>(held->result);
    const int progress = held->attempt->Progress();
    if (progress == 0)
        return BrowserAssetState::Pending;
    const BrowserAssetState state = progress == 1 && !held->attempt->MissingRequired() ? BrowserAssetState::Present
                                                                                        : BrowserAssetState::Failed;
    held->result = static_cast<int>(state);
    held->resultKnown = true;
    return state;
}

void PacketLoadHold::Say(const std::string& line) const
{
    if (say)
        say(line);
}

std::optional<PacketNeed> FirstNeed(std::span<const PacketNeedFinder> finders, std::span<const std::uint8_t> bytes)
{
    for (const PacketNeedFinder& finder : finders) {
        if (std::optional<PacketNeed> need = finder(bytes))
            return need;
    }
    return std::nullopt;
}

}  // namespace vaar::scenes

#pragma once
// The packet load hold: sits in front of packet processing and keeps a
// packet (and everything queued behind it) waiting while the data files it
// needs are fetched, retrying the fetch and giving up after four attempts.
//
// Workflow: the owner of the incoming queue calls BeginSession on a new
// connection and Ask for the packet at the queue's head before handling it:
// 0 handle it, 1 leave it and the rest for a later frame, 2 given up (refuse
// every packet until the next session). The need finders below name what a
// packet needs; their attempt starters start no fetch in this client, and
// nothing constructs a hold yet. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Platform/Assets/BrowserAssetRetry.h"

namespace vaar::scenes {

/// One fetch of a packet's files in progress.
class PacketLoadAttempt {
public:
    virtual ~PacketLoadAttempt() = default;
    /// 0 while running, 1 finished, anything else failed outright.
    virtual int Progress() = 0;
    /// After finishing: whether a required file is missing.
    [[nodiscard]] virtual bool MissingRequired() const = 0;
    /// Optional files that did not arrive.
    [[nodiscard]] virtual unsigned FailedOptional() const { return 0; }
    /// Drops the record of failed files before the fetch starts again.
    virtual void ForgetFailures() = 0;
};

/// What a packet needs: a name for the log lines and how to fetch it.
struct PacketNeed {
    std::string name;
    std::function<std::unique_ptr<PacketLoadAttempt>()> start;
};

/// The packet a hold keeps: its identity, its need, the fetch in progress
/// (may be empty), the fetch's cached answer and the retry counters.
struct HeldPacket {
    const void* key = nullptr;
    PacketNeed need;
    std::unique_ptr<PacketLoadAttempt> attempt;
    int result = 0;
    bool resultKnown = false;
    assets::BrowserAssetRetry retry;
};

using PacketNeedFinder = std::function<std::optional<PacketNeed>(std::span<const std::uint8_t>)>;

class PacketLoadHold {
public:
    static constexpr int kLetThrough = 0;
    static constexpr int kHold = 1;
    static constexpr int kGivenUp = 2;
    static constexpr std::size_t kMaxWaiting = 4096;

    PacketLoadHold(PacketNeedFinder needOf, std::function<void(const std::string&)> onGiveUp,
                   std::function<void(const std::string&)> say);

    /// Whether the packet `key` (its identity in the queue) with `bytes` may
    /// be handled now, with `waiting` packets queued behind it.
    int Ask(const void* key, std::span<const std::uint8_t> bytes, std::size_t waiting);
    /// A new connection session: a new number ends a give-up.
    void BeginSession(int session);
    /// Gives up with `reason`: drops the held packet and tells onGiveUp; 2.
    int GiveUp(const std::string& reason);
    /// The held attempt's state; finished answers are kept.
    assets::BrowserAssetState PollAttempt();
    void Say(const std::string& line) const;

    using Held = HeldPacket;

    PacketNeedFinder needOf;
    std::function<void(const std::string&)> onGiveUp;
    std::function<void(const std::string&)> say;
    std::optional<Held> held;
    int session = 0;
    bool sessionKnown = false;
    bool gaveUp = false;
};

/// The first need the finders name for `bytes`, asked in order; none when
/// none answers.
[[nodiscard]] std::optional<PacketNeed> FirstNeed(std::span<const PacketNeedFinder> finders,
                                                  std::span<const std::uint8_t> bytes);

/// C1 .. D2 0C of more than 9 bytes: the cash shop script of its version.
[[nodiscard]] std::optional<PacketNeed> CashShopScriptFilesNeededBy(std::span<const std::uint8_t> bytes);
/// C1 .. D2 15 of more than 9 bytes: the cash shop banner of its version.
[[nodiscard]] std::optional<PacketNeed> CashShopBannerFilesNeededBy(std::span<const std::uint8_t> bytes);
/// A map event turned on whose dragons name files.
[[nodiscard]] std::optional<PacketNeed> MapEventModelsNeededBy(std::span<const std::uint8_t> bytes);
/// Monsters created whose set-up names files.
[[nodiscard]] std::optional<PacketNeed> ModelsNeededBy(std::span<const std::uint8_t> bytes);

}  // namespace vaar::scenes

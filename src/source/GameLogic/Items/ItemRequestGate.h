#pragma once
// Single-flight item requests: one item move (code 24) and one item use
// (code 26) may wait for the server's answer at a time. The locks are the
// protocol's (`EquipmentItem`, `EnableUse`), handed in by reference; the
// packet handlers of the answers clear them. The sends, the window check
// and the system log come through `ItemRequestPorts`, so the rule runs
// without a connection. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>

namespace GameLogic::Items {

/// One item move as it goes out, with the item's numbers for the debug line.
struct ItemMoveRequest {
    std::uint8_t sourceStorage = 0;
    std::uint8_t sourceSlot = 0;
    std::uint8_t targetStorage = 0;
    std::uint8_t targetSlot = 0;
    int itemType = -1;
    int itemLevel = 0;
    int itemDurability = 0;
};

struct ItemRequestPorts {
    std::function<void(const ItemMoveRequest&)> sendMove;
    /// Item slot, target slot, fruit usage (0 when the caller's flag is set).
    std::function<void(std::uint8_t, std::uint8_t, std::uint8_t)> sendUse;
    /// False while the vault or the trade window is shown.
    std::function<bool()> canUseItems;
    /// A line for the system log with its message type.
    std::function<void(const wchar_t*, int)> systemLog;
};

/// The value the use lock takes when a use goes out.
inline constexpr std::int32_t kUseLockStart = 10;

/// Sends the move unless one is waiting (`moveLock` set) or there is no
/// item; sets the lock. True when the request went out.
[[nodiscard]] bool RequestItemMove(std::uint8_t& moveLock, const std::optional<ItemMoveRequest>& request,
                                   const ItemRequestPorts& ports);

enum class ItemUseOutcome : std::uint8_t { Sent = 0, NotHere = 1, Waiting = 2 };

/// Sends the use unless items cannot be used here (the refusal goes to the
/// system log) or a use is waiting (`useLock` above 0, silently).
ItemUseOutcome RequestItemUse(std::int32_t& useLock, int itemSlot, int targetSlot, bool flag,
                              const ItemRequestPorts& ports);

/// The pet information a pet tooltip asks for.
struct PetInfoRequest {
    std::uint8_t petKind = 0;
    int storage = 0;
    std::uint8_t slot = 0;
};

/// Item 6660 pointed in slot 8 asks for pet kind 1 in slot 8; any other
/// item pointed in slot 1 for pet kind 0 in slot 1; otherwise nothing. The
/// storage is the tooltip kind.
[[nodiscard]] std::optional<PetInfoRequest> GetPetInfoRequest(int itemType, int pointedSlot, int tooltipKind);

}  // namespace GameLogic::Items

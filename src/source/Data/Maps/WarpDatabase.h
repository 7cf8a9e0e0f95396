#pragma once
// The warp list the game uses, and the vocabulary of blocked messages that a
// warp's blockedMessage may name.
//
// Built by the map data storage after a load or revert; read by the move
// command list, the move window, the warp rules and the check of typed chat
// warp commands. Readers that cache something derived from the warps compare
// `version` with the one they saw. Main thread: a Build must not run while
// another thread reads the list.

#include <cstdint>
#include <span>
#include <string_view>

#include "Data/Maps/WarpList.h"

namespace Data::Maps {

class WarpDatabase {
public:
    /// The one instance, created empty (version 0) on first use; the
    /// reference stays valid until exit.
    [[nodiscard]] static WarpDatabase& GetInstance();

    /// Copies `source` into `list` (unless it is `list` itself), resolves the
    /// item tags of `list` again and raises `version` by one.
    void Build(const WarpList& source);

    WarpList list;
    std::int32_t version = 0;
};

/// "WarpBlockedByEquipment" (the general message), then the two special
/// keys, in that order; static storage.
[[nodiscard]] std::span<const std::string_view> GetWarpMessageKeys();

/// True when `key` is one of the keys exactly (case counts).
[[nodiscard]] bool IsWarpMessageKey(std::string_view key);

/// The game text of `key` in the current UI language; the general text for
/// any other key, the empty one included. The text belongs to the
/// localisation and changes with the language: do not keep the pointer.
[[nodiscard]] const wchar_t* GetWarpMessageText(std::string_view key);

}  // namespace Data::Maps

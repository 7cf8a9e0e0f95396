#pragma once
// The jewels the account keeps on the server, one row per jewel with a
// count, as the server last listed them. The jewel bank window and its
// phone screen read it. Process-wide, main thread only.

#include <cstdint>
#include <vector>

namespace GameLogic::Items {

struct BankedJewelEntry {
    std::uint8_t group = 0;
    std::uint16_t index = 0;
    bool bundles = false;  ///< the jewel also exists as bundles
    std::uint8_t bundleGroup = 0;
    std::uint16_t bundleIndex = 0;
    std::uint32_t count = 0;
};

class JewelBank {
public:
    static JewelBank& Instance();
    /// Replaces the list from a jewel bank message (n at byte 4, rows of 11
    /// bytes from byte 5); false, and nothing changes, for fewer than
    /// 5 + 11 n bytes.
    bool UpdateFromPacket(const std::uint8_t* frame, int length);
    void Reset();
    [[nodiscard]] const BankedJewelEntry* GetEntry(std::size_t index) const;
    [[nodiscard]] std::size_t Count() const { return m_entries.size(); }
    [[nodiscard]] bool Received() const { return m_received; }

private:
    std::vector<BankedJewelEntry> m_entries;
    bool m_received = false;
};

}  // namespace GameLogic::Items

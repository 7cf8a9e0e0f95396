#pragma once
// The castle's administrative state that the siege answers fill: the
// defence NPC records (6 gates, 4 statues), the tax rates in force and
// being edited, the treasury, the hero's guild's siege registration and the
// tax rates the shops apply. The castle windows read it. Main thread only.

#include <array>
#include <cstdint>
#include <optional>

/// One castle defence NPC as the server lists it.
struct PMSG_NPCDBLIST {
    std::int32_t number = 0;  ///< 277 gate, 283 statue
    std::int32_t index = 0;   ///< from 1
    std::int32_t defenseLevel = 0;
    std::int32_t recoveryLevel = 0;
    std::int32_t maxHitPoints = 0;
    std::int32_t hitPoints = 0;
    std::uint8_t live = 0;
};

class CSenatusInfo {
public:
    static constexpr int kGateNumber = 277;
    static constexpr int kStatueNumber = 283;

    /// Stores a record by its number and index; records of other numbers
    /// or indices beyond those kept are ignored.
    void SetNPCInfo(const PMSG_NPCDBLIST& record);
    /// The record of `number` and `index`, or null when none is kept.
    [[nodiscard]] PMSG_NPCDBLIST* GetNPCInfo(int number, int index);
    /// Marks the NPC bought and alive with full hit points.
    void BuyNewNPC(int number, int index);
    /// Both rates become the rates in force and the ones being edited; the
    /// treasury is stored.
    void SetTaxInfo(int chaosRate, int shopRate, std::uint64_t treasury);
    /// Rate 1 (chaos mix) or 2 (shop) becomes `value`, in force and edited.
    void ChangeTaxInfo(int which, int value);
    void ChangeCastleMoney(std::uint64_t treasury) { m_treasury = treasury; }

    [[nodiscard]] int ChaosTaxRate() const { return m_chaosRate; }
    [[nodiscard]] int ShopTaxRate() const { return m_shopRate; }
    [[nodiscard]] int EditedChaosTaxRate() const { return m_editedChaosRate; }
    [[nodiscard]] int EditedShopTaxRate() const { return m_editedShopRate; }
    [[nodiscard]] std::uint64_t CastleMoney() const { return m_treasury; }
    /// Everything back to rest.
    void Reset();

private:
    std::array<PMSG_NPCDBLIST, 6> m_gates{};
    std::array<PMSG_NPCDBLIST, 4> m_statues{};
    int m_chaosRate = 0;
    int m_shopRate = 0;
    int m_editedChaosRate = 0;
    int m_editedShopRate = 0;
    std::uint64_t m_treasury = 0;
};

extern CSenatusInfo g_SenatusInfo;

/// The hero's guild's siege registration.
struct SiegeRegistration {
    bool registered = false;
    std::int32_t signs = 0;
};
extern SiegeRegistration g_SiegeRegistration;
/// The shop tax rate and the chaos-mix tax rate in force.
extern std::int32_t g_nTaxRate;
extern std::int32_t g_nChaosTaxRate;

#pragma once
// The in-game cash shop's state: the balances, whether an opening was
// requested and whether the shop is open (its opening lock lifted after the
// script version arrived), the script and banner versions, and the event
// packages on offer. The cash shop packets fill it; the shop window reads
// it. Main thread only.

#include <array>
#include <cstdint>
#include <vector>

class CInGameShopSystem {
public:
    [[nodiscard]] static CInGameShopSystem& GetInstance();

    void SetTotalCash(double value) { m_totalCash = value; }
    void SetCashCreditCard(double value) { m_cashCreditCard = value; }
    void SetCashPrepaid(double value) { m_cashPrepaid = value; }
    void SetTotalPoint(double value) { m_totalPoint = value; }
    void SetTotalMileage(double value) { m_totalMileage = value; }
    [[nodiscard]] double TotalCash() const { return m_totalCash; }
    [[nodiscard]] double CashCreditCard() const { return m_cashCreditCard; }
    [[nodiscard]] double CashPrepaid() const { return m_cashPrepaid; }
    [[nodiscard]] double TotalPoint() const { return m_totalPoint; }
    [[nodiscard]] double TotalMileage() const { return m_totalMileage; }

    void SetIsRequestShopOpenning(bool requested) { m_openingRequested = requested; }
    [[nodiscard]] bool IsRequestShopOpenning() const { return m_openingRequested; }
    /// Lifts the opening lock; the shop is open from then on.
    void ShopOpenUnLock() { m_open = true; }
    [[nodiscard]] bool IsShopOpen() const { return m_open; }

    void SetScriptVersion(int first, int second, int third) { m_script = {first, second, third}; }
    void SetBannerVersion(int first, int second, int third) { m_banner = {first, second, third}; }
    [[nodiscard]] const std::array<int, 3>& ScriptVersion() const { return m_script; }
    [[nodiscard]] const std::array<int, 3>& BannerVersion() const { return m_banner; }

    /// The packages the shop's script offers (keys); only these are taken
    /// as event packages.
    void SetKnownPackages(std::vector<std::uint32_t> keys) { m_known = std::move(keys); }
    /// Empties the event package list, which will hold `count` packages.
    void InitEventPackage(int count);
    /// Adds a package when its key is known; false otherwise.
    bool InsertEventPackage(std::uint32_t key);
    [[nodiscard]] const std::vector<std::uint32_t>& EventPackages() const { return m_packages; }
    [[nodiscard]] int EventPackageCount() const { return m_packageCount; }

    /// Everything back to rest.
    void Reset();

private:
    double m_totalCash = 0.0;
    double m_cashCreditCard = 0.0;
    double m_cashPrepaid = 0.0;
    double m_totalPoint = 0.0;
    double m_totalMileage = 0.0;
    bool m_openingRequested = false;
    bool m_open = false;
    std::array<int, 3> m_script{};
    std::array<int, 3> m_banner{};
    std::vector<std::uint32_t> m_known;
    std::vector<std::uint32_t> m_packages;
    int m_packageCount = 0;
};

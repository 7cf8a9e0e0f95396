#pragma once
// The personal shop's price types and coin balances, the list entry head
// of the shop packets, and the shop titles shown over characters.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace GameLogic::Items::PlayerShop {

void SetAllowedTypes(std::vector<std::uint16_t> types);
[[nodiscard]] const std::vector<std::uint16_t>& AllowedTypes();
/// Forgets the allowed price types. Main thread.
void ResetAllowedTypes();

void NoteCoinsEarned(std::int64_t coins);
void NoteCoinsSpent(std::int64_t coins);
/// Coins earned minus coins spent since the last reset.
[[nodiscard]] std::int64_t Balance();
void ResetBalances();
/// The balances are no longer known (a sale or purchase without a price).
void ForgetBalances();
/// How often ForgetBalances ran since the start of the process.
[[nodiscard]] int ForgottenBalances();

/// The 9-byte head of a shop list entry; an item record follows it.
struct ListEntryHead {
    std::int32_t price = 0;
    std::uint16_t priceType = 0;
    std::uint16_t priceThird = 0;
    std::uint8_t slot = 0;  ///< the own-shop slot, 204 and up
};
inline constexpr std::size_t kListEntryHeadBytes = 9;

/// The head at the start of `bytes`; none when fewer than 9 bytes.
[[nodiscard]] std::optional<ListEntryHead> ParseListEntryHead(std::span<const std::uint8_t> bytes);
/// The price types of a C1 3F 0A frame: n at byte 4, then n u16 values;
/// none unless the frame is longer than 4 bytes and holds all n.
[[nodiscard]] std::optional<std::vector<std::uint16_t>> ParseAllowedTypes(std::span<const std::uint8_t> frame);

}  // namespace GameLogic::Items::PlayerShop

/// The shop titles shown over characters, by character key.
class CPersonalShopTitleImp {
public:
    static CPersonalShopTitleImp* GetObjPtr();
    /// Adds or replaces the title of `key`.
    void AddShopTitle(int key, const std::wstring& title);
    void RemoveShopTitle(int key);
    void RemoveAllShopTitles();
    /// The title of `key`, or null.
    [[nodiscard]] const std::wstring* Title(int key) const;
    [[nodiscard]] std::size_t Count() const { return m_titles.size(); }

private:
    std::map<int, std::wstring> m_titles;
};

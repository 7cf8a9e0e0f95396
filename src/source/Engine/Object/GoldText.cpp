#include "Engine/Object/GoldText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>

#include "Engine/Object/ShopWindowServices.h"

namespace {

void CopyBounded(const wchar_t* text, wchar_t* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    std::size_t i = 0;
    for (; i + 1 < size && text[i] != L'\0'; ++i)
        buffer[i] = text[i];
    buffer[i] = L'\0';
}

// Writes the value with separators; at most six groups, the leading one
// taking whatever is left (a 64-bit amount from 10^18 on leads with four
// digits, as the legacy formats did).
using Scratch = std::array<wchar_t, 64>;

void GroupDigits(std::uint64_t value, Scratch& out)
{
    std::array<std::uint64_t, 6> groups{};
    int count = 0;
    do {
        const bool last = count == 5;
        groups[static_cast<std::size_t>(count++)] = last ? value : value % 1000;
        value = last ? 0 : value / 1000;
    } while (value != 0);
    std::size_t at = 0;
    int written = std::swprintf(out.data(), out.size(), L"%llu",
                                static_cast<unsigned long long>(groups[static_cast<std::size_t>(count - 1)]));
    at += static_cast<std::size_t>(written);
    for (int g = count - 2; g >= 0; --g) {
        written = std::swprintf(out.data() + at, out.size() - at, L",%03u",
                               static_cast<unsigned>(groups[static_cast<std::size_t>(g)]));
        at += static_cast<std::size_t>(written);
    }
}

// A double to whole zud as the legacy code took it: truncated, then the
// low 32 bits. Values no integer can hold count as 0 instead of being
// undefined.
std::uint32_t WholeZud(double amount)
{
    if (!std::isfinite(amount) || std::fabs(amount) >= 9.0e18)
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(amount));
}

}  // namespace

namespace Engine::Object {

std::uint32_t TaxedAmount(std::uint32_t amount, int ratePercent)
{
    const std::int64_t wide = amount;
    return static_cast<std::uint32_t>(wide + wide * ratePercent / 100);
}

}  // namespace Engine::Object

void ConvertGold(double amount, wchar_t* buffer, std::size_t size, int decimals)
{
    Scratch text{};
    GroupDigits(WholeZud(amount), text);
    if (decimals > 0) {
        if (decimals > 9)
            decimals = 9;
        std::int64_t scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        const double scaled = amount * static_cast<double>(scale);
        const std::int64_t whole =
            std::isfinite(scaled) && std::fabs(scaled) < 9.0e18 ? static_cast<std::int64_t>(scaled) : 0;
        std::array<wchar_t, 32> fraction{};
        std::swprintf(fraction.data(), fraction.size(), L".%lld", static_cast<long long>(whole % scale));
        std::wcsncat(text.data(), fraction.data(), text.size() - std::wcslen(text.data()) - 1);
    }
    CopyBounded(text.data(), buffer, size);
}

void ConvertGold64(std::int64_t amount, wchar_t* buffer, std::size_t size)
{
    Scratch text{};
    // Below 1,000, negative amounts included, the plain number.
    if (amount < 1000)
        std::swprintf(text.data(), text.size(), L"%lld", static_cast<long long>(amount));
    else
        GroupDigits(static_cast<std::uint64_t>(amount), text);
    CopyBounded(text.data(), buffer, size);
}

void ConvertTaxGold(std::uint32_t amount, wchar_t* buffer, std::size_t size)
{
    const int rate = Engine::Object::GetShopWindowServices().npcShopTaxRate();
    ConvertGold(static_cast<double>(Engine::Object::TaxedAmount(amount, rate)), buffer, size);
}

void ConvertChaosTaxGold(std::uint32_t amount, wchar_t* buffer, std::size_t size)
{
    const int rate = Engine::Object::GetShopWindowServices().chaosTaxRate();
    ConvertGold(static_cast<double>(Engine::Object::TaxedAmount(amount, rate)), buffer, size);
}

std::uint32_t getGoldColor(std::uint32_t amount)
{
    if (amount >= 10'000'000)
        return 0xFF0000FFU;
    if (amount >= 1'000'000)
        return 0xFF0096FFU;
    if (amount < 100'000)
        return 0xFF96DCFFU;
    return 0xFF18C900U;
}

int getLevelGeneration(int level, std::uint32_t* colour)
{
    struct Tier {
        int from;
        int tier;
        std::uint32_t colour;
    };
    static constexpr std::array<Tier, 5> kTiers{{
        {300, 300, 0xFFFF99FFU},
        {200, 200, 0xFFFFE6D2U},
        {100, 100, 0xFF18C900U},
        {50, 50, 0xFF0096FFU},
        {std::numeric_limits<int>::min(), 10, 0xFF0000FFU},
    }};
    for (const Tier& t : kTiers) {
        if (level >= t.from) {
            if (colour != nullptr)
                *colour = t.colour;
            return t.tier;
        }
    }
    return 10;
}

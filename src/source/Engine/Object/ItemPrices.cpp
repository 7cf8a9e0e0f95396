#include "Engine/Object/ItemPrices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Data/Items/ItemAttribute.h"
#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/RepairCost.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Gameplay/CharacterStats/MaxDurability.h"

namespace {

using Value = std::int64_t;

constexpr int kItemTypeCount = 8192;
constexpr Value kCap = 3'000'000'000LL;
constexpr Value kCapSell = 1'000'000'000LL;

int Type(int group, int index)
{
    return group * 512 + index;
}

Value Round(Value v)
{
    if (v >= 1000)
        return v / 100 * 100;
    if (v >= 100)
        return v / 10 * 10;
    return v;
}

Value ByKind(Value c, int kind)
{
    switch (kind) {
    case 0: return c;
    case 1: return c / 3;
    default:
        if (c > 999)
            return (c / 100 * 100) / 3;
        if (c < 100)
            return c / 3;
        return (c / 10 * 10) / 3;
    }
}

Value Fixed(Value x, int kind)
{
    return kind == 0 ? 3 * x : x;
}

Value BuyOr(Value buy, Value other, int kind)
{
    return kind == 0 ? buy : other;
}

// A computed value that may pass the cap: the cap replaces the kind rule.
Value CappedByKind(Value c, int kind)
{
    if (c > kCap)
        return kind == 0 ? kCap : kCapSell;
    return ByKind(c, kind);
}

bool InRange(int type, int first, int last)
{
    return type >= first && type <= last;
}

bool HasOptionIn(const tagITEM& item, int first, int last)
{
    const int count = std::min<int>(item.OptionCount, kMaxItemOptionSlots);
    for (int k = 0; k < count; ++k)
        if (InRange(item.OptionType[k], first, last))
            return true;
    return false;
}

bool IsWingForPrice(int type, const Engine::Object::ItemKindServices& kinds)
{
    return InRange(type, 6144, 6150) || InRange(type, 6180, 6187) || type == 6686 || kinds.isThirdTierCape(type);
}

int LevelPriceBonus(int level)
{
    constexpr std::array<int, 11> kBonus = {4, 10, 25, 45, 65, 95, 135, 185, 245, 305, 365};
    if (level < 5)
        return 0;
    return kBonus[static_cast<std::size_t>(std::min(level, 15) - 5)];
}

bool IsPricedSkill(int type)
{
    constexpr std::array<int, 14> kSingles = {56, 234, 235, 238, 260, 261, 414, 418, 479, 482, 551, 552, 554, 555};
    if (InRange(type, 18, 24) || InRange(type, 326, 329))
        return true;
    return std::find(kSingles.begin(), kSingles.end(), type) != kSingles.end();
}

double OptionStep(int value, int a, int b, int c, int d)
{
    if (value == a)
        return 0.6;
    if (value == b)
        return 1.4;
    if (value == c)
        return 2.8;
    if (value == d)
        return 5.6;
    return 0.0;
}

Value EquipmentValue(const tagITEM& item, const ITEM_ATTRIBUTE& attribute, int priceLevel,
                     const Engine::Object::ItemKindServices& kinds)
{
    const int type = item.Type;
    const int p = priceLevel + LevelPriceBonus(item.Level);
    const std::int32_t q = static_cast<std::int32_t>(static_cast<std::uint32_t>(p) * static_cast<std::uint32_t>(p) *
                                                     static_cast<std::uint32_t>(p + 40));
    Value b = 0;
    if (IsWingForPrice(type, kinds))
        b = static_cast<std::int32_t>(static_cast<std::uint32_t>(q) * 11u + 40'000'000u);
    else
        b = q / 8 + 100;
    if (type / 512 <= 6 && !attribute.twoHanded)
        b = b * 80 / 100;
    const bool lifeCountsFour = InRange(type, 6144, 6150) || InRange(type, 6180, 6187) || InRange(type, 6193, 6196);
    const int count = std::min<int>(item.OptionCount, kMaxItemOptionSlots);
    for (int k = 0; k < count; ++k) {
        const int optionType = item.OptionType[k];
        int value = item.OptionValue[k];
        const double before = static_cast<double>(b);
        double factor = 0.0;
        if (optionType == 80 || optionType == 81 || optionType == 82 || optionType == 84 || optionType == 86) {
            if (optionType == 86 && lifeCountsFour)
                value *= 4;
            factor = OptionStep(value, 4, 8, 12, 16);
        } else if (optionType == 83) {
            factor = OptionStep(value, 5, 10, 15, 20);
        } else if (optionType == 85 || InRange(optionType, 101, 108)) {
            factor = 0.25;
        } else if (InRange(optionType, 87, 100) || optionType == 110) {
            b *= 2;
            continue;
        } else if (IsPricedSkill(optionType)) {
            factor = 1.5;
        }
        b += static_cast<Value>(before * factor);
    }
    return b + kinds.socketBonusValue(item, b);
}

// Step 5: the type rules. Returns the value, and whether it is final (the
// SellValue rule of potions returns at once).
struct Priced {
    Value value;
    bool final;
};

Value ByLevel(const std::array<Value, 8>& table, int level)
{
    return table[static_cast<std::size_t>(std::clamp(level, 0, 7))];
}

Priced TypeValue(const tagITEM& item, const ITEM_ATTRIBUTE& attribute, int kind, int priceLevel,
                 const Engine::Object::ItemKindServices& kinds)
{
    const int type = item.Type;
    const int level = item.Level;
    const Value d = item.Durability;

    if (type == Type(4, 7) || type == Type(4, 15)) {
        constexpr std::array<Value, 4> kBolts = {100, 1400, 2200, 3000};
        constexpr std::array<Value, 4> kArrows = {70, 1200, 2000, 2800};
        const Value base = level >= 0 && level <= 3 ? (type == Type(4, 7) ? kBolts : kArrows)[level] : 0;
        if (attribute.durability == 0)
            return {0, false};
        return {ByKind(base * d / attribute.durability, kind), false};
    }
    if (kinds.isJewel(type))
        return {ByKind(kinds.jewelValue(item), kind), false};
    switch (type) {
    case 6159: return {Fixed(270'000, kind), false};
    case 6659: {
        Value v = 960'000;
        const int count = std::min<int>(item.OptionCount, kMaxItemOptionSlots);
        for (int k = 0; k < count; ++k)
            if (item.OptionType[k] == 98 || item.OptionType[k] == 104 || item.OptionType[k] == 105)
                v += 300'000;
        return {kind == 0 ? v : kind == 1 ? v / 3 : (v / 100 * 100) / 3, false};
    }
    case 6670:
        return {level == 0 ? Fixed(60'000, kind) : level == 1 ? Fixed(2'500'000, kind) : 0, false};
    case 6671: return {Fixed(11'000'000, kind), false};
    case 7181: return {Fixed(3'000'000, kind), false};
    case 7182: return {Fixed(2'000'000, kind), false};
    case 7184: return {Fixed(15'000'000, kind), false};
    case 7190: return {Fixed(12'000'000, kind), false};
    case 7309: return {Fixed(224'000, kind), false};
    case 7310: return {Fixed(182'000, kind), false};
    case 7311: return {Fixed(157'000, kind), false};
    case 7312: return {Fixed(121'000, kind), false};
    default: break;
    }
    if (kinds.isDederUvoverTicketPart(type)) {
        constexpr std::array<Value, 8> kBuy = {10'000, 50'000, 100'000, 300'000, 500'000, 800'000, 1'000'000, 1'200'000};
        constexpr std::array<Value, 8> kOther = {3'333, 16'666, 33'333, 100'000, 166'666, 266'666, 333'333, 400'000};
        if (level < 1 || level > 8)
            return {0, false};
        return {BuyOr(kBuy[level - 1], kOther[level - 1], kind), false};
    }
    if (type == 6674) {
        if (level == 1)
            return {BuyOr(150'000, 50'000, kind), false};
        return {CappedByKind(3 * (20'000LL * level + 180'000), kind), false};
    }
    if (type == 6685)
        return {BuyOr(5'000, 1'666, kind), false};
    if (InRange(type, 6705, 6707)) {
        constexpr std::array<Value, 6> kBuy = {500'000, 600'000, 800'000, 1'000'000, 1'200'000, 1'400'000};
        constexpr std::array<Value, 6> kOther = {166'666, 200'000, 266'666, 333'333, 400'000, 466'666};
        if (level >= 1 && level <= 6)
            return {BuyOr(kBuy[level - 1], kOther[level - 1], kind), false};
        return {BuyOr(9'000, 3'000, kind), false};
    }
    if (InRange(type, 7185, 7187)) {
        constexpr std::array<std::array<Value, 8>, 3> kTables = {{
            {30'000, 10'000, 50'000, 100'000, 300'000, 500'000, 800'000, 1'000'000},
            {30'000, 15'000, 75'000, 150'000, 450'000, 750'000, 1'200'000, 1'500'000},
            {120'000, 60'000, 84'000, 120'000, 180'000, 240'000, 300'000, 180'000},
        }};
        return {ByKind(ByLevel(kTables[static_cast<std::size_t>(type - 7185)], level), kind), false};
    }
    if (type == 7189) {
        if (level >= 0 && level <= 2)
            return {BuyOr(9'000, 3'000, kind), false};
        return {level == 3 ? ByKind(3'900 * d, kind) : 0, false};
    }
    if (type == 7196 || type == 7279)
        return {Fixed(200'000, kind), false};
    if (type == 7197 || type == 7269 || InRange(type, 7271, 7276) || type == 7278)
        return {ByKind(30'000 * d, kind), false};
    if (type == 7270 || type == 7277)
        return {Fixed(10'000, kind), false};
    if (kinds.isSecondClassQuestItem(type) || kinds.isThirdClassQuestItem(type))
        return {BuyOr(9'000, 3'000, kind), false};
    if (type == 6663) {
        if (level == 0)
            return {Fixed(500'000, kind), false};
        return {level == 1 ? BuyOr(1'200'000, 400'000, kind) : 0, false};
    }
    if (type == 6667) {
        if (level == 0)
            return {BuyOr(100'000, 33'333, kind), false};
        return {level == 1 ? BuyOr(2'400'000, 800'000, kind) : 0, false};
    }
    if (type == 7175) {
        if (level == 0)
            return {ByKind(900'000 * d, kind), false};
        return {level == 1 ? ByKind(450'000 * d, kind) : 0, false};
    }
    if (type == 7177 && level == 1)
        return {BuyOr(1'000, 333, kind), false};
    if (type == 7178)
        return {BuyOr(750, 250, kind), false};
    if (type == 7188)
        return {BuyOr(900, 300, kind), false};
    if (type == 7199)
        return {BuyOr(60'000'000, 20'000'000, kind), false};
    if (type == 7203 || type == 7205)
        return {ByKind((type == 7203 ? 2'000 : 6'000) * d, kind), false};
    if (type == 7204)
        return {ByKind(4'000 * d, kind), false};
    if (type == 7219 || type == 7231)
        return {BuyOr(200'000, 66'666, kind), false};
    if (type == 7220)
        return {BuyOr(99, 33, kind), false};
    if (kinds.isComplexPotion(type)) {
        const Value per = type == 7206 ? 2'500 : type == 7207 ? 5'000 : type == 7208 ? 7'500 : 0;
        return {ByKind(per * d, kind), false};
    }
    if (type == 7253 || type == 7254 || type == 7255 || type == 7258 || type == 7268)
        return {ByKind(300 * d, kind), false};
    if (attribute.sellValue != 0) {
        const Value s = attribute.sellValue;
        const Value base = (type == 7171 || type == 7174) ? 1'500 : s * s * 10 / 12;
        if (!InRange(type, 7168, 7176))
            return {ByKind(base, kind), false};
        Value v = base;
        if (level >= 1)
            v = static_cast<Value>(static_cast<double>(base) * std::pow(2.0, level));
        v = v / 10 * d * 10;
        return {kind == 0 ? v : v / 30 * 10, true};
    }
    if (type == 6676)
        return {level == 0 ? BuyOr(3'000, 1'000, kind) : 0, false};
    if (type == 6708 || type == 6709)
        return {BuyOr(3'000'000, 1'000'000, kind), false};
    if (type == 6687) {
        if (level == 0)
            return {BuyOr(30'000'000, 10'000'000, kind), false};
        return {level == 1 ? BuyOr(15'000'000, 5'000'000, kind) : 0, false};
    }
    if (type == 7221)
        return {0, false};
    const int group = type / 512;
    if (group == 13 || group == 15 ||
        (group == 12 && type > 6150 && !InRange(type, 6180, 6187) && !kinds.isThirdTierCape(type))) {
        const std::int32_t cube = static_cast<std::int32_t>(static_cast<std::uint32_t>(priceLevel) *
                                                            static_cast<std::uint32_t>(priceLevel) *
                                                            static_cast<std::uint32_t>(priceLevel));
        Value c = static_cast<Value>(cube) + 100;
        const int count = std::min<int>(item.OptionCount, kMaxItemOptionSlots);
        for (int k = 0; k < count; ++k)
            if (item.OptionType[k] == 86)
                c *= item.OptionValue[k] + 1;
        return {CappedByKind(c, kind), false};
    }
    return {CappedByKind(EquipmentValue(item, attribute, priceLevel, kinds), kind), false};
}

std::optional<Value> DurabilityPriced(int type, Value d)
{
    switch (type) {
    case 6688: return 50 * d;
    case 6689: return 100 * d;
    case 6690: return 1'000 * d;
    case 6691: return 10'000 * d;
    case 6692: return 30'000;
    case 6693: return 50'000;
    default: break;
    }
    if (InRange(type, 7213, 7218))
        return 50 * d;
    return std::nullopt;
}

std::optional<Value> FixedFinalValue(int type)
{
    if (InRange(type, 6274, 6279))
        return 80;
    if (type == 6720 || type == 6721 || type == 6732 || type == 6736 || InRange(type, 6765, 6771) ||
        type == 7280 || type == 7281 || InRange(type, 7289, 7292))
        return 1'000;
    if (type == 6778 || type == 6779)
        return 2'000;
    return std::nullopt;
}

bool WearsDown(int type)
{
    if (type == Type(4, 7) || type == Type(4, 15) || type / 512 >= 14)
        return false;
    constexpr std::array<std::pair<int, int>, 15> kExempt = {{{6151, 6163},
                                                               {6274, 6279},
                                                               {6663, 6663},
                                                               {6666, 6667},
                                                               {6670, 6676},
                                                               {6685, 6685},
                                                               {6687, 6687},
                                                               {6688, 6693},
                                                               {6705, 6707},
                                                               {6720, 6721},
                                                               {6732, 6732},
                                                               {6736, 6736},
                                                               {6765, 6771},
                                                               {6778, 6779},
                                                               {6784, 6790}}};
    for (const auto& [first, last] : kExempt)
        if (InRange(type, first, last))
            return false;
    return true;
}

}  // namespace

std::int64_t ItemValue(const tagITEM* item, int kind)
{
    if (item == nullptr || item->Type == -1)
        return 0;
    const int type = item->Type;
    if (ItemAttribute == nullptr || type < 0 || type >= kItemTypeCount)
        return 0;
    const Engine::Object::ItemKindServices& kinds = Engine::Object::GetItemKindServices();
    if (const std::optional<Value> coin = kinds.coinItemValue(type))
        return *coin;
    const ITEM_ATTRIBUTE& attribute = ItemAttribute[type];
    if (attribute.buyPrice != 0) {
        Value v = attribute.buyPrice;
        if (kind == 1 || kind == 2)
            v /= 3;
        return Round(v);
    }
    int priceLevel = 3 * item->Level + attribute.level;
    if (HasOptionIn(*item, 87, 100))
        priceLevel += 25;
    const Priced priced = TypeValue(*item, attribute, kind, priceLevel, kinds);
    if (priced.final)
        return priced.value;
    Value v = priced.value;
    if (const std::optional<Value> byDurability = DurabilityPriced(type, item->Durability))
        v = *byDurability;

    if (kinds.isGambleItem(type))
        v = 2'000'000;
    if (kinds.isVudoDadoPet(type)) {
        const std::optional<Value> pet = kinds.petItemValue(*item);
        if (!pet)
            return -1;
        v = *pet;
    }
    if (const std::optional<Value> fixed = FixedFinalValue(type))
        return kinds.isLuckyItemType(type) ? 0 : *fixed;
    if (kind == 1 && WearsDown(type)) {
        const int maximum = CalcMaxDurability(item, &attribute, item->Level, Engine::Object::MaxDurabilityKindOf(type));
        if (maximum > 0) {
            const float worn = 1.0f - static_cast<float>(item->Durability) / static_cast<float>(maximum);
            v -= static_cast<Value>(worn * (static_cast<float>(v) * 0.6f));
        }
    }
    v = Round(v);
    if (kinds.isLuckyItemType(type))
        return 0;
    return v;
}

float CalcDurabilityPercent(std::uint8_t durability, std::uint8_t baseDurability, int level,
                            std::uint8_t excellentFlags, std::uint8_t ancient)
{
    int maximum = baseDurability + Gameplay::CharacterStats::LevelDurabilityBonus(level);
    if (ancient > 0)
        maximum += 20;
    else if ((excellentFlags & 0x3F) != 0)
        maximum += 15;
    if (maximum == 0)
        return 0.0f;
    const float worn = 1.0f - static_cast<float>(durability) / static_cast<float>(maximum);
    if (worn > 0.8f)
        return 0.5f;
    if (worn > 0.7f)
        return 0.3f;
    if (worn > 0.5f)
        return 0.2f;
    return 0.0f;
}

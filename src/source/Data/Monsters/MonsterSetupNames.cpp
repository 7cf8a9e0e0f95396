#include "Data/Monsters/MonsterSetupNames.h"

#include <algorithm>
#include <charconv>

#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/MonsterTalk.h"

namespace Data::Monsters {

namespace {

struct NamedValue {
    std::string_view name;
    std::int32_t value;
};

constexpr std::array<std::string_view, 2> kTalkRequests{"enterRefuge", "enterBarracks"};
constexpr std::array<std::string_view, 7> kTalkQuests{"changeUp1",      "changeUp2",      "changeUp3",     "combo",
                                                      "thirdChangeUp1", "thirdChangeUp2", "thirdChangeUp3"};
constexpr std::array<std::string_view, 6> kTalkQuestStates{"none", "ongoing", "done", "no", "ready", "error"};
constexpr std::array<const char*, 6> kAltarContractTextKeys{"canContract",  "proceed",   "onMount",
                                                            "needGuardian", "destroyed", "ongoing"};
constexpr std::array<std::string_view, 6> kStates{"castleSiegeRunning", "castleSiegeNotRunning", "rivazivBossWaiting",
                                                  "playerTransformed",  "dizovezReady",          "dizovezElfTime"};

constexpr int kBodyRangeLength = 24;
constexpr std::array<NamedValue, 5> kBodyRanges{{
    {"MODEL_BODY_HELM", 9424},
    {"MODEL_BODY_ARMOR", 9448},
    {"MODEL_BODY_PANTS", 9472},
    {"MODEL_BODY_GLOVES", 9496},
    {"MODEL_BODY_BOOTS", 9520},
}};

constexpr std::array<NamedValue, 11> kSkinModels{{
    {"MODEL_SKELETON1", 245},
    {"MODEL_SKELETON2", 246},
    {"MODEL_SKELETON3", 247},
    {"MODEL_SKELETON_PCBANG", 248},
    {"MODEL_HALLOWEEN", 249},
    {"MODEL_XMAS_EVENT_CHANGE_GIRL", 199},
    {"MODEL_GM_CHARACTER", 195},
    {"MODEL_DEVODUREDORE_ALLIED_PLAYER", 257},
    {"MODEL_DEVODUREDORE_ILLUSION_PLAYER", 258},
    {"MODEL_PANDA", 538},
    {"MODEL_SKELETON_CHANGED", 556},
}};

constexpr std::array<std::string_view, 8> kRageBosses{"Raymond", "Ercanne", "Daesuler", "Gallia",
                                                      "Bermont", "Kato",    "Rezev",    "Dedaro"};
constexpr std::array<std::string_view, 2> kStorages{"allied", "illusion"};
constexpr std::array<MonsterHookKind, 4> kHookKinds{{
    {"RivazivBossDrop", {}, {}},
    {"Revuzuz2ndEntrance", {}, {}},
    {"VizaroGuardianRageReset", "boss", kRageBosses},
    {"DoveruduZavodeStorageReset", "storage", kStorages},
}};

constexpr std::array<NamedValue, 1> kBuffs{{{"poison", 55}}};

constexpr std::array<NamedValue, 6> kPkColors{{
    {"hero2", 1},
    {"hero1", 2},
    {"neutral", 3},
    {"caution", 4},
    {"murderer1", 5},
    {"murderer2", 6},
}};

template <std::size_t N>
std::optional<std::int32_t> FindValue(const std::array<NamedValue, N>& table, std::string_view name)
{
    for (const auto& row : table) {
        if (row.name == name)
            return row.value;
    }
    return std::nullopt;
}

template <std::size_t N>
std::string_view FindName(const std::array<NamedValue, N>& table, std::int32_t value)
{
    for (const auto& row : table) {
        if (row.value == value)
            return row.name;
    }
    return {};
}

/// "+" and a decimal number (optional minus) filling the rest, as a 32-bit value.
std::optional<int> ReadOffset(std::string_view rest)
{
    if (rest.size() < 2 || rest[0] != '+')
        return std::nullopt;
    std::string_view digits = rest.substr(1);
    const bool negative = digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::string_view number = rest.substr(1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::span<const std::string_view> GetTalkRequests()
{
    return kTalkRequests;
}

std::span<const std::string_view> GetTalkQuests()
{
    return kTalkQuests;
}

std::span<const std::string_view> GetTalkQuestStates()
{
    return kTalkQuestStates;
}

std::optional<int> FindTalkName(std::span<const std::string_view> names, std::string_view name)
{
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

std::span<const char* const> GetAltarContractTextKeys()
{
    return kAltarContractTextKeys;
}

std::array<LocalizedString*, 6> AltarContractTexts(MonsterAltarContract& contract)
{
    return {&contract.canContract, &contract.proceed,   &contract.onMount,
            &contract.needGuardian, &contract.destroyed, &contract.ongoing};
}

std::array<const LocalizedString*, 6> AltarContractTexts(const MonsterAltarContract& contract)
{
    return {&contract.canContract, &contract.proceed,   &contract.onMount,
            &contract.needGuardian, &contract.destroyed, &contract.ongoing};
}

std::span<const std::string_view> GetMonsterStates()
{
    return kStates;
}

bool IsMonsterState(std::string_view name)
{
    return FindTalkName(kStates, name).has_value();
}

std::optional<int> FindMonsterBodyPartSlot(std::string_view name)
{
    if (const auto slot = FindMonsterModelSlot(name))
        return slot;
    for (const auto& range : kBodyRanges) {
        if (!name.starts_with(range.name))
            continue;
        if (name.size() == range.name.size())
            return range.value;
        const auto offset = ReadOffset(name.substr(range.name.size()));
        if (offset && *offset >= 0 && *offset < kBodyRangeLength)
            return range.value + *offset;
    }
    return std::nullopt;
}

std::string GetMonsterBodyPartSymbol(int slot)
{
    if (const auto symbol = GetMonsterModelSymbol(slot); !symbol.empty())
        return std::string(symbol);
    for (const auto& range : kBodyRanges) {
        if (slot < range.value || slot >= range.value + kBodyRangeLength)
            continue;
        const int offset = slot - range.value;
        return offset == 0 ? std::string(range.name) : std::string(range.name) + "+" + std::to_string(offset);
    }
    return {};
}

std::optional<std::int32_t> FindMonsterSkinModel(std::string_view name)
{
    return FindValue(kSkinModels, name);
}

std::string_view GetMonsterSkinModelSymbol(std::int32_t value)
{
    return FindName(kSkinModels, value);
}

std::optional<int> FindMountLook(std::string_view name)
{
    if (name.empty())
        return 0;
    if (name == "zivudezevizo")
        return 1;
    return std::nullopt;
}

std::span<const MonsterHookKind> GetMonsterHookKinds()
{
    return kHookKinds;
}

const MonsterHookKind* FindMonsterHookKind(std::string_view name)
{
    for (const auto& kind : kHookKinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

std::optional<std::int32_t> FindMonsterBuff(std::string_view name)
{
    return FindValue(kBuffs, name);
}

std::string_view GetMonsterBuffName(std::int32_t buffState)
{
    return FindName(kBuffs, buffState);
}

std::vector<std::string> GetMonsterBuffNames()
{
    std::vector<std::string> names;
    for (const auto& row : kBuffs)
        names.emplace_back(row.name);
    return names;
}

std::optional<std::int32_t> FindPkColor(std::string_view name)
{
    return FindValue(kPkColors, name);
}

std::string_view GetPkColorName(std::int32_t value)
{
    return FindName(kPkColors, value);
}

}  // namespace Data::Monsters

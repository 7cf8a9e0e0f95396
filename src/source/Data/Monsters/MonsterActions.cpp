#include "Data/Monsters/MonsterActions.h"

#include <array>
#include <charconv>

namespace Data::Monsters {

namespace {

constexpr std::array<std::string_view, 12> kActionNames{"stop1",  "stop2",  "walk",    "attack1", "attack2", "shock",
                                                        "die",    "appear", "attack3", "attack4", "run",     "attack5"};
constexpr std::array<float, 7> kMonsterRangeSpeeds{0.25F, 0.2F, 0.34F, 0.33F, 0.33F, 0.5F, 0.55F};
constexpr std::int32_t kDieAction = 6;
constexpr std::array<std::string_view, 3> kAttackRandomNames{"rand", "randFps", "bali"};
constexpr std::array<std::string_view, 5> kSkillClearNames{"never", "onMatch", "onNoMatch", "always", "afterAttack"};

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int32_t value)
{
    return static_cast<std::uint32_t>(value) < N ? names[static_cast<std::size_t>(value)] : std::string_view();
}

template <std::size_t N>
std::optional<std::int32_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (names[index] == name)
            return static_cast<std::int32_t>(index);
    }
    return std::nullopt;
}

const std::pair<std::int32_t, std::int32_t>* FindSkill(const std::vector<std::pair<std::int32_t, std::int32_t>>& list,
                                                        std::int32_t skill)
{
    for (const auto& entry : list) {
        if (entry.first == skill)
            return &entry;
    }
    return nullptr;
}

}  // namespace

std::string GetMonsterAnimationName(std::int32_t action)
{
    const auto name = NameAt(kActionNames, action);
    return name.empty() ? std::to_string(action) : std::string(name);
}

std::optional<std::int32_t> FindMonsterAnimation(std::string_view text)
{
    if (const auto named = IndexOf(kActionNames, text))
        return named;
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 11)
        return std::nullopt;
    return value;
}

float GetMonsterRangeDefaultSpeed(std::int32_t action)
{
    return static_cast<std::uint32_t>(action) < kMonsterRangeSpeeds.size()
               ? kMonsterRangeSpeeds[static_cast<std::size_t>(action)]
               : 0.0F;
}

bool IsHeldByDefaultInMonsterRange(std::int32_t action)
{
    return action == kDieAction;
}

std::string_view GetMonsterAttackRandomName(MonsterAttackRandom value)
{
    return NameAt(kAttackRandomNames, static_cast<std::int32_t>(value));
}

std::string_view GetMonsterSkillClearName(MonsterSkillClear value)
{
    return NameAt(kSkillClearNames, static_cast<std::int32_t>(value));
}

std::optional<MonsterAttackRandom> FindMonsterAttackRandom(std::string_view name)
{
    const auto index = IndexOf(kAttackRandomNames, name);
    return index ? std::optional(static_cast<MonsterAttackRandom>(*index)) : std::nullopt;
}

std::optional<MonsterSkillClear> FindMonsterSkillClear(std::string_view name)
{
    const auto index = IndexOf(kSkillClearNames, name);
    return index ? std::optional(static_cast<MonsterSkillClear>(*index)) : std::nullopt;
}

bool IsRotation(const MonsterAttacks& attacks)
{
    return attacks.otherwise.size() > 1;
}

MonsterAttackChoice ChooseMonsterAttack(const MonsterAttacks& attacks, std::int32_t monsterSkill, std::int32_t skill,
                                        std::int32_t turn)
{
    MonsterAttackChoice choice;
    const auto* match = FindSkill(attacks.monsterSkills, monsterSkill);
    if (match == nullptr)
        match = FindSkill(attacks.skills, skill);
    if (match != nullptr) {
        choice.action = match->second;
    } else if (attacks.otherwiseRandom) {
        choice.random = attacks.otherwiseRandom;
    } else if (attacks.generic) {
        choice.generic = true;
    } else if (attacks.otherwise.size() > 1) {
        const auto count = static_cast<std::int64_t>(attacks.otherwise.size());
        const auto position = ((static_cast<std::int64_t>(turn) % count) + count) % count;
        choice.action = attacks.otherwise[static_cast<std::size_t>(position)];
        choice.advanceTurn = true;
    } else if (attacks.otherwise.size() == 1) {
        choice.action = attacks.otherwise.front();
    }

    switch (attacks.clearSkill) {
    case MonsterSkillClear::OnMatch:
        choice.clearsSkill = match != nullptr;
        break;
    case MonsterSkillClear::OnNoMatch:
        choice.clearsSkill = match == nullptr;
        break;
    case MonsterSkillClear::Always:
        choice.clearsSkill = true;
        break;
    case MonsterSkillClear::Never:
    case MonsterSkillClear::AfterAttack:
        break;
    }
    return choice;
}

bool ClearsMonsterSkillAfterAttack(const MonsterAttacks& attacks)
{
    return attacks.clearSkill == MonsterSkillClear::AfterAttack;
}

}  // namespace Data::Monsters

#include "Engine/Object/Buff.h"

#include <cwchar>
#include <iterator>
#include <span>

namespace {

Buff::BuffTypeSource g_typeSource = nullptr;

constexpr eBuffState kFamily14[] = {14, 15, 16, 17};
constexpr eBuffState kFamily21[] = {21, 22, 23, 24, 25, 26, 27};
constexpr eBuffState kFamily29[] = {119, 29, 30, 31};
constexpr eBuffState kFamily40[] = {40, 41, 42, 43, 87, 88, 101, 102};
constexpr eBuffState kFamily44[] = {44, 45, 46, 47, 48, 49, 89, 90};
constexpr eBuffState kFamily50[] = {50, 51, 52, 53, 54};

/// The states that `state` takes away before it is registered; empty for a
/// state outside every family (87 to 90 are members, never starters).
std::span<const eBuffState> FamilyOf(eBuffState state)
{
    if (state >= 14 && state <= 17)
        return kFamily14;
    if (state >= 21 && state <= 27)
        return kFamily21;
    if ((state >= 29 && state <= 31) || state == 119)
        return kFamily29;
    if ((state >= 40 && state <= 43) || state == 101 || state == 102)
        return kFamily40;
    if (state >= 44 && state <= 49)
        return kFamily44;
    if (state >= 50 && state <= 54)
        return kFamily50;
    return {};
}

}  // namespace

std::shared_ptr<Buff> Buff::Make()
{
    return std::make_shared<Buff>();
}

void Buff::RegisterBuff(eBuffState state)
{
    m_states.try_emplace(state, 1u);
}

void Buff::RegisterBuff(std::initializer_list<eBuffState> states)
{
    for (const eBuffState state : states)
        RegisterBuff(state);
}

void Buff::UnRegisterBuff(eBuffState state)
{
    m_states.erase(state);
}

void Buff::UnRegisterBuff(std::initializer_list<eBuffState> states)
{
    for (const eBuffState state : states)
        UnRegisterBuff(state);
}

void Buff::TokenBuff(eBuffState state)
{
    for (const eBuffState member : FamilyOf(state))
        UnRegisterBuff(member);
    RegisterBuff(state);
}

bool Buff::isBuff(eBuffState state) const
{
    return m_states.contains(state);
}

bool Buff::isBuff(std::initializer_list<eBuffState> states) const
{
    for (const eBuffState state : states)
        if (isBuff(state))
            return true;
    return false;
}

std::uint32_t Buff::GetBuffCount(eBuffState state) const
{
    const auto found = m_states.find(state);
    return found == m_states.end() ? 0u : found->second;
}

eBuffState Buff::GetBuff(std::size_t position) const
{
    // Walks the ordered map without allocating: the HUD asks every frame.
    if (position >= m_states.size())
        return 0;
    auto it = m_states.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(position));
    return it->first;
}

std::vector<eBuffState> Buff::States() const
{
    std::vector<eBuffState> states;
    states.reserve(m_states.size());
    for (const auto& [state, count] : m_states)
        states.push_back(state);
    return states;
}

bool Buff::IsEqualBuffType(int type, wchar_t* name) const
{
    if (m_states.empty() || g_typeSource == nullptr)
        return false;
    for (const auto& [state, count] : m_states) {
        int stateType = 0;
        const wchar_t* stateName = nullptr;
        if (!g_typeSource(state, stateType, stateName) || stateType != type)
            continue;
        if (name != nullptr) {
            constexpr std::size_t kNameCapacity = 50;
            const wchar_t* source = stateName != nullptr ? stateName : L"";
            std::wcsncpy(name, source, kNameCapacity - 1);
            name[kNameCapacity - 1] = L'\0';
        }
        return true;
    }
    return false;
}

void Buff::SetBuffTypeSource(BuffTypeSource source)
{
    g_typeSource = source;
}

#include "Engine/Object/Buff.h"

void Buff::RegisterBuff(eBuffState state)
{
    for (Entry& entry : m_states) {
        if (entry.state == state) {
            ++entry.count;
            return;
        }
    }
    m_states.push_back({state, 1});
}

void Buff::UnRegisterBuff(eBuffState state)
{
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        if (it->state != state)
            continue;
        if (--it->count == 0)
            m_states.erase(it);
        return;
    }
}

bool Buff::isBuff(eBuffState state) const
{
    return GetBuffCount(state) != 0;
}

std::uint32_t Buff::GetBuffCount(eBuffState state) const
{
    for (const Entry& entry : m_states)
        if (entry.state == state)
            return entry.count;
    return 0;
}

std::vector<eBuffState> Buff::States() const
{
    std::vector<eBuffState> states;
    states.reserve(m_states.size());
    for (const Entry& entry : m_states)
        states.push_back(entry.state);
    return states;
}

eBuffState Buff::GetBuff(std::size_t position) const
{
    // The set keeps registration order; the state with exactly `position`
    // smaller states is the one asked for. No allocation: the HUD asks
    // every frame.
    for (const Entry& entry : m_states) {
        std::size_t smaller = 0;
        for (const Entry& other : m_states)
            smaller += other.state < entry.state ? 1 : 0;
        if (smaller == position)
            return entry.state;
    }
    return 0;
}

#include "GameLogic/Events/TempleState.h"

#include <cstdio>
#include <cwchar>

#include "Text/I18N/GameTexts.h"
#include "UI/Chat/Chat.h"

namespace EPOCH3A {

DevoduRedore& DevoduRedore::GetInstance()
{
    static DevoduRedore temple;
    return temple;
}

void DevoduRedore::SetInterfaceState(bool on, int mode)
{
    if (mode == -1 || (mode == 0 && (m_state == 1 || m_state == 2)))
        m_interface = on;
}

void DevoduRedore::ResetDevoduRedore()
{
    *this = DevoduRedore{};
}

void DevoduRedore::UpdateTempleSystemMsg(int result)
{
    namespace Text = I18N::Game;
    constexpr int kDailyEntries = 6;
    switch (result) {
    case 3: UI::Chat::PostSystem(Text::TheAdmissionAndScrollLevelsDoNotMatch, 4); break;
    case 4: UI::Chat::PostSystem(Text::YouCannotEnterTheZoneWithTheNumberOfMembersExceedingTheLimit, 4); break;
    case 5: {
        wchar_t line[128] = {};
        std::swprintf(line, 128, Text::YouMayEnterOnlyDTimesPerDay, kDailyEntries);
        UI::Chat::PostSystem(line, 4);
        break;
    }
    case 7: UI::Chat::PostSystem(Text::YouCannotEnterIfYouAreA1stStageOutlaw, 4); break;
    case 8: UI::Chat::PostSystem(Text::YouCanTWarpWearingTheRingOfTransformation, 4); break;
    default: break;
    }
}

void DevoduRedore::ReceiveDevoduRedoreInfo(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 12)
        return;
    for (int camp = 0; camp < 2; ++camp) {
        const int score = frame[10 + static_cast<std::size_t>(camp)];
        if (score != m_scores[camp])
            ++m_scoreChanges;
        m_scores[camp] = score;
    }
    m_relicCarrier = frame[6] | (frame[7] << 8);
}

void DevoduRedore::ReceiveDevoduRedoreState(int state)
{
    m_state = state;
    if (state >= 1 && state <= 4)
        SetInterfaceState(false, -1);
}

}  // namespace EPOCH3A

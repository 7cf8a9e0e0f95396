#include "Gameplay/Hero/BuffTimeControl.h"

#include <array>
#include <cwchar>

#include "Core/Platform/DebugConsole.h"
#include "Core/Time/FrameTimerScheduler.h"
#include "Core/Time/Ticks.h"
#include "Gameplay/Hero/BuffInfo.h"
#include "Text/I18N/GameTexts.h"

namespace {

constexpr eBuffTimeType kKeyBase = 1005;
constexpr std::size_t kTextLimit = 100;

std::uint32_t NowMs()
{
    return static_cast<std::uint32_t>(Core::Time::TickMilliseconds());
}

void KillTimer(eBuffTimeType key)
{
    if (auto* scheduler = Core::Time::FrameTimerScheduler::TryInstance())
        scheduler->Kill(key);
}

}  // namespace

BuffTimeControl::~BuffTimeControl()
{
    Clear();
}

std::shared_ptr<BuffTimeControl> BuffTimeControl::Make()
{
    return std::make_shared<BuffTimeControl>();
}

eBuffTimeType BuffTimeControl::CheckBuffTimeType(eBuffState state)
{
    if (BuffScriptLoader::IsBuffClass(state) == 2)
        return 0;
    return BuffScriptLoader::GetBuffinfo(state).buffType + kKeyBase;
}

std::uint32_t BuffTimeControl::GetBuffMaxTime(eBuffState state, std::uint32_t seconds)
{
    if (seconds != 0)
        return seconds;
    const BuffInfo info = BuffScriptLoader::GetBuffinfo(state);
    if (info.itemGroup == BuffInfo::kNoItem)
        return kNoTime;
    const std::optional<ItemOptionRecord> record = FindItemOptionRecord(info.itemGroup * 512 + info.itemIndex);
    if (!record || record->timeSeconds == 0)
        return kNoTime;
    return record->timeSeconds;
}

void BuffTimeControl::RegisterBuffTime(eBuffState state, std::uint32_t seconds)
{
    const eBuffTimeType key = CheckBuffTimeType(state);
    const std::uint32_t duration = GetBuffMaxTime(state, seconds);
    if (duration == kNoTime || key == 0 || m_timers.contains(key))
        return;
    m_timers[key] = BuffTimeInfo{key, state, duration * 1000u, NowMs()};
    Core::Time::FrameTimerScheduler::Instance().SetRepeating(key, kCheckIntervalMs, [this, key] {
        if (!CheckBuffTime(key))
            KillTimer(key);
    });
}

bool BuffTimeControl::UnRegisterBuffTime(eBuffState state)
{
    const eBuffTimeType key = CheckBuffTimeType(state);
    const auto found = m_timers.find(key);
    if (found == m_timers.end())
        return false;
    KillTimer(key);
    CvaarConsoleDebug::GetInstance().Write(4, L"[Buff End] No. %d\r\n", static_cast<int>(key));
    m_timers.erase(found);
    return true;
}

bool BuffTimeControl::IsBuffTime(eBuffTimeType key) const
{
    return m_timers.contains(key);
}

std::uint32_t BuffTimeControl::GetBuffTime(eBuffTimeType key) const
{
    const auto found = m_timers.find(key);
    return found == m_timers.end() ? 0u : found->second.remainingMs;
}

bool BuffTimeControl::CheckBuffTime(eBuffTimeType key)
{
    const auto found = m_timers.find(key);
    if (found == m_timers.end())
        return false;
    BuffTimeInfo& info = found->second;
    const std::uint32_t now = NowMs();
    const std::uint32_t elapsed = now - info.lastCheckMs;
    info.lastCheckMs = now;
    if (elapsed < info.remainingMs) {
        info.remainingMs -= elapsed;
        return info.remainingMs != 0;
    }
    info.remainingMs = 0;
    return false;
}

std::uint32_t BuffTimeControl::GetBuffEventTime(int /*timeType*/)
{
    return 1000;
}

void BuffTimeControl::GetStringTime(std::uint32_t n, std::wstring& text, bool secondsMode)
{
    namespace G = I18N::Game;
    std::array<wchar_t, kTextLimit + 1> buffer{};
    const int size = static_cast<int>(buffer.size());
    if (secondsMode) {
        const auto d = static_cast<int>(n / 86400);
        const std::uint32_t r = n % 86400;
        const auto h = static_cast<int>(r / 3600);
        const auto m = static_cast<int>((r % 3600) / 60);
        const auto s = static_cast<int>(n % 60);
        if (n >= 86400)
            std::swprintf(buffer.data(), size, L"%d %ls %d %ls %d %ls %d %ls", d, G::Day, h, G::Hour, m, G::Minute,
                          s, G::Second);
        else if (r >= 3600)
            std::swprintf(buffer.data(), size, L"%d %ls %d %ls %d %ls", h, G::Hour, m, G::Minute, s, G::Second);
        else if (r % 3600 >= 60)
            std::swprintf(buffer.data(), size, L"%d %ls %d %ls", m, G::Minute, s, G::Second);
        else
            std::swprintf(buffer.data(), size, L"%ls", G::LessThan1Minutes);
    } else {
        const auto d = static_cast<int>(n / 1440);
        const auto h = static_cast<int>((n % 1440) / 60);
        const auto m = static_cast<int>(n % 60);
        if (n >= 1440)
            std::swprintf(buffer.data(), size, L"%d %ls %d %ls %d %ls", d, G::Day, h, G::Hour, m, G::Minute);
        else if (n % 1440 >= 60)
            std::swprintf(buffer.data(), size, L"%d %ls %d %ls", h, G::Hour, m, G::Minute);
        else if (m != 0)
            std::swprintf(buffer.data(), size, L"%d %ls", m, G::Minute);
        else
            return;
    }
    text = buffer.data();
}

std::wstring BuffTimeControl::GetStringTime(std::uint32_t seconds)
{
    std::wstring text;
    GetStringTime(seconds, text, true);
    return text;
}

void BuffTimeControl::GetBuffStringTime(eBuffState state, std::wstring& text) const
{
    for (const auto& [key, info] : m_timers)
        if (info.state == state)
            GetStringTime(info.remainingMs / 1000, text, true);
}

void BuffTimeControl::GetBuffStringTime(eBuffTimeType key, std::wstring& text, bool secondsMode) const
{
    const auto found = m_timers.find(key);
    if (found != m_timers.end())
        GetStringTime(found->second.remainingMs / 1000, text, secondsMode);
}

void BuffTimeControl::Clear()
{
    for (const auto& [key, info] : m_timers)
        KillTimer(key);
    m_timers.clear();
}

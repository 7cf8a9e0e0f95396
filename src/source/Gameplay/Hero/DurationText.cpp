#include "Gameplay/Hero/DurationText.h"

#include <cwchar>
#include <iterator>

#include "Text/I18N/GameTexts.h"

namespace {

constexpr std::size_t kTextChars = 99;

void Assign(std::wstring& output, const wchar_t* format, auto... values)
{
    wchar_t text[kTextChars + 1] = {};
    std::swprintf(text, std::size(text), format, values...);
    output = text;
}

int Whole(std::uint32_t value)
{
    return static_cast<int>(value);
}

}  // namespace

void GetTime(std::uint32_t duration, std::wstring& output, bool detailed)
{
    using namespace I18N::Game;
    if (detailed) {
        const std::uint32_t days = duration / 86400;
        const std::uint32_t hours = duration % 86400 / 3600;
        const std::uint32_t minutes = duration % 3600 / 60;
        const std::uint32_t seconds = duration % 60;
        if (duration >= 86400)
            Assign(output, L"%d %ls %d %ls %d %ls %d %ls", Whole(days), Day, Whole(hours), Hour, Whole(minutes), Minute,
                   Whole(seconds), Second);
        else if (duration >= 3600)
            Assign(output, L"%d %ls %d %ls %d %ls", Whole(hours), Hour, Whole(minutes), Minute, Whole(seconds), Second);
        else if (duration < 60)
            Assign(output, L"%ls", LessThan1Minutes);
        else
            Assign(output, L"%d %ls %d %ls", Whole(minutes), Minute, Whole(seconds), Second);
        return;
    }
    const std::uint32_t days = duration / 1440;
    const std::uint32_t hours = duration % 1440 / 60;
    const std::uint32_t minutes = duration % 60;
    if (duration >= 1440)
        Assign(output, L"%d %ls %d %ls %d %ls", Whole(days), Day, Whole(hours), Hour, Whole(minutes), Minute);
    else if (duration >= 60)
        Assign(output, L"%d %ls %d %ls", Whole(hours), Hour, Whole(minutes), Minute);
    else if (duration != 0)
        Assign(output, L"%d %ls", Whole(minutes), Minute);
}

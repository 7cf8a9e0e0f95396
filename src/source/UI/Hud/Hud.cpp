#include "UI/Hud/Hud.h"

UI::Hud::MatchTimeLeft g_wtMatchTimeLeft;
UI::Hud::MatchResult g_wtMatchResult;

namespace {

std::vector<std::wstring>& NoticeList()
{
    static std::vector<std::wstring> notices;
    return notices;
}

bool g_gameOver = false;

}  // namespace

namespace UI::Notices {

void Add(const std::wstring& text)
{
    NoticeList().push_back(text);
}

void Clear()
{
    NoticeList().clear();
}

const std::vector<std::wstring>& Current()
{
    return NoticeList();
}

}  // namespace UI::Notices

namespace UI::Hud {

void SetGameOver(bool over)
{
    g_gameOver = over;
}

bool IsGameOver()
{
    return g_gameOver;
}

}  // namespace UI::Hud

namespace UI::Hud {
namespace {

std::vector<SlideNotice>& SlideList()
{
    static std::vector<SlideNotice> slides;
    return slides;
}

}  // namespace

void AddSlideNotice(const SlideNotice& notice)
{
    SlideList().push_back(notice);
}

const std::vector<SlideNotice>& SlideNotices()
{
    return SlideList();
}

void ClearSlideNotices()
{
    SlideList().clear();
}

}  // namespace UI::Hud

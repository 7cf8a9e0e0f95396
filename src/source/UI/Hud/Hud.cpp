#include "UI/Hud/Hud.h"

UI::Hud::MatchTimeLeft g_wtMatchTimeLeft;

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

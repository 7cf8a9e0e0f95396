#include "UI/Dialogs/DialogQueries.h"

#include "UI/Dialogs/MessageBoxMng.h"

namespace UI::Dialogs {
namespace {

bool s_duelRequestBlocked = false;

}  // namespace

bool IsMessageBoxOpen()
{
    const auto& manager = vaar::ui::window::CMessageBoxMng::GetInstance();
    return manager.IsCreated() && !manager.IsEmpty();
}

bool IsDuelRequestBlocked()
{
    return s_duelRequestBlocked;
}

void SetDuelRequestBlocked(bool blocked)
{
    s_duelRequestBlocked = blocked;
}

}  // namespace UI::Dialogs

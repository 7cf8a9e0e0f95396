#include "UI/Social/SocialWindows.h"

namespace vaar::ui::window {

CFriendWindow::CFriendWindow() : CPlainWindow(1, false) {}

bool CFriendWindow::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window

#pragma once
// How a window stage hands a window's opening and closing methods to the
// window system's show and hide rules: whichever of OpenningProcess,
// OpeningProcess or ProcessOpening the class has becomes its opening hook,
// ClosingProcess or ProcessClosing its closing hook (a void one never
// refuses), ProcessCloseBtn its forced close and SetBtnState the main
// frame's button switch. The hooks borrow the window; the stage's undo
// removes them before the window goes. Included by the stage and teardown
// sources only. Main thread only.

#include <concepts>
#include <utility>

#include "UI/Windows/WindowSystem.h"

namespace vaar::ui::window {

class CFriendWindow;
class CMyShopInventory;

template <typename Window>
WindowHooks HooksOf(Window& window)
{
    WindowHooks hooks;
    if constexpr (requires { window.OpenningProcess(); })
        hooks.open = [&window] { window.OpenningProcess(); };
    else if constexpr (requires { window.OpeningProcess(); })
        hooks.open = [&window] { window.OpeningProcess(); };
    else if constexpr (requires { window.ProcessOpening(); })
        hooks.open = [&window] { window.ProcessOpening(); };

    if constexpr (requires { { window.ClosingProcess() } -> std::same_as<bool>; })
        hooks.close = [&window] { return window.ClosingProcess(); };
    else if constexpr (requires { window.ClosingProcess(); })
        hooks.close = [&window] {
            window.ClosingProcess();
            return true;
        };
    else if constexpr (requires { { window.ProcessClosing() } -> std::same_as<bool>; })
        hooks.close = [&window] { return window.ProcessClosing(); };
    else if constexpr (requires { window.ProcessClosing(); })
        hooks.close = [&window] {
            window.ProcessClosing();
            return true;
        };

    if constexpr (requires { window.ProcessCloseBtn(); })
        hooks.forceClose = [&window] { window.ProcessCloseBtn(); };
    if constexpr (requires { window.SetBtnState(0, true); })
        hooks.setButton = [&window](int button, bool on) { window.SetBtnState(button, on); };
    return hooks;
}

/// The own shop's opening locks its open button on the cursed-temple map
/// and unlocks it elsewhere, unless the shop is already open.
WindowHooks HooksOf(CMyShopInventory& window);
/// The friend window opens and hides the friend system's own windows.
WindowHooks HooksOf(CFriendWindow& window);

/// Hands the window's hooks to the window system under its interface id.
template <typename Window>
void InstallWindowHooks(CSystem& system, Window& window)
{
    WindowHooks hooks = HooksOf(window);
    if (hooks.open || hooks.close || hooks.forceClose || hooks.setButton)
        system.SetWindowHooks(window.InterfaceId(), std::move(hooks));
}

/// Takes the window's hooks back before the window is destroyed.
template <typename Window>
void RemoveWindowHooks(CSystem& system, Window& window)
{
    if constexpr (requires { window.InterfaceId(); })
        system.ClearWindowHooks(window.InterfaceId());
}

}  // namespace vaar::ui::window

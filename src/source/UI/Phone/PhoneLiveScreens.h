#pragma once
// The phone's live screens: ten screens that follow a live source each
// (temple, entry, market, lucky, duel watch, senatus, guardsman, gate
// keeper, siege, info). PhoneLiveScreens builds and keeps them; nothing
// else holds them. Main thread only.

#include <cstddef>

#include "UI/Phone/PhoneScreenWindow.h"

namespace vaar::ui::window {

class CPhoneLiveScreen : public CPhoneScreenWindow {
public:
    CPhoneLiveScreen(unsigned id, std::string screenName);
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
};

class PhoneLiveScreens {
public:
    /// Destroys the screens built before, then builds the ten screens and
    /// creates each with `manager`.
    static void Create(CManager* manager);
    /// Destroys the screens that Create built; nothing when none.
    static void Release();
    /// How many live screens exist now: 0 or 10.
    [[nodiscard]] static std::size_t Count();
};

}  // namespace vaar::ui::window

#pragma once
// The cash shop screen. One class serves two surfaces: the phone shop
// screen and the desktop shop that stands in for the in-game shop when the
// desktop routing is on. Main thread only.

#include <string>

#include "UI/Phone/PhoneScreenWindow.h"

namespace vaar::ui::window {

/// What a shop screen is built for.
struct PhoneShopSurface {
    unsigned windowId = 0;
    const char* screenName = "";
    const char* documentName = "";
    bool desktop = false;
};

class CPhoneShop : public CPhoneScreenWindow {
public:
    explicit CPhoneShop(const PhoneShopSurface& surface);
    /// Drops what the shop held, then registers it with `manager`.
    void Create(CManager* manager);
    [[nodiscard]] const PhoneShopSurface& Surface() const { return m_surface; }

    /// True when the shop screen (175) stands in for the desktop in-game
    /// shop (67); off until the shop's routing turns it on.
    [[nodiscard]] static bool DesktopRouting();
    static void SetDesktopRouting(bool on);
    /// A cash shop answer shown on the screen: its text and whether it
    /// reports a success. The last one is kept until the next.
    void Answer(const std::wstring& text, bool success);
    [[nodiscard]] const std::wstring& LastAnswer() const { return m_answer; }
    [[nodiscard]] bool LastAnswerSucceeded() const { return m_answerSucceeded; }

private:
    PhoneShopSurface m_surface;
    std::wstring m_answer;
    bool m_answerSucceeded = false;
};

}  // namespace vaar::ui::window

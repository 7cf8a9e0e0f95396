#pragma once
// The base of the phone screens: a plain window with a screen name and an
// optional routing predicate that decides whether the screen may stay open;
// the item screens add the name of their data model. Phone screens are
// built on every device; which of them may show is decided when they are
// routed. Main thread only.

#include <functional>
#include <string>

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

class CPhoneScreenWindow : public CPlainWindow {
public:
    /// Answers whether the screen may stay open; empty means no predicate.
    using RoutingPredicate = std::function<bool()>;

    CPhoneScreenWindow(unsigned id, std::string screenName);

    /// Keeps `manager` and registers the screen under its id; nothing
    /// without a manager.
    void RegisterWith(CManager* manager);
    [[nodiscard]] const std::string& ScreenName() const { return m_screenName; }

    void SetRoutingPredicate(RoutingPredicate predicate) { m_routing = std::move(predicate); }
    [[nodiscard]] const RoutingPredicate& GetRoutingPredicate() const { return m_routing; }
    /// Hides a shown screen whose predicate answers false; a screen without
    /// a predicate stays as it is.
    void HideIfRoutingStopped();

protected:
    /// Drops what the screen held: its registration.
    void ReleaseScreen();

private:
    std::string m_screenName;
    RoutingPredicate m_routing;
};

/// A phone screen that shows a list of items through its own data model.
class CPhoneItemScreen : public CPhoneScreenWindow {
public:
    CPhoneItemScreen(unsigned id, std::string screenName, std::string modelName);
    /// Drops what the screen held, then registers it with `manager`.
    void Create(CManager* manager);
    [[nodiscard]] const std::string& ModelName() const { return m_modelName; }

private:
    std::string m_modelName;
};

}  // namespace vaar::ui::window

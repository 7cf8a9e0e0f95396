#pragma once
// The login window's document set, shared by the files of the window.

#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "UI/LoginScene/LoginWin.h"

namespace vaar::ui::window {

struct CLoginWin::View {
    explicit View(CLoginWin& window)
        : themed("login", [&window](Rml::DataModelConstructor& c, LoginRmlModel& m) { BindRmlModel(c, m, window); },
                 {{"Data/Interface/RmlUi/login.rml"}}, Options(window))
    {
    }
    static UI::RmlBridge::ThemedViewOptions Options(CLoginWin& window)
    {
        UI::RmlBridge::ThemedViewOptions options;
        options.onLoaded = [&window] { window.ApplyCredentialLimits(); };
        options.onReloaded = [&window] { window.OnRmlReloaded(); };
        return options;
    }
    UI::RmlBridge::ThemedView<LoginRmlModel> themed;
};

}  // namespace vaar::ui::window

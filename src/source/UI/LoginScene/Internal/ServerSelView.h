#pragma once
// The server list's document set, shared by the files of the window.

#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "UI/LoginScene/ServerSelWin.h"

namespace vaar::ui::window {

struct CServerSelWin::View {
    explicit View(CServerSelWin& list)
        : themed("server_select",
                 [&list](Rml::DataModelConstructor& c, ServerSelRmlModel& m) { BindRmlModel(c, m, list); },
                 {{"Data/Interface/RmlUi/server_select.rml"}})
    {
    }
    UI::RmlBridge::ThemedView<ServerSelRmlModel> themed;
};

}  // namespace vaar::ui::window

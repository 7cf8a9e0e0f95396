#pragma once
// Questions the UI runtime asks of subsystems it must not depend on, set
// by the client at start-up. Until one is set the default holds.

#include <functional>

namespace Render::RmlUi {

/// Whether the GM free camera hides the interface (false).
void SetInterfaceHiddenQuery(std::function<bool()> query);
[[nodiscard]] bool InterfaceHiddenByCamera();

}  // namespace Render::RmlUi

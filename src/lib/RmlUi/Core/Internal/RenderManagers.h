#pragma once
// One RenderManager per render interface, kept until Shutdown.

#include "RmlUi/Core/Geometry.h"

namespace Rml::Internal {

// nullptr for a null interface.
[[nodiscard]] RenderManager* RenderManagerFor(RenderInterface* render);
void ReleaseRenderManagers();

}  // namespace Rml::Internal

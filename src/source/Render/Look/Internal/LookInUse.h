#pragma once
// The process-wide look in use, shared by the value lookup and the loading.

#include "Data/Maps/LookValues.h"
#include "Render/Look/LookProfileLoad.h"

namespace Render::Look::Internal {

struct LookInUse {
    LoadedLook look;
    int revision = 0;
    // The values of cachedWorld under cachedRevision.
    int cachedWorld = -1;
    int cachedRevision = -1;
    Data::Maps::LookValues values{};
};

/// The one instance. Main thread.
[[nodiscard]] LookInUse& InUse();

}  // namespace Render::Look::Internal

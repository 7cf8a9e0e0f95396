#pragma once
// Scoped brackets around the renderer's optional state pairs: each opens its
// bracket on the active renderer when made and closes it when destroyed, so
// the pair stays balanced on every way out of a pass (early returns and
// exceptions alike). Renderers that keep the interface's empty default bodies
// see two calls that do nothing. Main thread only; not copyable.

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

namespace vaar {

/// What is drawn while one lives stays out of the bloom pass.
class BloomExclusionScope {
public:
    BloomExclusionScope() { GetRenderer().BeginBloomExclusion(); }
    ~BloomExclusionScope() { GetRenderer().EndBloomExclusion(); }
    BloomExclusionScope(const BloomExclusionScope&) = delete;
    BloomExclusionScope& operator=(const BloomExclusionScope&) = delete;
};

/// Models drawn while one lives cast no sun shadow.
class NoSunCastersScope {
public:
    NoSunCastersScope() { GetRenderer().BeginNoSunCasters(); }
    ~NoSunCastersScope() { GetRenderer().EndNoSunCasters(); }
    NoSunCastersScope(const NoSunCastersScope&) = delete;
    NoSunCastersScope& operator=(const NoSunCastersScope&) = delete;
};

}  // namespace vaar

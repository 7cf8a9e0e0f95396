#include "RmlUi/Core/Internal/RenderManagers.h"

#include <map>
#include <memory>

namespace Rml::Internal {
namespace {

// A manager holds nothing but its interface pointer, so an interface
// destroyed and another made at the same address share one harmlessly.
std::map<RenderInterface*, std::unique_ptr<RenderManager>>& Managers() {
  static std::map<RenderInterface*, std::unique_ptr<RenderManager>> managers;
  return managers;
}

}  // namespace

RenderManager* RenderManagerFor(RenderInterface* render) {
  if (render == nullptr) return nullptr;
  auto& slot = Managers()[render];
  if (!slot) slot = std::make_unique<RenderManager>(render);
  return slot.get();
}

void ReleaseRenderManagers() { Managers().clear(); }

}  // namespace Rml::Internal

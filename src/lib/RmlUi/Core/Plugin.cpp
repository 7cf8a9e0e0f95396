#include "RmlUi/Core/Plugin.h"

#include <algorithm>
#include <vector>

#include "RmlUi/Core/Internal/Plugins.h"

namespace Rml {
namespace {

struct Plugins {
  std::vector<Plugin*> list;
  int element_listeners = 0;  // plugins that want element notifications
  bool initialised = false;
};

Plugins& State() {
  static Plugins plugins;
  return plugins;
}

// Calls `call` on every plugin that wants `event_class`; a plugin may
// unregister itself (or others) from inside a call.
template <typename Call>
void ForEach(int event_class, Call call) {
  const std::vector<Plugin*> copy = State().list;
  for (Plugin* plugin : copy) {
    const auto& current = State().list;
    if (std::find(current.begin(), current.end(), plugin) == current.end()) continue;
    if ((plugin->GetEventClasses() & event_class) != 0) call(*plugin);
  }
}

void Recount() {
  int count = 0;
  for (Plugin* plugin : State().list) count += (plugin->GetEventClasses() & Plugin::EVT_ELEMENT) != 0 ? 1 : 0;
  State().element_listeners = count;
}

}  // namespace

Plugin::~Plugin() = default;
int Plugin::GetEventClasses() { return EVT_ALL; }
void Plugin::OnInitialise() {}
void Plugin::OnShutdown() {}
void Plugin::OnContextCreate(Context* /*context*/) {}
void Plugin::OnContextDestroy(Context* /*context*/) {}
void Plugin::OnDocumentOpen(Context* /*context*/, const String& /*document_path*/) {}
void Plugin::OnDocumentLoad(ElementDocument* /*document*/) {}
void Plugin::OnDocumentUnload(ElementDocument* /*document*/) {}
void Plugin::OnElementCreate(Element* /*element*/) {}
void Plugin::OnElementDestroy(Element* /*element*/) {}

void RegisterPlugin(Plugin* plugin) {
  auto& list = State().list;
  if (plugin == nullptr || std::find(list.begin(), list.end(), plugin) != list.end()) return;
  list.push_back(plugin);
  Recount();
  if (State().initialised && (plugin->GetEventClasses() & Plugin::EVT_BASIC) != 0) plugin->OnInitialise();
}

void UnregisterPlugin(Plugin* plugin) {
  std::erase(State().list, plugin);
  Recount();
}

namespace Internal {

void NotifyInitialise() {
  State().initialised = true;
  ForEach(Plugin::EVT_BASIC, [](Plugin& p) { p.OnInitialise(); });
}

void NotifyShutdown() {
  ForEach(Plugin::EVT_BASIC, [](Plugin& p) { p.OnShutdown(); });
  State().list.clear();
  State().element_listeners = 0;
  State().initialised = false;
}

void NotifyContextCreate(Context* context) {
  ForEach(Plugin::EVT_BASIC, [&](Plugin& p) { p.OnContextCreate(context); });
}

void NotifyContextDestroy(Context* context) {
  ForEach(Plugin::EVT_BASIC, [&](Plugin& p) { p.OnContextDestroy(context); });
}

void NotifyDocumentOpen(Context* context, const String& document_path) {
  ForEach(Plugin::EVT_DOCUMENT, [&](Plugin& p) { p.OnDocumentOpen(context, document_path); });
}

void NotifyDocumentLoad(ElementDocument* document) {
  ForEach(Plugin::EVT_DOCUMENT, [&](Plugin& p) { p.OnDocumentLoad(document); });
}

void NotifyDocumentUnload(ElementDocument* document) {
  ForEach(Plugin::EVT_DOCUMENT, [&](Plugin& p) { p.OnDocumentUnload(document); });
}

void NotifyElementCreate(Element* element) {
  if (State().element_listeners == 0 || element == nullptr) return;
  ForEach(Plugin::EVT_ELEMENT, [&](Plugin& p) { p.OnElementCreate(element); });
}

void NotifyElementDestroy(Element* element) {
  if (State().element_listeners == 0) return;
  ForEach(Plugin::EVT_ELEMENT, [&](Plugin& p) { p.OnElementDestroy(element); });
}

}  // namespace Internal
}  // namespace Rml

#include "RmlUi/Core/Core.h"

#include <cmath>
#include <memory>

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/FileInterface.h"
#include "RmlUi/Core/Internal/DocumentParser.h"
#include "RmlUi/Core/Internal/FontEngine.h"
#include "RmlUi/Core/Internal/GeometryCache.h"
#include "RmlUi/Core/Internal/Plugins.h"
#include "RmlUi/Core/Internal/RenderManagers.h"
#include "RmlUi/Core/Internal/TextureCache.h"
#include "RmlUi/Core/Internal/TextureDatabase.h"
#include "RmlUi/Core/SystemInterface.h"

namespace Rml {
namespace {

struct Globals {
  SystemInterface* system = nullptr;
  FileInterface* file = nullptr;
  RenderInterface* render = nullptr;
  std::vector<std::unique_ptr<Context>> contexts;
};

Globals& State() {
  static Globals globals;
  return globals;
}

SystemInterface& DefaultSystem() {
  static SystemInterface system;
  return system;
}

FileInterface& DefaultFile() {
  static FileInterface file;
  return file;
}

}  // namespace

bool Initialise() {
  if (Internal::FontEngine::Instance().GetNumFaces() < 0) return false;
  Internal::SetFontEngineRunning(true);
  Internal::NotifyInitialise();
  return true;
}

void Shutdown() {
  for (const auto& context : State().contexts) Internal::NotifyContextDestroy(context.get());
  State().contexts.clear();
  Internal::NotifyShutdown();
  Internal::ClearFactoryRegistrations();
  Internal::ReleaseAllTextures();
  Internal::ReleaseRenderManagers();
  Internal::SetFontEngineRunning(false);
  Internal::ClearStyleSheetCache();
  Internal::ClearTemplateCache();
  Internal::FontEngine::Instance().Reset();
}

void SetSystemInterface(SystemInterface* system_interface) { State().system = system_interface; }
SystemInterface* GetSystemInterface() { return State().system != nullptr ? State().system : &DefaultSystem(); }
void SetFileInterface(FileInterface* file_interface) { State().file = file_interface; }
FileInterface* GetFileInterface() { return State().file != nullptr ? State().file : &DefaultFile(); }
void SetRenderInterface(RenderInterface* render_interface) { State().render = render_interface; }
RenderInterface* GetRenderInterface() { return State().render; }

Context* CreateContext(const String& name, Vector2i dimensions, RenderInterface* render_interface) {
  if (name.empty() || GetContext(name) != nullptr) return nullptr;
  State().contexts.push_back(
      std::make_unique<Context>(name, dimensions, render_interface != nullptr ? render_interface : State().render));
  Internal::NotifyContextCreate(State().contexts.back().get());
  return State().contexts.back().get();
}

bool RemoveContext(const String& name) {
  auto& contexts = State().contexts;
  for (auto it = contexts.begin(); it != contexts.end(); ++it) {
    if ((*it)->GetName() == name) {
      Internal::NotifyContextDestroy(it->get());
      contexts.erase(it);
      return true;
    }
  }
  return false;
}

Context* GetContext(const String& name) {
  for (const auto& context : State().contexts) {
    if (context->GetName() == name) return context.get();
  }
  return nullptr;
}

Context* GetContext(int index) {
  if (index < 0 || index >= GetNumContexts()) return nullptr;
  return State().contexts[static_cast<std::size_t>(index)].get();
}

int GetNumContexts() { return static_cast<int>(State().contexts.size()); }

bool LoadFontFace(const String& file_path, bool fallback_face, Style::FontWeight weight, int face_index) {
  return Internal::FontEngine::Instance().LoadFace(file_path, fallback_face, weight, face_index);
}

bool ReleaseTexture(const String& source) { return Internal::TextureDatabase::Instance().Release(source); }
void ReleaseTextures(RenderInterface* render_interface) {
  Internal::TextureDatabase::Instance().ReleaseAll(render_interface);
}

void ReleaseCompiledGeometry(RenderInterface* render_interface) {
  for (const auto& context : State().contexts) {
    if (render_interface == nullptr || context->GetRenderInterface() == render_interface) {
      Internal::ReleaseSubtreeGeometry(*context->GetRootElement());
    }
  }
}

void Factory::ClearStyleSheetCache() { Internal::ClearStyleSheetCache(); }
void Factory::ClearTemplateCache() { Internal::ClearTemplateCache(); }

int ElementUtilities::GetStringWidth(Element* element, const String& text) {
  if (element == nullptr) return 0;
  const ComputedValues& values = element->GetComputedValues();
  auto& fonts = Internal::FontEngine::Instance();
  const FontFaceHandle handle =
      fonts.GetHandle(values.font_family(), values.font_style(), values.font_weight(), values.font_size());
  return static_cast<int>(std::lround(fonts.GetStringWidth(handle, text, values.letter_spacing())));
}

}  // namespace Rml

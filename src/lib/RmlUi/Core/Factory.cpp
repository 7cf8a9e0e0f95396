#include "RmlUi/Core/Factory.h"

#include <map>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/Decorator.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Internal/BuiltinDecorators.h"
#include "RmlUi/Core/Internal/Plugins.h"

namespace Rml {
namespace {

struct Registry {
  std::map<String, DecoratorInstancer*> decorators;
  std::map<String, ElementInstancer*> elements;
};

Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

ElementInstancer::~ElementInstancer() = default;

void Factory::RegisterDecoratorInstancer(const String& name, DecoratorInstancer* instancer) {
  if (name.empty()) return;
  if (instancer == nullptr) State().decorators.erase(name);
  else State().decorators[name] = instancer;
}

DecoratorInstancer* Factory::GetDecoratorInstancer(const String& name) {
  if (auto found = State().decorators.find(name); found != State().decorators.end()) return found->second;
  return Internal::BuiltinDecoratorInstancer(name);
}

void Factory::RegisterElementInstancer(const String& name, ElementInstancer* instancer) {
  if (name.empty()) return;
  if (instancer == nullptr) State().elements.erase(name);
  else State().elements[name] = instancer;
}

ElementInstancer* Factory::GetElementInstancer(const String& tag) {
  auto& elements = State().elements;
  if (auto found = elements.find(tag); found != elements.end()) return found->second;
  if (auto any = elements.find("*"); any != elements.end()) return any->second;
  return nullptr;
}

ElementPtr Factory::InstanceElement(Element* parent, const String& tag, const XMLAttributes& attributes) {
  ElementPtr element;
  if (ElementInstancer* instancer = GetElementInstancer(tag)) element = instancer->InstanceElement(parent, tag, attributes);
  if (!element) element = ElementDocument::CreateElement(tag);
  Internal::NotifyElementCreate(element.get());
  return element;
}

namespace Internal {
void ClearFactoryRegistrations() {
  State().decorators.clear();
  State().elements.clear();
}
}  // namespace Internal

}  // namespace Rml

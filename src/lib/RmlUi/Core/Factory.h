#pragma once
// Registration of what documents can name: decorators by their function
// name and elements by their tag. Instancers are borrowed: they must live
// until Shutdown, which forgets every registration (register again after
// the next Initialise). Call from the library's thread.

#include "RmlUi/Core/Types.h"
#include "RmlUi/Core/Variant.h"

namespace Rml {

class DecoratorInstancer;

using XMLAttributes = Dictionary;

// Makes the element for a tag, in place of the library's own.
class ElementInstancer {
 public:
  ElementInstancer() = default;
  ElementInstancer(const ElementInstancer&) = delete;
  ElementInstancer& operator=(const ElementInstancer&) = delete;
  virtual ~ElementInstancer();
  // nullptr falls back to the library's element. The mark-up's attributes
  // are set on the element after it is made.
  virtual ElementPtr InstanceElement(Element* parent, const String& tag, const XMLAttributes& attributes) = 0;
};

// An instancer of one element class constructed from its tag.
template <typename T>
class ElementInstancerGeneric final : public ElementInstancer {
 public:
  ElementPtr InstanceElement(Element* /*parent*/, const String& tag, const XMLAttributes& /*attributes*/) override {
    return ElementPtr(new T(tag));
  }
};

namespace Factory {
// Replaces any instancer of that name; nullptr removes it (the built-in
// "image" and gradients come back then).
void RegisterDecoratorInstancer(const String& name, DecoratorInstancer* instancer);
// The instancer for a decorator name, built-ins included; nullptr when none.
[[nodiscard]] DecoratorInstancer* GetDecoratorInstancer(const String& name);

// `name` is a tag ("*" for every tag without its own); nullptr removes it.
void RegisterElementInstancer(const String& name, ElementInstancer* instancer);
[[nodiscard]] ElementInstancer* GetElementInstancer(const String& tag);
// Makes an element as documents do: a registered instancer first, then
// the library's own classes. Never nullptr.
[[nodiscard]] ElementPtr InstanceElement(Element* parent, const String& tag, const XMLAttributes& attributes = {});
}  // namespace Factory

}  // namespace Rml

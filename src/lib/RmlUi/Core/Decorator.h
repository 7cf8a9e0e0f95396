#pragma once
// Decorators: drawing an element's box beyond background and border, named
// in the `decorator` property ("image(sprite)", "horizontal-gradient(#f00
// #00f)", or any name registered with Factory::RegisterDecoratorInstancer).
//
// Workflow for a custom decorator: derive a DecoratorInstancer, register
// its properties (and a "decorator" shorthand over them) in its
// constructor, register it under a name; InstanceDecorator then receives
// the parsed values and returns a Decorator, shared by the elements that
// name it. For each element the decorator makes its data (usually a
// Geometry) in GenerateElementData, draws it in RenderElement and frees it
// in ReleaseElementData. All on the library's thread.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Property.h"
#include "RmlUi/Core/Texture.h"

namespace Rml {

class RenderManager;
struct Sprite;

// Per-element data of a decorator, opaque to the library; 0 means none.
using DecoratorDataHandle = std::uintptr_t;

// A property registered by a decorator instancer.
enum class PropertyId : std::uint16_t { Invalid = 0xffff };

enum class ShorthandType : std::uint8_t {
  // Values in order; a value a property's parsers refuse passes to the next.
  FallThrough,
};

class Decorator {
 public:
  Decorator() = default;
  Decorator(const Decorator&) = delete;
  Decorator& operator=(const Decorator&) = delete;
  virtual ~Decorator();

  // Called when an element starts using the decorator or its box changed.
  // `paint_area` is the box area to cover.
  virtual DecoratorDataHandle GenerateElementData(Element* element, BoxArea paint_area) const = 0;
  virtual void ReleaseElementData(DecoratorDataHandle element_data) const = 0;
  // Draws after the element's background and border, before its children.
  virtual void RenderElement(Element* element, DecoratorDataHandle element_data) const = 0;

 protected:
  // Keeps a texture for the decorator's lifetime; returns its index.
  int AddTexture(Texture texture);
  [[nodiscard]] Texture GetTexture(int index = 0) const;

 private:
  std::vector<Texture> textures_;
};

// Values given to InstanceDecorator, with defaults filled in.
class PropertyDictionary {
 public:
  // nullptr when the id was never registered.
  [[nodiscard]] const Property* GetProperty(PropertyId id) const;
  void SetProperty(PropertyId id, Property value);

 private:
  std::vector<std::pair<PropertyId, Property>> values_;
};

// One registered property and the parsers that accept its values:
// "color", "string", "number", "length", "length_percent", and "keyword"
// with its words as the parameter ("fill, contain, cover").
class PropertyDefinition {
 public:
  PropertyDefinition(PropertyId id, String name, String default_value)
      : id_(id), name_(std::move(name)), default_value_(std::move(default_value)) {}
  PropertyDefinition& AddParser(const String& parser, const String& parameters = {});
  [[nodiscard]] PropertyId GetId() const { return id_; }
  [[nodiscard]] const String& GetName() const { return name_; }
  [[nodiscard]] const String& GetDefault() const { return default_value_; }
  // The value parsed by the first parser that accepts `text`.
  [[nodiscard]] std::optional<Property> Parse(std::string_view text) const;

 private:
  struct Parser {
    String name;
    std::vector<String> keywords;
  };
  PropertyId id_;
  String name_;
  String default_value_;
  std::vector<Parser> parsers_;
};

// What a decorator instancer may ask of the style sheet that names it.
class DecoratorInstancerInterface {
 public:
  DecoratorInstancerInterface(RenderManager* render_manager, const StyleSheet* sheet, String base_url)
      : render_manager_(render_manager), sheet_(sheet), base_url_(std::move(base_url)) {}
  // Loads `name` relative to the document through the render interface; a
  // sprite of the style sheet's @spritesheet comes back as its sheet's image.
  [[nodiscard]] Texture GetTexture(const String& name) const;
  [[nodiscard]] const Sprite* GetSprite(const String& name) const;
  [[nodiscard]] RenderManager* GetRenderManager() const { return render_manager_; }

 private:
  RenderManager* render_manager_;
  const StyleSheet* sheet_;
  String base_url_;
};

class DecoratorInstancer {
 public:
  DecoratorInstancer() = default;
  DecoratorInstancer(const DecoratorInstancer&) = delete;
  DecoratorInstancer& operator=(const DecoratorInstancer&) = delete;
  virtual ~DecoratorInstancer();

  // Makes the decorator for one `name(...)` entry; nullptr when the values
  // cannot make one (the element then simply shows no such decoration).
  virtual std::shared_ptr<Decorator> InstanceDecorator(const String& name, const PropertyDictionary& properties,
                                                       const DecoratorInstancerInterface& instancer_interface) = 0;

  // Parses the text inside the parentheses into `out`, defaults included.
  // False when a value fits no property.
  [[nodiscard]] bool ParseProperties(std::string_view text, PropertyDictionary& out) const;

 protected:
  PropertyDefinition& RegisterProperty(const String& name, const String& default_value);
  // `property_names` is a comma-separated list of registered properties.
  void RegisterShorthand(const String& name, const String& property_names, ShorthandType type);

 private:
  std::vector<std::unique_ptr<PropertyDefinition>> properties_;
  std::vector<PropertyId> shorthand_;
};

}  // namespace Rml

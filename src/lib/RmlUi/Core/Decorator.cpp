#include "RmlUi/Core/Decorator.h"

#include "RmlUi/Core/Geometry.h"
#include "RmlUi/Core/Internal/PropertyTable.h"
#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/StyleSheet.h"

namespace Rml {

Decorator::~Decorator() = default;

int Decorator::AddTexture(Texture texture) {
  textures_.push_back(std::move(texture));
  return static_cast<int>(textures_.size()) - 1;
}

Texture Decorator::GetTexture(int index) const {
  if (index < 0 || index >= static_cast<int>(textures_.size())) return {};
  return textures_[static_cast<std::size_t>(index)];
}

const Property* PropertyDictionary::GetProperty(PropertyId id) const {
  for (const auto& [key, value] : values_) {
    if (key == id) return &value;
  }
  return nullptr;
}

void PropertyDictionary::SetProperty(PropertyId id, Property value) {
  for (auto& entry : values_) {
    if (entry.first == id) {
      entry.second = std::move(value);
      return;
    }
  }
  values_.emplace_back(id, std::move(value));
}

PropertyDefinition& PropertyDefinition::AddParser(const String& parser, const String& parameters) {
  Parser entry{Internal::ToLower(parser), {}};
  for (std::string_view word : Internal::SplitList(parameters, ',')) {
    word = Internal::Trim(word);
    if (!word.empty()) entry.keywords.push_back(Internal::ToLower(word));
  }
  parsers_.push_back(std::move(entry));
  return *this;
}

std::optional<Property> PropertyDefinition::Parse(std::string_view text) const {
  text = Internal::Trim(text);
  const Property value = Internal::ParseValue(text);
  for (const Parser& parser : parsers_) {
    if (parser.name == "color" || parser.name == "colour") {
      if (value.unit == Unit::Colour) return value;
    } else if (parser.name == "number") {
      if (value.unit == Unit::Number) return value;
    } else if (parser.name == "length") {
      if (value.IsLength()) return value;
    } else if (parser.name == "length_percent") {
      if (value.IsLength() || value.unit == Unit::Percent) return value;
    } else if (parser.name == "keyword") {
      for (std::size_t i = 0; i < parser.keywords.size(); ++i) {
        if (value.unit == Unit::Keyword && value.text == parser.keywords[i]) {
          Property keyword = value;
          keyword.number = static_cast<float>(i);
          return keyword;
        }
      }
    } else if (parser.name == "string") {
      Property string;
      string.unit = Unit::Text;
      string.text = String(Internal::Unquote(text));
      return string;
    }
  }
  return std::nullopt;
}

Texture DecoratorInstancerInterface::GetTexture(const String& name) const {
  if (render_manager_ == nullptr || name.empty()) return {};
  if (const Sprite* sprite = GetSprite(name)) {
    return render_manager_->LoadTexture(sprite->image_source, sprite->sheet_url.empty() ? base_url_ : sprite->sheet_url);
  }
  return render_manager_->LoadTexture(name, base_url_);
}

const Sprite* DecoratorInstancerInterface::GetSprite(const String& name) const {
  return sheet_ != nullptr ? sheet_->GetSprite(name) : nullptr;
}

DecoratorInstancer::~DecoratorInstancer() = default;

PropertyDefinition& DecoratorInstancer::RegisterProperty(const String& name, const String& default_value) {
  const auto id = static_cast<PropertyId>(properties_.size());
  properties_.push_back(std::make_unique<PropertyDefinition>(id, Internal::ToLower(name), default_value));
  return *properties_.back();
}

void DecoratorInstancer::RegisterShorthand(const String& /*name*/, const String& property_names,
                                           ShorthandType /*type*/) {
  shorthand_.clear();
  for (std::string_view name : Internal::SplitList(property_names, ',')) {
    const String wanted = Internal::ToLower(Internal::Trim(name));
    for (const auto& property : properties_) {
      if (property->GetName() == wanted) shorthand_.push_back(property->GetId());
    }
  }
}

bool DecoratorInstancer::ParseProperties(std::string_view text, PropertyDictionary& out) const {
  for (const auto& property : properties_) {
    if (auto value = property->Parse(property->GetDefault())) out.SetProperty(property->GetId(), std::move(*value));
  }
  text = Internal::Trim(text);
  if (text.empty()) return true;
  if (shorthand_.empty()) {
    // Without a shorthand the whole text is the first property's value.
    if (properties_.empty()) return false;
    auto value = properties_.front()->Parse(text);
    if (!value) return false;
    out.SetProperty(properties_.front()->GetId(), std::move(*value));
    return true;
  }
  std::size_t next = 0;
  for (std::string_view token : Internal::SplitValue(text)) {
    bool taken = false;
    while (next < shorthand_.size() && !taken) {
      const PropertyDefinition& property = *properties_[static_cast<std::size_t>(shorthand_[next++])];
      if (auto value = property.Parse(token)) {
        out.SetProperty(property.GetId(), std::move(*value));
        taken = true;
      }
    }
    if (!taken) return false;
  }
  return true;
}

}  // namespace Rml

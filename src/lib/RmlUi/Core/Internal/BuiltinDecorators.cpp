#include "RmlUi/Core/Internal/BuiltinDecorators.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "RmlUi/Core/Decorator.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Geometry.h"
#include "RmlUi/Core/Internal/LinearGradient.h"
#include "RmlUi/Core/Internal/TiledDecorators.h"
#include "RmlUi/Core/StyleSheet.h"

namespace Rml::Internal {
namespace {

DecoratorDataHandle ToHandle(Geometry geometry) {
  if (!geometry) return 0;
  return reinterpret_cast<DecoratorDataHandle>(new Geometry(std::move(geometry)));
}

void ReleaseHandle(DecoratorDataHandle handle) { delete reinterpret_cast<Geometry*>(handle); }

void RenderHandle(const Element& element, DecoratorDataHandle handle, const Texture& texture = {}) {
  if (handle == 0) return;
  reinterpret_cast<const Geometry*>(handle)->Render(element.GetAbsoluteOffset(BoxArea::Border), texture);
}

Colourb Faded(Colourb colour, float opacity) {
  colour.alpha = static_cast<std::uint8_t>(std::lround(colour.alpha * std::clamp(opacity, 0.0f, 1.0f)));
  return MeshUtilities::Premultiply(colour);
}

Colourb ColourOf(const Property* p, Colourb fallback) {
  return p != nullptr && p->unit == Unit::Colour ? p->colour : fallback;
}

// ---- image ------------------------------------------------------------------

enum class Fit : std::uint8_t { Fill, Contain, Cover, ScaleNone, ScaleDown };
enum class Orientation : std::uint8_t { None, FlipHorizontal, FlipVertical, Rotate180 };

// Where the image sits along one axis of the area: a fraction of the free
// room (0 start, 0.5 centre, 1 end) or a fixed offset in pixels (a length
// counts as given in px).
struct Alignment {
  float fraction = 0.5f;
  std::optional<float> pixels;
};

struct ImageLook {
  Fit fit = Fit::Fill;
  Orientation orientation = Orientation::None;
  Alignment x;
  Alignment y;
};

class ImageDecorator final : public Decorator {
 public:
  ImageDecorator(Texture texture, std::optional<Rectanglef> sprite, const ImageLook& look)
      : sprite_(sprite), fit_(look.fit), look_(look) {
    AddTexture(std::move(texture));
  }

  DecoratorDataHandle GenerateElementData(Element* element, BoxArea paint_area) const override {
    RenderManager* manager = element->GetRenderManager();
    const Texture texture = GetTexture();
    if (manager == nullptr || !texture) return 0;
    const Vector2i dimensions = texture.GetDimensions();
    if (dimensions.x <= 0 || dimensions.y <= 0) return 0;
    const Vector2f texture_size{static_cast<float>(dimensions.x), static_cast<float>(dimensions.y)};
    const Rectanglef source = sprite_.value_or(Rectanglef{{0, 0}, texture_size});
    const BoxArea area = paint_area == BoxArea::Auto ? BoxArea::Padding : paint_area;
    const Vector2f area_origin = element->GetBox().GetPosition(area);
    const Vector2f area_size = element->GetBox().GetSize(area);
    if (area_size.x <= 0 || area_size.y <= 0 || source.size.x <= 0 || source.size.y <= 0) return 0;

    // The drawn rectangle and the part of the source it shows.
    Vector2f size = area_size;
    Rectanglef shown = source;
    if (fit_ != Fit::Fill) {
      const float sx = area_size.x / source.size.x;
      const float sy = area_size.y / source.size.y;
      float scale = 1.0f;
      if (fit_ == Fit::Contain) scale = std::min(sx, sy);
      else if (fit_ == Fit::Cover) scale = std::max(sx, sy);
      else if (fit_ == Fit::ScaleDown) scale = std::min(1.0f, std::min(sx, sy));
      size = source.size * scale;
      // What overflows the area is cut from the source, on the side away
      // from the alignment.
      const Vector2f kept{std::min(size.x, area_size.x), std::min(size.y, area_size.y)};
      const float cut_x = look_.x.pixels ? 0.0f : look_.x.fraction;
      const float cut_y = look_.y.pixels ? 0.0f : look_.y.fraction;
      shown.position = source.position + Vector2f{(size.x - kept.x) * cut_x / scale, (size.y - kept.y) * cut_y / scale};
      shown.size = {kept.x / scale, kept.y / scale};
      size = kept;
    }
    const auto place = [](const Alignment& a, float room) { return a.pixels ? *a.pixels : room * a.fraction; };
    const Vector2f origin = area_origin + Vector2f{place(look_.x, area_size.x - size.x), place(look_.y, area_size.y - size.y)};
    Vector2f uv0{shown.position.x / texture_size.x, shown.position.y / texture_size.y};
    Vector2f uv1{(shown.position.x + shown.size.x) / texture_size.x, (shown.position.y + shown.size.y) / texture_size.y};
    if (look_.orientation == Orientation::FlipHorizontal || look_.orientation == Orientation::Rotate180) {
      std::swap(uv0.x, uv1.x);
    }
    if (look_.orientation == Orientation::FlipVertical || look_.orientation == Orientation::Rotate180) {
      std::swap(uv0.y, uv1.y);
    }
    Mesh mesh;
    MeshUtilities::GenerateQuad(mesh, origin, size, Faded({255, 255, 255, 255}, CumulativeOpacity(*element)), uv0, uv1);
    return ToHandle(manager->MakeGeometry(std::move(mesh)));
  }
  void ReleaseElementData(DecoratorDataHandle data) const override { ReleaseHandle(data); }
  void RenderElement(Element* element, DecoratorDataHandle data) const override {
    RenderHandle(*element, data, GetTexture());
  }

 private:
  std::optional<Rectanglef> sprite_;
  Fit fit_;
  ImageLook look_;
};

// Reads an alignment value: its keywords give fractions, a percentage is a
// fraction, a length an offset.
Alignment ToAlignment(const Property* p) {
  Alignment alignment;
  if (p == nullptr) return alignment;
  if (p->unit == Unit::Keyword) {
    if (p->text == "left" || p->text == "top") alignment.fraction = 0.0f;
    else if (p->text == "right" || p->text == "bottom") alignment.fraction = 1.0f;
    else alignment.fraction = 0.5f;
  } else if (p->unit == Unit::Percent) {
    alignment.fraction = p->number / 100.0f;
  } else if (p->IsLength()) {
    alignment.pixels = p->number;
  }
  return alignment;
}

class ImageInstancer final : public DecoratorInstancer {
 public:
  ImageInstancer() {
    image_ = RegisterProperty("image", "").AddParser("string").GetId();
    orientation_ = RegisterProperty("orientation", "none")
                       .AddParser("keyword", "none, flip-horizontal, flip-vertical, rotate-180")
                       .GetId();
    fit_ = RegisterProperty("fit", "fill").AddParser("keyword", "fill, contain, cover, scale-none, scale-down").GetId();
    align_x_ = RegisterProperty("align-x", "center").AddParser("keyword", "left, center, right").AddParser("length_percent").GetId();
    align_y_ = RegisterProperty("align-y", "center").AddParser("keyword", "top, center, bottom").AddParser("length_percent").GetId();
    RegisterShorthand("decorator", "image, orientation, fit, align-x, align-y", ShorthandType::FallThrough);
  }
  std::shared_ptr<Decorator> InstanceDecorator(const String& /*name*/, const PropertyDictionary& properties,
                                               const DecoratorInstancerInterface& instancer) override {
    const Property* image = properties.GetProperty(image_);
    if (image == nullptr || image->text.empty()) return nullptr;
    String source = image->text;
    if (source.size() > 5 && source.rfind("url(", 0) == 0 && source.back() == ')') {
      source = source.substr(4, source.size() - 5);
    }
    Texture texture = instancer.GetTexture(source);
    if (!texture) return nullptr;
    std::optional<Rectanglef> sprite;
    if (const Sprite* found = instancer.GetSprite(source)) sprite = found->rectangle;
    ImageLook look;
    if (const Property* fit = properties.GetProperty(fit_)) look.fit = static_cast<Fit>(static_cast<int>(fit->number));
    if (const Property* orientation = properties.GetProperty(orientation_)) {
      look.orientation = static_cast<Orientation>(static_cast<int>(orientation->number));
    }
    look.x = ToAlignment(properties.GetProperty(align_x_));
    look.y = ToAlignment(properties.GetProperty(align_y_));
    return std::make_shared<ImageDecorator>(std::move(texture), sprite, look);
  }

 private:
  Rml::PropertyId image_;
  Rml::PropertyId orientation_;
  Rml::PropertyId fit_;
  Rml::PropertyId align_x_;
  Rml::PropertyId align_y_;
};

// ---- gradients -----------------------------------------------------------------

class GradientDecorator final : public Decorator {
 public:
  explicit GradientDecorator(LinearGradient gradient) : gradient_(std::move(gradient)) {}

  DecoratorDataHandle GenerateElementData(Element* element, BoxArea paint_area) const override {
    RenderManager* manager = element->GetRenderManager();
    if (manager == nullptr) return 0;
    const BoxArea area = paint_area == BoxArea::Auto ? BoxArea::Padding : paint_area;
    Mesh mesh = BuildGradientMesh(gradient_, element->GetBox().GetPosition(area), element->GetBox().GetSize(area),
                                  CumulativeOpacity(*element));
    return ToHandle(manager->MakeGeometry(std::move(mesh)));
  }
  void ReleaseElementData(DecoratorDataHandle data) const override { ReleaseHandle(data); }
  void RenderElement(Element* element, DecoratorDataHandle data) const override { RenderHandle(*element, data); }

 private:
  LinearGradient gradient_;
};

// horizontal-gradient(start stop) and vertical-gradient(start stop).
class TwoColourInstancer final : public DecoratorInstancer {
 public:
  explicit TwoColourInstancer(float angle) : angle_(angle) {
    start_ = RegisterProperty("start-color", "#ffffff").AddParser("color").GetId();
    stop_ = RegisterProperty("stop-color", "#ffffff").AddParser("color").GetId();
    RegisterShorthand("decorator", "start-color, stop-color", ShorthandType::FallThrough);
  }
  std::shared_ptr<Decorator> InstanceDecorator(const String& /*name*/, const PropertyDictionary& properties,
                                               const DecoratorInstancerInterface& /*instancer*/) override {
    LinearGradient gradient;
    gradient.angle = angle_;
    gradient.stops = {{ColourOf(properties.GetProperty(start_), {}), 0.0f, std::nullopt},
                      {ColourOf(properties.GetProperty(stop_), {}), 1.0f, std::nullopt}};
    return std::make_shared<GradientDecorator>(std::move(gradient));
  }

 private:
  float angle_;
  Rml::PropertyId start_;
  Rml::PropertyId stop_;
};

class LinearGradientInstancer final : public DecoratorInstancer {
 public:
  LinearGradientInstancer() { value_ = RegisterProperty("value", "").AddParser("string").GetId(); }
  std::shared_ptr<Decorator> InstanceDecorator(const String& /*name*/, const PropertyDictionary& properties,
                                               const DecoratorInstancerInterface& /*instancer*/) override {
    const Property* value = properties.GetProperty(value_);
    if (value == nullptr) return nullptr;
    auto gradient = ParseLinearGradient(value->text);
    if (!gradient) return nullptr;
    return std::make_shared<GradientDecorator>(std::move(*gradient));
  }

 private:
  Rml::PropertyId value_;
};

}  // namespace

DecoratorInstancer* BuiltinDecoratorInstancer(const String& name) {
  constexpr float kPi = std::numbers::pi_v<float>;
  static ImageInstancer image;
  static TwoColourInstancer horizontal(kPi / 2.0f);
  static TwoColourInstancer vertical(kPi);
  static LinearGradientInstancer linear;
  if (name == "image") return &image;
  if (name == "horizontal-gradient") return &horizontal;
  if (name == "vertical-gradient") return &vertical;
  if (name == "linear-gradient") return &linear;
  return TiledDecoratorInstancer(name);
}

float CumulativeOpacity(const Element& element) {
  float opacity = 1.0f;
  for (const Element* e = &element; e != nullptr; e = e->GetParentNode()) opacity *= e->GetComputedValues().opacity();
  return opacity;
}

}  // namespace Rml::Internal

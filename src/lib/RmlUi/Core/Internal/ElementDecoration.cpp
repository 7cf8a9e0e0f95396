#include "RmlUi/Core/Internal/ElementDecoration.h"

#include <algorithm>
#include <cmath>

#include "RmlUi/Core/Decorator.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Factory.h"
#include "RmlUi/Core/Geometry.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/GeometryCache.h"
#include "RmlUi/Core/Internal/RenderManagers.h"
#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Internal/TextureCache.h"
#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/StyleSheet.h"

namespace Rml::Internal {

struct ElementDecoration {
  struct Entry {
    std::shared_ptr<Decorator> decorator;
    BoxArea area = BoxArea::Padding;
    DecoratorDataHandle data = 0;
    bool generated = false;
  };

  ElementDecoration() = default;
  ElementDecoration(const ElementDecoration&) = delete;
  ElementDecoration& operator=(const ElementDecoration&) = delete;
  ~ElementDecoration() { ReleaseData(); }

  void ReleaseData() {
    for (Entry& entry : entries) {
      if (entry.generated && entry.data != 0) entry.decorator->ReleaseElementData(entry.data);
      entry.data = 0;
      entry.generated = false;
    }
  }

  String text;
  const StyleSheet* sheet = nullptr;
  std::vector<Entry> entries;
  Box box;
  float opacity = -1.0f;
  // Image of <img> or background-image, with the source it was loaded for.
  String image_source;
  Texture image;
};

namespace {

// "a(b, c) border-box, d(e)" into its top-level entries.
std::vector<std::string_view> SplitDecorators(std::string_view text) {
  std::vector<std::string_view> out;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || (text[i] == ',' && depth == 0)) {
      const std::string_view part = Trim(text.substr(start, i - start));
      if (!part.empty()) out.push_back(part);
      start = i + 1;
    } else if (text[i] == '(') {
      ++depth;
    } else if (text[i] == ')') {
      --depth;
    }
  }
  return out;
}

void Build(Element& element, RenderInterface& render, ElementDecoration& state) {
  state.ReleaseData();
  state.entries.clear();
  const ElementDocument* document = element.GetOwnerDocument();
  const String base_url = document != nullptr ? document->GetSourceURL() : String();
  const DecoratorInstancerInterface instancer_interface(RenderManagerFor(&render), state.sheet, base_url);
  for (std::string_view entry : SplitDecorators(state.text)) {
    const std::size_t open = entry.find('(');
    const std::size_t close = entry.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      Log::Message(Log::Type::Warning, "<%s id=\"%s\">: decorator '%.*s' is not a function; ignored",
                   element.GetTagName().c_str(), element.GetId().c_str(), static_cast<int>(entry.size()), entry.data());
      continue;
    }
    const String name = ToLower(Trim(entry.substr(0, open)));
    const std::string_view arguments = entry.substr(open + 1, close - open - 1);
    const std::string_view suffix = Trim(entry.substr(close + 1));
    BoxArea area = BoxArea::Padding;
    if (EqualsIgnoreCase(suffix, "border-box")) area = BoxArea::Border;
    else if (EqualsIgnoreCase(suffix, "content-box")) area = BoxArea::Content;
    DecoratorInstancer* instancer = Factory::GetDecoratorInstancer(name);
    PropertyDictionary properties;
    if (instancer == nullptr || !instancer->ParseProperties(arguments, properties)) {
      Log::Message(Log::Type::Warning, "<%s id=\"%s\">: %s decorator '%.*s'; ignored", element.GetTagName().c_str(),
                   element.GetId().c_str(), instancer == nullptr ? "unknown" : "bad values in",
                   static_cast<int>(entry.size()), entry.data());
      continue;
    }
    if (auto decorator = instancer->InstanceDecorator(name, properties, instancer_interface)) {
      state.entries.push_back({std::move(decorator), area, 0, false});
    }
  }
}

// Draws through `slot`, which keeps the quad compiled while it stays the
// same; `origin` is the element's border box.
void DrawImage(RenderInterface& render, Internal::CachedGeometry& slot, const Texture& texture, Vector2f origin,
               Rectanglef rect, Rectanglef uv, float opacity) {
  const auto alpha = static_cast<std::uint8_t>(std::lround(255.0f * std::clamp(opacity, 0.0f, 1.0f)));
  if (!texture || rect.size.x <= 0.0f || rect.size.y <= 0.0f || alpha == 0) {
    slot.Release();
    return;
  }
  Mesh mesh;
  MeshUtilities::GenerateQuad(mesh, rect.position, rect.size, Colourb{alpha, alpha, alpha, alpha}, uv.position,
                              uv.position + uv.size);
  DrawCached(render, slot, mesh, origin, texture.GetHandle());
}

// The image <img> shows: its `src`, or its `sprite` from the style sheet.
void RenderImageElement(Element& element, RenderInterface& render, ElementDecoration& state, Vector2f origin,
                        float opacity) {
  const ElementDocument* document = element.GetOwnerDocument();
  const String base_url = document != nullptr ? document->GetSourceURL() : String();
  String source;
  Rectanglef uv{{0, 0}, {1, 1}};
  const Sprite* sprite = nullptr;
  if (const String* name = element.GetAttribute("sprite"); name != nullptr && state.sheet != nullptr) {
    sprite = state.sheet->GetSprite(*name);
    if (sprite != nullptr) {
      source = ResolveSource(sprite->image_source, sprite->sheet_url.empty() ? base_url : sprite->sheet_url);
    }
  }
  if (sprite == nullptr) {
    const String* src = element.GetAttribute("src");
    if (src == nullptr || src->empty()) return;
    source = ResolveSource(*src, base_url);
  }
  if (source != state.image_source) {
    state.image_source = source;
    state.image = LoadTexture(&render, source);
  }
  const Vector2i dimensions = state.image.GetDimensions();
  if (sprite != nullptr && dimensions.x > 0 && dimensions.y > 0) {
    const Vector2f size{static_cast<float>(dimensions.x), static_cast<float>(dimensions.y)};
    uv = {{sprite->rectangle.position.x / size.x, sprite->rectangle.position.y / size.y},
          {sprite->rectangle.size.x / size.x, sprite->rectangle.size.y / size.y}};
  }
  const Box& box = element.GetBox();
  DrawImage(render, GeometryOf(element).image, state.image, origin,
            {origin + box.GetPosition(BoxArea::Content), box.GetSize(BoxArea::Content)}, uv, opacity);
}

}  // namespace

void RenderElementDecoration(Element& element, RenderInterface& render, Vector2f origin, float opacity) {
  const PaintValues& paint = element.GetComputedValues().paint;
  auto& slot = ElementAccess::State(element).decoration;
  const bool is_image = element.GetTagName() == "img";
  if (paint.decorator.empty() && paint.background_image.empty() && !is_image && !slot) return;
  if (!slot) slot = std::make_shared<ElementDecoration>();
  ElementDecoration& state = *slot;
  const ElementDocument* document = element.GetOwnerDocument();
  const StyleSheet* sheet = document != nullptr ? document->GetStyleSheet().get() : nullptr;

  if (!paint.background_image.empty()) {
    String source = paint.background_image;
    if (source.size() > 5 && StartsWithIgnoreCase(source, "url(") && source.back() == ')') {
      source = String(Unquote(Trim(std::string_view(source).substr(4, source.size() - 5))));
    }
    source = ResolveSource(source, document != nullptr ? document->GetSourceURL() : String());
    if (source != state.image_source) {
      state.image_source = source;
      state.image = LoadTexture(&render, source);
    }
    DrawImage(render, GeometryOf(element).background_image, state.image, origin,
              {origin, element.GetBox().GetSize(BoxArea::Border)}, {{0, 0}, {1, 1}}, opacity);
  }
  if (is_image) {
    state.sheet = sheet;
    RenderImageElement(element, render, state, origin, opacity);
  }

  if (paint.decorator != state.text || sheet != state.sheet) {
    state.text = paint.decorator;
    state.sheet = sheet;
    Build(element, render, state);
  }
  if (state.entries.empty()) return;
  if (!(element.GetBox() == state.box) || std::fabs(opacity - state.opacity) > 1e-4f) {
    state.ReleaseData();
    state.box = element.GetBox();
    state.opacity = opacity;
  }
  for (ElementDecoration::Entry& entry : state.entries) {
    if (!entry.generated) {
      entry.data = entry.decorator->GenerateElementData(&element, entry.area);
      entry.generated = true;
    }
    entry.decorator->RenderElement(&element, entry.data);
  }
}

}  // namespace Rml::Internal

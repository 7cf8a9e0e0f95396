// The render pass: backgrounds, borders and text of visible documents in
// stacking order, clipped by overflow.
#include <algorithm>
#include <cmath>

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementFormControlInput.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/ElementDecoration.h"
#include "RmlUi/Core/Internal/FieldCaret.h"
#include "RmlUi/Core/Internal/FontEngine.h"
#include "RmlUi/Core/Internal/PaintOrder.h"
#include "RmlUi/Core/Internal/RenderCache.h"
#include "RmlUi/Core/RenderInterface.h"

namespace Rml {
namespace {

Colourb Fade(Colourb colour, float opacity) {
  colour.alpha = static_cast<std::uint8_t>(std::lround(colour.alpha * opacity));
  return colour;
}

void DrawQuad(RenderInterface& render, Rectanglef rect, Colourb colour, TextureHandle texture = 0) {
  if (colour.alpha == 0 || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
  // Premultiplied colour, as the back end expects.
  const auto premultiply = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * colour.alpha / 255); };
  const Colourb pm{premultiply(colour.red), premultiply(colour.green), premultiply(colour.blue), colour.alpha};
  const Vector2f a = rect.position;
  const Vector2f b = rect.position + rect.size;
  const Vertex vertices[4] = {{{a.x, a.y}, pm, {0, 0}}, {{b.x, a.y}, pm, {1, 0}}, {{b.x, b.y}, pm, {1, 1}}, {{a.x, b.y}, pm, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  const CompiledGeometryHandle geometry = render.CompileGeometry(vertices, indices);
  if (geometry == 0) return;
  render.RenderGeometry(geometry, {}, texture);
  render.ReleaseGeometry(geometry);
}

struct Painter {
  RenderInterface& render;
  Internal::RenderCache& cache;
  std::vector<Rectanglei> clips;

  void ApplyClip() {
    if (clips.empty()) {
      render.EnableScissorRegion(false);
      return;
    }
    render.EnableScissorRegion(true);
    render.SetScissorRegion(clips.back());
  }

  void Paint(Element& element, Vector2f parent_origin, float opacity) {
    const ComputedValues& values = element.GetComputedValues();
    if (values.display() == Style::Display::None) return;
    const Vector2f origin = parent_origin + element.GetRelativeOffset(BoxArea::Border);
    opacity *= values.opacity();
    const Box& box = element.GetBox();
    const bool visible = values.visibility() == Style::Visibility::Visible;
    if (auto* text = dynamic_cast<ElementText*>(&element)) {
      if (!visible) return;
      const LayoutValues& l = values.layout;
      auto& fonts = Internal::FontEngine::Instance();
      const FontFaceHandle font = fonts.GetHandle(l.font_family, l.font_style, l.font_weight, l.font_size);
      for (const TextLine& line : text->GetLines()) {
        const Internal::TextTexture texture = cache.GetText(render, font, values.color(), line.text);
        if (texture.texture == 0) continue;
        const float top = std::round((line.height - static_cast<float>(texture.size.y)) / 2.0f);
        const Vector2f at{std::round(origin.x + line.position.x), std::round(origin.y + line.position.y + top)};
        DrawQuad(render, {at, {static_cast<float>(texture.size.x), static_cast<float>(texture.size.y)}},
                 Colourb{255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * opacity))}, texture.texture);
      }
      return;
    }
    if (visible) {
      const Vector2f size = box.GetSize(BoxArea::Border);
      DrawQuad(render, {origin, size}, Fade(values.background_color(), opacity));
      const PaintValues& p = values.paint;
      const float top = box.GetEdge(BoxArea::Border, BoxEdge::Top);
      const float right = box.GetEdge(BoxArea::Border, BoxEdge::Right);
      const float bottom = box.GetEdge(BoxArea::Border, BoxEdge::Bottom);
      const float left = box.GetEdge(BoxArea::Border, BoxEdge::Left);
      DrawQuad(render, {origin, {size.x, top}}, Fade(p.border_top_color, opacity));
      DrawQuad(render, {{origin.x, origin.y + size.y - bottom}, {size.x, bottom}}, Fade(p.border_bottom_color, opacity));
      DrawQuad(render, {{origin.x, origin.y + top}, {left, size.y - top - bottom}}, Fade(p.border_left_color, opacity));
      DrawQuad(render, {{origin.x + size.x - right, origin.y + top}, {right, size.y - top - bottom}},
               Fade(p.border_right_color, opacity));
      Internal::RenderElementDecoration(element, render, origin, opacity);
    }
    const bool clips_children = values.layout.overflow_x != Style::Overflow::Visible ||
                                values.layout.overflow_y != Style::Overflow::Visible;
    if (clips_children) {
      const Vector2f a = origin + box.GetPosition(BoxArea::Padding);
      const Vector2f s = box.GetSize(BoxArea::Padding);
      Rectanglei clip{{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y))},
                      {static_cast<int>(std::ceil(s.x)), static_cast<int>(std::ceil(s.y))}};
      if (!clips.empty()) {
        const Rectanglei& outer = clips.back();
        const int x0 = std::max(clip.position.x, outer.position.x);
        const int y0 = std::max(clip.position.y, outer.position.y);
        const int x1 = std::min(clip.position.x + clip.size.x, outer.position.x + outer.size.x);
        const int y1 = std::min(clip.position.y + clip.size.y, outer.position.y + outer.size.y);
        clip = {{x0, y0}, {std::max(0, x1 - x0), std::max(0, y1 - y0)}};
      }
      clips.push_back(clip);
      ApplyClip();
    }
    const Vector2f child_origin = origin - Vector2f{element.GetScrollLeft(), element.GetScrollTop()};
    ElementList order;
    Internal::PaintOrder(element, order);
    for (Element* child : order) Paint(*child, child_origin, opacity);
    if (const auto* field = dynamic_cast<const ElementFormControlInput*>(&element)) {
      Internal::PaintFieldOverlay(render, *field, child_origin, opacity);
    }
    if (clips_children) {
      clips.pop_back();
      ApplyClip();
    }
  }
};

}  // namespace

bool Context::Render() {
  if (render_interface_ == nullptr) return false;
  Painter painter{*render_interface_, *render_cache_, {}};
  for (ElementDocument* document : order_) {
    const auto& values = document->GetComputedValues();
    if (values.display() == Style::Display::None || values.visibility() != Style::Visibility::Visible) continue;
    painter.Paint(*document, {}, 1.0f);
  }
  render_interface_->EnableScissorRegion(false);
  render_cache_->EndFrame(*render_interface_);
  return true;
}

}  // namespace Rml

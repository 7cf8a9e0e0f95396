// The render pass: backgrounds, borders and text of visible documents in
// stacking order, clipped by overflow, drawn through transforms and, where
// an element asks for filters or a mask, in a layer of its own. Every mesh
// goes through the element's geometry cache, so an unchanged element draws
// the geometry compiled in an earlier frame.
#include <algorithm>
#include <cmath>

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementFormControlInput.h"
#include "RmlUi/Core/Internal/BoxGeometry.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/ElementDecoration.h"
#include "RmlUi/Core/Internal/FieldCaret.h"
#include "RmlUi/Core/Internal/Filters.h"
#include "RmlUi/Core/Internal/FontEngine.h"
#include "RmlUi/Core/Internal/GeometryCache.h"
#include "RmlUi/Core/Internal/PaintOrder.h"
#include "RmlUi/Core/Internal/RenderCache.h"
#include "RmlUi/Core/Internal/TextureDatabase.h"
#include "RmlUi/Core/Internal/Transform.h"
#include "RmlUi/Core/RenderInterface.h"

namespace Rml {
namespace {

Colourb Fade(Colourb colour, float opacity) {
  colour.alpha = static_cast<std::uint8_t>(std::lround(colour.alpha * opacity));
  return colour;
}

// Appends a quad in premultiplied colour, as the back end expects; nothing
// when it is empty or fully transparent.
void AppendQuad(Mesh& mesh, Rectanglef rect, Colourb colour) {
  if (rect.size.x <= 0.0f || rect.size.y <= 0.0f || colour.alpha == 0) return;
  MeshUtilities::GenerateQuad(mesh, rect.position, rect.size, MeshUtilities::Premultiply(colour));
}

Rectanglei Intersect(Rectanglei a, Rectanglei b) {
  const int x0 = std::max(a.position.x, b.position.x);
  const int y0 = std::max(a.position.y, b.position.y);
  const int x1 = std::min(a.position.x + a.size.x, b.position.x + b.size.x);
  const int y1 = std::min(a.position.y + a.size.y, b.position.y + b.size.y);
  return {{x0, y0}, {std::max(0, x1 - x0), std::max(0, y1 - y0)}};
}

// One overflow clip: a scissor rectangle when nothing transforms it and its
// corners are square, else clip-mask geometry drawn with the transform in
// effect.
struct Clip {
  Rectanglef area;
  bool transformed = false;
  Matrix4f transform;
  Internal::CornerRadii radii{};
  const Element* owner = nullptr;  // the element whose overflow clips
  Internal::CachedGeometry* mask = nullptr;  // where the mask geometry is kept
  [[nodiscard]] bool NeedsMask() const { return transformed || Internal::IsRounded(radii); }
};

// The clip's mask geometry from its cache, and the translation to draw it at.
CompiledGeometryHandle CompileClip(RenderInterface& render, const Clip& clip, Mesh& mesh, Vector2f& translation) {
  mesh.vertices.clear();
  mesh.indices.clear();
  if (!Internal::IsRounded(clip.radii)) {
    AppendQuad(mesh, clip.area, Colourb{255, 255, 255, 255});
  } else {
    Internal::AppendFill(Internal::RoundedOutline(clip.area, clip.radii), Colourb{255, 255, 255, 255}, mesh.vertices,
                         mesh.indices);
  }
  return Internal::CompileCached(render, *clip.mask, mesh, clip.area.position, translation);
}

struct Painter {
  RenderInterface& render;
  Internal::RenderCache& cache;
  std::vector<Clip> clips;
  std::vector<LayerHandle> layers{0};  // 0: the back end's base layer
  Matrix4f transform;
  bool transformed = false;
  bool mask_enabled = false;
  Mesh scratch;  // reused for every mesh built in the frame

  Mesh& NewMesh() {
    scratch.vertices.clear();
    scratch.indices.clear();
    return scratch;
  }

  void SetTransform(const Matrix4f& matrix, bool any) {
    transform = matrix;
    transformed = any;
    render.SetTransform(any ? &transform : nullptr);
  }

  // Puts the scissor and clip mask in the state the clip stack describes.
  void ApplyClip() {
    std::optional<Rectanglei> scissor;
    bool any_mask = false;
    for (const Clip& clip : clips) {
      if (clip.NeedsMask()) {
        any_mask = true;
        continue;
      }
      const Vector2f a = clip.area.position;
      const Vector2f b = a + clip.area.size;
      const Rectanglei rect{{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y))},
                            {static_cast<int>(std::ceil(b.x) - std::floor(a.x)), static_cast<int>(std::ceil(b.y) - std::floor(a.y))}};
      scissor = scissor ? Intersect(*scissor, rect) : rect;
    }
    render.EnableScissorRegion(scissor.has_value());
    if (scissor) render.SetScissorRegion(*scissor);
    if (any_mask) {
      RenderMasks(std::nullopt);
    } else if (mask_enabled) {
      render.EnableClipMask(false);
      mask_enabled = false;
    }
  }

  // Draws the clips that need it into the clip mask, narrowed further by
  // `extra` (drawn in the current transform) when given.
  void RenderMasks(const std::optional<Clip>& extra) {
    render.EnableClipMask(true);
    mask_enabled = true;
    bool first = true;
    const auto draw = [&](const Clip& clip) {
      render.SetTransform(clip.transformed ? &clip.transform : nullptr);
      Vector2f translation;
      const CompiledGeometryHandle geometry = CompileClip(render, clip, scratch, translation);
      render.RenderToClipMask(first ? ClipMaskOperation::Set : ClipMaskOperation::Intersect, geometry, translation);
      first = false;
    };
    for (const Clip& clip : clips) {
      if (clip.NeedsMask()) draw(clip);
    }
    if (extra) draw(*extra);
    render.SetTransform(transformed ? &transform : nullptr);
  }

  // An absolutely positioned element is clipped only by the overflow of its
  // containing block and what lies above it; a fixed one by nothing in its
  // document. Takes the other clips off the stack and returns them with
  // the stack as it was, for RestoreClips (empty when nothing changed).
  std::vector<Clip> EscapeClips(const Element& element) {
    std::vector<Clip> removed;
    const Style::Position position = element.GetComputedValues().position();
    if (clips.empty() || (position != Style::Position::Absolute && position != Style::Position::Fixed)) return removed;
    const Element* containing = nullptr;  // nullptr: above the document
    if (position == Style::Position::Absolute) {
      containing = element.GetParentNode();
      while (containing != nullptr && containing->GetParentNode() != nullptr &&
             containing->GetComputedValues().position() == Style::Position::Static) {
        containing = containing->GetParentNode();
      }
    }
    const auto below_containing = [containing](const Element* owner) {
      if (containing == nullptr) return true;
      for (const Element* at = owner; at != nullptr; at = at->GetParentNode()) {
        if (at == containing) return at != owner;
      }
      return false;
    };
    std::vector<Clip> kept;
    for (const Clip& clip : clips) {
      if (!below_containing(clip.owner)) kept.push_back(clip);
    }
    if (kept.size() == clips.size()) return removed;
    removed = std::move(clips);  // the whole stack, restored as it was
    clips = std::move(kept);
    ApplyClip();
    return removed;
  }

  void RestoreClips(std::vector<Clip>& saved) {
    if (saved.empty()) return;
    clips = std::move(saved);
    ApplyClip();
  }

  [[nodiscard]] Internal::TransformUnits Units(const Element& element) const {
    Internal::TransformUnits units;
    units.box = element.GetBox().GetSize(BoxArea::Border);
    units.font_size = element.GetComputedValues().font_size();
    if (const Context* context = element.GetContext()) {
      units.dp_ratio = context->GetDensityIndependentPixelRatio();
      units.viewport = {static_cast<float>(context->GetDimensions().x), static_cast<float>(context->GetDimensions().y)};
    }
    return units;
  }

  std::vector<CompiledFilterHandle> CompileFilters(const String& text, const Element& element) {
    std::vector<CompiledFilterHandle> handles;
    const auto filters = Internal::ParseFilters(text, Units(element));
    if (!filters) return handles;
    for (const Internal::FilterDeclaration& filter : *filters) {
      if (const CompiledFilterHandle handle = render.CompileFilter(filter.name, filter.parameters)) handles.push_back(handle);
    }
    return handles;
  }

  void ReleaseFilters(const std::vector<CompiledFilterHandle>& filters) {
    for (CompiledFilterHandle filter : filters) render.ReleaseFilter(filter);
  }

  // What lies behind the element's border box goes through the filters.
  void PaintBackdrop(Element& element, Rectanglef border) {
    const std::vector<CompiledFilterHandle> filters = CompileFilters(element.GetComputedValues().paint.backdrop_filter, element);
    if (filters.empty()) return;
    const LayerHandle below = layers.back();
    const LayerHandle layer = render.PushLayer();
    render.CompositeLayers(below, layer, BlendMode::Replace, filters);
    const Internal::CornerRadii radii = Internal::FitRadii(border.size, element.GetComputedValues().paint.border_radius);
    RenderMasks(Clip{border, transformed, transform, radii, &element, &Internal::GeometryOf(element).backdrop_clip});
    render.CompositeLayers(layer, below, BlendMode::Blend, {});
    render.PopLayer();
    ReleaseFilters(filters);
    ApplyClip();
  }

  // The mask image drawn over the border box in a layer of its own, kept
  // by the back end as a filter.
  CompiledFilterHandle RenderMaskImage(Element& element, Rectanglef border) {
    const String source = Internal::ParseImageSource(element.GetComputedValues().paint.mask_image);
    if (source.empty()) return 0;
    const Internal::SourceTexture texture = Internal::TextureDatabase::Instance().Get(render, source);
    (void)render.PushLayer();
    if (texture.handle != 0) {
      Mesh& mesh = NewMesh();
      AppendQuad(mesh, border, Colourb{255, 255, 255, 255});
      Internal::DrawCached(render, Internal::GeometryOf(element).mask_image, mesh, border.position, texture.handle);
    }
    const CompiledFilterHandle mask = render.SaveLayerAsMaskImage();
    render.PopLayer();
    return mask;
  }

  void PaintText(ElementText& text, const ComputedValues& values, Vector2f origin, float opacity) {
    const LayoutValues& l = values.layout;
    auto& fonts = Internal::FontEngine::Instance();
    const FontFaceHandle font = fonts.GetHandle(l.font_family, l.font_style, l.font_weight, l.font_size);
    const Colourb tint{255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * opacity))};
    std::vector<Internal::CachedGeometry>& quads = Internal::GeometryOf(text).text;
    std::size_t used = 0;
    for (const TextLine& line : text.GetLines()) {
      // Centred on the line's height; an outline texture is as much larger
      // on each side as the outline is wide, so it starts that much left.
      const auto draw = [&](const Internal::TextTexture& texture, Vector2f offset) {
        if (texture.texture == 0) return;
        const Vector2f size{static_cast<float>(texture.size.x), static_cast<float>(texture.size.y)};
        const float top = std::round((line.height - size.y) / 2.0f);
        const Vector2f at{std::round(origin.x + line.position.x + offset.x),
                          std::round(origin.y + line.position.y + top + offset.y)};
        Mesh& mesh = NewMesh();
        AppendQuad(mesh, {at, size}, tint);
        if (mesh.empty()) return;
        if (used == quads.size()) quads.emplace_back();
        Internal::DrawCached(render, quads[used++], mesh, origin, texture.texture);
      };
      // Effects lie behind the text: shadows, then outlines, as written.
      for (const auto type : {Style::FontEffect::Type::Shadow, Style::FontEffect::Type::Outline}) {
        for (const Style::FontEffect& effect : values.paint.font_effects) {
          if (effect.type != type) continue;
          if (type == Style::FontEffect::Type::Shadow) {
            draw(cache.GetText(render, font, effect.colour, line.text), {effect.x, effect.y});
          } else {
            const int width = static_cast<int>(std::lround(effect.width));
            if (width > 0) {
              draw(cache.GetText(render, font, effect.colour, line.text, width),
                   {-static_cast<float>(width), 0.0f});
            }
          }
        }
      }
      draw(cache.GetText(render, font, values.color(), line.text), {});
    }
    quads.resize(used);  // releases the quads of lines gone
  }

  void PaintBox(Element& element, const ComputedValues& values, Vector2f origin, float opacity) {
    const Box& box = element.GetBox();
    const Vector2f size = box.GetSize(BoxArea::Border);
    const PaintValues& p = values.paint;
    const float top = box.GetEdge(BoxArea::Border, BoxEdge::Top);
    const float right = box.GetEdge(BoxArea::Border, BoxEdge::Right);
    const float bottom = box.GetEdge(BoxArea::Border, BoxEdge::Bottom);
    const float left = box.GetEdge(BoxArea::Border, BoxEdge::Left);
    const Internal::CornerRadii radii = Internal::FitRadii(size, p.border_radius);
    Mesh& mesh = NewMesh();
    if (Internal::IsRounded(radii)) {
      AppendRoundedBox(mesh, element, values, origin, opacity, radii);
    } else {
      // The background, then the borders over it, as one mesh.
      AppendQuad(mesh, {origin, size}, Fade(values.background_color(), opacity));
      AppendQuad(mesh, {origin, {size.x, top}}, Fade(p.border_top_color, opacity));
      AppendQuad(mesh, {{origin.x, origin.y + size.y - bottom}, {size.x, bottom}}, Fade(p.border_bottom_color, opacity));
      AppendQuad(mesh, {{origin.x, origin.y + top}, {left, size.y - top - bottom}}, Fade(p.border_left_color, opacity));
      AppendQuad(mesh, {{origin.x + size.x - right, origin.y + top}, {right, size.y - top - bottom}},
                 Fade(p.border_right_color, opacity));
    }
    Internal::DrawCached(render, Internal::GeometryOf(element).box, mesh, origin);
  }

  // Background over the whole border box, then the border as one ring in
  // the top border's colour (rounded borders take a single colour).
  static void AppendRoundedBox(Mesh& mesh, const Element& element, const ComputedValues& values, Vector2f origin,
                               float opacity, const Internal::CornerRadii& radii) {
    const Box& box = element.GetBox();
    const std::array<float, 4> widths{box.GetEdge(BoxArea::Border, BoxEdge::Top), box.GetEdge(BoxArea::Border, BoxEdge::Right),
                                      box.GetEdge(BoxArea::Border, BoxEdge::Bottom), box.GetEdge(BoxArea::Border, BoxEdge::Left)};
    const std::vector<Vector2f> outer = Internal::RoundedOutline({origin, box.GetSize(BoxArea::Border)}, radii);
    std::vector<Vertex>& vertices = mesh.vertices;
    std::vector<int>& indices = mesh.indices;
    const Colourb background = Fade(values.background_color(), opacity);
    if (background.alpha != 0) Internal::AppendFill(outer, Internal::Premultiply(background), vertices, indices);
    const Colourb border = Fade(values.paint.border_top_color, opacity);
    if (border.alpha != 0 && (widths[0] > 0 || widths[1] > 0 || widths[2] > 0 || widths[3] > 0)) {
      const std::vector<Vector2f> inner = Internal::RoundedOutline(
          {origin + box.GetPosition(BoxArea::Padding), box.GetSize(BoxArea::Padding)}, Internal::InnerRadii(radii, widths));
      Internal::AppendRing(outer, inner, Internal::Premultiply(border), vertices, indices);
    }
  }

  void Paint(Element& element, Vector2f parent_origin, float opacity) {
    const ComputedValues& values = element.GetComputedValues();
    if (values.display() == Style::Display::None) return;
    const Vector2f origin = parent_origin + element.GetRelativeOffset(BoxArea::Border);
    opacity *= values.opacity();
    const bool visible = values.visibility() == Style::Visibility::Visible;
    if (auto* text = dynamic_cast<ElementText*>(&element)) {
      if (visible) PaintText(*text, values, origin, opacity);
      return;
    }
    const Box& box = element.GetBox();
    const Rectanglef border{origin, box.GetSize(BoxArea::Border)};

    const Matrix4f outer_transform = transform;
    const bool outer_transformed = transformed;
    Matrix4f local;
    const bool has_transform = Internal::LocalTransform(element, origin, local);
    if (has_transform) SetTransform(outer_transform * local, true);

    const PaintValues& paint = values.paint;
    if (visible && !paint.backdrop_filter.empty()) PaintBackdrop(element, border);
    const bool layered = !paint.filter.empty() || !paint.mask_image.empty();
    if (layered) layers.push_back(render.PushLayer());

    if (visible) {
      PaintBox(element, values, origin, opacity);
      Internal::RenderElementDecoration(element, render, origin, opacity);
    }
    const bool clips_children = values.layout.overflow_x != Style::Overflow::Visible ||
                                values.layout.overflow_y != Style::Overflow::Visible;
    if (clips_children) {
      const Internal::CornerRadii radii = Internal::InnerRadii(
          Internal::FitRadii(border.size, paint.border_radius),
          {box.GetEdge(BoxArea::Border, BoxEdge::Top), box.GetEdge(BoxArea::Border, BoxEdge::Right),
           box.GetEdge(BoxArea::Border, BoxEdge::Bottom), box.GetEdge(BoxArea::Border, BoxEdge::Left)});
      clips.push_back(Clip{{origin + box.GetPosition(BoxArea::Padding), box.GetSize(BoxArea::Padding)}, transformed, transform,
                           radii, &element, &Internal::GeometryOf(element).clip});
      ApplyClip();
    }
    const Vector2f child_origin = origin - Vector2f{element.GetScrollLeft(), element.GetScrollTop()};
    ElementList order;
    Internal::PaintOrder(element, order);
    for (Element* child : order) {
      std::vector<Clip> escaped = EscapeClips(*child);
      Paint(*child, child_origin, opacity);
      RestoreClips(escaped);
    }
    if (auto* field = dynamic_cast<ElementFormControlInput*>(&element)) {
      Internal::PaintFieldOverlay(render, *field, child_origin, opacity);
    }
    if (clips_children) {
      clips.pop_back();
      ApplyClip();
    }

    if (layered) {
      std::vector<CompiledFilterHandle> filters = CompileFilters(paint.filter, element);
      if (const CompiledFilterHandle mask = RenderMaskImage(element, border)) filters.push_back(mask);
      const LayerHandle layer = layers.back();
      layers.pop_back();
      render.CompositeLayers(layer, layers.back(), BlendMode::Blend, filters);
      render.PopLayer();
      ReleaseFilters(filters);
    }
    if (has_transform) SetTransform(outer_transform, outer_transformed);
  }
};

}  // namespace

bool Context::Render() {
  if (render_interface_ == nullptr) return false;
  Painter painter{*render_interface_, *render_cache_};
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

#include "RmlUi/Core/Internal/LayoutEngine.h"

#include <algorithm>
#include <cmath>

#include "RmlUi/Core/Internal/ElementAccess.h"

namespace Rml::Internal {
namespace Layout {
namespace {

using LPA = Style::LengthPercentageAuto;
constexpr float kUnbounded = 1e7f;
std::uint64_t g_layout_count = 0;

float HorizontalFrame(const Box& box) {
  return box.GetEdge(BoxArea::Border, BoxEdge::Left) + box.GetEdge(BoxArea::Border, BoxEdge::Right) +
         box.GetEdge(BoxArea::Padding, BoxEdge::Left) + box.GetEdge(BoxArea::Padding, BoxEdge::Right);
}

float VerticalFrame(const Box& box) {
  return box.GetEdge(BoxArea::Border, BoxEdge::Top) + box.GetEdge(BoxArea::Border, BoxEdge::Bottom) +
         box.GetEdge(BoxArea::Padding, BoxEdge::Top) + box.GetEdge(BoxArea::Padding, BoxEdge::Bottom);
}

float Clamp(float value, float min_value, float max_value) { return std::max(min_value, std::min(value, max_value)); }

// Content-box size from a specified length, honouring box-sizing.
float ContentFromSpecified(float specified, float frame, Style::BoxSizing sizing) {
  return std::max(0.0f, sizing == Style::BoxSizing::BorderBox ? specified - frame : specified);
}

bool IsPositioned(const Element& e) { return e.GetComputedValues().position() != Style::Position::Static; }

// Offset of `element`'s border box from `ancestor`'s border box.
Vector2f OffsetWithin(const Element& element, const Element& ancestor) {
  Vector2f position;
  for (const Element* e = &element; e != nullptr && e != &ancestor; e = e->GetParentNode()) {
    position = position + e->GetRelativeOffset(BoxArea::Border);
    if (const Element* p = e->GetParentNode(); p != nullptr && p != &ancestor) {
      position = position - Vector2f{p->GetScrollLeft(), p->GetScrollTop()};
    }
  }
  return position;
}

// Collects out-of-flow descendants of a subtree kept from the cache; they
// are placed against a containing block above it.
void CollectEscaping(Element& element, const Frame& frame) {
  for (auto& child : ElementAccess::Children(element)) {
    const auto position = child->GetComputedValues().position();
    if (child->GetComputedValues().display() == Style::Display::None) continue;
    if (position == Style::Position::Absolute) {
      frame.absolutes->push_back(child.get());
    } else if (position == Style::Position::Fixed) {
      frame.fixed->push_back(child.get());
    } else if (position == Style::Position::Static) {
      CollectEscaping(*child, frame);
    } else {
      continue;  // relative: its own containing block
    }
  }
}

void PlaceAbsolute(Element& element, const Element& container, Vector2f padding_origin, Vector2f padding_size,
                   const Frame& frame) {
  const LayoutValues& l = element.GetComputedValues().layout;
  const bool auto_width = l.width.type == LPA::Type::Auto;
  const float left = ResolveLength(l.left, padding_size.x, NAN);
  const float right = ResolveLength(l.right, padding_size.x, NAN);
  const float top = ResolveLength(l.top, padding_size.y, NAN);
  const float bottom = ResolveLength(l.bottom, padding_size.y, NAN);
  LayoutInputs inputs;
  inputs.containing_width = padding_size.x;
  inputs.containing_height = padding_size.y;
  ComputeEdges(element, padding_size.x);
  const Box& box = element.GetBox();
  const float margin_x = box.GetEdge(BoxArea::Margin, BoxEdge::Left) + box.GetEdge(BoxArea::Margin, BoxEdge::Right);
  const float margin_y = box.GetEdge(BoxArea::Margin, BoxEdge::Top) + box.GetEdge(BoxArea::Margin, BoxEdge::Bottom);
  if (auto_width && !std::isnan(left) && !std::isnan(right)) {
    inputs.forced_width = std::max(0.0f, padding_size.x - left - right - margin_x);
  } else if (auto_width) {
    inputs.shrink_to_fit = true;
  }
  if (l.height.type == LPA::Type::Auto && !std::isnan(top) && !std::isnan(bottom)) {
    inputs.forced_height = std::max(0.0f, padding_size.y - top - bottom - margin_y);
  }
  Frame own = frame;
  LayoutElement(element, inputs, own);
  const Vector2f size = element.GetBox().GetSize(BoxArea::Border);
  Vector2f position = padding_origin;
  if (!std::isnan(left)) position.x += left + box.GetEdge(BoxArea::Margin, BoxEdge::Left);
  else if (!std::isnan(right)) position.x += padding_size.x - right - size.x - box.GetEdge(BoxArea::Margin, BoxEdge::Right);
  else position.x += box.GetEdge(BoxArea::Margin, BoxEdge::Left);
  if (!std::isnan(top)) position.y += top + box.GetEdge(BoxArea::Margin, BoxEdge::Top);
  else if (!std::isnan(bottom)) position.y += padding_size.y - bottom - size.y - box.GetEdge(BoxArea::Margin, BoxEdge::Bottom);
  else position.y += box.GetEdge(BoxArea::Margin, BoxEdge::Top);
  // Offsets are kept from the parent; translate from the containing block.
  const Element* parent = element.GetParentNode();
  Vector2f parent_offset;
  if (parent != nullptr && parent != &container) {
    parent_offset = OffsetWithin(*parent, container) - Vector2f{parent->GetScrollLeft(), parent->GetScrollTop()};
  }
  ElementAccess::Offset(element) = position - parent_offset;
}

void ApplyRelativeShift(Element& element, float containing_width, float containing_height) {
  const LayoutValues& l = element.GetComputedValues().layout;
  if (l.position != Style::Position::Relative) return;
  Vector2f shift;
  const float left = ResolveLength(l.left, containing_width, NAN);
  const float right = ResolveLength(l.right, containing_width, NAN);
  const float top = ResolveLength(l.top, containing_height, NAN);
  const float bottom = ResolveLength(l.bottom, containing_height, NAN);
  if (!std::isnan(left)) shift.x = left;
  else if (!std::isnan(right)) shift.x = -right;
  if (!std::isnan(top)) shift.y = top;
  else if (!std::isnan(bottom)) shift.y = -bottom;
  ElementAccess::Offset(element) = ElementAccess::Offset(element) + shift;
}

// How far the children reach from the content origin, their own visible
// overflow included; what a scroll container can scroll through.
Vector2f ScrollableExtent(Element& element, Vector2f content_origin, Vector2f flow_extent) {
  Vector2f extent = flow_extent;
  for (auto& child_ptr : ElementAccess::Children(element)) {
    Element& child = *child_ptr;
    const auto& values = child.GetComputedValues();
    if (values.display() == Style::Display::None) continue;
    const Box& box = child.GetBox();
    const Vector2f position = ElementAccess::Offset(child) - content_origin;
    Vector2f far = position + box.GetSize(BoxArea::Border);
    if (values.position() == Style::Position::Static || values.position() == Style::Position::Relative) {
      far = far + Vector2f{box.GetEdge(BoxArea::Margin, BoxEdge::Right), box.GetEdge(BoxArea::Margin, BoxEdge::Bottom)};
    }
    const bool clips = values.layout.overflow_x != Style::Overflow::Visible || values.layout.overflow_y != Style::Overflow::Visible;
    if (!clips) {
      const Vector2f inner = position + box.GetPosition(BoxArea::Content) + ElementAccess::State(child).content_extent;
      far = {std::max(far.x, inner.x), std::max(far.y, inner.y)};
    }
    extent = {std::max(extent.x, far.x), std::max(extent.y, far.y)};
  }
  return extent;
}

// Adjacent vertical margins of block siblings share the space: the largest
// positive one plus the most negative one.
float CollapseMargins(float a, float b) {
  return std::max({a, b, 0.0f}) + std::min({a, b, 0.0f});
}

// Lays out the children of a block container; returns the content height.
float LayoutBlockChildren(Element& element, Vector2f content_origin, float content_width, float content_height,
                          Vector2f& extent, const Frame& frame) {
  auto& children = ElementAccess::Children(element);
  float cursor = 0.0f;          // bottom of the last border box or line
  float pending_margin = 0.0f;  // the previous block's bottom margin
  const int count = static_cast<int>(children.size());
  int i = 0;
  while (i < count) {
    Element& child = *children[static_cast<std::size_t>(i)];
    if (child.GetComputedValues().display() == Style::Display::None) {
      ElementAccess::State(child).layout_dirty = false;
      ++i;
      continue;
    }
    if (IsOutOfFlow(child)) {
      (child.GetComputedValues().position() == Style::Position::Fixed ? frame.fixed : frame.absolutes)->push_back(&child);
      ++i;
      continue;
    }
    if (IsInlineLevel(child)) {
      int last = i;
      while (last < count) {
        const Element& next = *children[static_cast<std::size_t>(last)];
        if (!IsInlineLevel(next) && !IsOutOfFlow(next) && next.GetComputedValues().display() != Style::Display::None) break;
        ++last;
      }
      cursor += pending_margin;
      pending_margin = 0.0f;
      float line_width = 0.0f;
      const float height = LayoutInlineRun(element, i, last, content_origin + Vector2f{0.0f, cursor}, content_width,
                                           line_width, frame);
      cursor += height;
      extent.x = std::max(extent.x, line_width);
      i = last;
      continue;
    }
    LayoutInputs inputs;
    inputs.containing_width = content_width;
    const auto& cl = child.GetComputedValues().layout;
    const bool percent_height = cl.height.type == LPA::Type::Percentage || cl.min_height.type == LPA::Type::Percentage ||
                                cl.max_height.type == LPA::Type::Percentage;
    inputs.containing_height = percent_height ? content_height : -1.0f;
    LayoutElement(child, inputs, frame);
    const Box& box = child.GetBox();
    float margin_left = box.GetEdge(BoxArea::Margin, BoxEdge::Left);
    if (cl.margin_left.type == LPA::Type::Auto) {
      const float free = content_width - box.GetSize(BoxArea::Margin).x;
      margin_left = cl.margin_right.type == LPA::Type::Auto ? free / 2.0f : free;
      margin_left = std::max(0.0f, margin_left);
    }
    const float top = cursor + CollapseMargins(pending_margin, box.GetEdge(BoxArea::Margin, BoxEdge::Top));
    ElementAccess::Offset(child) = content_origin + Vector2f{margin_left, top};
    ApplyRelativeShift(child, content_width, content_height);
    cursor = top + box.GetSize(BoxArea::Border).y;
    pending_margin = box.GetEdge(BoxArea::Margin, BoxEdge::Bottom);
    extent.x = std::max(extent.x, margin_left + box.GetSize(BoxArea::Border).x + box.GetEdge(BoxArea::Margin, BoxEdge::Right));
    ++i;
  }
  cursor += pending_margin;
  extent.y = std::max(extent.y, cursor);
  return cursor;
}

}  // namespace

float ResolveLength(const Style::LengthPercentageAuto& length, float reference, float fallback) {
  switch (length.type) {
    case LPA::Type::Length: return length.value;
    case LPA::Type::Percentage: return reference >= 0.0f ? reference * length.value / 100.0f : fallback;
    case LPA::Type::Auto: return fallback;
  }
  return fallback;
}

std::uint64_t LayoutCount() { return g_layout_count; }

}  // namespace Layout

std::uint64_t& LayoutGeneration() {
  static std::uint64_t generation = 1;
  return generation;
}

namespace Layout {

bool IsInlineLevel(const Element& element) {
  if (element.GetTagName() == "#text") return true;
  const auto display = element.GetComputedValues().display();
  return (display == Style::Display::Inline || display == Style::Display::InlineBlock ||
          display == Style::Display::InlineFlex) && !IsOutOfFlow(element);
}

bool IsOutOfFlow(const Element& element) {
  const auto position = element.GetComputedValues().position();
  return position == Style::Position::Absolute || position == Style::Position::Fixed;
}

void ComputeEdges(Element& element, float containing_width) {
  const LayoutValues& l = element.GetComputedValues().layout;
  Box& box = ElementAccess::BoxOf(element);
  const float cw = std::max(0.0f, containing_width);
  box.SetEdge(BoxArea::Margin, BoxEdge::Top, ResolveLength(l.margin_top, cw, 0.0f));
  box.SetEdge(BoxArea::Margin, BoxEdge::Right, ResolveLength(l.margin_right, cw, 0.0f));
  box.SetEdge(BoxArea::Margin, BoxEdge::Bottom, ResolveLength(l.margin_bottom, cw, 0.0f));
  box.SetEdge(BoxArea::Margin, BoxEdge::Left, ResolveLength(l.margin_left, cw, 0.0f));
  box.SetEdge(BoxArea::Border, BoxEdge::Top, l.border_top_width);
  box.SetEdge(BoxArea::Border, BoxEdge::Right, l.border_right_width);
  box.SetEdge(BoxArea::Border, BoxEdge::Bottom, l.border_bottom_width);
  box.SetEdge(BoxArea::Border, BoxEdge::Left, l.border_left_width);
  box.SetEdge(BoxArea::Padding, BoxEdge::Top, ResolveLength(l.padding_top, cw, 0.0f));
  box.SetEdge(BoxArea::Padding, BoxEdge::Right, ResolveLength(l.padding_right, cw, 0.0f));
  box.SetEdge(BoxArea::Padding, BoxEdge::Bottom, ResolveLength(l.padding_bottom, cw, 0.0f));
  box.SetEdge(BoxArea::Padding, BoxEdge::Left, ResolveLength(l.padding_left, cw, 0.0f));
}

void LayoutElement(Element& element, const LayoutInputs& inputs, const Frame& frame) {
  ElementState& state = ElementAccess::State(element);
  const LayoutValues& l = element.GetComputedValues().layout;
  const bool positioned = IsPositioned(element);
  if (!state.layout_dirty && state.layout_valid && state.inputs == inputs) {
    if (!positioned) CollectEscaping(element, frame);
    return;
  }
  ++g_layout_count;
  ComputeEdges(element, inputs.containing_width);
  Box& box = ElementAccess::BoxOf(element);
  const float frame_x = HorizontalFrame(box);
  const float frame_y = VerticalFrame(box);
  const float margin_x = box.GetEdge(BoxArea::Margin, BoxEdge::Left) + box.GetEdge(BoxArea::Margin, BoxEdge::Right);
  const float cw = inputs.containing_width;
  const float ch = inputs.containing_height;

  const float min_w = ContentFromSpecified(ResolveLength(l.min_width, cw, 0.0f), frame_x, l.box_sizing);
  const float max_w = l.max_width.type == LPA::Type::Auto ? kUnbounded
                                                          : ContentFromSpecified(ResolveLength(l.max_width, cw, kUnbounded), frame_x, l.box_sizing);
  float width = 0.0f;
  if (inputs.forced_width >= 0.0f) {
    width = std::max(0.0f, inputs.forced_width - frame_x);
  } else if (l.width.type != LPA::Type::Auto && !(l.width.type == LPA::Type::Percentage && cw < 0.0f)) {
    width = ContentFromSpecified(ResolveLength(l.width, cw, 0.0f), frame_x, l.box_sizing);
  } else if (inputs.shrink_to_fit) {
    const float available = std::max(0.0f, cw - margin_x - frame_x);
    width = std::min(std::max(0.0f, MaxContentWidth(element) - frame_x), available);
  } else {
    width = std::max(0.0f, cw - margin_x - frame_x);
  }
  if (inputs.forced_width < 0.0f) width = Clamp(width, min_w, max_w);

  const float min_h = ContentFromSpecified(ResolveLength(l.min_height, ch, 0.0f), frame_y, l.box_sizing);
  const float max_h = ResolveLength(l.max_height, ch, -1.0f) < 0.0f
                          ? kUnbounded
                          : ContentFromSpecified(ResolveLength(l.max_height, ch, kUnbounded), frame_y, l.box_sizing);
  float height = -1.0f;
  if (inputs.forced_height >= 0.0f) {
    height = std::max(0.0f, inputs.forced_height - frame_y);
  } else if (const float specified = ResolveLength(l.height, ch, -1.0f); specified >= 0.0f) {
    height = Clamp(ContentFromSpecified(specified, frame_y, l.box_sizing), min_h, max_h);
  }

  std::vector<Element*> absolutes;
  std::vector<Element*> fixed_here;
  const bool is_document = dynamic_cast<ElementDocument*>(&element) != nullptr;
  Frame inner = frame;
  if (positioned || is_document) inner.absolutes = &absolutes;
  if (is_document) inner.fixed = &fixed_here;

  const Vector2f content_origin = box.GetPosition(BoxArea::Content);
  Vector2f extent;
  float used = 0.0f;
  const auto display = l.display;
  if (display == Style::Display::Flex || display == Style::Display::InlineFlex) {
    LayoutFlex(element, content_origin, width, height, used, extent, inner);
  } else {
    used = LayoutBlockChildren(element, content_origin, width, height, extent, inner);
  }
  if (height < 0.0f) height = Clamp(used, min_h, max_h);
  box.SetContent({width, height});

  const Vector2f padding_origin = box.GetPosition(BoxArea::Padding);
  const Vector2f padding_size = box.GetSize(BoxArea::Padding);
  for (Element* absolute : absolutes) PlaceAbsolute(*absolute, element, padding_origin, padding_size, inner);
  for (Element* fixed : fixed_here) PlaceAbsolute(*fixed, element, padding_origin, padding_size, inner);
  state.content_extent = ScrollableExtent(element, content_origin, extent);
  Vector2f& scroll = ElementAccess::Scroll(element);
  scroll.x = Clamp(scroll.x, 0.0f, std::max(0.0f, element.GetScrollWidth() - element.GetClientWidth()));
  scroll.y = Clamp(scroll.y, 0.0f, std::max(0.0f, element.GetScrollHeight() - element.GetClientHeight()));

  state.inputs = inputs;
  state.layout_valid = true;
  state.layout_dirty = false;
}

float MeasureHeight(Element& element, float width, float containing_width, const Frame& frame) {
  LayoutInputs inputs;
  inputs.containing_width = containing_width;
  inputs.forced_width = width;
  LayoutElement(element, inputs, frame);
  return element.GetBox().GetSize(BoxArea::Border).y;
}

float MaxContentWidth(Element& element) {
  ElementState& state = ElementAccess::State(element);
  if (state.intrinsic_valid) return state.max_content_width;
  const LayoutValues& l = element.GetComputedValues().layout;
  // Percentages have no reference here; they count as zero.
  const float frame_x = ResolveLength(l.padding_left, -1.0f, 0.0f) + ResolveLength(l.padding_right, -1.0f, 0.0f) +
                        l.border_left_width + l.border_right_width;
  float result = 0.0f;
  if (l.width.type == LPA::Type::Length) {
    result = ContentFromSpecified(l.width.value, frame_x, l.box_sizing) + frame_x;
  } else {
    auto& children = ElementAccess::Children(element);
    const bool flex_row = (l.display == Style::Display::Flex || l.display == Style::Display::InlineFlex) &&
                          (l.flex_direction == Style::FlexDirection::Row || l.flex_direction == Style::FlexDirection::RowReverse);
    const bool flex = l.display == Style::Display::Flex || l.display == Style::Display::InlineFlex;
    float content = 0.0f;
    int in_flow = 0;
    const int count = static_cast<int>(children.size());
    int i = 0;
    while (i < count) {
      Element& child = *children[static_cast<std::size_t>(i)];
      if (child.GetComputedValues().display() == Style::Display::None || IsOutOfFlow(child)) {
        ++i;
        continue;
      }
      float child_width = 0.0f;
      if (!flex && IsInlineLevel(child)) {
        int last = i;
        while (last < count && (IsInlineLevel(*children[static_cast<std::size_t>(last)]) ||
                                IsOutOfFlow(*children[static_cast<std::size_t>(last)]))) {
          ++last;
        }
        child_width = InlineRunMaxWidth(element, i, last);
        i = last;
      } else {
        if (child.GetTagName() == "#text") {
          child_width = InlineRunMaxWidth(element, i, i + 1);
        } else {
          const LayoutValues& cl = child.GetComputedValues().layout;
          child_width = MaxContentWidth(child) + ResolveLength(cl.margin_left, -1.0f, 0.0f) +
                        ResolveLength(cl.margin_right, -1.0f, 0.0f);
        }
        ++i;
      }
      if (flex_row) {
        content += child_width + (in_flow > 0 ? l.column_gap : 0.0f);
      } else {
        content = std::max(content, child_width);
      }
      ++in_flow;
    }
    const float min_w = l.min_width.type == LPA::Type::Length ? ContentFromSpecified(l.min_width.value, frame_x, l.box_sizing) : 0.0f;
    const float max_w = l.max_width.type == LPA::Type::Length ? ContentFromSpecified(l.max_width.value, frame_x, l.box_sizing) : kUnbounded;
    result = Clamp(content, min_w, max_w) + frame_x;
  }
  state.max_content_width = result;
  state.intrinsic_valid = true;
  return result;
}

}  // namespace Layout

// A document is a positioned box whose containing block is the context:
// its insets place it and percentages resolve against the context, whatever
// its `position`. An absolutely positioned document without a width shrinks
// to its content; any other takes the context's width.
void LayoutEngine::LayoutDocument(ElementDocument& document, Vector2f viewport) {
  LayoutInputs inputs;
  inputs.containing_width = viewport.x;
  inputs.containing_height = viewport.y;
  const LayoutValues& l = document.GetComputedValues().layout;
  using Type = Style::LengthPercentageAuto::Type;
  const bool both_sides = l.left.type != Type::Auto && l.right.type != Type::Auto;
  const bool both_ends = l.top.type != Type::Auto && l.bottom.type != Type::Auto;
  if (l.width.type == Type::Auto && !both_sides && Layout::IsOutOfFlow(document)) inputs.shrink_to_fit = true;
  Layout::ComputeEdges(document, viewport.x);
  {
    const Box& box = document.GetBox();
    if (l.width.type == Type::Auto && both_sides) {
      inputs.forced_width = std::max(0.0f, viewport.x - Layout::ResolveLength(l.left, viewport.x, 0.0f) -
                                               Layout::ResolveLength(l.right, viewport.x, 0.0f) -
                                               box.GetEdge(BoxArea::Margin, BoxEdge::Left) -
                                               box.GetEdge(BoxArea::Margin, BoxEdge::Right));
    }
    if (l.height.type == Type::Auto && both_ends) {
      inputs.forced_height = std::max(0.0f, viewport.y - Layout::ResolveLength(l.top, viewport.y, 0.0f) -
                                                Layout::ResolveLength(l.bottom, viewport.y, 0.0f) -
                                                box.GetEdge(BoxArea::Margin, BoxEdge::Top) -
                                                box.GetEdge(BoxArea::Margin, BoxEdge::Bottom));
    }
  }
  ElementState& state = ElementAccess::State(document);
  if (!state.layout_dirty && state.layout_valid && state.inputs == inputs) return;
  ++LayoutGeneration();
  std::vector<Element*> none;
  Layout::Frame frame{&none, &none};
  Layout::LayoutElement(document, inputs, frame);
  const Box& box = document.GetBox();
  Vector2f& offset = ElementAccess::Offset(document);
  offset = {box.GetEdge(BoxArea::Margin, BoxEdge::Left), box.GetEdge(BoxArea::Margin, BoxEdge::Top)};
  const float left = Layout::ResolveLength(l.left, viewport.x, NAN);
  const float top = Layout::ResolveLength(l.top, viewport.y, NAN);
  const float right = Layout::ResolveLength(l.right, viewport.x, NAN);
  const float bottom = Layout::ResolveLength(l.bottom, viewport.y, NAN);
  const Vector2f size = box.GetSize(BoxArea::Border);
  if (!std::isnan(left)) offset.x = left + box.GetEdge(BoxArea::Margin, BoxEdge::Left);
  else if (!std::isnan(right)) offset.x = viewport.x - right - size.x - box.GetEdge(BoxArea::Margin, BoxEdge::Right);
  if (!std::isnan(top)) offset.y = top + box.GetEdge(BoxArea::Margin, BoxEdge::Top);
  else if (!std::isnan(bottom)) offset.y = viewport.y - bottom - size.y - box.GetEdge(BoxArea::Margin, BoxEdge::Bottom);
}

}  // namespace Rml::Internal

// Flexible box layout: direction, wrapping, grow/shrink/basis, justify,
// align and gaps.
#include <algorithm>
#include <cmath>

#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/LayoutEngine.h"

namespace Rml::Internal::Layout {
namespace {

using LPA = Style::LengthPercentageAuto;

struct Item {
  Element* element = nullptr;
  bool text = false;
  float margin_main_start = 0, margin_main_end = 0, margin_cross_start = 0, margin_cross_end = 0;
  float frame_main = 0;        // padding + border along the main axis
  float base = 0;              // border-box main size before flexing
  float min_main = 0, max_main = 1e7f;
  float main = 0;              // border-box main size after flexing
  float cross = 0;             // border-box cross size
  bool frozen = false;
  Style::AlignSelf align = Style::AlignSelf::Stretch;
  bool cross_auto = true;
  [[nodiscard]] float OuterMain() const { return main + margin_main_start + margin_main_end; }
  [[nodiscard]] float OuterBase() const { return std::clamp(base, min_main, max_main) + margin_main_start + margin_main_end; }
  [[nodiscard]] float OuterCross() const { return cross + margin_cross_start + margin_cross_end; }
};

struct FlexLine {
  std::size_t first = 0;
  std::size_t last = 0;
  float cross = 0;
  float cross_position = 0;
};

float BorderBoxFromSpecified(float value, float frame, Style::BoxSizing sizing) {
  return sizing == Style::BoxSizing::BorderBox ? std::max(value, frame) : value + frame;
}

void Flex(std::vector<Item>& items, const FlexLine& line, float available, float gap) {
  float used = 0.0f;
  for (std::size_t i = line.first; i < line.last; ++i) {
    items[i].main = std::clamp(items[i].base, items[i].min_main, items[i].max_main);
    items[i].frozen = false;
    used += items[i].OuterMain();
  }
  used += gap * static_cast<float>(line.last - line.first - 1);
  const bool grow = available - used > 0.0f;
  // Freeze items that hit min/max, then hand the rest of the space again.
  for (std::size_t round = 0; round <= line.last - line.first; ++round) {
    float free = available - gap * static_cast<float>(line.last - line.first - 1);
    float weights = 0.0f;
    for (std::size_t i = line.first; i < line.last; ++i) {
      const Item& item = items[i];
      const auto& l = item.element->GetComputedValues().layout;
      if (item.frozen) {
        free -= item.OuterMain();
      } else {
        free -= item.base + item.margin_main_start + item.margin_main_end;
        weights += grow ? (item.text ? 0.0f : l.flex_grow) : (item.text ? 1.0f : l.flex_shrink) * item.base;
      }
    }
    if (weights <= 0.0f) return;
    bool clamped = false;
    for (std::size_t i = line.first; i < line.last; ++i) {
      Item& item = items[i];
      if (item.frozen) continue;
      const auto& l = item.element->GetComputedValues().layout;
      const float weight = grow ? (item.text ? 0.0f : l.flex_grow) : (item.text ? 1.0f : l.flex_shrink) * item.base;
      const float target = std::max(item.frame_main, item.base + free * weight / weights);
      item.main = std::clamp(target, std::max(item.min_main, item.frame_main), item.max_main);
      if (item.main != target) {
        item.frozen = true;
        clamped = true;
      }
    }
    if (!clamped) return;
  }
}

}  // namespace

void LayoutFlex(Element& container, Vector2f content_origin, float content_width, float content_height,
                float& used_height, Vector2f& extent, const Frame& frame) {
  const LayoutValues& cl = container.GetComputedValues().layout;
  const bool row = cl.flex_direction == Style::FlexDirection::Row || cl.flex_direction == Style::FlexDirection::RowReverse;
  const bool reverse = cl.flex_direction == Style::FlexDirection::RowReverse ||
                       cl.flex_direction == Style::FlexDirection::ColumnReverse;
  const float main_size = row ? content_width : content_height;  // < 0: indefinite
  const float cross_size = row ? content_height : content_width;
  const float main_gap = row ? cl.column_gap : cl.row_gap;
  const float cross_gap = row ? cl.row_gap : cl.column_gap;
  const bool wrap = cl.flex_wrap != Style::FlexWrap::Nowrap && main_size >= 0.0f;
  // Columns that wrap take their width from their items; the container's
  // width is then shared between them.
  const bool column_wrap = !row && wrap;

  std::vector<Item> items;
  for (auto& child_ptr : ElementAccess::Children(container)) {
    Element& child = *child_ptr;
    const auto& values = child.GetComputedValues();
    if (values.display() == Style::Display::None) {
      ElementAccess::State(child).layout_dirty = false;
      continue;
    }
    if (IsOutOfFlow(child)) {
      (values.position() == Style::Position::Fixed ? frame.fixed : frame.absolutes)->push_back(&child);
      continue;
    }
    Item item;
    item.element = &child;
    item.text = child.GetTagName() == "#text";
    const LayoutValues& l = values.layout;
    if (!item.text) ComputeEdges(child, content_width);
    const Box& box = child.GetBox();
    auto edge = [&](BoxArea area, BoxEdge e) { return item.text ? 0.0f : box.GetEdge(area, e); };
    const float frame_x = edge(BoxArea::Border, BoxEdge::Left) + edge(BoxArea::Border, BoxEdge::Right) +
                          edge(BoxArea::Padding, BoxEdge::Left) + edge(BoxArea::Padding, BoxEdge::Right);
    const float frame_y = edge(BoxArea::Border, BoxEdge::Top) + edge(BoxArea::Border, BoxEdge::Bottom) +
                          edge(BoxArea::Padding, BoxEdge::Top) + edge(BoxArea::Padding, BoxEdge::Bottom);
    if (row) {
      item.margin_main_start = edge(BoxArea::Margin, BoxEdge::Left);
      item.margin_main_end = edge(BoxArea::Margin, BoxEdge::Right);
      item.margin_cross_start = edge(BoxArea::Margin, BoxEdge::Top);
      item.margin_cross_end = edge(BoxArea::Margin, BoxEdge::Bottom);
    } else {
      item.margin_main_start = edge(BoxArea::Margin, BoxEdge::Top);
      item.margin_main_end = edge(BoxArea::Margin, BoxEdge::Bottom);
      item.margin_cross_start = edge(BoxArea::Margin, BoxEdge::Left);
      item.margin_cross_end = edge(BoxArea::Margin, BoxEdge::Right);
    }
    item.frame_main = row ? frame_x : frame_y;
    const LPA& main_property = row ? l.width : l.height;
    const LPA& cross_property = row ? l.height : l.width;
    const float cross_frame = row ? frame_y : frame_x;
    item.cross_auto = item.text || ResolveLength(cross_property, cross_size, -1.0f) < 0.0f;
    const auto self = l.align_self;
    item.align = self == Style::AlignSelf::Auto ? static_cast<Style::AlignSelf>(static_cast<int>(cl.align_items) + 1) : self;
    if (item.text) item.align = Style::AlignSelf::FlexStart;

    // Flex base size.
    const float basis = item.text ? -1.0f : ResolveLength(l.flex_basis, main_size, -1.0f);
    const float specified_main = item.text ? -1.0f : ResolveLength(main_property, main_size, -1.0f);
    if (basis >= 0.0f) {
      item.base = BorderBoxFromSpecified(basis, item.frame_main, l.box_sizing);
    } else if (specified_main >= 0.0f) {
      item.base = BorderBoxFromSpecified(specified_main, item.frame_main, l.box_sizing);
    } else if (row) {
      item.base = item.text ? InlineRunMaxWidth(container, static_cast<int>(&child_ptr - &ElementAccess::Children(container)[0]),
                                                static_cast<int>(&child_ptr - &ElementAccess::Children(container)[0]) + 1)
                            : MaxContentWidth(child);
    } else if (item.text) {
      item.base = l.line_height;
    } else {
      float width = cross_size >= 0.0f ? cross_size - item.margin_cross_start - item.margin_cross_end : MaxContentWidth(child);
      const float specified_cross = ResolveLength(cross_property, cross_size, -1.0f);
      if (specified_cross >= 0.0f) width = BorderBoxFromSpecified(specified_cross, cross_frame, l.box_sizing);
      else if (item.align != Style::AlignSelf::Stretch || column_wrap) width = std::min(width, MaxContentWidth(child));
      item.base = MeasureHeight(child, std::max(0.0f, width), content_width, frame);
    }
    if (!item.text) {
      const LPA& min_property = row ? l.min_width : l.min_height;
      const LPA& max_property = row ? l.max_width : l.max_height;
      const float min_value = ResolveLength(min_property, main_size, 0.0f);
      const float max_value = ResolveLength(max_property, main_size, -1.0f);
      item.min_main = min_value > 0.0f ? BorderBoxFromSpecified(min_value, item.frame_main, l.box_sizing) : 0.0f;
      if (max_value >= 0.0f) item.max_main = BorderBoxFromSpecified(max_value, item.frame_main, l.box_sizing);
    }
    items.push_back(item);
  }

  // Lines.
  std::vector<FlexLine> lines;
  {
    FlexLine line;
    float used = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const float outer = items[i].OuterBase();
      if (wrap && i > line.first && used + main_gap + outer > main_size + 0.01f) {
        line.last = i;
        lines.push_back(line);
        line = FlexLine{i, i};
        used = 0.0f;
      }
      used += (i > line.first ? main_gap : 0.0f) + outer;
    }
    line.last = items.size();
    if (line.last > line.first) lines.push_back(line);
  }

  // Main sizes, then cross sizes by laying each item out.
  float total_cross = 0.0f;
  float widest_main = 0.0f;
  for (FlexLine& line : lines) {
    float line_main = 0.0f;
    for (std::size_t i = line.first; i < line.last; ++i) line_main += items[i].OuterBase() + (i > line.first ? main_gap : 0.0f);
    Flex(items, line, main_size >= 0.0f ? main_size : line_main, main_gap);
    for (std::size_t i = line.first; i < line.last; ++i) {
      Item& item = items[i];
      if (item.text) {
        item.cross = row ? item.element->GetComputedValues().line_height() : item.main;
      } else {
        LayoutInputs inputs;
        inputs.containing_width = content_width;
        if (row) {
          inputs.forced_width = item.main;
        } else {
          inputs.forced_height = item.main;
          // A specified width applies as is; otherwise stretch or fit.
          if (item.cross_auto && item.align == Style::AlignSelf::Stretch && cross_size >= 0.0f && !column_wrap) {
            inputs.forced_width = std::max(0.0f, cross_size - item.margin_cross_start - item.margin_cross_end);
          } else if (item.cross_auto) {
            inputs.shrink_to_fit = true;
          }
        }
        LayoutElement(*item.element, inputs, frame);
        const Vector2f size = item.element->GetBox().GetSize(BoxArea::Border);
        item.cross = row ? size.y : size.x;
      }
      line.cross = std::max(line.cross, item.OuterCross());
    }
    float main_used = 0.0f;
    for (std::size_t i = line.first; i < line.last; ++i) main_used += items[i].OuterMain() + (i > line.first ? main_gap : 0.0f);
    widest_main = std::max(widest_main, main_used);
  }
  if (lines.size() == 1 && cross_size >= 0.0f) {
    lines.front().cross = cross_size;
  } else if (column_wrap && cross_size >= 0.0f && !lines.empty()) {
    float taken = cross_gap * static_cast<float>(lines.size() - 1);
    for (const FlexLine& line : lines) taken += line.cross;
    const float share = (cross_size - taken) / static_cast<float>(lines.size());
    if (share > 0.0f) {
      for (FlexLine& line : lines) line.cross += share;
    }
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    lines[k].cross_position = total_cross;
    total_cross += lines[k].cross + (k + 1 < lines.size() ? cross_gap : 0.0f);
  }
  if (cl.flex_wrap == Style::FlexWrap::WrapReverse) {
    for (FlexLine& line : lines) line.cross_position = total_cross - line.cross_position - line.cross;
  }

  // Stretch, then place.
  const float container_main = main_size >= 0.0f ? main_size : widest_main;
  for (const FlexLine& line : lines) {
    float used = 0.0f;
    for (std::size_t i = line.first; i < line.last; ++i) {
      Item& item = items[i];
      if (!item.text && item.align == Style::AlignSelf::Stretch && item.cross_auto) {
        const float stretched = std::max(0.0f, line.cross - item.margin_cross_start - item.margin_cross_end);
        if (std::fabs(stretched - item.cross) > 0.001f || row) {
          LayoutInputs inputs;
          inputs.containing_width = content_width;
          inputs.forced_width = row ? item.main : stretched;
          inputs.forced_height = row ? stretched : item.main;
          LayoutElement(*item.element, inputs, frame);
          item.cross = stretched;
        }
      }
      used += item.OuterMain() + (i > line.first ? main_gap : 0.0f);
    }
    const std::size_t count = line.last - line.first;
    float free = std::max(0.0f, container_main - used);
    float position = 0.0f;
    float spacing = 0.0f;
    switch (cl.justify_content) {
      case Style::JustifyContent::FlexStart: break;
      case Style::JustifyContent::FlexEnd: position = free; break;
      case Style::JustifyContent::Center: position = free / 2.0f; break;
      case Style::JustifyContent::SpaceBetween: spacing = count > 1 ? free / static_cast<float>(count - 1) : 0.0f; break;
      case Style::JustifyContent::SpaceAround:
        spacing = free / static_cast<float>(count);
        position = spacing / 2.0f;
        break;
      case Style::JustifyContent::SpaceEvenly:
        spacing = free / static_cast<float>(count + 1);
        position = spacing;
        break;
    }
    for (std::size_t i = line.first; i < line.last; ++i) {
      Item& item = items[i];
      float cross = line.cross_position + item.margin_cross_start;
      const float free_cross = line.cross - item.OuterCross();
      if (item.align == Style::AlignSelf::FlexEnd) cross += free_cross;
      else if (item.align == Style::AlignSelf::Center) cross += free_cross / 2.0f;
      float main = position + item.margin_main_start;
      if (reverse) main = container_main - main - item.main;
      const Vector2f at = row ? Vector2f{main, cross} : Vector2f{cross, main};
      if (item.text) {
        auto& siblings = ElementAccess::Children(container);
        const int index = static_cast<int>(std::find_if(siblings.begin(), siblings.end(), [&](const ElementPtr& p) {
                                             return p.get() == item.element;
                                           }) - siblings.begin());
        float line_width = 0.0f;
        (void)LayoutInlineRun(container, index, index + 1, content_origin + at, row ? item.main + 0.5f : content_width,
                              line_width, frame);
      } else {
        ElementAccess::Offset(*item.element) = content_origin + at;
      }
      extent.x = std::max(extent.x, at.x + (row ? item.main + item.margin_main_end : item.cross + item.margin_cross_end));
      extent.y = std::max(extent.y, at.y + (row ? item.cross + item.margin_cross_end : item.main + item.margin_main_end));
      position += item.OuterMain() + main_gap + spacing;
    }
  }
  used_height = row ? total_cross : container_main;
}

}  // namespace Rml::Internal::Layout

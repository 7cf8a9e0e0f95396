// Inline formatting: text broken into lines, inline-block boxes, text-align.
#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <unordered_map>

#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/FontEngine.h"
#include "RmlUi/Core/Internal/LayoutEngine.h"
#include "RmlUi/Core/Internal/TextTransform.h"

namespace Rml::Internal::Layout {
namespace {

struct Item {
  // Spacer: an inline element's margin, border and padding at its start or end.
  enum class Kind : std::uint8_t { Word, Space, Break, Atomic, Spacer };
  Kind kind = Kind::Word;
  bool collapsible = true;  // spaces only
  bool wrap = true;         // a line may break before this item
  Element* node = nullptr;  // text node, <br> or atomic element
  String text;
  float width = 0.0f;
  float height = 0.0f;
  Style::VerticalAlign align;  // of the item, or of the inline element it sits in
};

struct Placed {
  const Item* item;
  float x;
};

struct Line {
  std::vector<Placed> items;
  float width = 0.0f;
  float height = 0.0f;
  float break_height = 0.0f;  // of a line break ending the line
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

void GatherText(ElementText& node, std::vector<Item>& out) {
  const LayoutValues& l = node.GetComputedValues().layout;
  auto& fonts = FontEngine::Instance();
  const FontFaceHandle font = fonts.GetHandle(l.font_family, l.font_style, l.font_weight, l.font_size);
  const float height = l.line_height;
  const auto ws = l.white_space;
  const bool collapse = ws == Style::WhiteSpace::Normal || ws == Style::WhiteSpace::Nowrap || ws == Style::WhiteSpace::Preline;
  const bool keep_newlines = ws == Style::WhiteSpace::Pre || ws == Style::WhiteSpace::Prewrap || ws == Style::WhiteSpace::Preline;
  const bool wrap = ws == Style::WhiteSpace::Normal || ws == Style::WhiteSpace::Prewrap || ws == Style::WhiteSpace::Preline;
  const String text = ApplyTextTransform(node.GetText(), l.text_transform);
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n' && keep_newlines) {
      out.push_back(Item{Item::Kind::Break, true, true, &node, {}, 0.0f, height});
      ++i;
      continue;
    }
    if (IsSpace(c)) {
      std::size_t end = i;
      while (end < text.size() && IsSpace(text[end]) && !(text[end] == '\n' && keep_newlines)) ++end;
      Item space{Item::Kind::Space, collapse, wrap, &node, {}, 0.0f, height};
      space.text = collapse ? String(" ") : text.substr(i, end - i);
      for (char& s : space.text) {
        if (s == '\t') s = ' ';
      }
      space.width = fonts.GetStringWidth(font, space.text, l.letter_spacing);
      out.push_back(std::move(space));
      i = end;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    Item word{Item::Kind::Word, false, wrap, &node, text.substr(i, end - i), 0.0f, height};
    word.width = fonts.GetStringWidth(font, word.text, l.letter_spacing);
    out.push_back(std::move(word));
    i = end;
  }
}

// Items of the inline children [first, last) of `parent`; out-of-flow
// children go to the frame. `available` < 0 measures atomics at max-content.
// `align` is the vertical-align of the inline element being gathered.
void Gather(Element& parent, int first, int last, std::vector<Item>& out, const Frame* frame, float available,
            Style::VerticalAlign align = {}) {
  auto& children = ElementAccess::Children(parent);
  for (int i = first; i < last; ++i) {
    Element& child = *children[static_cast<std::size_t>(i)];
    const auto& values = child.GetComputedValues();
    const std::size_t added = out.size();
    const auto set_align = [&](Style::VerticalAlign value) {
      for (std::size_t k = added; k < out.size(); ++k) out[k].align = value;
    };
    const Style::VerticalAlign own =
        values.vertical_align().type == Style::VerticalAlign::Type::Baseline ? align : values.vertical_align();
    if (child.GetTagName() == "#text") {
      GatherText(static_cast<ElementText&>(child), out);
      set_align(align);
      continue;
    }
    if (values.display() == Style::Display::None) continue;
    if (IsOutOfFlow(child)) {
      if (frame != nullptr) {
        (values.position() == Style::Position::Fixed ? frame->fixed : frame->absolutes)->push_back(&child);
      }
      continue;
    }
    if (child.GetTagName() == "br") {
      out.push_back(Item{Item::Kind::Break, true, true, &child, {}, 0.0f, values.line_height()});
      continue;
    }
    if (values.display() == Style::Display::Inline) {
      const LayoutValues& l = values.layout;
      const float start = ResolveLength(l.margin_left, -1.0f, 0.0f) + l.border_left_width +
                          ResolveLength(l.padding_left, -1.0f, 0.0f);
      const float end = ResolveLength(l.margin_right, -1.0f, 0.0f) + l.border_right_width +
                        ResolveLength(l.padding_right, -1.0f, 0.0f);
      if (start != 0.0f) out.push_back(Item{Item::Kind::Spacer, false, true, &child, {}, start, 0.0f, own});
      Gather(child, 0, child.GetNumChildren(), out, frame, available, own);
      if (end != 0.0f) out.push_back(Item{Item::Kind::Spacer, false, false, &child, {}, end, 0.0f, own});
      continue;
    }
    Item atomic{Item::Kind::Atomic, false, values.white_space() != Style::WhiteSpace::Nowrap, &child, {}, 0.0f, 0.0f};
    const LayoutValues& cl = values.layout;
    if (available < 0.0f || frame == nullptr) {
      atomic.width = MaxContentWidth(child) + ResolveLength(cl.margin_left, -1.0f, 0.0f) +
                     ResolveLength(cl.margin_right, -1.0f, 0.0f);
    } else {
      LayoutInputs inputs;
      inputs.containing_width = available;
      inputs.shrink_to_fit = true;
      LayoutElement(child, inputs, *frame);
      atomic.width = child.GetBox().GetSize(BoxArea::Margin).x;
      atomic.height = child.GetBox().GetSize(BoxArea::Margin).y;
    }
    atomic.align = own;
    out.push_back(std::move(atomic));
  }
}

std::vector<Line> BreakLines(const std::vector<Item>& items, float available) {
  std::vector<Line> lines(1);
  auto trim = [](Line& line) {
    while (!line.items.empty() && line.items.back().item->kind == Item::Kind::Space &&
           line.items.back().item->collapsible) {
      line.width -= line.items.back().item->width;
      line.items.pop_back();
    }
  };
  for (const Item& item : items) {
    Line* line = &lines.back();
    switch (item.kind) {
      case Item::Kind::Break:
        trim(*line);
        line->height = std::max(line->height, item.height);
        line->break_height = std::max(line->break_height, item.height);
        lines.emplace_back();
        continue;
      case Item::Kind::Space:
        if (item.collapsible &&
            (line->items.empty() || (line->items.back().item->kind == Item::Kind::Space &&
                                      line->items.back().item->collapsible))) {
          continue;
        }
        break;
      case Item::Kind::Word:
      case Item::Kind::Atomic:
      case Item::Kind::Spacer:
        if (item.wrap && !line->items.empty() && line->width + item.width > available + 0.01f) {
          // Break only where there was a space before this item.
          const Item* previous = line->items.back().item;
          if (previous->kind == Item::Kind::Space || previous->kind == Item::Kind::Atomic ||
              item.kind == Item::Kind::Atomic) {
            trim(*line);
            lines.emplace_back();
            line = &lines.back();
          }
        }
        break;
    }
    line->items.push_back(Placed{&item, line->width});
    line->width += item.width;
    line->height = std::max(line->height, item.height);
  }
  trim(lines.back());
  if (lines.back().items.empty() && lines.size() > 1) lines.pop_back();
  if (lines.size() == 1 && lines.front().items.empty()) lines.clear();
  return lines;
}

FontFaceHandle FontOf(const Element& node) {
  const LayoutValues& l = node.GetComputedValues().layout;
  return FontEngine::Instance().GetHandle(l.font_family, l.font_style, l.font_weight, l.font_size);
}

// The ellipsis character, or three full stops when the font cannot draw it.
String EllipsisFor(FontFaceHandle font) {
  return FontEngine::Instance().HasGlyph(font, 0x2026) ? String("\xE2\x80\xA6") : String("...");
}

// Cuts a line wider than `available` so that what is kept, followed by an
// ellipsis in the font of the text it ends, fits. Cut and ellipsis items
// live in `storage`. Nothing is kept of the items after the cut.
void Ellipsize(Line& line, float available, std::deque<Item>& storage) {
  if (line.width <= available + 0.01f) return;
  auto& fonts = FontEngine::Instance();
  const Item* last_text = nullptr;  // the text item the ellipsis follows
  std::size_t keep = 0;
  Item* cut = nullptr;
  for (; keep < line.items.size(); ++keep) {
    const Item& item = *line.items[keep].item;
    const float x = line.items[keep].x;
    const bool text = item.kind == Item::Kind::Word || item.kind == Item::Kind::Space;
    const Item* follows = text ? &item : last_text;
    const float tail = follows != nullptr ? fonts.GetStringWidth(FontOf(*follows->node), EllipsisFor(FontOf(*follows->node)),
                                                                 follows->node->GetComputedValues().letter_spacing())
                                          : 0.0f;
    if (x + item.width + tail <= available + 0.01f) {
      if (text) last_text = &item;
      continue;
    }
    if (text) {
      // The longest prefix, on character boundaries, that leaves room.
      const FontFaceHandle font = FontOf(*item.node);
      const float spacing = item.node->GetComputedValues().letter_spacing();
      std::size_t length = 0;
      for (std::size_t end = 1; end <= item.text.size(); ++end) {
        if (end < item.text.size() && (static_cast<unsigned char>(item.text[end]) & 0xC0) == 0x80) continue;
        if (x + fonts.GetStringWidth(font, std::string_view(item.text).substr(0, end), spacing) + tail > available + 0.01f) break;
        length = end;
      }
      if (length > 0) {
        storage.push_back(item);
        cut = &storage.back();
        cut->text.resize(length);
        cut->width = fonts.GetStringWidth(font, cut->text, spacing);
        last_text = cut;
      } else if (last_text == nullptr) {
        last_text = &item;  // not even one character fits: the ellipsis alone
      }
    }
    break;
  }
  line.items.resize(keep);
  line.width = keep > 0 ? line.items.back().x + line.items.back().item->width : 0.0f;
  if (cut != nullptr) {
    line.items.push_back(Placed{cut, line.width});
    line.width += cut->width;
  }
  if (last_text == nullptr) return;
  Item ellipsis = *last_text;
  ellipsis.kind = Item::Kind::Word;
  const FontFaceHandle font = FontOf(*ellipsis.node);
  ellipsis.text = EllipsisFor(font);
  ellipsis.width = fonts.GetStringWidth(font, ellipsis.text, ellipsis.node->GetComputedValues().letter_spacing());
  storage.push_back(std::move(ellipsis));
  line.items.push_back(Placed{&storage.back(), line.width});
  line.width += storage.back().width;
}

// How far below the line's baseline the bottom of a baseline-relative item
// sits (negative: above). The bottom of an item is its baseline; `strut` is
// the line height of the container's own text.
float BaselineShift(const Item& item, float strut) {
  using Type = Style::VerticalAlign::Type;
  const auto& values = item.node->GetComputedValues();
  switch (item.align.type) {
    case Type::Sub: return 0.2f * values.font_size();
    case Type::Super: return -0.35f * values.font_size();
    case Type::Length: return -item.align.value;
    case Type::Percentage: return -item.align.value / 100.0f * values.line_height();
    case Type::TextTop: return item.height - strut;
    case Type::Middle: return (item.height - strut) / 2.0f;
    case Type::Baseline: case Type::TextBottom: case Type::Top: case Type::Bottom: return 0.0f;
  }
  return 0.0f;
}

bool AlignsToLineBox(const Item& item) {
  return item.align.type == Style::VerticalAlign::Type::Top || item.align.type == Style::VerticalAlign::Type::Bottom;
}

struct Bounds {
  Vector2f min{1e30f, 1e30f};
  Vector2f max{-1e30f, -1e30f};
  void Add(Vector2f position, Vector2f size) {
    min = {std::min(min.x, position.x), std::min(min.y, position.y)};
    max = {std::max(max.x, position.x + size.x), std::max(max.y, position.y + size.y)};
  }
  [[nodiscard]] bool Empty() const { return max.x < min.x; }
};

}  // namespace

float LayoutInlineRun(Element& container, int first, int last, Vector2f origin, float available_width,
                      float& line_width, const Frame& frame) {
  std::vector<Item> items;
  Gather(container, first, last, items, &frame, available_width);
  std::vector<Line> lines = BreakLines(items, available_width);
  const auto& container_values = container.GetComputedValues();
  const auto align = container_values.text_align();
  std::deque<Item> cut_items;
  if (container_values.text_overflow() == Style::TextOverflow::Ellipsis &&
      container_values.layout.overflow_x != Style::Overflow::Visible) {
    for (Line& line : lines) Ellipsize(line, available_width, cut_items);
  }

  // Positions in the container's border-box coordinates, per node.
  std::unordered_map<Element*, Bounds> bounds;
  std::unordered_map<ElementText*, std::vector<TextLine>> text_lines;
  auto add_bounds = [&](Element* node, Vector2f position, Vector2f size) {
    for (Element* e = node; e != nullptr && e != &container; e = e->GetParentNode()) bounds[e].Add(position, size);
  };
  float y = 0.0f;
  line_width = 0.0f;
  for (const Line& line : lines) {
    float shift = 0.0f;
    if (align == Style::TextAlign::Right) shift = available_width - line.width;
    else if (align == Style::TextAlign::Center) shift = (available_width - line.width) / 2.0f;
    shift = std::max(0.0f, shift);
    line_width = std::max(line_width, line.width);
    // Baseline-relative items set the line's height above and below the
    // baseline; items aligned to the line box's top or bottom only need room.
    const float strut = container_values.line_height();
    float ascent = line.break_height;
    float descent = 0.0f;
    float boxed = 0.0f;
    for (const Placed& placed : line.items) {
      const Item& item = *placed.item;
      if (AlignsToLineBox(item)) {
        boxed = std::max(boxed, item.height);
        continue;
      }
      const float below = BaselineShift(item, strut);
      ascent = std::max(ascent, item.height - below);
      descent = std::max(descent, below);
    }
    const float line_height = std::max(ascent + descent, boxed);
    ElementText* open_node = nullptr;
    for (const Placed& placed : line.items) {
      const Item& item = *placed.item;
      float top = y + ascent + BaselineShift(item, strut) - item.height;
      if (item.align.type == Style::VerticalAlign::Type::Top) top = y;
      if (item.align.type == Style::VerticalAlign::Type::Bottom) top = y + line_height - item.height;
      const Vector2f position = origin + Vector2f{shift + placed.x, top};
      if (item.kind == Item::Kind::Spacer) {
        open_node = nullptr;
        add_bounds(item.node, position, {item.width, 0.0f});
        continue;
      }
      if (item.kind == Item::Kind::Atomic) {
        open_node = nullptr;
        Element& child = *item.node;
        const Box& box = child.GetBox();
        ElementAccess::Offset(child) = position + Vector2f{box.GetEdge(BoxArea::Margin, BoxEdge::Left),
                                                           box.GetEdge(BoxArea::Margin, BoxEdge::Top)};
        add_bounds(&child, position, {item.width, item.height});
        continue;
      }
      auto* text = static_cast<ElementText*>(item.node);
      auto& fragments = text_lines[text];
      if (open_node != text || fragments.empty()) {
        fragments.push_back(TextLine{{}, position, 0.0f, item.height});
        open_node = text;
      }
      fragments.back().text += item.text;
      fragments.back().width += item.width;
      add_bounds(text, position, {item.width, item.height});
    }
    y += line_height;
  }

  // Boxes and offsets of every inline node, relative to its parent.
  auto origin_of = [&](Element* e) -> Vector2f {
    if (e == &container) return {};
    const auto found = bounds.find(e);
    return found != bounds.end() && !found->second.Empty() ? found->second.min : origin + Vector2f{0.0f, y};
  };
  std::function<void(Element&)> assign = [&](Element& node) {
    if (IsOutOfFlow(node) || node.GetComputedValues().display() == Style::Display::None) return;
    const bool atomic = node.GetTagName() != "#text" && node.GetComputedValues().display() != Style::Display::Inline;
    if (!atomic) {
      const Vector2f own = origin_of(&node);
      const auto found = bounds.find(&node);
      const Vector2f size = found != bounds.end() && !found->second.Empty() ? found->second.max - found->second.min : Vector2f{};
      ElementAccess::BoxOf(node) = Box(size);
      ElementAccess::Offset(node) = own - origin_of(node.GetParentNode());
      if (node.GetTagName() == "#text") {
        auto& text = static_cast<ElementText&>(node);
        auto& stored = ElementAccess::Lines(text);
        stored = std::move(text_lines[&text]);
        for (TextLine& fragment : stored) fragment.position = fragment.position - own;
      }
      ElementState& state = ElementAccess::State(node);
      state.layout_dirty = false;
      state.layout_valid = true;
      for (auto& child : ElementAccess::Children(node)) assign(*child);
    } else {
      ElementAccess::Offset(node) = ElementAccess::Offset(node) - origin_of(node.GetParentNode());
    }
  };
  auto& children = ElementAccess::Children(container);
  for (int i = first; i < last; ++i) assign(*children[static_cast<std::size_t>(i)]);
  return y;
}

float InlineRunMaxWidth(Element& container, int first, int last) {
  std::vector<Item> items;
  Gather(container, first, last, items, nullptr, -1.0f);
  float widest = 0.0f;
  for (const Line& line : BreakLines(items, 1e30f)) widest = std::max(widest, line.width);
  return widest;
}

}  // namespace Rml::Internal::Layout

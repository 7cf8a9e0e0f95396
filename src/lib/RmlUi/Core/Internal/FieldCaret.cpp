#include "RmlUi/Core/Internal/FieldCaret.h"

#include <algorithm>
#include <cmath>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementFormControlInput.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/Internal/FontEngine.h"
#include "RmlUi/Core/Internal/GeometryCache.h"
#include "RmlUi/Core/RenderInterface.h"
#include "RmlUi/Core/SystemInterface.h"

namespace Rml::Internal {
namespace {

// Drawn over the text, so translucent.
constexpr Colourb kSelectionColour{51, 153, 255, 110};
constexpr float kCaretWidth = 1.0f;

std::size_t CodePointByte(const String& text, int index) {
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen == index) return i;
    ++seen;
  }
  return text.size();
}

const ElementText* Display(const ElementFormControlInput& field) {
  const ElementText* display = nullptr;
  for (int i = 0; i < field.GetNumChildren(); ++i) {
    if (const auto* text = dynamic_cast<const ElementText*>(field.GetChild(i))) display = text;
  }
  return display;
}

// One laid-out line of the shown text and where it starts in that text.
struct LineSpan {
  const TextLine* line;
  std::size_t first_byte;
};

class FieldText {
 public:
  explicit FieldText(const ElementFormControlInput& field) : field_(field), display_(Display(field)) {
    const LayoutValues& l = (display_ != nullptr ? static_cast<const Element&>(*display_) : field).GetComputedValues().layout;
    auto& fonts = FontEngine::Instance();
    font_ = fonts.GetHandle(l.font_family, l.font_style, l.font_weight, l.font_size);
    letter_spacing_ = l.letter_spacing;
    line_height_ = l.line_height > 0.0f ? l.line_height : fonts.GetMetrics(font_).line_height;
    if (display_ == nullptr) return;
    origin_ = display_->GetRelativeOffset(BoxArea::Border);
    const String& shown = display_->GetText();
    std::size_t at = 0;
    for (const TextLine& line : display_->GetLines()) {
      const std::size_t found = shown.find(line.text, at);
      const std::size_t first = found == String::npos ? at : found;
      spans_.push_back({&line, first});
      at = std::min(shown.size(), first + line.text.size());
    }
  }

  // Top of the caret before character `index`, from the field's border box.
  CaretPlace Locate(int index) const {
    const Vector2f content = field_.GetBox().GetPosition(BoxArea::Content);
    if (spans_.empty()) return {content, line_height_};
    const String& shown = display_->GetText();
    const std::size_t byte = CodePointByte(shown, index);
    std::size_t i = 0;
    while (i + 1 < spans_.size() && spans_[i + 1].first_byte <= byte) ++i;
    const LineSpan& span = spans_[i];
    const TextLine& line = *span.line;
    const Vector2f top = origin_ + line.position;
    const std::size_t column = std::min(byte > span.first_byte ? byte - span.first_byte : 0, line.text.size());
    // Line feeds past the end of this line that no later line starts after
    // (empty lines, a trailing line feed) put the caret on lines below.
    std::size_t feeds = 0;
    for (std::size_t b = span.first_byte + line.text.size(); b < byte && b < shown.size(); ++b) {
      feeds += shown[b] == '\n' ? 1 : 0;
    }
    if (feeds > 0) return {{content.x, top.y + static_cast<float>(feeds) * line.height}, line.height};
    return {{top.x + Width(line.text.substr(0, column)), top.y}, line.height};
  }

  int Hit(Vector2f point) const {
    if (spans_.empty()) return 0;
    const String& shown = display_->GetText();
    // The line under the point; above the first or below the last, that one.
    std::size_t i = 0;
    while (i + 1 < spans_.size() && point.y >= origin_.y + spans_[i + 1].line->position.y) ++i;
    const LineSpan& span = spans_[i];
    const TextLine& line = *span.line;
    const float x = point.x - (origin_.x + line.position.x);
    std::size_t best = 0;  // bytes into the line
    float previous = 0.0f;
    for (std::size_t b = 1; b <= line.text.size(); ++b) {
      if (b < line.text.size() && (static_cast<unsigned char>(line.text[b]) & 0xC0) == 0x80) continue;
      const float width = Width(std::string_view(line.text).substr(0, b));
      if (x < (previous + width) / 2.0f) break;
      best = b;
      previous = width;
    }
    int index = 0;
    const std::size_t target = span.first_byte + best;
    for (std::size_t b = 0; b < target && b < shown.size(); ++b) {
      index += (static_cast<unsigned char>(shown[b]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return index;
  }

  // Rectangles (from the field's border box) covering characters [begin, end).
  std::vector<Rectanglef> Cover(int begin, int end) const {
    std::vector<Rectanglef> out;
    if (begin >= end || spans_.empty()) return out;
    const String& shown = display_->GetText();
    const std::size_t from = CodePointByte(shown, begin);
    const std::size_t to = CodePointByte(shown, end);
    for (const LineSpan& span : spans_) {
      const TextLine& line = *span.line;
      const std::size_t line_end = span.first_byte + line.text.size();
      const std::size_t a = std::max(from, span.first_byte);
      const std::size_t b = std::min(to, line_end);
      if (a >= b) continue;
      const Vector2f top = origin_ + line.position;
      const float x0 = Width(line.text.substr(0, a - span.first_byte));
      const float x1 = Width(line.text.substr(0, b - span.first_byte));
      out.push_back({{top.x + x0, top.y}, {x1 - x0, line.height}});
    }
    return out;
  }

 private:
  float Width(std::string_view text) const {
    return text.empty() ? 0.0f : FontEngine::Instance().GetStringWidth(font_, text, letter_spacing_);
  }

  const ElementFormControlInput& field_;
  const ElementText* display_;
  FontFaceHandle font_ = 0;
  float letter_spacing_ = 0.0f;
  float line_height_ = 0.0f;
  Vector2f origin_;
  std::vector<LineSpan> spans_;
};

void AppendRect(Mesh& mesh, Rectanglef rect, Colourb colour, float opacity) {
  const auto alpha = static_cast<std::uint8_t>(std::lround(colour.alpha * opacity));
  if (alpha == 0 || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
  colour.alpha = alpha;
  // Premultiplied, as the back end expects.
  MeshUtilities::GenerateQuad(mesh, rect.position, rect.size, MeshUtilities::Premultiply(colour));
}

}  // namespace

CaretPlace LocateCaret(const ElementFormControlInput& field, int index) { return FieldText(field).Locate(index); }

int CaretIndexAt(const ElementFormControlInput& field, Vector2f point) { return FieldText(field).Hit(point); }

void KeepCaretVisible(ElementFormControlInput& field) {
  const CaretPlace caret = LocateCaret(field, field.GetCaretIndex());
  const Box& box = field.GetBox();
  // The content box, so the padding stays visible at either end.
  const Vector2f content = box.GetPosition(BoxArea::Content);
  const float left = content.x;
  const float top = content.y;
  const float right = left + box.GetSize(BoxArea::Content).x;
  const float bottom = top + box.GetSize(BoxArea::Content).y;
  if (field.GetType() == "textarea") {
    const float scroll = field.GetScrollTop();
    if (caret.position.y - scroll < top) field.SetScrollTop(caret.position.y - top);
    else if (caret.position.y + caret.height - scroll > bottom) field.SetScrollTop(caret.position.y + caret.height - bottom);
    return;
  }
  const float scroll = field.GetScrollLeft();
  if (caret.position.x - scroll < left) field.SetScrollLeft(caret.position.x - left);
  else if (caret.position.x + kCaretWidth - scroll > right) field.SetScrollLeft(caret.position.x + kCaretWidth - right);
}

void PaintFieldOverlay(RenderInterface& render, ElementFormControlInput& field, Vector2f children_origin,
                       float opacity) {
  CachedGeometry& slot = GeometryOf(field).overlay;
  if (!field.IsTextInputActive()) {
    slot.Release();
    return;
  }
  // Selection, composition underline and caret, in that order, as one mesh.
  Mesh mesh;
  const FieldText text(field);
  // Children are painted from the scrolled origin; the field's own box
  // positions are from its unscrolled border box.
  const Vector2f origin = children_origin;
  int begin = 0;
  int end = 0;
  field.GetSelection(&begin, &end, nullptr);
  for (const Rectanglef& rect : text.Cover(begin, end)) {
    AppendRect(mesh, {origin + rect.position, rect.size}, kSelectionColour, opacity);
  }
  const Colourb ink = field.GetComputedValues().color();
  field.GetCompositionRange(&begin, &end);
  for (const Rectanglef& rect : text.Cover(begin, end)) {
    AppendRect(mesh, {origin + rect.position + Vector2f{0.0f, rect.size.y - 1.0f}, {rect.size.x, 1.0f}}, ink, opacity);
  }
  const double since = GetSystemInterface()->GetElapsedTime() - field.GetCaretMoveTime();
  const bool shown = since < 0.0 || std::fmod(since, 2.0 * kCaretBlinkHalfPeriod) < kCaretBlinkHalfPeriod;
  if (shown) {
    const CaretPlace caret = text.Locate(field.GetCaretIndex());
    const Vector2f at{std::round(origin.x + caret.position.x), std::round(origin.y + caret.position.y)};
    AppendRect(mesh, {at, {kCaretWidth, caret.height}}, ink, opacity);
  }
  DrawCached(render, slot, mesh, origin);
}

}  // namespace Rml::Internal

#pragma once
// A text node. Its text is laid out as lines by the block that contains it.

#include "RmlUi/Core/Element.h"

namespace Rml {

struct TextLine {
  String text;        // after white-space handling and text-transform
  Vector2f position;  // top-left of the line box part, from this node's border box
  float width = 0.0f;
  float height = 0.0f;
};

class ElementText final : public Element {
 public:
  explicit ElementText(String text);

  [[nodiscard]] const String& GetText() const { return text_; }
  void SetText(const String& text);
  [[nodiscard]] const std::vector<TextLine>& GetLines() const { return lines_; }

 private:
  friend class Internal::ElementAccess;
  String text_;
  std::vector<TextLine> lines_;
};

}  // namespace Rml

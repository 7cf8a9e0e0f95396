#pragma once
// The box of an element after layout: content size plus padding, border and
// margin edges, all in pixels.

#include "RmlUi/Core/Types.h"

namespace Rml {

enum class BoxArea : std::uint8_t { Margin, Border, Padding, Content, Auto };
enum class BoxEdge : std::uint8_t { Top, Right, Bottom, Left };

class Box {
 public:
  Box() = default;
  explicit Box(Vector2f content) : content_(content) {}

  // Size of the given area (Content when Auto).
  [[nodiscard]] Vector2f GetSize(BoxArea area = BoxArea::Content) const;
  // Offset of an area's top-left from the border area's top-left.
  [[nodiscard]] Vector2f GetPosition(BoxArea area = BoxArea::Content) const;
  [[nodiscard]] float GetEdge(BoxArea area, BoxEdge edge) const;
  // Sum of the given area's edge and every area outside it down to `outer`.
  [[nodiscard]] float GetCumulativeEdge(BoxArea area, BoxEdge edge) const;

  void SetContent(Vector2f content) { content_ = content; }
  void SetEdge(BoxArea area, BoxEdge edge, float size);
  bool operator==(const Box&) const = default;

 private:
  Vector2f content_;
  float edges_[3][4] = {};  // margin, border, padding; top right bottom left
};

}  // namespace Rml

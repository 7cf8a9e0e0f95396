#include "RmlUi/Core/Box.h"

namespace Rml {
namespace {
int Index(BoxArea area) { return static_cast<int>(area); }
int Index(BoxEdge edge) { return static_cast<int>(edge); }
}  // namespace

Vector2f Box::GetSize(BoxArea area) const {
  if (area == BoxArea::Auto) area = BoxArea::Content;
  Vector2f size = content_;
  for (int i = Index(area); i < Index(BoxArea::Content); ++i) {
    size.x += edges_[i][Index(BoxEdge::Left)] + edges_[i][Index(BoxEdge::Right)];
    size.y += edges_[i][Index(BoxEdge::Top)] + edges_[i][Index(BoxEdge::Bottom)];
  }
  return size;
}

Vector2f Box::GetPosition(BoxArea area) const {
  if (area == BoxArea::Auto) area = BoxArea::Content;
  if (area == BoxArea::Margin) {
    return {-edges_[0][Index(BoxEdge::Left)], -edges_[0][Index(BoxEdge::Top)]};
  }
  Vector2f position;
  for (int i = Index(BoxArea::Border); i < Index(area); ++i) {
    position.x += edges_[i][Index(BoxEdge::Left)];
    position.y += edges_[i][Index(BoxEdge::Top)];
  }
  return position;
}

float Box::GetEdge(BoxArea area, BoxEdge edge) const {
  if (area == BoxArea::Content || area == BoxArea::Auto) return 0.0f;
  return edges_[Index(area)][Index(edge)];
}

float Box::GetCumulativeEdge(BoxArea area, BoxEdge edge) const {
  float total = 0.0f;
  for (int i = 0; i <= Index(area) && i < Index(BoxArea::Content); ++i) total += edges_[i][Index(edge)];
  return total;
}

void Box::SetEdge(BoxArea area, BoxEdge edge, float size) {
  if (area == BoxArea::Content || area == BoxArea::Auto) return;
  edges_[Index(area)][Index(edge)] = size;
}

}  // namespace Rml

// Element transforms: the matrix an element is drawn with and mapping
// window points back into its untransformed space.
#include <algorithm>
#include <vector>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Internal/Transform.h"

namespace Rml {

bool Element::GetTransform(Matrix4f& out) const {
  std::vector<const Element*> path;
  for (const Element* e = this; e != nullptr; e = e->GetParentNode()) path.push_back(e);
  Matrix4f result;
  bool any = false;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    Matrix4f local;
    if (Internal::LocalTransform(**it, (*it)->GetAbsoluteOffset(BoxArea::Border), local)) {
      result = result * local;
      any = true;
    }
  }
  out = result;
  return any;
}

bool Element::Project(Vector2f& point) const noexcept {
  Matrix4f transform;
  if (!GetTransform(transform)) return true;
  return Internal::ProjectPoint(transform, point);
}

bool ElementUtilities::GetBoundingBox(Rectanglef& out, Element* element, BoxArea area) {
  if (element == nullptr) return false;
  const Vector2f a = element->GetAbsoluteOffset(area);
  const Vector2f b = a + element->GetBox().GetSize(area);
  Matrix4f transform;
  if (!element->GetTransform(transform)) {
    out = {a, b - a};
    return true;
  }
  const Vector2f corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  Vector2f low{1e30f, 1e30f};
  Vector2f high{-1e30f, -1e30f};
  for (Vector2f corner : corners) {
    bool in_front = false;
    const Vector2f p = transform.TransformPoint(corner, &in_front);
    if (!in_front) return false;
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  out = {low, high - low};
  return true;
}

}  // namespace Rml

// Element queries answered from the last layout: offsets, scrolling, hit
// tests and visibility.
#include <algorithm>

#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/FieldTextInput.h"

namespace Rml {

Vector2f Element::GetRelativeOffset(BoxArea area) const { return offset_ + box_.GetPosition(area); }

Vector2f Element::GetAbsoluteOffset(BoxArea area) const {
  Vector2f position = offset_;
  for (const Element* p = parent_; p != nullptr; p = p->parent_) {
    position = position + p->offset_ - p->scroll_;
  }
  return position + box_.GetPosition(area);
}

float Element::GetClientWidth() const { return box_.GetSize(BoxArea::Padding).x; }

float Element::GetClientHeight() const { return box_.GetSize(BoxArea::Padding).y; }

float Element::GetScrollWidth() const {
  return std::max(GetClientWidth(), state_.content_extent.x + box_.GetEdge(BoxArea::Padding, BoxEdge::Left) +
                                        box_.GetEdge(BoxArea::Padding, BoxEdge::Right));
}

float Element::GetScrollHeight() const {
  return std::max(GetClientHeight(), state_.content_extent.y + box_.GetEdge(BoxArea::Padding, BoxEdge::Top) +
                                         box_.GetEdge(BoxArea::Padding, BoxEdge::Bottom));
}

void Element::SetScrollLeft(float value) {
  ++Internal::LayoutGeneration();
  scroll_.x = std::clamp(value, 0.0f, std::max(0.0f, GetScrollWidth() - GetClientWidth()));
}

void Element::SetScrollTop(float value) {
  ++Internal::LayoutGeneration();
  scroll_.y = std::clamp(value, 0.0f, std::max(0.0f, GetScrollHeight() - GetClientHeight()));
}

bool Element::IsPointWithinElement(Vector2f point) const {
  const Rectanglef border{GetAbsoluteOffset(BoxArea::Border), box_.GetSize(BoxArea::Border)};
  return border.Contains(point);
}

bool Element::IsVisible(bool include_ancestors) const {
  for (const Element* e = this; e != nullptr; e = e->parent_) {
    if (e->computed_.display() == Style::Display::None || e->computed_.visibility() == Style::Visibility::Hidden) {
      return false;
    }
    if (!include_ancestors) break;
  }
  return true;
}

namespace Internal {

void ElementAccess::SetOwner(Element& e, ElementDocument* document) {
  // A document owns its own subtree wherever it is attached.
  if (auto* self = dynamic_cast<ElementDocument*>(&e)) document = self;
  e.owner_document_ = document;
  for (auto& child : e.children_) SetOwner(*child, document);
}

void ElementAccess::ForgetSubtree(Context& c, const Element& removed) {
  auto inside = [&](const Element* e) {
    for (; e != nullptr; e = e->GetParentNode()) {
      if (e == &removed) return true;
    }
    return false;
  };
  if (inside(c.hover_)) c.hover_ = nullptr;
  if (inside(c.focus_)) {
    // No blur reaches an element leaving the tree; its text input ends here.
    Element* lost = c.focus_;
    c.focus_ = nullptr;
    FieldTextInput::Release(*lost);
  }
}

}  // namespace Internal
}  // namespace Rml

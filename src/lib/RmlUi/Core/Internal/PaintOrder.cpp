#include "RmlUi/Core/Internal/PaintOrder.h"

#include <algorithm>

#include "RmlUi/Core/Element.h"

namespace Rml::Internal {
namespace {

bool Shown(const Element& e) { return e.GetComputedValues().display() != Style::Display::None; }
bool Positioned(const Element& e) { return e.GetComputedValues().position() != Style::Position::Static; }
float Z(const Element& e) { return e.GetComputedValues().z_index().value; }

}  // namespace

void PaintOrder(const Element& element, ElementList& out) {
  out.clear();
  const int count = element.GetNumChildren();
  for (int i = 0; i < count; ++i) {
    Element* child = element.GetChild(i);
    if (Shown(*child) && Positioned(*child) && Z(*child) < 0.0f) out.push_back(child);
  }
  std::stable_sort(out.begin(), out.end(), [](Element* a, Element* b) { return Z(*a) < Z(*b); });
  for (int i = 0; i < count; ++i) {
    Element* child = element.GetChild(i);
    if (Shown(*child) && !Positioned(*child)) out.push_back(child);
  }
  const std::size_t first_above = out.size();
  for (int i = 0; i < count; ++i) {
    Element* child = element.GetChild(i);
    if (Shown(*child) && Positioned(*child) && Z(*child) >= 0.0f) out.push_back(child);
  }
  std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first_above), out.end(),
                   [](Element* a, Element* b) { return Z(*a) < Z(*b); });
}

bool HasZIndex(const Element& element) {
  for (int i = 0; i < element.GetNumChildren(); ++i) {
    const Element* child = element.GetChild(i);
    if (Positioned(*child) && !child->GetComputedValues().z_index().is_auto) return true;
  }
  return false;
}

}  // namespace Rml::Internal

#pragma once
// Block, inline, flex and positioned layout. Each element remembers the
// inputs of its last layout; a clean element asked again with equal inputs
// keeps its box and subtree untouched.

#include <vector>

#include "RmlUi/Core/ComputedValues.h"
#include "RmlUi/Core/Internal/ElementState.h"

namespace Rml::Internal {

class LayoutEngine {
 public:
  // Lays out `document` inside a viewport of `viewport` pixels. Returns at
  // once when nothing in the document changed.
  static void LayoutDocument(ElementDocument& document, Vector2f viewport);
};

// Shared between the layout files.
namespace Layout {

struct Frame {
  std::vector<Element*>* absolutes = nullptr;  // positioned descendants waiting for their containing block
  std::vector<Element*>* fixed = nullptr;
};

// Lays out `element` (its box and its children's offsets).
void LayoutElement(Element& element, const LayoutInputs& inputs, const Frame& frame);
// Border-box height of `element` when laid out with border-box width `width`.
float MeasureHeight(Element& element, float width, float containing_width, const Frame& frame);
// Widest the element's border box gets with unlimited room.
float MaxContentWidth(Element& element);
// Lays out the inline children [first, last) of `container` in lines starting
// at `origin` (container border-box coordinates). Returns the height used and
// stores the widest line in `line_width`.
float LayoutInlineRun(Element& container, int first, int last, Vector2f origin, float available_width,
                      float& line_width, const Frame& frame);
// Max-content width of the inline children [first, last).
float InlineRunMaxWidth(Element& container, int first, int last);
void LayoutFlex(Element& container, Vector2f content_origin, float content_width, float content_height,
                float& used_height, Vector2f& extent, const Frame& frame);

bool IsInlineLevel(const Element& element);
// Elements laid out since start-up (cache hits excluded); lets tests see
// that unchanged content is not laid out again.
[[nodiscard]] std::uint64_t LayoutCount();
bool IsOutOfFlow(const Element& element);
// Edges (margin, border, padding) of `element` for a containing width.
void ComputeEdges(Element& element, float containing_width);
float ResolveLength(const Style::LengthPercentageAuto& length, float reference, float fallback);

}  // namespace Layout
}  // namespace Rml::Internal

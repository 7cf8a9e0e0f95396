#pragma once
// Bookkeeping each element carries for the style and layout passes.

#include <memory>
#include <utility>
#include <vector>

#include "RmlUi/Core/Internal/PropertyTable.h"
#include "RmlUi/Core/Matrix4.h"

namespace Rml {
class EventListener;
}

namespace Rml::Internal {

class ElementAccess;
struct AnimationState;
struct ElementDecoration;
struct ElementGeometry;

struct ListenerEntry {
  String type;
  EventListener* listener = nullptr;
  bool capture = false;
};

using CustomProperties = std::vector<std::pair<String, String>>;

// Inputs of the last layout of an element; equal inputs on a clean element
// mean its box and subtree are still right.
struct LayoutInputs {
  float containing_width = -1.0f;
  float containing_height = -1.0f;
  float forced_width = -1.0f;   // set by flex layout, border box
  float forced_height = -1.0f;
  bool shrink_to_fit = false;
  bool operator==(const LayoutInputs&) const = default;
};

// The transform property parsed for the inputs it was parsed with, so that
// drawing and hit tests do not parse text every time.
struct TransformCache {
  String transform;
  String origin;
  Vector2f box;
  float font_size = 0.0f;
  float dp_ratio = 0.0f;
  Vector2f viewport;
  bool valid = false;
  bool active = false;  // parsed and not the identity
  Matrix4f relative;    // about the border box's top-left corner
  Matrix4f inverse;     // of `relative`; valid when `invertible`
  bool invertible = false;
};

struct ElementState {
  bool style_dirty = true;        // this element's cascade must run again
  bool child_style_dirty = true;  // some descendant's cascade must run again
  bool subtree_style_dirty = true;  // every descendant's cascade must run again
  bool layout_dirty = true;       // this element or a descendant changed
  bool layout_valid = false;
  bool intrinsic_valid = false;
  float max_content_width = 0.0f;
  LayoutInputs inputs;
  Vector2f content_extent;  // scrollable overflow of the content box
  Longhands specified;      // cascaded values, for GetProperty
  std::shared_ptr<const CustomProperties> custom;  // custom properties in scope
  Property custom_result;  // storage for GetProperty on a custom property
  // Union of the border boxes of this element and its shown descendants,
  // from this element's border-box origin; valid while hit_generation
  // matches the layout generation.
  Vector2f hit_min;
  Vector2f hit_max;
  std::uint64_t hit_generation = 0;
  std::vector<ListenerEntry> listeners;
  std::shared_ptr<AnimationState> animation;  // while animations or transitions apply
  std::shared_ptr<ElementDecoration> decoration;  // decorators and images drawn
  std::shared_ptr<ElementGeometry> geometry;      // compiled pieces kept between frames
  bool cascaded = false;  // the cascade has run once: value changes may transition
  TransformCache transform;
  // The hit bounds above once this element's own transform applies, from
  // its untransformed border-box origin; set by the parent's bounds pass
  // while outer_generation matches the layout generation.
  Vector2f outer_min;
  Vector2f outer_max;
  std::uint64_t outer_generation = 0;
};

// Bumped whenever any box or scroll position may have moved.
std::uint64_t& LayoutGeneration();

}  // namespace Rml::Internal

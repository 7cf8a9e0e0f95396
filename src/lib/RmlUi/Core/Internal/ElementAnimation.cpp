#include "RmlUi/Core/Internal/ElementAnimation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/Internal/AnimationSettings.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/Interpolate.h"
#include "RmlUi/Core/StyleSheet.h"
#include "RmlUi/Core/SystemInterface.h"

namespace Rml::Internal {

struct RunningAnimation {
  AnimationSettings settings;
  Keyframes keys;
  double start = 0.0;
  bool ended = false;  // "animationend" sent
};

struct RunningTransition {
  PropertyId id = PropertyId::Count;
  Property from;
  Property to;
  double start = 0.0;
  TransitionSettings settings;
};

struct AnimationState {
  String animation_text;
  String transition_text;
  std::vector<TransitionSettings> transition_specs;
  std::vector<RunningAnimation> animations;
  std::vector<RunningTransition> transitions;
  // The cascaded values before animation at the last cascade; a change
  // of one of them is what starts a transition.
  Longhands bases;
  bool has_bases = false;
  Longhands current;  // animated values the slots point at
  bool registered = false;
};

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(PropertyId::Count);

std::vector<ObserverPtr<Element>>& Registry() {
  static std::vector<ObserverPtr<Element>> elements;
  return elements;
}

const Property* Find(const Longhands& list, PropertyId id) {
  for (const auto& [key, value] : list) {
    if (key == id) return &value;
  }
  return nullptr;
}

bool SameValue(const Property* a, const Property* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return *a == *b;
}

String TextOf(const Property* p) {
  if (p == nullptr || (p->unit == Unit::Keyword && p->text == "none")) return {};
  return p->text;
}

// Progress through one iteration (after direction), or nullopt when the
// animation has no effect now. `finished` tells that it has run its course.
std::optional<float> Progress(const RunningAnimation& a, double now, bool& finished) {
  const AnimationSettings& settings = a.settings;
  double t = settings.paused ? 0.0 : now - a.start - settings.delay;
  finished = false;
  const auto directed = [&](double p, double iteration) {
    const bool odd = std::fmod(iteration, 2.0) >= 1.0;
    bool reverse = settings.direction == AnimationDirection::Reverse;
    if (settings.direction == AnimationDirection::Alternate) reverse = odd;
    if (settings.direction == AnimationDirection::AlternateReverse) reverse = !odd;
    return static_cast<float>(reverse ? 1.0 - p : p);
  };
  const bool fills_back = settings.fill == AnimationFill::Backwards || settings.fill == AnimationFill::Both;
  const bool fills_forward = settings.fill == AnimationFill::Forwards || settings.fill == AnimationFill::Both;
  if (t < 0.0) return fills_back ? std::optional<float>(directed(0.0, 0.0)) : std::nullopt;
  const double duration = settings.duration;
  const double total = duration > 0.0 ? duration * settings.iterations : 0.0;
  if (t >= total) {
    finished = true;
    if (!fills_forward) return std::nullopt;
    if (settings.iterations <= 0.0f) return directed(0.0, 0.0);
    const double whole = std::floor(settings.iterations);
    const double part = settings.iterations - whole;
    return part > 0.0 ? directed(part, whole) : directed(1.0, whole - 1.0);
  }
  const double iteration = std::floor(t / duration);
  return directed(t / duration - iteration, iteration);
}

void SetOverride(Longhands& current, PropertyId id, Property value) {
  for (auto& entry : current) {
    if (entry.first == id) {
      entry.second = std::move(value);
      return;
    }
  }
  current.emplace_back(id, std::move(value));
}

void EvaluateKeyframes(const RunningAnimation& a, float p, const CascadeSlots& base, Longhands& current) {
  std::vector<PropertyId> ids;
  for (const KeyframeBlock& block : a.keys.blocks) {
    for (const Declaration& d : block.declarations) {
      if (!d.IsRaw() && std::find(ids.begin(), ids.end(), d.id) == ids.end()) ids.push_back(d.id);
    }
  }
  std::vector<std::pair<float, const Property*>> points;
  for (PropertyId id : ids) {
    if (id == PropertyId::Animation || id == PropertyId::Transition) continue;
    points.clear();
    for (const KeyframeBlock& block : a.keys.blocks) {
      for (const Declaration& d : block.declarations) {
        if (!d.IsRaw() && d.id == id && !d.value.IsKeyword("inherit")) points.emplace_back(block.at, &d.value);
      }
    }
    // Missing end keys take the element's own value.
    const Property* own = base[static_cast<std::size_t>(id)];
    std::optional<Property> initial;
    if (own == nullptr && (initial = InitialValue(id))) own = &*initial;
    if (points.empty()) continue;
    if (points.front().first > 0.0f && own != nullptr) points.insert(points.begin(), {0.0f, own});
    if (points.back().first < 1.0f && own != nullptr) points.emplace_back(1.0f, own);
    std::size_t i = 0;
    while (i + 1 < points.size() && p > points[i + 1].first) ++i;
    if (i + 1 >= points.size() || p <= points[i].first) {
      SetOverride(current, id, *points[p <= points.front().first ? 0 : points.size() - 1].second);
      continue;
    }
    const float span = points[i + 1].first - points[i].first;
    const float local = span > 0.0f ? (p - points[i].first) / span : 1.0f;
    SetOverride(current, id, Interpolate(*points[i].second, *points[i + 1].second, a.settings.tween(local)));
  }
}

float TransitionProgress(const RunningTransition& t, double now, bool& finished) {
  const double elapsed = now - t.start - t.settings.delay;
  finished = elapsed >= t.settings.duration;
  if (elapsed <= 0.0) return 0.0f;
  if (finished || t.settings.duration <= 0.0f) return 1.0f;
  return static_cast<float>(elapsed / t.settings.duration);
}

Property TransitionValue(const RunningTransition& t, double now) {
  bool finished = false;
  const float p = TransitionProgress(t, now, finished);
  return Interpolate(t.from, t.to, t.settings.tween(p));
}

void UpdateAnimations(Element& element, AnimationState& state, const CascadeSlots& slots, double now) {
  const String text = TextOf(slots[static_cast<std::size_t>(PropertyId::Animation)]);
  if (text == state.animation_text) return;
  state.animation_text = text;
  std::vector<RunningAnimation> next;
  const ElementDocument* document = element.GetOwnerDocument();
  const StyleSheet* sheet = document != nullptr ? document->GetStyleSheet().get() : nullptr;
  for (AnimationSettings& settings : ParseAnimations(text)) {
    // An animation that keeps its name keeps running.
    auto same = std::find_if(state.animations.begin(), state.animations.end(),
                             [&](const RunningAnimation& a) { return a.settings.name == settings.name; });
    if (same != state.animations.end()) {
      same->settings = settings;
      next.push_back(std::move(*same));
      state.animations.erase(same);
      continue;
    }
    const Keyframes* keys = sheet != nullptr ? sheet->GetKeyframes(settings.name) : nullptr;
    if (keys == nullptr) {
      Log::Message(Log::Type::Warning, "<%s id=\"%s\">: no @keyframes named '%s'; animation ignored",
                   element.GetTagName().c_str(), element.GetId().c_str(), settings.name.c_str());
      continue;
    }
    next.push_back(RunningAnimation{std::move(settings), *keys, now, false});
  }
  state.animations = std::move(next);
}

void UpdateTransitions(AnimationState& state, const CascadeSlots& slots, const Longhands& displayed, double now,
                       bool first) {
  const String text = TextOf(slots[static_cast<std::size_t>(PropertyId::Transition)]);
  if (text != state.transition_text) {
    state.transition_text = text;
    state.transition_specs = ParseTransitions(text);
  }
  if (state.transition_specs.empty()) {
    state.transitions.clear();
    state.bases.clear();
    state.has_bases = false;
    return;
  }
  // A new element shows its values at once.
  for (std::size_t i = 0; i < kCount && !first; ++i) {
    const auto id = static_cast<PropertyId>(i);
    if (id == PropertyId::Animation || id == PropertyId::Transition) continue;
    const TransitionSettings* settings = FindTransition(state.transition_specs, id);
    auto running = std::find_if(state.transitions.begin(), state.transitions.end(),
                                [&](const RunningTransition& t) { return t.id == id; });
    if (settings == nullptr && running == state.transitions.end()) continue;
    const Property* now_base = slots[i];
    const Property* was_base = state.has_bases ? Find(state.bases, id) : Find(displayed, id);
    if (SameValue(was_base, now_base)) continue;
    std::optional<Property> from;
    if (running != state.transitions.end()) from = TransitionValue(*running, now);
    else if (const Property* shown = Find(displayed, id)) from = *shown;
    else from = InitialValue(id);
    const std::optional<Property> to = now_base != nullptr ? std::optional<Property>(*now_base) : InitialValue(id);
    if (running != state.transitions.end()) state.transitions.erase(running);
    if (settings == nullptr || settings->duration <= 0.0f || !from || !to || !CanBlend(*from, *to)) continue;
    state.transitions.push_back(RunningTransition{id, std::move(*from), *to, now, *settings});
  }
  state.bases.clear();
  for (std::size_t i = 0; i < kCount; ++i) {
    if (slots[i] != nullptr) state.bases.emplace_back(static_cast<PropertyId>(i), *slots[i]);
  }
  state.has_bases = true;
}

bool IsMoving(const AnimationState& state) {
  if (!state.transitions.empty()) return true;
  return std::any_of(state.animations.begin(), state.animations.end(),
                     [](const RunningAnimation& a) { return !a.ended && !a.settings.paused; });
}

}  // namespace

void ApplyAnimations(Element& element, CascadeSlots& slots) {
  ElementState& element_state = ElementAccess::State(element);
  const bool first = !element_state.cascaded;
  element_state.cascaded = true;
  const bool wanted = slots[static_cast<std::size_t>(PropertyId::Animation)] != nullptr ||
                      slots[static_cast<std::size_t>(PropertyId::Transition)] != nullptr;
  if (!element_state.animation && !wanted) return;
  if (!element_state.animation) element_state.animation = std::make_shared<AnimationState>();
  AnimationState& state = *element_state.animation;
  const double now = GetSystemInterface()->GetElapsedTime();

  UpdateAnimations(element, state, slots, now);
  UpdateTransitions(state, slots, element_state.specified, now, first);

  state.current.clear();
  for (const RunningTransition& transition : state.transitions) {
    SetOverride(state.current, transition.id, TransitionValue(transition, now));
  }
  // Animations win over transitions of the same property.
  for (const RunningAnimation& animation : state.animations) {
    bool finished = false;
    if (const auto p = Progress(animation, now, finished)) EvaluateKeyframes(animation, *p, slots, state.current);
  }
  for (const auto& [id, value] : state.current) slots[static_cast<std::size_t>(id)] = &value;

  if (IsMoving(state) && !state.registered) {
    state.registered = true;
    Registry().push_back(element.GetObserverPtr());
  }
  if (!wanted && state.animations.empty() && state.transitions.empty() && !state.registered) {
    element_state.animation.reset();
  }
}

void AdvanceAnimations(Context& context, double now) {
  struct Pending {
    ObserverPtr<Element> element;
    String type;
    Dictionary parameters;
  };
  std::vector<Pending> events;
  auto& registry = Registry();
  for (std::size_t i = 0; i < registry.size();) {
    Element* element = registry[i].get();
    AnimationState* state = element != nullptr ? ElementAccess::State(*element).animation.get() : nullptr;
    if (state == nullptr) {
      registry.erase(registry.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (element->GetContext() != &context) {
      ++i;
      continue;
    }
    for (RunningAnimation& animation : state->animations) {
      bool finished = false;
      (void)Progress(animation, now, finished);
      if (finished && !animation.ended) {
        animation.ended = true;
        events.push_back({registry[i], "animationend", {{"animation_name", Variant(animation.settings.name)}}});
      }
    }
    for (auto it = state->transitions.begin(); it != state->transitions.end();) {
      bool finished = false;
      (void)TransitionProgress(*it, now, finished);
      if (!finished) {
        ++it;
        continue;
      }
      events.push_back({registry[i], "transitionend", {{"property", Variant(String(PropertyName(it->id)))}}});
      it = state->transitions.erase(it);
    }
    ElementAccess::MarkOwnStyleDirty(*element);
    if (!IsMoving(*state)) {
      state->registered = false;
      registry.erase(registry.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  for (Pending& pending : events) {
    if (Element* element = pending.element.get()) (void)element->DispatchEvent(pending.type, pending.parameters);
  }
}

int CountRunningAnimations() {
  int count = 0;
  for (const auto& element : Registry()) count += element ? 1 : 0;
  return count;
}

}  // namespace Rml::Internal

#include "RmlUi/Core/Internal/AnimationSpec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {
namespace {

// "0.3s" or "300ms" in seconds.
std::optional<float> ParseTime(std::string_view token) {
  std::size_t end = 0;
  const auto number = ParseFloat(token, &end);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  const std::string_view unit = token.substr(end);
  // Anything longer than a day is a typo, not an animation.
  constexpr float kLongest = 86400.0f;
  if (EqualsIgnoreCase(unit, "s")) return std::clamp(*number, -kLongest, kLongest);
  if (EqualsIgnoreCase(unit, "ms")) return std::clamp(*number / 1000.0f, -kLongest, kLongest);
  return std::nullopt;
}

std::optional<float> ParseCount(std::string_view token) {
  if (EqualsIgnoreCase(token, "infinite")) return std::numeric_limits<float>::infinity();
  std::size_t end = 0;
  const auto number = ParseFloat(token, &end);
  if (!number || end != token.size() || *number < 0.0f || !std::isfinite(*number)) return std::nullopt;
  return *number;
}

}  // namespace

std::vector<AnimationSpec> ParseAnimations(std::string_view value) {
  std::vector<AnimationSpec> result;
  value = Trim(value);
  if (value.empty() || EqualsIgnoreCase(value, "none")) return result;
  for (std::string_view group : SplitList(value, ',')) {
    AnimationSpec spec;
    int times = 0;
    bool ok = true;
    for (std::string_view token : SplitValue(group)) {
      if (auto time = ParseTime(token)) {
        if (times == 0) spec.duration = std::fmax(0.0f, *time);
        else if (times == 1) spec.delay = *time;
        else ok = false;
        ++times;
      } else if (auto count = ParseCount(token)) {
        spec.iterations = *count;
      } else if (auto tween = Tween::Parse(token)) {
        spec.tween = *tween;
      } else if (EqualsIgnoreCase(token, "normal")) {
        spec.direction = AnimationDirection::Normal;
      } else if (EqualsIgnoreCase(token, "reverse")) {
        spec.direction = AnimationDirection::Reverse;
      } else if (EqualsIgnoreCase(token, "alternate")) {
        spec.direction = AnimationDirection::Alternate;
      } else if (EqualsIgnoreCase(token, "alternate-reverse")) {
        spec.direction = AnimationDirection::AlternateReverse;
      } else if (EqualsIgnoreCase(token, "forwards")) {
        spec.fill = AnimationFill::Forwards;
      } else if (EqualsIgnoreCase(token, "backwards")) {
        spec.fill = AnimationFill::Backwards;
      } else if (EqualsIgnoreCase(token, "both")) {
        spec.fill = AnimationFill::Both;
      } else if (EqualsIgnoreCase(token, "paused")) {
        spec.paused = true;
      } else if (EqualsIgnoreCase(token, "running")) {
        spec.paused = false;
      } else if (spec.name.empty() && token.find('(') == std::string_view::npos) {
        spec.name = String(Unquote(token));
      } else {
        ok = false;
      }
    }
    if (ok && !spec.name.empty()) result.push_back(std::move(spec));
  }
  return result;
}

std::vector<TransitionSpec> ParseTransitions(std::string_view value) {
  std::vector<TransitionSpec> result;
  value = Trim(value);
  if (value.empty() || EqualsIgnoreCase(value, "none")) return result;
  for (std::string_view group : SplitList(value, ',')) {
    TransitionSpec spec;
    int times = 0;
    bool ok = true;
    for (std::string_view token : SplitValue(group)) {
      if (auto time = ParseTime(token)) {
        if (times == 0) spec.duration = std::fmax(0.0f, *time);
        else if (times == 1) spec.delay = *time;
        else ok = false;
        ++times;
      } else if (auto tween = Tween::Parse(token)) {
        spec.tween = *tween;
      } else if (EqualsIgnoreCase(token, "all")) {
        spec.all = true;
      } else if (auto id = FindProperty(ToLower(token))) {
        spec.properties.push_back(*id);
      } else {
        // Shorthands name their longhands ("margin", "padding" ...).
        Longhands longhands;
        const String name = ToLower(token);
        bool found = false;
        for (const char* probe : {"0", "#000"}) {
          if (ParseDeclaration(name, probe, longhands)) {
            found = true;
            break;
          }
        }
        for (const auto& entry : longhands) spec.properties.push_back(entry.first);
        ok = ok && found;
      }
    }
    if (ok && (spec.all || !spec.properties.empty())) result.push_back(std::move(spec));
  }
  return result;
}

const TransitionSpec* FindTransition(const std::vector<TransitionSpec>& specs, PropertyId id) {
  for (auto it = specs.rbegin(); it != specs.rend(); ++it) {
    if (it->all || std::find(it->properties.begin(), it->properties.end(), id) != it->properties.end()) return &*it;
  }
  return nullptr;
}

}  // namespace Rml::Internal

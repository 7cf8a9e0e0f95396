#include "RmlUi/Core/Internal/AnimationSettings.h"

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

std::vector<AnimationSettings> ParseAnimations(std::string_view value) {
  std::vector<AnimationSettings> result;
  value = Trim(value);
  if (value.empty() || EqualsIgnoreCase(value, "none")) return result;
  for (std::string_view group : SplitList(value, ',')) {
    AnimationSettings settings;
    int times = 0;
    bool ok = true;
    for (std::string_view token : SplitValue(group)) {
      if (auto time = ParseTime(token)) {
        if (times == 0) settings.duration = std::fmax(0.0f, *time);
        else if (times == 1) settings.delay = *time;
        else ok = false;
        ++times;
      } else if (auto count = ParseCount(token)) {
        settings.iterations = *count;
      } else if (auto tween = Tween::Parse(token)) {
        settings.tween = *tween;
      } else if (EqualsIgnoreCase(token, "normal")) {
        settings.direction = AnimationDirection::Normal;
      } else if (EqualsIgnoreCase(token, "reverse")) {
        settings.direction = AnimationDirection::Reverse;
      } else if (EqualsIgnoreCase(token, "alternate")) {
        settings.direction = AnimationDirection::Alternate;
      } else if (EqualsIgnoreCase(token, "alternate-reverse")) {
        settings.direction = AnimationDirection::AlternateReverse;
      } else if (EqualsIgnoreCase(token, "forwards")) {
        settings.fill = AnimationFill::Forwards;
      } else if (EqualsIgnoreCase(token, "backwards")) {
        settings.fill = AnimationFill::Backwards;
      } else if (EqualsIgnoreCase(token, "both")) {
        settings.fill = AnimationFill::Both;
      } else if (EqualsIgnoreCase(token, "paused")) {
        settings.paused = true;
      } else if (EqualsIgnoreCase(token, "running")) {
        settings.paused = false;
      } else if (settings.name.empty() && token.find('(') == std::string_view::npos) {
        settings.name = String(Unquote(token));
      } else {
        ok = false;
      }
    }
    if (ok && !settings.name.empty()) result.push_back(std::move(settings));
  }
  return result;
}

std::vector<TransitionSettings> ParseTransitions(std::string_view value) {
  std::vector<TransitionSettings> result;
  value = Trim(value);
  if (value.empty() || EqualsIgnoreCase(value, "none")) return result;
  for (std::string_view group : SplitList(value, ',')) {
    TransitionSettings settings;
    int times = 0;
    bool ok = true;
    for (std::string_view token : SplitValue(group)) {
      if (auto time = ParseTime(token)) {
        if (times == 0) settings.duration = std::fmax(0.0f, *time);
        else if (times == 1) settings.delay = *time;
        else ok = false;
        ++times;
      } else if (auto tween = Tween::Parse(token)) {
        settings.tween = *tween;
      } else if (EqualsIgnoreCase(token, "all")) {
        settings.all = true;
      } else if (auto id = FindProperty(ToLower(token))) {
        settings.properties.push_back(*id);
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
        for (const auto& entry : longhands) settings.properties.push_back(entry.first);
        ok = ok && found;
      }
    }
    if (ok && (settings.all || !settings.properties.empty())) result.push_back(std::move(settings));
  }
  return result;
}

const TransitionSettings* FindTransition(const std::vector<TransitionSettings>& settings_list, PropertyId id) {
  for (auto it = settings_list.rbegin(); it != settings_list.rend(); ++it) {
    if (it->all || std::find(it->properties.begin(), it->properties.end(), id) != it->properties.end()) return &*it;
  }
  return nullptr;
}

}  // namespace Rml::Internal

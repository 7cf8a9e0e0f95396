#include "RmlUi/Core/Internal/Tween.h"

#include <cmath>
#include <numbers>

#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {
namespace {

struct Family {
  const char* name;
  Tween::Type type;
};
constexpr Family kFamilies[] = {
    {"back", Tween::Type::Back},         {"bounce", Tween::Type::Bounce},
    {"circular", Tween::Type::Circular}, {"cubic", Tween::Type::Cubic},
    {"elastic", Tween::Type::Elastic},   {"exponential", Tween::Type::Exponential},
    {"quadratic", Tween::Type::Quadratic}, {"quartic", Tween::Type::Quartic},
    {"quintic", Tween::Type::Quintic},   {"sine", Tween::Type::Sine},
};

float BounceOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// The numbers inside "name(a, b, ...)"; empty when malformed.
std::vector<float> Arguments(std::string_view token, std::string_view name, std::vector<std::string_view>* words) {
  std::vector<float> numbers;
  if (!StartsWithIgnoreCase(token, name) || token.size() < name.size() + 2 || token[name.size()] != '(' ||
      token.back() != ')') {
    return numbers;
  }
  for (std::string_view part : SplitList(token.substr(name.size() + 1, token.size() - name.size() - 2), ',')) {
    part = Trim(part);
    std::size_t end = 0;
    if (auto number = ParseFloat(part, &end); number && end == part.size()) {
      numbers.push_back(*number);
    } else if (words != nullptr) {
      words->push_back(part);
    } else {
      return {};
    }
  }
  return numbers;
}

}  // namespace

std::optional<Tween> Tween::Parse(std::string_view token) {
  token = Trim(token);
  if (EqualsIgnoreCase(token, "linear")) return Tween(Type::Linear, Direction::In);
  struct Named {
    const char* name;
    float p[4];
  };
  static constexpr Named kCss[] = {{"ease", {0.25f, 0.1f, 0.25f, 1.0f}},
                                   {"ease-in", {0.42f, 0.0f, 1.0f, 1.0f}},
                                   {"ease-out", {0.0f, 0.0f, 0.58f, 1.0f}},
                                   {"ease-in-out", {0.42f, 0.0f, 0.58f, 1.0f}}};
  Tween tween(Type::Bezier, Direction::In);
  for (const Named& named : kCss) {
    if (EqualsIgnoreCase(token, named.name)) {
      for (int i = 0; i < 4; ++i) tween.p_[i] = named.p[i];
      return tween;
    }
  }
  if (auto p = Arguments(token, "cubic-bezier", nullptr); p.size() == 4) {
    // The x coordinates must stay within 0..1 for the curve to be a function of time.
    if (p[0] < 0.0f || p[0] > 1.0f || p[2] < 0.0f || p[2] > 1.0f) return std::nullopt;
    for (int i = 0; i < 4; ++i) tween.p_[i] = p[static_cast<std::size_t>(i)];
    return tween;
  }
  if (EqualsIgnoreCase(token, "step-start") || EqualsIgnoreCase(token, "step-end")) {
    tween.type_ = Type::Steps;
    tween.p_[0] = 1.0f;
    tween.p_[1] = EqualsIgnoreCase(token, "step-start") ? 1.0f : 0.0f;
    return tween;
  }
  std::vector<std::string_view> words;
  if (auto p = Arguments(token, "steps", &words); p.size() == 1 && p[0] >= 1.0f && p[0] <= 1000.0f && words.size() <= 1) {
    tween.type_ = Type::Steps;
    tween.p_[0] = std::floor(p[0]);
    tween.p_[1] = !words.empty() && (EqualsIgnoreCase(words[0], "start") || EqualsIgnoreCase(words[0], "jump-start"))
                      ? 1.0f : 0.0f;
    return tween;
  }
  for (const Family& family : kFamilies) {
    const std::string_view name = family.name;
    if (!StartsWithIgnoreCase(token, name)) continue;
    const std::string_view suffix = token.substr(name.size());
    if (EqualsIgnoreCase(suffix, "-in")) return Tween(family.type, Direction::In);
    if (EqualsIgnoreCase(suffix, "-out")) return Tween(family.type, Direction::Out);
    if (EqualsIgnoreCase(suffix, "-in-out")) return Tween(family.type, Direction::InOut);
  }
  return std::nullopt;
}

float Tween::In(float t) const {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (type_) {
    case Type::Back: return t * t * (2.70158f * t - 1.70158f);
    case Type::Bounce: return 1.0f - BounceOut(1.0f - t);
    case Type::Circular: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Type::Cubic: return t * t * t;
    case Type::Elastic:
      if (t <= 0.0f || t >= 1.0f) return t;
      return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * 2.0f * kPi / 0.3f);
    case Type::Exponential: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Type::Quadratic: return t * t;
    case Type::Quartic: return t * t * t * t;
    case Type::Quintic: return t * t * t * t * t;
    case Type::Sine: return 1.0f - std::cos(t * kPi / 2.0f);
    default: return t;
  }
}

float Tween::Bezier(float t) const {
  // Solve x(s) = t for s by Newton steps with a bisection fallback, then
  // return y(s).
  const auto curve = [](float a, float b, float s) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * a + 3.0f * u * s * s * b + s * s * s;
  };
  float lo = 0.0f;
  float hi = 1.0f;
  float s = t;
  for (int i = 0; i < 32; ++i) {
    const float x = curve(p_[0], p_[2], s) - t;
    if (std::fabs(x) < 1e-5f) break;
    if (x > 0.0f) hi = s;
    else lo = s;
    s = (lo + hi) / 2.0f;
  }
  return curve(p_[1], p_[3], s);
}

float Tween::operator()(float t) const {
  t = std::fmin(1.0f, std::fmax(0.0f, t));
  switch (type_) {
    case Type::Linear: return t;
    case Type::Bezier: return t <= 0.0f || t >= 1.0f ? t : Bezier(t);
    case Type::Steps: {
      const float steps = p_[0];
      float step = std::floor(t * steps) + p_[1];
      if (t >= 1.0f) step = steps;
      return std::fmin(1.0f, step / steps);
    }
    default: break;
  }
  switch (direction_) {
    case Direction::In: return In(t);
    case Direction::Out: return 1.0f - In(1.0f - t);
    case Direction::InOut:
      return t < 0.5f ? In(2.0f * t) / 2.0f : 1.0f - In(2.0f - 2.0f * t) / 2.0f;
  }
  return t;
}

}  // namespace Rml::Internal

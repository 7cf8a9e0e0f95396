#include "RmlUi/Core/Internal/LinearGradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RmlUi/Core/Internal/PropertyTable.h"
#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::optional<float> ParseAngle(std::string_view token) {
  std::size_t end = 0;
  const auto number = ParseFloat(token, &end);
  if (!number) return std::nullopt;
  const std::string_view unit = token.substr(end);
  if (EqualsIgnoreCase(unit, "deg")) return *number * kPi / 180.0f;
  if (EqualsIgnoreCase(unit, "rad")) return *number;
  if (EqualsIgnoreCase(unit, "turn")) return *number * 2.0f * kPi;
  if (EqualsIgnoreCase(unit, "grad")) return *number * kPi / 200.0f;
  return std::nullopt;
}

std::optional<float> ParseSides(std::string_view text) {
  float x = 0.0f;
  float y = 0.0f;
  for (std::string_view word : SplitValue(text)) {
    if (EqualsIgnoreCase(word, "left")) x = -1.0f;
    else if (EqualsIgnoreCase(word, "right")) x = 1.0f;
    else if (EqualsIgnoreCase(word, "top")) y = -1.0f;
    else if (EqualsIgnoreCase(word, "bottom")) y = 1.0f;
    else return std::nullopt;
  }
  if (x == 0.0f && y == 0.0f) return std::nullopt;
  // Corners are taken as 45 degree diagonals.
  return std::atan2(x, -y);
}

Vertex MakeVertex(Vector2f position, Colourb colour) { return Vertex{position, colour, {0, 0}}; }

// Clips a convex polygon to the part where t(p) = dot(p, axis) lies in [lo, hi].
std::vector<Vector2f> Clip(const std::vector<Vector2f>& polygon, Vector2f axis, float lo, float hi) {
  const auto dot = [&](Vector2f p) { return p.x * axis.x + p.y * axis.y; };
  std::vector<Vector2f> result = polygon;
  for (int side = 0; side < 2; ++side) {
    const std::vector<Vector2f> input = std::move(result);
    result.clear();
    const auto inside = [&](Vector2f p) { return side == 0 ? dot(p) >= lo : dot(p) <= hi; };
    const float edge = side == 0 ? lo : hi;
    for (std::size_t i = 0; i < input.size(); ++i) {
      const Vector2f a = input[i];
      const Vector2f b = input[(i + 1) % input.size()];
      const bool in_a = inside(a);
      const bool in_b = inside(b);
      if (in_a) result.push_back(a);
      if (in_a != in_b) {
        const float t = (edge - dot(a)) / (dot(b) - dot(a));
        result.push_back(a + (b - a) * t);
      }
    }
    if (result.size() < 3) return {};
  }
  return result;
}

}  // namespace

std::optional<LinearGradient> ParseLinearGradient(std::string_view text) {
  LinearGradient gradient;
  std::vector<std::string_view> parts = SplitList(text, ',');
  // Commas inside rgba() split wrongly above; join them back.
  std::vector<String> joined;
  int depth = 0;
  for (std::string_view part : parts) {
    if (depth > 0) joined.back() += "," + String(part);
    else joined.emplace_back(part);
    for (char c : part) depth += c == '(' ? 1 : (c == ')' ? -1 : 0);
  }
  std::size_t first = 0;
  if (!joined.empty()) {
    const std::string_view head = Trim(joined[0]);
    if (auto angle = ParseAngle(head)) {
      gradient.angle = *angle;
      first = 1;
    } else if (StartsWithIgnoreCase(head, "to ")) {
      const auto sides = ParseSides(head.substr(3));
      if (!sides) return std::nullopt;
      gradient.angle = *sides;
      first = 1;
    }
  }
  std::vector<ColourStop>& raw = gradient.stops;
  for (std::size_t i = first; i < joined.size(); ++i) {
    const auto tokens = SplitValue(joined[i]);
    if (tokens.empty() || tokens.size() > 3) return std::nullopt;
    const Property colour = ParseValue(tokens[0]);
    if (colour.unit != Unit::Colour) return std::nullopt;
    for (std::size_t t = 1; t < tokens.size() || t == 1; ++t) {
      ColourStop stop{colour.colour, std::nullopt, std::nullopt};
      if (t < tokens.size()) {
        const Property position = ParseValue(tokens[t]);
        if (position.unit == Unit::Percent) stop.fraction = position.number / 100.0f;
        else if (position.unit == Unit::Px || (position.unit == Unit::Number && position.number == 0.0f)) stop.pixels = position.number;
        else return std::nullopt;
      }
      raw.push_back(stop);
      if (tokens.size() == 1) break;
    }
  }
  if (raw.size() < 2) return std::nullopt;
  return gradient;
}

Mesh BuildGradientMesh(const LinearGradient& gradient, Vector2f origin, Vector2f size, float opacity) {
  Mesh mesh;
  if (gradient.stops.size() < 2 || size.x <= 0.0f || size.y <= 0.0f) return mesh;
  const Vector2f axis{std::sin(gradient.angle), -std::cos(gradient.angle)};
  const float length = std::fabs(size.x * axis.x) + std::fabs(size.y * axis.y);
  if (length <= 0.0f) return mesh;
  const Vector2f centre = origin + size / 2.0f;
  const float centre_t = centre.x * axis.x + centre.y * axis.y;
  const float start = centre_t - length / 2.0f;  // t of the gradient line's start

  // Positions along the line in pixels; missing ones spread evenly, and
  // none lies before the one ahead of it.
  std::vector<float> at(gradient.stops.size(), std::nanf(""));
  for (std::size_t i = 0; i < at.size(); ++i) {
    const ColourStop& stop = gradient.stops[i];
    if (stop.fraction) at[i] = *stop.fraction * length;
    else if (stop.pixels) at[i] = *stop.pixels;
  }
  if (std::isnan(at.front())) at.front() = 0.0f;
  if (std::isnan(at.back())) at.back() = length;
  for (std::size_t i = 1; i < at.size(); ++i) {
    if (!std::isnan(at[i])) {
      at[i] = std::max(at[i], at[i - 1]);
      continue;
    }
    std::size_t j = i;
    while (std::isnan(at[j])) ++j;
    const float from = at[i - 1];
    const float to = std::max(at[j], from);
    for (std::size_t k = i; k < j; ++k) {
      at[k] = from + (to - from) * static_cast<float>(k - i + 1) / static_cast<float>(j - i + 1);
    }
  }

  const auto colour_at = [&](float t) {
    const float local = t - start;
    if (local <= at.front()) return gradient.stops.front().colour;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
      if (local <= at[i + 1]) {
        const float span = at[i + 1] - at[i];
        const float f = span > 0.0f ? (local - at[i]) / span : 1.0f;
        const Colourb a = gradient.stops[i].colour;
        const Colourb b = gradient.stops[i + 1].colour;
        const auto mix = [&](std::uint8_t x, std::uint8_t y) {
          return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * f));
        };
        return Colourb{mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue), mix(a.alpha, b.alpha)};
      }
    }
    return gradient.stops.back().colour;
  };

  const std::vector<Vector2f> box = {origin, {origin.x + size.x, origin.y}, origin + size, {origin.x, origin.y + size.y}};
  constexpr float kFar = 1e7f;
  for (std::size_t band = 0; band <= at.size(); ++band) {
    const float lo = band == 0 ? -kFar : start + at[band - 1];
    const float hi = band == at.size() ? kFar : start + at[band];
    if (hi < lo) continue;
    const std::vector<Vector2f> polygon = Clip(box, axis, lo, hi);
    if (polygon.size() < 3) continue;
    const int base = static_cast<int>(mesh.vertices.size());
    for (const Vector2f& p : polygon) {
      Colourb c = colour_at(p.x * axis.x + p.y * axis.y);
      c.alpha = static_cast<std::uint8_t>(std::lround(c.alpha * std::clamp(opacity, 0.0f, 1.0f)));
      mesh.vertices.push_back(MakeVertex(p, MeshUtilities::Premultiply(c)));
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
      mesh.indices.push_back(base);
      mesh.indices.push_back(base + static_cast<int>(i));
      mesh.indices.push_back(base + static_cast<int>(i) + 1);
    }
  }
  return mesh;
}

}  // namespace Rml::Internal

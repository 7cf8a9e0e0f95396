#include "RmlUi/Core/Internal/BoxGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Rml::Internal {
namespace {

// Enough for corners up to a few tens of pixels to look round.
constexpr int kSegmentsPerCorner = 8;

}  // namespace

bool IsRounded(const CornerRadii& radii) {
  return std::any_of(radii.begin(), radii.end(), [](Vector2f r) { return r.x > 0.0f && r.y > 0.0f; });
}

CornerRadii FitRadii(Vector2f size, const std::array<float, 4>& radii) {
  // Each side must hold the two corners on it.
  float scale = 1.0f;
  const auto limit = [&](float a, float b, float side) {
    if (a + b > side && a + b > 0.0f) scale = std::min(scale, std::max(0.0f, side) / (a + b));
  };
  limit(radii[0], radii[1], size.x);
  limit(radii[3], radii[2], size.x);
  limit(radii[0], radii[3], size.y);
  limit(radii[1], radii[2], size.y);
  CornerRadii out;
  for (std::size_t i = 0; i < 4; ++i) out[i] = {radii[i] * scale, radii[i] * scale};
  return out;
}

CornerRadii InnerRadii(const CornerRadii& radii, const std::array<float, 4>& widths) {
  const float top = widths[0], right = widths[1], bottom = widths[2], left = widths[3];
  const auto shrink = [](Vector2f r, float x, float y) { return Vector2f{std::max(0.0f, r.x - x), std::max(0.0f, r.y - y)}; };
  return {shrink(radii[0], left, top), shrink(radii[1], right, top), shrink(radii[2], right, bottom),
          shrink(radii[3], left, bottom)};
}

std::vector<Vector2f> RoundedOutline(Rectanglef rect, const CornerRadii& radii) {
  const Vector2f a = rect.position;
  const Vector2f b = rect.position + rect.size;
  const Vector2f centres[4] = {{a.x + radii[0].x, a.y + radii[0].y}, {b.x - radii[1].x, a.y + radii[1].y},
                               {b.x - radii[2].x, b.y - radii[2].y}, {a.x + radii[3].x, b.y - radii[3].y}};
  constexpr float pi = std::numbers::pi_v<float>;
  std::vector<Vector2f> points;
  points.reserve(4 * (kSegmentsPerCorner + 1));
  for (int corner = 0; corner < 4; ++corner) {
    // Top-left starts pointing left (angle pi); y grows downwards.
    const float start = pi + static_cast<float>(corner) * pi / 2.0f;
    for (int i = 0; i <= kSegmentsPerCorner; ++i) {
      const float angle = start + static_cast<float>(i) * (pi / 2.0f) / kSegmentsPerCorner;
      const Vector2f r = radii[static_cast<std::size_t>(corner)];
      points.push_back({centres[corner].x + r.x * std::cos(angle), centres[corner].y + r.y * std::sin(angle)});
    }
  }
  return points;
}

Colourb Premultiply(Colourb colour) {
  const auto scale = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * colour.alpha / 255); };
  return {scale(colour.red), scale(colour.green), scale(colour.blue), colour.alpha};
}

void AppendFill(const std::vector<Vector2f>& outline, Colourb colour, std::vector<Vertex>& vertices,
                std::vector<int>& indices) {
  if (outline.size() < 3) return;
  const int base = static_cast<int>(vertices.size());
  for (Vector2f p : outline) vertices.push_back({p, colour, {}});
  for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
    indices.insert(indices.end(), {base, base + i, base + i + 1});
  }
}

void AppendRing(const std::vector<Vector2f>& outer, const std::vector<Vector2f>& inner, Colourb colour,
                std::vector<Vertex>& vertices, std::vector<int>& indices) {
  if (outer.size() != inner.size() || outer.size() < 3) return;
  const int base = static_cast<int>(vertices.size());
  const int n = static_cast<int>(outer.size());
  for (Vector2f p : outer) vertices.push_back({p, colour, {}});
  for (Vector2f p : inner) vertices.push_back({p, colour, {}});
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    indices.insert(indices.end(), {base + i, base + j, base + n + j, base + i, base + n + j, base + n + i});
  }
}

}  // namespace Rml::Internal

#include "RmlUi/Core/Internal/Transform.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {
namespace {

enum class Axis : std::uint8_t { X, Y, Z };

// One argument: a number and the unit text after it.
struct Argument {
  float number = 0.0f;
  std::string_view unit;
};

std::optional<Argument> ParseArgument(std::string_view text) {
  text = Trim(text);
  std::size_t end = 0;
  const auto number = ParseFloat(text, &end);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return Argument{*number, text.substr(end)};
}

std::optional<float> Length(const Argument& a, const TransformUnits& units, Axis axis) {
  const std::string_view u = a.unit;
  if (u.empty() || u == "px") return a.number;
  if (u == "dp") return a.number * units.dp_ratio;
  if (u == "em") return a.number * units.font_size;
  if (u == "rem") return a.number * units.root_font_size;
  if (u == "vw") return a.number * units.viewport.x / 100.0f;
  if (u == "vh") return a.number * units.viewport.y / 100.0f;
  if (u == "%" && axis != Axis::Z) return a.number * (axis == Axis::X ? units.box.x : units.box.y) / 100.0f;
  return std::nullopt;
}

std::optional<float> Angle(const Argument& a) {
  constexpr float pi = std::numbers::pi_v<float>;
  if (a.unit == "deg") return a.number * pi / 180.0f;
  if (a.unit == "rad" || (a.unit.empty() && a.number == 0.0f)) return a.number;
  if (a.unit == "grad") return a.number * pi / 200.0f;
  if (a.unit == "turn") return a.number * 2.0f * pi;
  return std::nullopt;
}

std::optional<float> Number(const Argument& a) {
  if (a.unit.empty()) return a.number;
  if (a.unit == "%") return a.number / 100.0f;
  return std::nullopt;
}

// Arguments are separated by commas, or by white space without commas.
std::optional<std::vector<Argument>> ParseArguments(std::string_view text) {
  std::vector<Argument> out;
  const bool commas = text.find(',') != std::string_view::npos;
  std::size_t i = 0;
  while (i <= text.size()) {
    std::size_t end = commas ? text.find(',', i) : text.find_first_of(" \t\n\r", i);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = Trim(text.substr(i, end - i));
    if (!part.empty()) {
      const auto argument = ParseArgument(part);
      if (!argument) return std::nullopt;
      out.push_back(*argument);
    } else if (commas) {
      return std::nullopt;
    }
    i = end + 1;
  }
  return out;
}

std::optional<Matrix4f> Function(std::string_view name, const std::vector<Argument>& args, const TransformUnits& units) {
  const std::size_t n = args.size();
  const auto length = [&](std::size_t i, Axis axis) { return Length(args[i], units, axis); };
  if (name == "translate" && (n == 1 || n == 2)) {
    const auto x = length(0, Axis::X);
    const auto y = n == 2 ? length(1, Axis::Y) : std::optional<float>(0.0f);
    if (x && y) return Matrix4f::Translate(*x, *y);
  } else if ((name == "translatex" || name == "translatey" || name == "translatez") && n == 1) {
    const Axis axis = name.back() == 'x' ? Axis::X : name.back() == 'y' ? Axis::Y : Axis::Z;
    if (const auto v = length(0, axis)) {
      return Matrix4f::Translate(axis == Axis::X ? *v : 0.0f, axis == Axis::Y ? *v : 0.0f, axis == Axis::Z ? *v : 0.0f);
    }
  } else if (name == "translate3d" && n == 3) {
    const auto x = length(0, Axis::X);
    const auto y = length(1, Axis::Y);
    const auto z = length(2, Axis::Z);
    if (x && y && z) return Matrix4f::Translate(*x, *y, *z);
  } else if (name == "scale" && (n == 1 || n == 2)) {
    const auto x = Number(args[0]);
    const auto y = Number(args[n - 1]);
    if (x && y) return Matrix4f::Scale(*x, *y);
  } else if ((name == "scalex" || name == "scaley" || name == "scalez") && n == 1) {
    if (const auto v = Number(args[0])) {
      return Matrix4f::Scale(name.back() == 'x' ? *v : 1.0f, name.back() == 'y' ? *v : 1.0f, name.back() == 'z' ? *v : 1.0f);
    }
  } else if (name == "scale3d" && n == 3) {
    const auto x = Number(args[0]);
    const auto y = Number(args[1]);
    const auto z = Number(args[2]);
    if (x && y && z) return Matrix4f::Scale(*x, *y, *z);
  } else if ((name == "rotate" || name == "rotatez") && n == 1) {
    if (const auto a = Angle(args[0])) return Matrix4f::RotateZ(*a);
  } else if (name == "rotatex" && n == 1) {
    if (const auto a = Angle(args[0])) return Matrix4f::RotateX(*a);
  } else if (name == "rotatey" && n == 1) {
    if (const auto a = Angle(args[0])) return Matrix4f::RotateY(*a);
  } else if (name == "skew" && (n == 1 || n == 2)) {
    const auto x = Angle(args[0]);
    const auto y = n == 2 ? Angle(args[1]) : std::optional<float>(0.0f);
    if (x && y) return Matrix4f::Skew(*x, *y);
  } else if ((name == "skewx" || name == "skewy") && n == 1) {
    if (const auto a = Angle(args[0])) return name.back() == 'x' ? Matrix4f::Skew(*a, 0.0f) : Matrix4f::Skew(0.0f, *a);
  } else if (name == "perspective" && n == 1) {
    if (const auto d = length(0, Axis::Z)) return Matrix4f::Perspective(*d);
  } else if (name == "matrix" && n == 6) {
    for (const Argument& a : args) {
      if (!a.unit.empty()) return std::nullopt;
    }
    Matrix4f m;
    m.Set(0, 0, args[0].number);
    m.Set(1, 0, args[1].number);
    m.Set(0, 1, args[2].number);
    m.Set(1, 1, args[3].number);
    m.Set(0, 3, args[4].number);
    m.Set(1, 3, args[5].number);
    return m;
  } else if (name == "matrix3d" && n == 16) {
    std::array<float, 16> values{};
    for (std::size_t i = 0; i < 16; ++i) {
      if (!args[i].unit.empty()) return std::nullopt;
      values[i] = args[i].number;
    }
    return Matrix4f::FromColumnMajor(values);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Matrix4f> ParseTransform(std::string_view text, const TransformUnits& units) {
  text = Trim(text);
  Matrix4f result;
  if (text.empty() || EqualsIgnoreCase(text, "none")) return result;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('(', i);
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos) return std::nullopt;
    const String name = ToLower(Trim(text.substr(i, open - i)));
    const auto args = ParseArguments(text.substr(open + 1, close - open - 1));
    if (name.empty() || !args) return std::nullopt;
    const auto matrix = Function(name, *args, units);
    if (!matrix) return std::nullopt;
    result = result * *matrix;
    i = close + 1;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == ',' || text[i] == '\n')) ++i;
  }
  return result;
}

std::optional<Vector4f> ParseTransformOrigin(std::string_view text, const TransformUnits& units) {
  Vector4f origin{units.box.x / 2.0f, units.box.y / 2.0f, 0.0f, 1.0f};
  std::vector<std::string_view> tokens;
  for (std::string_view token : SplitList(Trim(text), ' ')) {
    if (!Trim(token).empty()) tokens.push_back(Trim(token));
  }
  if (tokens.size() > 3) return std::nullopt;
  // Keywords fix their own axis; other values fill x, then y.
  std::optional<float> x;
  std::optional<float> y;
  std::vector<std::string_view> plain;
  for (std::size_t i = 0; i < tokens.size() && i < 2; ++i) {
    const String t = ToLower(tokens[i]);
    if (t == "left") x = 0.0f;
    else if (t == "right") x = units.box.x;
    else if (t == "top") y = 0.0f;
    else if (t == "bottom") y = units.box.y;
    else if (t == "center") plain.push_back("50%");
    else plain.push_back(tokens[i]);
  }
  for (std::string_view token : plain) {
    const auto argument = ParseArgument(token);
    const Axis axis = !x ? Axis::X : Axis::Y;
    if (!argument || (axis == Axis::Y && y)) return std::nullopt;
    const auto value = Length(*argument, units, axis);
    if (!value) return std::nullopt;
    (axis == Axis::X ? x : y) = *value;
  }
  if (x) origin.x = *x;
  if (y) origin.y = *y;
  if (tokens.size() == 3) {
    const auto argument = ParseArgument(tokens[2]);
    const auto z = argument ? Length(*argument, units, Axis::Z) : std::nullopt;
    if (!z) return std::nullopt;
    origin.z = *z;
  }
  return origin;
}

bool LocalTransform(const Element& element, Vector2f border_origin, Matrix4f& out) {
  const PaintValues& paint = element.GetComputedValues().paint;
  if (paint.transform.empty()) return false;
  TransformUnits units;
  units.box = element.GetBox().GetSize(BoxArea::Border);
  units.font_size = element.GetComputedValues().font_size();
  if (const Context* context = element.GetContext()) {
    units.dp_ratio = context->GetDensityIndependentPixelRatio();
    units.viewport = {static_cast<float>(context->GetDimensions().x), static_cast<float>(context->GetDimensions().y)};
  }
  // The cache is bookkeeping only: a const element may refresh it.
  TransformCache& cache = ElementAccess::State(const_cast<Element&>(element)).transform;
  if (!cache.valid || cache.transform != paint.transform || cache.origin != paint.transform_origin ||
      cache.box != units.box || cache.font_size != units.font_size || cache.dp_ratio != units.dp_ratio ||
      cache.viewport != units.viewport) {
    cache = TransformCache{paint.transform, paint.transform_origin, units.box, units.font_size, units.dp_ratio,
                           units.viewport, true, false, Matrix4f()};
    const auto matrix = ParseTransform(paint.transform, units);
    if (matrix && !matrix->IsIdentity()) {
      const auto origin = ParseTransformOrigin(paint.transform_origin, units);
      const Vector4f o = origin ? *origin : Vector4f{units.box.x / 2.0f, units.box.y / 2.0f, 0.0f, 1.0f};
      cache.relative = Matrix4f::Translate(o.x, o.y, o.z) * *matrix * Matrix4f::Translate(-o.x, -o.y, -o.z);
      cache.invertible = cache.relative.Inverse(cache.inverse);
      cache.active = true;
    }
  }
  if (!cache.active) return false;
  out = Matrix4f::Translate(border_origin.x, border_origin.y) * cache.relative *
        Matrix4f::Translate(-border_origin.x, -border_origin.y);
  return true;
}

namespace {

bool ProjectThroughInverse(const Matrix4f& inverse, Vector2f& point) {
  // The window point is a line along z; find where it meets the plane z=0
  // of the untransformed space.
  const Vector4f a = inverse * Vector4f{point.x, point.y, 0.0f, 1.0f};
  const Vector4f b = inverse * Vector4f{point.x, point.y, 1.0f, 1.0f};
  if (std::fabs(a.w) < 1e-12f || std::fabs(b.w) < 1e-12f) return false;
  const Vector4f p{a.x / a.w, a.y / a.w, a.z / a.w, 1.0f};
  const Vector4f q{b.x / b.w, b.y / b.w, b.z / b.w, 1.0f};
  const float dz = q.z - p.z;
  // Seen edge-on: the line runs along the plane or never meets it.
  if (std::fabs(dz) < 1e-6f) return false;
  const float t = -p.z / dz;
  const Vector2f mapped{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
  if (!std::isfinite(mapped.x) || !std::isfinite(mapped.y)) return false;
  point = mapped;
  return true;
}

}  // namespace

bool ProjectPoint(const Matrix4f& transform, Vector2f& point) {
  Matrix4f inverse;
  if (!transform.Inverse(inverse)) return false;
  return ProjectThroughInverse(inverse, point);
}

bool ProjectThroughElement(const Element& element, Vector2f border_origin, Vector2f& point) {
  Matrix4f unused;
  if (!LocalTransform(element, border_origin, unused)) return true;
  const TransformCache& cache = ElementAccess::State(const_cast<Element&>(element)).transform;
  if (!cache.invertible) return false;
  // About the border box's top-left corner, where the cached inverse works.
  Vector2f relative = point - border_origin;
  if (!ProjectThroughInverse(cache.inverse, relative)) return false;
  point = relative + border_origin;
  return true;
}

}  // namespace Rml::Internal

#pragma once
// Basic value types shared by the whole library.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Rml {

using String = std::string;
using StringList = std::vector<String>;
using byte = unsigned char;

template <typename T>
struct Vector2 {
  T x{};
  T y{};
  constexpr Vector2() = default;
  constexpr Vector2(T x_value, T y_value) : x(x_value), y(y_value) {}
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(T scale) const { return {x * scale, y * scale}; }
  constexpr Vector2 operator/(T scale) const { return {x / scale, y / scale}; }
  constexpr bool operator==(const Vector2&) const = default;
};
using Vector2f = Vector2<float>;
using Vector2i = Vector2<int>;

struct Colourb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
  constexpr bool operator==(const Colourb&) const = default;
};

// One stop of a gradient: its premultiplied colour and its position along
// the gradient (0 at the start, 1 at the end; outside that range repeats).
struct ColorStop {
  Colourb color;
  float position = 0.0f;
  constexpr bool operator==(const ColorStop&) const = default;
};
using ColorStopList = std::vector<ColorStop>;

struct Rectanglef {
  Vector2f position;
  Vector2f size;
  [[nodiscard]] constexpr bool Contains(Vector2f point) const {
    return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
           point.y < position.y + size.y;
  }
};

struct Rectanglei {
  Vector2i position;
  Vector2i size;
};

class Context;
class Element;
class ElementDocument;
class ElementText;
class FileInterface;
class RenderInterface;
class StyleSheet;
class SystemInterface;

// Elements are owned by their parent; a detached element is owned by whoever
// holds its ElementPtr.
using ElementPtr = std::unique_ptr<Element>;
using ElementList = std::vector<Element*>;

using TextureHandle = std::uintptr_t;
using CompiledGeometryHandle = std::uintptr_t;
using FontFaceHandle = std::uintptr_t;
using LayerHandle = std::uintptr_t;
using CompiledFilterHandle = std::uintptr_t;
using CompiledShaderHandle = std::uintptr_t;

}  // namespace Rml

#pragma once
// 4x4 float matrices for element transforms, stored column-major as the
// render back ends expect (element [column * 4 + row]).

#include <array>

#include "RmlUi/Core/Types.h"

namespace Rml {

struct Vector4f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
};

class Matrix4f {
 public:
  // The identity.
  constexpr Matrix4f() : values_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
  [[nodiscard]] static Matrix4f Identity() { return {}; }
  [[nodiscard]] static Matrix4f FromColumnMajor(const std::array<float, 16>& values);
  // Rows given as a reader writes them: (r0c0, r0c1, ...).
  [[nodiscard]] static Matrix4f FromRowMajor(const std::array<float, 16>& values);
  [[nodiscard]] static Matrix4f Translate(float x, float y, float z = 0.0f);
  [[nodiscard]] static Matrix4f Scale(float x, float y, float z = 1.0f);
  // Angles in radians; positive turns clockwise on screen (y points down).
  [[nodiscard]] static Matrix4f RotateX(float angle);
  [[nodiscard]] static Matrix4f RotateY(float angle);
  [[nodiscard]] static Matrix4f RotateZ(float angle);
  [[nodiscard]] static Matrix4f Skew(float angle_x, float angle_y);
  // Perspective with the viewer `distance` pixels in front of the plane z=0.
  [[nodiscard]] static Matrix4f Perspective(float distance);

  [[nodiscard]] float Get(int row, int column) const { return values_[static_cast<std::size_t>(column * 4 + row)]; }
  void Set(int row, int column, float value) { values_[static_cast<std::size_t>(column * 4 + row)] = value; }
  // Sixteen floats, column-major.
  [[nodiscard]] const float* data() const { return values_.data(); }

  [[nodiscard]] Matrix4f operator*(const Matrix4f& other) const;
  [[nodiscard]] Vector4f operator*(const Vector4f& v) const;
  // Maps a point of the plane z=0, dividing by w; `ok` false when w is not
  // positive (the point lies behind the viewer).
  [[nodiscard]] Vector2f TransformPoint(Vector2f point, bool* ok = nullptr) const;
  // False when the matrix cannot be inverted; `out` is then unchanged.
  [[nodiscard]] bool Inverse(Matrix4f& out) const;
  [[nodiscard]] bool IsIdentity() const { return *this == Matrix4f(); }
  bool operator==(const Matrix4f&) const = default;

 private:
  std::array<float, 16> values_;
};

}  // namespace Rml

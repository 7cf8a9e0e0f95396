#include "RmlUi/Core/Matrix4.h"

#include <cmath>
#include <utility>

namespace Rml {

Matrix4f Matrix4f::FromColumnMajor(const std::array<float, 16>& values) {
  Matrix4f m;
  m.values_ = values;
  return m;
}

Matrix4f Matrix4f::FromRowMajor(const std::array<float, 16>& values) {
  Matrix4f m;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) m.Set(r, c, values[static_cast<std::size_t>(r * 4 + c)]);
  }
  return m;
}

Matrix4f Matrix4f::Translate(float x, float y, float z) {
  Matrix4f m;
  m.Set(0, 3, x);
  m.Set(1, 3, y);
  m.Set(2, 3, z);
  return m;
}

Matrix4f Matrix4f::Scale(float x, float y, float z) {
  Matrix4f m;
  m.Set(0, 0, x);
  m.Set(1, 1, y);
  m.Set(2, 2, z);
  return m;
}

Matrix4f Matrix4f::RotateX(float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  Matrix4f m;
  m.Set(1, 1, c);
  m.Set(1, 2, -s);
  m.Set(2, 1, s);
  m.Set(2, 2, c);
  return m;
}

Matrix4f Matrix4f::RotateY(float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  Matrix4f m;
  m.Set(0, 0, c);
  m.Set(0, 2, s);
  m.Set(2, 0, -s);
  m.Set(2, 2, c);
  return m;
}

Matrix4f Matrix4f::RotateZ(float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  Matrix4f m;
  m.Set(0, 0, c);
  m.Set(0, 1, -s);
  m.Set(1, 0, s);
  m.Set(1, 1, c);
  return m;
}

Matrix4f Matrix4f::Skew(float angle_x, float angle_y) {
  Matrix4f m;
  m.Set(0, 1, std::tan(angle_x));
  m.Set(1, 0, std::tan(angle_y));
  return m;
}

Matrix4f Matrix4f::Perspective(float distance) {
  Matrix4f m;
  if (distance > 0.0f) m.Set(3, 2, -1.0f / distance);
  return m;
}

Matrix4f Matrix4f::operator*(const Matrix4f& other) const {
  Matrix4f out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += Get(r, k) * other.Get(k, c);
      out.Set(r, c, sum);
    }
  }
  return out;
}

Vector4f Matrix4f::operator*(const Vector4f& v) const {
  const float in[4] = {v.x, v.y, v.z, v.w};
  float out[4] = {};
  for (int r = 0; r < 4; ++r) {
    for (int k = 0; k < 4; ++k) out[r] += Get(r, k) * in[k];
  }
  return {out[0], out[1], out[2], out[3]};
}

Vector2f Matrix4f::TransformPoint(Vector2f point, bool* ok) const {
  const Vector4f p = *this * Vector4f{point.x, point.y, 0.0f, 1.0f};
  const bool in_front = p.w > 1e-6f;
  if (ok != nullptr) *ok = in_front;
  if (!in_front) return {p.x, p.y};
  return {p.x / p.w, p.y / p.w};
}

bool Matrix4f::Inverse(Matrix4f& out) const {
  // Gauss-Jordan elimination with partial pivoting on a copy.
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = Get(r, c);
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    if (!(std::fabs(a[pivot][col]) > 1e-12)) return false;
    if (pivot != col) {
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    }
    const double scale = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= scale;
    for (int r = 0; r < 4; ++r) {
      if (r == col || a[r][col] == 0.0) continue;
      const double factor = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
    }
  }
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out.Set(r, c, static_cast<float>(a[r][c + 4]));
  }
  return true;
}

}  // namespace Rml

#pragma once
// The legacy engine's vector and matrix helpers.
//
// Vectors are float[3]; quaternions float[4] as x, y, z, w; transforms are
// 3 x 4 row matrices float[3][4] whose first three columns are the rotation
// and whose fourth column is the translation. Angles are Euler angles in
// degrees (x, y, z), z being the vertical axis and applied last, except
// where a function says radians. An output may alias an input everywhere.
// Pure functions: thread-safe, no failures.

/// Rotation Rz(a[2]) * Ry(a[1]) * Rx(a[0]) from degrees, translation 0.
void AngleMatrix(const float angles[3], float matrix[3][4]);

/// The transpose (inverse rotation) of AngleMatrix's result, translation 0.
void AngleIMatrix(const float angles[3], float matrix[3][4]);

/// The unit quaternion of the same rotation as AngleMatrix, from radians.
void AngleQuaternion(const float anglesRadians[3], float quaternion[4]);

/// Writes the rotation of a unit quaternion; the translation column is left
/// as it was.
void QuaternionMatrix(const float quaternion[4], float matrix[3][4]);

/// Normalised linear interpolation along the shorter arc; when the result is
/// too short to normalise (squared length at most 1e-6) it is `a`.
void QuaternionNLERP(const float a[4], const float b[4], float out[4], float t);

/// Whether every component differs by at most 0.001.
[[nodiscard]] bool QuaternionCompare(const float a[4], const float b[4]);

/// out = a * b: rotation a.R * b.R, translation a.R * b.t + a.t.
void R_ConcatTransforms(const float a[3][4], const float b[3][4], float out[3][4]);

/// out = R * v, R the rotation part of the matrix.
void VectorRotate(const float v[3], const float matrix[3][4], float out[3]);

/// out = transpose(R) * v: the inverse rotation.
void VectorIRotate(const float v[3], const float matrix[3][4], float out[3]);

/// out = R * p + t.
void VectorTransform(const float p[3], const float matrix[3][4], float out[3]);

/// Scales v to length 1 in place and returns its former length; a zero
/// vector stays as it is (and 0 is returned).
float VectorNormalize(float v[3]);

/// out = a x b.
void CrossProduct(const float a[3], const float b[3], float out[3]);

/// out = unit((b - a) x (c - a)); out is left unchanged for a degenerate
/// triangle.
void FaceNormalize(const float a[3], const float b[3], const float c[3], float out[3]);

/// out = a + scale * b.
void VectorMA(const float a[3], float scale, const float b[3], float out[3]);

/// Horizontal (x, y) distance of two positions.
[[nodiscard]] float VectorDistance2D(const float p[3], const float q[3]);

/// out = from + (to - from) * t.
void VectorInterpolation(float out[3], const float from[3], const float to[3], float t);

/// VectorInterpolation with t = offset / span; a span of 0 gives `to`.
void VectorInterpolation_F(float out[3], const float from[3], const float to[3], float span, float offset);

/// out = unit(b - a) (zero when a equals b).
void VectorDistNormalize(const float a[3], const float b[3], float out[3]);

/// out = b - a; returns its length.
float VectorDistance3D_DirDist(const float a[3], const float b[3], float out[3]);

/// Component-wise product.
void VectorMul(const float a[3], const float b[3], float out[3]);

/// out = v * scale.
void VectorMulF(const float v[3], float scale, float out[3]);

/// Divides each component of v by divisor in place; a divisor of 0 leaves v
/// unchanged.
void VectorDivFSelf(float v[3], float divisor);

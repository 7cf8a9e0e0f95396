#include "Core/Math/LegacyMath.h"

#include <cmath>

namespace {

// The legacy degree-to-radian factor, kept so that angles turn exactly as
// they always did.
constexpr float kDegreesToRadians = 0.017453292f;

using Matrix = float[3][4];

void CopyMatrix(const float from[3][4], float to[3][4])
{
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            to[row][column] = from[row][column];
    }
}

float Length(const float v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

}  // namespace

void AngleMatrix(const float angles[3], float matrix[3][4])
{
    const float x = angles[0] * kDegreesToRadians;
    const float y = angles[1] * kDegreesToRadians;
    const float z = angles[2] * kDegreesToRadians;
    const float sr = std::sin(x);
    const float cr = std::cos(x);
    const float sp = std::sin(y);
    const float cp = std::cos(y);
    const float sy = std::sin(z);
    const float cy = std::cos(z);

    matrix[0][0] = cy * cp;
    matrix[0][1] = cy * sp * sr - sy * cr;
    matrix[0][2] = cy * sp * cr + sy * sr;
    matrix[0][3] = 0.0f;
    matrix[1][0] = sy * cp;
    matrix[1][1] = sy * sp * sr + cy * cr;
    matrix[1][2] = sy * sp * cr - cy * sr;
    matrix[1][3] = 0.0f;
    matrix[2][0] = -sp;
    matrix[2][1] = cp * sr;
    matrix[2][2] = cp * cr;
    matrix[2][3] = 0.0f;
}

void AngleIMatrix(const float angles[3], float matrix[3][4])
{
    Matrix rotation;
    AngleMatrix(angles, rotation);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            matrix[row][column] = rotation[column][row];
        matrix[row][3] = 0.0f;
    }
}

void AngleQuaternion(const float anglesRadians[3], float quaternion[4])
{
    const float sr = std::sin(anglesRadians[0] * 0.5f);
    const float cr = std::cos(anglesRadians[0] * 0.5f);
    const float sp = std::sin(anglesRadians[1] * 0.5f);
    const float cp = std::cos(anglesRadians[1] * 0.5f);
    const float sy = std::sin(anglesRadians[2] * 0.5f);
    const float cy = std::cos(anglesRadians[2] * 0.5f);

    // qz * qy * qx, the same order as AngleMatrix.
    quaternion[0] = sr * cp * cy - cr * sp * sy;
    quaternion[1] = cr * sp * cy + sr * cp * sy;
    quaternion[2] = cr * cp * sy - sr * sp * cy;
    quaternion[3] = cr * cp * cy + sr * sp * sy;
}

void QuaternionMatrix(const float quaternion[4], float matrix[3][4])
{
    const float x = quaternion[0];
    const float y = quaternion[1];
    const float z = quaternion[2];
    const float w = quaternion[3];
    matrix[0][0] = 1.0f - 2.0f * y * y - 2.0f * z * z;
    matrix[0][1] = 2.0f * x * y - 2.0f * w * z;
    matrix[0][2] = 2.0f * x * z + 2.0f * w * y;
    matrix[1][0] = 2.0f * x * y + 2.0f * w * z;
    matrix[1][1] = 1.0f - 2.0f * x * x - 2.0f * z * z;
    matrix[1][2] = 2.0f * y * z - 2.0f * w * x;
    matrix[2][0] = 2.0f * x * z - 2.0f * w * y;
    matrix[2][1] = 2.0f * y * z + 2.0f * w * x;
    matrix[2][2] = 1.0f - 2.0f * x * x - 2.0f * y * y;
}

void QuaternionNLERP(const float a[4], const float b[4], float out[4], float t)
{
    const float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    const float weightB = dot < 0.0f ? -t : t;
    const float weightA = 1.0f - t;
    float mixed[4];
    float lengthSquared = 0.0f;
    for (int i = 0; i < 4; ++i) {
        mixed[i] = a[i] * weightA + b[i] * weightB;
        lengthSquared += mixed[i] * mixed[i];
    }
    if (lengthSquared > 1e-6f) {
        const float inverse = 1.0f / std::sqrt(lengthSquared);
        for (int i = 0; i < 4; ++i)
            out[i] = mixed[i] * inverse;
        return;
    }
    const float kept[4] = {a[0], a[1], a[2], a[3]};
    for (int i = 0; i < 4; ++i)
        out[i] = kept[i];
}

bool QuaternionCompare(const float a[4], const float b[4])
{
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(a[i] - b[i]) > 0.001f)
            return false;
    }
    return true;
}

void R_ConcatTransforms(const float a[3][4], const float b[3][4], float out[3][4])
{
    // The placement code passes one matrix as input and output.
    Matrix result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            result[row][column] =
                a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
        }
        result[row][3] += a[row][3];
    }
    CopyMatrix(result, out);
}

void VectorRotate(const float v[3], const float matrix[3][4], float out[3])
{
    const float x = v[0], y = v[1], z = v[2];
    for (int row = 0; row < 3; ++row)
        out[row] = x * matrix[row][0] + y * matrix[row][1] + z * matrix[row][2];
}

void VectorIRotate(const float v[3], const float matrix[3][4], float out[3])
{
    const float x = v[0], y = v[1], z = v[2];
    for (int column = 0; column < 3; ++column)
        out[column] = x * matrix[0][column] + y * matrix[1][column] + z * matrix[2][column];
}

void VectorTransform(const float p[3], const float matrix[3][4], float out[3])
{
    const float x = p[0], y = p[1], z = p[2];
    for (int row = 0; row < 3; ++row)
        out[row] = x * matrix[row][0] + y * matrix[row][1] + z * matrix[row][2] + matrix[row][3];
}

float VectorNormalize(float v[3])
{
    const float length = Length(v);
    if (length == 0.0f)
        return 0.0f;
    const float inverse = 1.0f / length;
    for (int i = 0; i < 3; ++i)
        v[i] *= inverse;
    return length;
}

void CrossProduct(const float a[3], const float b[3], float out[3])
{
    const float x = a[1] * b[2] - a[2] * b[1];
    const float y = a[2] * b[0] - a[0] * b[2];
    const float z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

void FaceNormalize(const float a[3], const float b[3], const float c[3], float out[3])
{
    const float ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float ac[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    float normal[3];
    CrossProduct(ab, ac, normal);
    if (VectorNormalize(normal) == 0.0f)
        return;
    for (int i = 0; i < 3; ++i)
        out[i] = normal[i];
}

void VectorMA(const float a[3], float scale, const float b[3], float out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = a[i] + scale * b[i];
}

float VectorDistance2D(const float p[3], const float q[3])
{
    const float dx = q[0] - p[0];
    const float dy = q[1] - p[1];
    return std::sqrt(dx * dx + dy * dy);
}

void VectorInterpolation(float out[3], const float from[3], const float to[3], float t)
{
    for (int i = 0; i < 3; ++i)
        out[i] = from[i] + (to[i] - from[i]) * t;
}

void VectorInterpolation_F(float out[3], const float from[3], const float to[3], float span, float offset)
{
    // An empty span has nothing left to cover: the move is complete.
    const float t = span != 0.0f ? offset / span : 1.0f;
    VectorInterpolation(out, from, to, t);
}

void VectorDistNormalize(const float a[3], const float b[3], float out[3])
{
    float direction[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    VectorNormalize(direction);
    for (int i = 0; i < 3; ++i)
        out[i] = direction[i];
}

float VectorDistance3D_DirDist(const float a[3], const float b[3], float out[3])
{
    const float direction[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    for (int i = 0; i < 3; ++i)
        out[i] = direction[i];
    return Length(direction);
}

void VectorMul(const float a[3], const float b[3], float out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = a[i] * b[i];
}

void VectorMulF(const float v[3], float scale, float out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = v[i] * scale;
}

void VectorDivFSelf(float v[3], float divisor)
{
    if (divisor == 0.0f)
        return;
    for (int i = 0; i < 3; ++i)
        v[i] /= divisor;
}

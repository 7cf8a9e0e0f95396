#include "Render/Renderer/Gles3/Gles3MatrixStack.h"

#include <cmath>
#include <cstring>

namespace vaar {

void Gles3MatrixStack::SetMode(std::int32_t mode)
{
    m_mode = mode;
}

void Gles3MatrixStack::Push()
{
    int& depth = ModelViewSelected() ? m_modelViewDepth : m_projectionDepth;
    auto& stack = ModelViewSelected() ? m_modelViewStack : m_projectionStack;
    if (depth >= kMatrixStackDepth) {
        ++m_overflows;
        return;
    }
    stack[static_cast<std::size_t>(depth)] = Selected();
    ++depth;
}

void Gles3MatrixStack::Pop()
{
    int& depth = ModelViewSelected() ? m_modelViewDepth : m_projectionDepth;
    const auto& stack = ModelViewSelected() ? m_modelViewStack : m_projectionStack;
    if (depth <= 0)
        ++m_underflows;
    else
        Selected() = stack[static_cast<std::size_t>(--depth)];
    UpdateMvp();
}

void Gles3MatrixStack::LoadIdentity()
{
    Selected() = IdentityMatrix();
    UpdateMvp();
}

void Gles3MatrixStack::LoadMatrix(const float* matrix16)
{
    if (matrix16 == nullptr)
        return;
    std::memcpy(Selected().data(), matrix16, sizeof(Matrix4));
    UpdateMvp();
}

void Gles3MatrixStack::MultMatrix(const float* matrix16)
{
    if (matrix16 == nullptr)
        return;
    Matrix4 m;
    std::memcpy(m.data(), matrix16, sizeof m);
    MultiplySelected(m);
}

void Gles3MatrixStack::Translate(float x, float y, float z)
{
    Matrix4 m = IdentityMatrix();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    MultiplySelected(m);
}

void Gles3MatrixStack::Scale(float x, float y, float z)
{
    Matrix4 m = IdentityMatrix();
    m[0] = x;
    m[5] = y;
    m[10] = z;
    MultiplySelected(m);
}

void Gles3MatrixStack::Rotate(float degrees, float x, float y, float z)
{
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length > 0.0f) {
        x /= length;
        y /= length;
        z /= length;
    }
    const float radians = degrees * 0.017453292f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float t = 1.0f - c;
    MultiplySelected({x * x * t + c,     x * y * t + z * s, x * z * t - y * s, 0,
                      x * y * t - z * s, y * y * t + c,     y * z * t + x * s, 0,
                      x * z * t + y * s, y * z * t - x * s, z * z * t + c,     0,
                      0,                 0,                 0,                 1});
}

bool Gles3MatrixStack::Query(std::int32_t name, float* out16) const
{
    if (out16 == nullptr)
        return false;
    if (name == kGlModelViewMatrix) {
        std::memcpy(out16, m_modelView.data(), sizeof(Matrix4));
        return true;
    }
    if (name == kGlProjectionMatrix) {
        std::memcpy(out16, m_projection.data(), sizeof(Matrix4));
        return true;
    }
    return false;
}

int Gles3MatrixStack::Depth(std::int32_t mode) const
{
    return mode == kGlModelView ? m_modelViewDepth : m_projectionDepth;
}

const Matrix4& Gles3MatrixStack::Active() const
{
    return ModelViewSelected() ? m_modelView : m_projection;
}

const std::array<Matrix4, kMatrixStackDepth>& Gles3MatrixStack::ActiveStack() const
{
    return ModelViewSelected() ? m_modelViewStack : m_projectionStack;
}

int Gles3MatrixStack::ActiveTop() const
{
    return Depth(m_mode);
}

void Gles3MatrixStack::UpdateMvp()
{
    m_modelViewProjection = Multiply(m_projection, m_modelView);
}

void Gles3MatrixStack::MultiplySelected(const Matrix4& m)
{
    Selected() = Multiply(Selected(), m);
    UpdateMvp();
}

}  // namespace vaar

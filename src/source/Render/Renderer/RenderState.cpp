#include "Render/Renderer/RenderState.h"

#include <cmath>
#include <cstring>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace vaar {

Matrix4 IdentityMatrix()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix4 Multiply(const Matrix4& a, const Matrix4& b)
{
    Matrix4 out{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            out[column * 4 + row] = sum;
        }
    }
    return out;
}

void RenderState::SetBlendMode(BlendMode mode)
{
    blendMode = mode;
    blendEnabled = true;
}

void RenderState::SetAlphaTest(bool on)
{
    alphaTest = on;
    fragmentState.alphaTestEnabled = on ? 1 : 0;
}

void RenderState::SetAlphaReference(float reference)
{
    fragmentState.alphaReference = reference;
}

void RenderState::SetFogEnabled(bool on)
{
    fogEnabled = on;
    fragmentState.fogEnabled = on ? 1 : 0;
}

void RenderState::SetFog(const FogParams& fog)
{
    fogParams = fog;
    SetFogEnabled(fog.mode != 0);
    fragmentState.fogStart = fog.start;
    fragmentState.fogEnd = fog.end;
    std::memcpy(fragmentState.fogColor, fog.color, sizeof fragmentState.fogColor);
}

void RenderState::SetColorMask(bool r, bool g, bool b, bool a)
{
    // The pipelines write all channels: a partial mask counts as all on.
    colorWrites = r || g || b || a;
}

void RenderState::PushMatrix()
{
    int& depth = ModelViewSelected() ? modelViewDepth : projectionDepth;
    auto& stack = ModelViewSelected() ? modelViewStack : projectionStack;
    if (depth >= kMatrixStackDepth) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "{} matrix stack overflow (depth {})",
                           ModelViewSelected() ? "modelview" : "projection", depth);
        return;
    }
    stack[static_cast<std::size_t>(depth)] = Selected();
    ++depth;
}

void RenderState::PopMatrix()
{
    int& depth = ModelViewSelected() ? modelViewDepth : projectionDepth;
    const auto& stack = ModelViewSelected() ? modelViewStack : projectionStack;
    if (depth <= 0) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "{} matrix stack underflow", ModelViewSelected() ? "modelview" : "projection");
        return;
    }
    --depth;
    Selected() = stack[static_cast<std::size_t>(depth)];
    UpdateModelViewProjection();
}

void RenderState::LoadIdentity()
{
    Selected() = IdentityMatrix();
    UpdateModelViewProjection();
}

void RenderState::LoadMatrix(const float* matrix16)
{
    if (matrix16 == nullptr)
        return;
    std::memcpy(Selected().data(), matrix16, sizeof(Matrix4));
    UpdateModelViewProjection();
}

void RenderState::MultMatrix(const float* matrix16)
{
    if (matrix16 == nullptr)
        return;
    Matrix4 m;
    std::memcpy(m.data(), matrix16, sizeof m);
    Selected() = Multiply(Selected(), m);
    UpdateModelViewProjection();
}

void RenderState::Translate(float x, float y, float z)
{
    Matrix4& m = Selected();
    for (int row = 0; row < 4; ++row)
        m[12 + row] += x * m[row] + y * m[4 + row] + z * m[8 + row];
    UpdateModelViewProjection();
}

void RenderState::Rotate(float degrees, float x, float y, float z)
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
    const Matrix4 r = {x * x * t + c,     x * y * t + z * s, x * z * t - y * s, 0,
                       x * y * t - z * s, y * y * t + c,     y * z * t + x * s, 0,
                       x * z * t + y * s, y * z * t - x * s, z * z * t + c,     0,
                       0,                 0,                 0,                 1};
    Selected() = Multiply(Selected(), r);
    UpdateModelViewProjection();
}

void RenderState::Scale(float x, float y, float z)
{
    Matrix4& m = Selected();
    for (int row = 0; row < 4; ++row) {
        m[row] *= x;
        m[4 + row] *= y;
        m[8 + row] *= z;
    }
    UpdateModelViewProjection();
}

void RenderState::GetMatrix(std::int32_t name, float* out16) const
{
    if (out16 == nullptr)
        return;
    if (name == kGlModelViewMatrix)
        std::memcpy(out16, modelView.data(), sizeof(Matrix4));
    else if (name == kGlProjectionMatrix)
        std::memcpy(out16, projection.data(), sizeof(Matrix4));
}

int RenderState::BlendSlot() const
{
    return blendEnabled ? static_cast<int>(blendMode) : 8;
}

void RenderState::UpdateModelViewProjection()
{
    modelViewProjection = Multiply(projection, modelView);
}

}  // namespace vaar


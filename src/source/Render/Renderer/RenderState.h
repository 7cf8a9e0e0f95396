#pragma once
// The renderer's current render state and its two matrix stacks, kept the
// way the legacy fixed-function drawing code expects.
//
// Nothing here touches the GPU: draws copy what they need of the state into
// their command when they are recorded. Matrices are 16 floats in GL
// column-major order; every transform multiplies the selected matrix on the
// right, as GL does. Main thread only.

#include <array>
#include <cstdint>

#include "Render/Renderer/RendererTypes.h"

namespace vaar {

using Matrix4 = std::array<float, 16>;

inline constexpr std::int32_t kGlModelView = 5888;
inline constexpr std::int32_t kGlModelViewMatrix = 2982;
inline constexpr std::int32_t kGlProjectionMatrix = 2983;
inline constexpr int kMatrixStackDepth = 16;

[[nodiscard]] Matrix4 IdentityMatrix();
/// a x b: b acts first.
[[nodiscard]] Matrix4 Multiply(const Matrix4& a, const Matrix4& b);

/// The fragment uniform block that draws copy (48 bytes).
struct FragmentState {
    std::int32_t fogEnabled = 0;
    std::int32_t alphaTestEnabled = 0;
    float alphaReference = 0.0f;
    std::int32_t alphaToCoverage = 0;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    float reserved[2] = {0.0f, 0.0f};
    float fogColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(FragmentState) == 48);

struct RenderState {
    BlendMode blendMode = BlendMode::Alpha;
    bool blendEnabled = true;
    bool depthTest = true;
    bool depthWrite = true;
    bool cullFace = true;
    bool alphaTest = false;
    bool texture2D = true;
    bool fogEnabled = false;
    bool colorWrites = true;
    bool stencilTest = false;
    std::int32_t boundTexture = -1;
    FogParams fogParams;
    FragmentState fragmentState;

    std::int32_t matrixMode = kGlModelView;
    Matrix4 projection = IdentityMatrix();
    Matrix4 modelView = IdentityMatrix();
    std::array<Matrix4, kMatrixStackDepth> projectionStack{};
    std::array<Matrix4, kMatrixStackDepth> modelViewStack{};
    int projectionDepth = 0;
    int modelViewDepth = 0;
    Matrix4 modelViewProjection = IdentityMatrix();

    void SetBlendMode(BlendMode mode);
    void SetAlphaTest(bool on);
    void SetAlphaReference(float reference);
    void SetFogEnabled(bool on);
    void SetFog(const FogParams& fog);
    void SetColorMask(bool r, bool g, bool b, bool a);

    void PushMatrix();
    void PopMatrix();
    void LoadIdentity();
    void LoadMatrix(const float* matrix16);
    void MultMatrix(const float* matrix16);
    void Translate(float x, float y, float z);
    void Rotate(float degrees, float x, float y, float z);
    void Scale(float x, float y, float z);
    /// Copies the model-view (2982) or projection (2983) matrix; other names
    /// or a null pointer copy nothing.
    void GetMatrix(std::int32_t name, float* out16) const;

    /// The blend slot of the pipeline keys: the blend mode, or 8 when off.
    [[nodiscard]] int BlendSlot() const;

private:
    [[nodiscard]] bool ModelViewSelected() const { return matrixMode == kGlModelView; }
    Matrix4& Selected() { return ModelViewSelected() ? modelView : projection; }
    void UpdateModelViewProjection();
};

}  // namespace vaar

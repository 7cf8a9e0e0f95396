#pragma once
// The GL-style matrix stack of the GLES3 back end: the model-view and
// projection matrices with a stack of 16 each, kept as the GPU renderer
// keeps them (RenderState.h), except that overflow and underflow are only
// counted and a pop recomputes the model-view-projection matrix even when
// it underflows. Matrices are 16 floats in GL column-major order; each
// transform multiplies the selected matrix on the right. Single owner.

#include <array>
#include <cstdint>

#include "Render/Renderer/Gles3/Gles3Types.h"

namespace vaar {

class Gles3MatrixStack {
public:
    /// 5888 selects the model-view matrix, any other value the projection.
    void SetMode(std::int32_t mode);
    void Push();
    void Pop();
    void LoadIdentity();
    /// Null does nothing.
    void LoadMatrix(const float* matrix16);
    /// current x m; null does nothing.
    void MultMatrix(const float* matrix16);
    void Translate(float x, float y, float z);
    void Scale(float x, float y, float z);
    /// Degrees about the normalised axis.
    void Rotate(float degrees, float x, float y, float z);
    /// Copies the model-view (2982) or projection (2983) matrix; false for
    /// another name or a null `out16`.
    [[nodiscard]] bool Query(std::int32_t name, float* out16) const;
    /// The depth of the model-view stack for 5888, of the projection stack otherwise.
    [[nodiscard]] int Depth(std::int32_t mode) const;

    [[nodiscard]] const Matrix4& Active() const;
    [[nodiscard]] const std::array<Matrix4, kMatrixStackDepth>& ActiveStack() const;
    [[nodiscard]] int ActiveTop() const;
    /// projection x model-view; every change runs it.
    void UpdateMvp();

    [[nodiscard]] std::int32_t Mode() const { return m_mode; }
    [[nodiscard]] const Matrix4& ModelView() const { return m_modelView; }
    [[nodiscard]] const Matrix4& Projection() const { return m_projection; }
    [[nodiscard]] const Matrix4& ModelViewProjection() const { return m_modelViewProjection; }
    [[nodiscard]] std::uint32_t Overflows() const { return m_overflows; }
    [[nodiscard]] std::uint32_t Underflows() const { return m_underflows; }

private:
    [[nodiscard]] bool ModelViewSelected() const { return m_mode == kGlModelView; }
    Matrix4& Selected() { return ModelViewSelected() ? m_modelView : m_projection; }
    void MultiplySelected(const Matrix4& m);

    std::int32_t m_mode = kGlModelView;
    Matrix4 m_modelView = IdentityMatrix();
    Matrix4 m_projection = IdentityMatrix();
    Matrix4 m_modelViewProjection = IdentityMatrix();
    std::array<Matrix4, kMatrixStackDepth> m_modelViewStack{};
    std::array<Matrix4, kMatrixStackDepth> m_projectionStack{};
    int m_modelViewDepth = 0;
    int m_projectionDepth = 0;
    std::uint32_t m_overflows = 0;
    std::uint32_t m_underflows = 0;
};

}  // namespace vaar

#include "Render/Renderer/Gles3/Gles3MatrixStack.h"

#include <gtest/gtest.h>

#include "Render/Renderer/RenderState.h"

namespace {

using namespace vaar;

void ExpectNear(const Matrix4& got, const Matrix4& expected)
{
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-5f) << "element " << i;
}

TEST(Gles3MatrixStackTest, TransformsMatchTheGpuRenderersStack)
{
    Gles3MatrixStack stack;
    RenderState state;
    const float matrix[16] = {1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    for (auto* s : {&state}) {
        s->matrixMode = 5889;
        s->LoadIdentity();
        s->Scale(2, 3, 4);
        s->matrixMode = kGlModelView;
        s->Translate(1, 2, 3);
        s->Rotate(30, 0, 0, 2);
        s->MultMatrix(matrix);
    }
    stack.SetMode(5889);
    stack.LoadIdentity();
    stack.Scale(2, 3, 4);
    stack.SetMode(kGlModelView);
    stack.Translate(1, 2, 3);
    stack.Rotate(30, 0, 0, 2);
    stack.MultMatrix(matrix);
    ExpectNear(stack.ModelView(), state.modelView);
    ExpectNear(stack.Projection(), state.projection);
    ExpectNear(stack.ModelViewProjection(), Multiply(state.projection, state.modelView));

    Matrix4 out{};
    ASSERT_TRUE(stack.Query(kGlModelViewMatrix, out.data()));
    EXPECT_EQ(out, stack.ModelView());
    ASSERT_TRUE(stack.Query(kGlProjectionMatrix, out.data()));
    EXPECT_EQ(out, stack.Projection());
    EXPECT_FALSE(stack.Query(2984, out.data()));
    EXPECT_FALSE(stack.Query(kGlModelViewMatrix, nullptr));
}

TEST(Gles3MatrixStackTest, PushAndPopKeepEachModeApart)
{
    Gles3MatrixStack stack;
    stack.Translate(1, 0, 0);
    stack.Push();
    stack.Translate(0, 5, 0);
    stack.SetMode(5889);
    EXPECT_EQ(stack.ActiveTop(), 0);
    stack.Push();
    EXPECT_EQ(stack.Depth(5889), 1);
    EXPECT_EQ(stack.Depth(7), 1);  // any other mode is the projection
    EXPECT_EQ(stack.Depth(kGlModelView), 1);
    stack.SetMode(kGlModelView);
    EXPECT_EQ(stack.ActiveStack()[0][12], 1.0f);
    stack.Pop();
    EXPECT_EQ(stack.Active()[13], 0.0f);
    EXPECT_EQ(stack.Active()[12], 1.0f);
    EXPECT_EQ(stack.Depth(kGlModelView), 0);
    EXPECT_EQ(stack.Overflows() + stack.Underflows(), 0u);
}

TEST(Gles3MatrixStackTest, OverflowAndUnderflowAreOnlyCounted)
{
    Gles3MatrixStack stack;
    for (int i = 0; i < kMatrixStackDepth + 3; ++i)
        stack.Push();
    EXPECT_EQ(stack.Depth(kGlModelView), kMatrixStackDepth);
    EXPECT_EQ(stack.Overflows(), 3u);
    for (int i = 0; i < kMatrixStackDepth; ++i)
        stack.Pop();
    stack.Pop();
    EXPECT_EQ(stack.Underflows(), 1u);
    EXPECT_EQ(stack.Depth(kGlModelView), 0);
}

TEST(Gles3MatrixStackTest, NullMatricesAndUnderflowingPopsStillLeaveAConsistentProduct)
{
    Gles3MatrixStack stack;
    stack.LoadMatrix(nullptr);
    stack.MultMatrix(nullptr);
    EXPECT_EQ(stack.ModelView(), IdentityMatrix());
    stack.SetMode(5889);
    stack.Scale(2, 2, 2);
    stack.SetMode(kGlModelView);
    stack.Pop();  // underflows, and recomputes the product anyway
    EXPECT_EQ(stack.Underflows(), 1u);
    EXPECT_EQ(stack.ModelViewProjection(), Multiply(stack.Projection(), stack.ModelView()));
}

}  // namespace

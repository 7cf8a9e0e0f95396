#include "Core/Math/LegacyMath.h"

#include <array>
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

namespace {

constexpr float kTolerance = 1e-5f;

using Rows = std::array<std::array<float, 4>, 3>;

void ExpectMatrix(const float m[3][4], const Rows& expected, const char* what)
{
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(m[row][column], expected[row][column], kTolerance)
                << what << ": row " << row << ", column " << column;
        }
    }
}

void ExpectVector(const float v[3], float x, float y, float z, const char* what)
{
    EXPECT_NEAR(v[0], x, kTolerance) << what << " x";
    EXPECT_NEAR(v[1], y, kTolerance) << what << " y";
    EXPECT_NEAR(v[2], z, kTolerance) << what << " z";
}

struct AngleCase {
    const char* name;
    float angles[3];
    Rows expected;
};

void PrintTo(const AngleCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.angles[0] << ", " << c.angles[1] << ", " << c.angles[2] << ")";
}

class AngleMatrixTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleMatrixTest, BuildsTheRotationWithAZeroTranslation)
{
    const AngleCase& c = GetParam();
    float m[3][4];
    for (auto& row : m) {
        for (float& value : row)
            value = 99.0f;  // stale translation must be overwritten
    }
    AngleMatrix(c.angles, m);
    ExpectMatrix(m, c.expected, c.name);
}

TEST_P(AngleMatrixTest, InverseIsTheTranspose)
{
    const AngleCase& c = GetParam();
    float m[3][4];
    AngleIMatrix(c.angles, m);
    Rows transposed{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            transposed[row][column] = c.expected[column][row];
    }
    ExpectMatrix(m, transposed, c.name);
}

TEST_P(AngleMatrixTest, QuaternionOfTheSameAnglesGivesTheSameRotation)
{
    const AngleCase& c = GetParam();
    const float radians[3] = {c.angles[0] * 0.017453292f, c.angles[1] * 0.017453292f, c.angles[2] * 0.017453292f};
    float q[4];
    AngleQuaternion(radians, q);
    EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1.0f, kTolerance);
    float m[3][4] = {{0, 0, 0, 7}, {0, 0, 0, 8}, {0, 0, 0, 9}};
    QuaternionMatrix(q, m);
    Rows expected = c.expected;
    expected[0][3] = 7;  // the translation column is left alone
    expected[1][3] = 8;
    expected[2][3] = 9;
    ExpectMatrix(m, expected, c.name);
}

constexpr float kCos30 = 0.8660254f;

// Hand-worked: Rx, Ry, Rz of 90 degrees, a 30 degree turn about z, and two
// compositions (Rz(a2) * Ry(a1) * Rx(a0)).
INSTANTIATE_TEST_SUITE_P(Angles, AngleMatrixTest,
    ::testing::Values(
        AngleCase{"Identity", {0, 0, 0}, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}},
        AngleCase{"AboutX90", {90, 0, 0}, {{{1, 0, 0, 0}, {0, 0, -1, 0}, {0, 1, 0, 0}}}},
        AngleCase{"AboutY90", {0, 90, 0}, {{{0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}}}},
        AngleCase{"AboutZ90", {0, 0, 90}, {{{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}}}},
        AngleCase{"AboutZ30", {0, 0, 30}, {{{kCos30, -0.5f, 0, 0}, {0.5f, kCos30, 0, 0}, {0, 0, 1, 0}}}},
        AngleCase{"YThenXComposed", {90, 90, 0}, {{{0, 1, 0, 0}, {0, 0, -1, 0}, {-1, 0, 0, 0}}}},
        AngleCase{"ZThenYComposed", {0, 90, 90}, {{{0, -1, 0, 0}, {0, 0, 1, 0}, {-1, 0, 0, 0}}}}),
    [](const ::testing::TestParamInfo<AngleCase>& caseInfo) { return caseInfo.param.name; });

TEST(LegacyMathTest, RotateTransformAndInverseRotate)
{
    const float angles[3] = {0, 0, 90};
    float m[3][4];
    AngleMatrix(angles, m);
    m[0][3] = 10;
    m[1][3] = 20;
    m[2][3] = 30;

    const float v[3] = {1, 2, 3};
    float out[3];
    VectorRotate(v, m, out);
    ExpectVector(out, -2, 1, 3, "rotate");
    VectorIRotate(out, m, out);
    ExpectVector(out, 1, 2, 3, "inverse rotate in place");
    VectorTransform(v, m, out);
    ExpectVector(out, 8, 21, 33, "transform");
    const float origin[3] = {0, 0, 0};
    VectorTransform(origin, m, out);
    ExpectVector(out, 10, 20, 30, "a zero point gives the translation");

    float inPlace[3] = {1, 2, 3};
    VectorRotate(inPlace, m, inPlace);
    ExpectVector(inPlace, -2, 1, 3, "rotate in place");
}

TEST(LegacyMathTest, ConcatenatesTransformsEvenIntoAnInput)
{
    float a[3][4];
    float b[3][4];
    const float aboutZ[3] = {0, 0, 90};
    const float aboutX[3] = {90, 0, 0};
    AngleMatrix(aboutZ, a);
    AngleMatrix(aboutX, b);
    a[0][3] = 1, a[1][3] = 2, a[2][3] = 3;
    b[0][3] = 4, b[1][3] = 5, b[2][3] = 6;
    const Rows expected = {{{0, 0, 1, -4}, {1, 0, 0, 6}, {0, 1, 0, 9}}};

    float out[3][4];
    R_ConcatTransforms(a, b, out);
    ExpectMatrix(out, expected, "separate output");
    R_ConcatTransforms(a, b, a);
    ExpectMatrix(a, expected, "output is the first input");
}

TEST(LegacyMathTest, VectorMATakesScaleBeforeTheSecondVector)
{
    const float a[3] = {1, 2, 3};
    const float b[3] = {10, 20, 30};
    float out[3];
    VectorMA(a, 0.5f, b, out);
    ExpectVector(out, 6, 12, 18, "a + 0.5 b");
    float inPlace[3] = {1, 2, 3};
    VectorMA(inPlace, -1.0f, inPlace, inPlace);
    ExpectVector(inPlace, 0, 0, 0, "aliased");
}

TEST(LegacyMathTest, NormalizeReturnsTheFormerLengthAndKeepsZero)
{
    float v[3] = {3, 0, 4};
    EXPECT_FLOAT_EQ(VectorNormalize(v), 5.0f);
    ExpectVector(v, 0.6f, 0, 0.8f, "unit");
    float zero[3] = {0, 0, 0};
    EXPECT_EQ(VectorNormalize(zero), 0.0f);
    ExpectVector(zero, 0, 0, 0, "zero stays zero");
}

TEST(LegacyMathTest, CrossProductAndFaceNormal)
{
    const float x[3] = {1, 0, 0};
    const float y[3] = {0, 1, 0};
    float out[3];
    CrossProduct(x, y, out);
    ExpectVector(out, 0, 0, 1, "x cross y");

    const float a[3] = {1, 1, 1};
    const float b[3] = {3, 1, 1};
    const float c[3] = {1, 1, 5};
    FaceNormalize(a, b, c, out);
    ExpectVector(out, 0, -1, 0, "face normal");

    float untouched[3] = {7, 8, 9};
    FaceNormalize(a, b, b, untouched);
    ExpectVector(untouched, 7, 8, 9, "degenerate face leaves out alone");
}

TEST(LegacyMathTest, QuaternionBlendTakesTheShorterArc)
{
    const float identity[4] = {0, 0, 0, 1};
    const float negatedIdentity[4] = {0, 0, 0, -1};
    float out[4];
    QuaternionNLERP(identity, negatedIdentity, out, 0.5f);
    EXPECT_TRUE(QuaternionCompare(out, identity)) << "q and -q are the same rotation";

    const float half = std::sqrt(0.5f);
    const float aboutZ90[4] = {0, 0, half, half};
    QuaternionNLERP(identity, aboutZ90, out, 0.5f);
    const float aboutZ45[4] = {0, 0, 0.38268343f, 0.92387953f};
    EXPECT_TRUE(QuaternionCompare(out, aboutZ45));

    // At t = 1 the first quaternion has no weight; a zero second one leaves
    // nothing to normalise, so the first is kept.
    const float zero[4] = {0, 0, 0, 0};
    QuaternionNLERP(aboutZ90, zero, out, 1.0f);
    EXPECT_TRUE(QuaternionCompare(out, aboutZ90));
}

TEST(LegacyMathTest, QuaternionCompareToleranceIsOneThousandth)
{
    const float a[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    const float close[4] = {0.1009f, 0.2f, 0.3f, 0.4f};
    const float far[4] = {0.1f, 0.2f, 0.3f, 0.4012f};
    EXPECT_TRUE(QuaternionCompare(a, close));
    EXPECT_FALSE(QuaternionCompare(a, far));
}

TEST(LegacyMathTest, DistancesAndInterpolation)
{
    const float p[3] = {1, 1, 100};
    const float q[3] = {4, 5, -50};
    EXPECT_FLOAT_EQ(VectorDistance2D(p, q), 5.0f);

    float out[3];
    EXPECT_FLOAT_EQ(VectorDistance3D_DirDist(p, q, out), std::sqrt(9.0f + 16.0f + 22500.0f));
    ExpectVector(out, 3, 4, -150, "direction");

    const float a[3] = {0, 0, 0};
    const float b[3] = {0, 4, 3};
    VectorDistNormalize(a, b, out);
    ExpectVector(out, 0, 0.8f, 0.6f, "unit direction");

    VectorInterpolation(out, a, b, 0.25f);
    ExpectVector(out, 0, 1, 0.75f, "quarter way");
    VectorInterpolation_F(out, a, b, 8.0f, 6.0f);
    ExpectVector(out, 0, 3, 2.25f, "offset over span");
    VectorInterpolation_F(out, a, b, 0.0f, 6.0f);
    ExpectVector(out, 0, 4, 3, "empty span ends at the target");
}

TEST(LegacyMathTest, ComponentProductsAndDivision)
{
    const float a[3] = {1, 2, 3};
    const float b[3] = {4, 5, 6};
    float out[3];
    VectorMul(a, b, out);
    ExpectVector(out, 4, 10, 18, "product");
    VectorMulF(a, 2.0f, out);
    ExpectVector(out, 2, 4, 6, "scaled");
    VectorDivFSelf(out, 2.0f);
    ExpectVector(out, 1, 2, 3, "divided");
    VectorDivFSelf(out, 0.0f);
    ExpectVector(out, 1, 2, 3, "division by zero leaves the vector");
}

}  // namespace

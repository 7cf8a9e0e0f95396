#include "Scenes/Cameras/ViewRotation.h"

#include <cmath>

namespace Scenes::Cameras {
namespace {

constexpr float kRadians = 0.017453292f;

void Multiply(const float a[3][3], const float b[3][3], float out[3][3])
{
    float result[3][3];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            result[row][column] = a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            out[row][column] = result[row][column];
    }
}

}  // namespace

void ViewRotation(const float angle[3], bool topView, float rotation[3][3])
{
    const float pitch = topView ? 0.0f : angle[0] * kRadians;
    const float roll = angle[1] * kRadians;
    const float yaw = angle[2] * kRadians;
    const float rx[3][3] = {{1, 0, 0}, {0, std::cos(pitch), -std::sin(pitch)}, {0, std::sin(pitch), std::cos(pitch)}};
    const float ry[3][3] = {{std::cos(roll), 0, std::sin(roll)}, {0, 1, 0}, {-std::sin(roll), 0, std::cos(roll)}};
    const float rz[3][3] = {{std::cos(yaw), -std::sin(yaw), 0}, {std::sin(yaw), std::cos(yaw), 0}, {0, 0, 1}};
    float yx[3][3];
    Multiply(ry, rx, yx);
    Multiply(yx, rz, rotation);
}

}  // namespace Scenes::Cameras

#include "Render/Drawing/Picking.h"

#include <initializer_list>

#include "Core/Math/LegacyMath.h"

float Distance = 9999999.0f;
float CollisionPosition[3] = {};

namespace {

float Dot(const float a[3], const float b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

bool Within(float value, float bound0, float bound1)
{
    return value >= minf(bound0, bound1) && value <= maxf(bound0, bound1);
}

// The edge value of a = previous - Q, b = current - Q in the plane the axis
// value selects.
float EdgeValue(int axis, const float a[3], const float b[3])
{
    switch (axis) {
    case 1:
    case 8:
        return a[2] * b[1] - a[1] * b[2];
    case 2:
    case 16:
        return a[0] * b[2] - a[2] * b[0];
    default:
        return a[1] * b[0] - a[0] * b[1];
    }
}

}  // namespace

float absf(float x)
{
    return x >= 0.0f ? x : -x;
}

float minf(float a, float b)
{
    return b < a ? b : a;
}

float maxf(float a, float b)
{
    return a > b ? a : b;
}

void InitCollisionDetectLineToFace()
{
    Distance = 9999999.0f;
}

bool CollisionDetectLineToFace(const float start[3], const float end[3], int vertexCount, const float a[3],
                               const float b[3], const float c[3], const float d[3], const float normal[3],
                               bool record)
{
    const float direction[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    const float denominator = Dot(normal, direction);
    if (!(denominator < 0.0f))
        return false;  // parallel, from behind, or not a number
    const float plane = Dot(normal, a);
    const float t = -(Dot(normal, start) - plane) / denominator;
    if (t < 0.0f || t > Distance)
        return false;
    const float hit[3] = {start[0] + t * direction[0], start[1] + t * direction[1], start[2] + t * direction[2]};

    // The hit must lie within the segment's extent on the two axes along
    // which it moves most.
    const float m = minf(minf(absf(direction[0]), absf(direction[1])), absf(direction[2]));
    int first = 0;
    int second = 1;
    if (m == absf(direction[0])) {
        first = 1;
        second = 2;
    } else if (m == absf(direction[1])) {
        first = 2;
        second = 0;
    }
    if (!Within(hit[first], start[first], end[first]) || !Within(hit[second], start[second], end[second]))
        return false;

    int axis = 4;
    float sign = normal[2];
    if (normal[0] <= -0.5f || normal[0] >= 0.5f) {
        axis = 1;
        sign = normal[0];
    } else if (normal[1] <= -0.5f || normal[1] >= 0.5f) {
        axis = 2;
        sign = normal[1];
    }
    if (!InsideTest(hit[0], hit[1], hit[2], vertexCount, a, b, c, d, axis, sign))
        return false;
    if (record) {
        Distance = t;
        for (int i = 0; i < 3; ++i)
            CollisionPosition[i] = hit[i];
    }
    return true;
}

bool InsideTest(float x, float y, float z, int vertexCount, const float a[3], const float b[3], const float c[3],
                const float d[3], int axis, float sign)
{
    if (sign > 0.0f)
        axis *= 8;
    const bool valid = axis == 1 || axis == 2 || axis == 4 || axis == 8 || axis == 16 || axis == 32;
    if (vertexCount <= 0 || !valid)
        return true;
    const bool negative = axis >= 8;
    const float* vertices[4] = {a, b, c, d};
    const int count = vertexCount < 4 ? vertexCount : 4;
    const float point[3] = {x, y, z};
    // Edges (last -> A), (A -> B), (B -> C), (C -> D); the first `count`.
    for (int edge = 0; edge < count; ++edge) {
        const float* previous = vertices[edge == 0 ? count - 1 : edge - 1];
        const float* current = vertices[edge];
        const float p[3] = {previous[0] - point[0], previous[1] - point[1], previous[2] - point[2]};
        const float q[3] = {current[0] - point[0], current[1] - point[1], current[2] - point[2]};
        const float value = EdgeValue(axis, p, q);
        if (negative ? !(value < 0.0f) : !(value > 0.0f))
            return false;
    }
    return true;
}

bool ProjectLineBox(const float axis[3], const float start[3], const float end[3], OBB_t box)
{
    const float s0 = Dot(axis, start);
    const float s1 = Dot(axis, end);
    const float segmentLow = minf(s0, s1);
    const float segmentHigh = maxf(s0, s1);
    float low = Dot(axis, box.origin);
    float high = low;
    for (const float* edge : {box.edge0, box.edge1, box.edge2}) {
        const float p = Dot(axis, edge);
        if (p > 0.0f)
            high += p;
        else
            low += p;
    }
    return !(segmentLow > high || low > segmentHigh);
}

bool CollisionDetectLineToOBB(const float start[3], const float end[3], OBB_t box)
{
    const float direction[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    float axes[6][3];
    CrossProduct(direction, box.edge0, axes[0]);
    CrossProduct(direction, box.edge1, axes[1]);
    CrossProduct(direction, box.edge2, axes[2]);
    for (int i = 0; i < 3; ++i) {
        axes[3][i] = box.edge0[i];
        axes[4][i] = box.edge1[i];
        axes[5][i] = box.edge2[i];
    }
    for (const auto& axis : axes) {
        if (!ProjectLineBox(axis, start, end, box))
            return false;
    }
    return true;
}

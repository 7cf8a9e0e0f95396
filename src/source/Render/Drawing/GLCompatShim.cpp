#include "Render/Drawing/GLCompatShim.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

namespace {

constexpr std::uint32_t kLines = 1;
constexpr std::uint32_t kTriangles = 4;
constexpr std::uint32_t kTriangleFan = 6;
constexpr std::uint32_t kQuads = 7;
constexpr std::uint32_t kQuadStrip = 8;

constexpr std::uint32_t kCullFace = 2884;
constexpr std::uint32_t kFog = 2912;
constexpr std::uint32_t kDepthTest = 2929;
constexpr std::uint32_t kStencilTest = 2960;
constexpr std::uint32_t kAlphaTest = 3008;
constexpr std::uint32_t kBlend = 3042;
constexpr std::uint32_t kTexture2D = 3553;

constexpr std::uint32_t kDepthBufferBit = 0x100;
constexpr std::uint32_t kModelViewMatrix = 2982;
constexpr std::uint32_t kProjectionMatrix = 2983;
constexpr std::uint32_t kRgb = 6407;
constexpr std::uint32_t kUnsignedByte = 5121;

constexpr std::uint32_t kFirstTexture = 0x40000000;
constexpr std::uint32_t kLastTexture = 0x7FFFFFFF;

struct ImmediateVertex {
    float x, y, z;
    float u, v;
    std::uint32_t color;
};

struct ShimState {
    bool texture2D = true;
    bool blend = false;
    bool depthTest = false;
    bool cullFace = false;
    bool alphaTest = false;
    bool fog = false;
    bool stencil = false;
    std::uint32_t boundTexture = 0;
    std::uint32_t nextTexture = kFirstTexture;
    std::uint32_t color = 0xFFFFFFFFu;
    float u = 0.0f;
    float v = 0.0f;
    std::uint32_t mode = 0;
};

ShimState s_state;
std::vector<ImmediateVertex> s_vertices;
std::vector<vaar::Vertex3D> s_renderVertices;

bool* FlagOf(std::uint32_t capability)
{
    switch (capability) {
    case kCullFace:
        return &s_state.cullFace;
    case kFog:
        return &s_state.fog;
    case kDepthTest:
        return &s_state.depthTest;
    case kStencilTest:
        return &s_state.stencil;
    case kAlphaTest:
        return &s_state.alphaTest;
    case kBlend:
        return &s_state.blend;
    case kTexture2D:
        return &s_state.texture2D;
    default:
        return nullptr;
    }
}

void SetCapability(std::uint32_t capability, bool on)
{
    bool* flag = FlagOf(capability);
    if (flag == nullptr)
        return;
    *flag = on;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    switch (capability) {
    case kCullFace:
        renderer.SetCullFace(on);
        break;
    case kFog:
        renderer.SetFogEnabled(on);
        break;
    case kDepthTest:
        renderer.SetDepthTest(on);
        break;
    case kStencilTest:
        renderer.SetStencilTest(on);
        break;
    case kAlphaTest:
        renderer.SetAlphaTest(on);
        break;
    case kTexture2D:
        renderer.SetTexture2D(on);
        break;
    case kBlend:
        if (on)
            renderer.SetBlendMode(vaar::BlendMode::Alpha);
        else
            renderer.DisableBlend();
        break;
    default:
        break;
    }
}

std::uint8_t Channel(float value)
{
    if (!(value >= 0.0f))
        return 0;  // below 0, and not a number
    if (value > 1.0f)
        return 255;
    return static_cast<std::uint8_t>(value * 255.0f + 0.5f);
}

vaar::Vertex3D Converted(const ImmediateVertex& vertex)
{
    return {vertex.x, vertex.y, vertex.z, 0.0f, 0.0f, 1.0f, vertex.u, vertex.v, vertex.color};
}

void Append(float x, float y, float z)
{
    s_vertices.push_back({x, y, z, s_state.u, s_state.v, s_state.color});
}

void SubmitBatch()
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    const std::uint32_t texture = s_state.texture2D ? s_state.boundTexture : 0;
    const std::size_t count = s_vertices.size();
    switch (s_state.mode) {
    case kLines:
    case kQuadStrip: {
        std::vector<vaar::Vertex3D> converted;
        converted.reserve(count);
        for (const ImmediateVertex& vertex : s_vertices)
            converted.push_back(Converted(vertex));
        if (s_state.mode == kLines)
            renderer.RenderLines(converted, texture);
        else
            renderer.RenderQuadStrip(converted, texture);
        break;
    }
    case kTriangles:
        s_renderVertices.clear();
        for (const ImmediateVertex& vertex : s_vertices)
            s_renderVertices.push_back(Converted(vertex));
        renderer.RenderTriangles(s_renderVertices, texture);
        break;
    case kTriangleFan:
        if (count < 3)
            break;
        s_renderVertices.clear();
        for (std::size_t i = 2; i < count; ++i) {
            s_renderVertices.push_back(Converted(s_vertices[0]));
            s_renderVertices.push_back(Converted(s_vertices[i - 1]));
            s_renderVertices.push_back(Converted(s_vertices[i]));
        }
        renderer.RenderTriangles(s_renderVertices, texture);
        break;
    case kQuads:
        s_renderVertices.clear();
        for (std::size_t i = 0; i < count - count % 4; ++i)
            s_renderVertices.push_back(Converted(s_vertices[i]));
        renderer.RenderQuad3D(s_renderVertices, texture);
        break;
    default:
        break;  // points, line strips and loops, triangle strips, polygons
    }
}

/// The pixels to upload: RGB bytes expanded to RGBA into `expanded`, any
/// other format as the caller gave it.
const std::uint8_t* UploadPixels(const void* pixels, std::int32_t width, std::int32_t height, std::uint32_t format,
                                 std::uint32_t type, std::vector<std::uint8_t>& expanded)
{
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    if (bytes == nullptr || width <= 0 || height <= 0 || format != kRgb || type != kUnsignedByte)
        return bytes;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    expanded.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        expanded[i * 4] = bytes[i * 3];
        expanded[i * 4 + 1] = bytes[i * 3 + 1];
        expanded[i * 4 + 2] = bytes[i * 3 + 2];
        expanded[i * 4 + 3] = 255;
    }
    return expanded.data();
}

std::uint32_t Dimension(std::int32_t value)
{
    return value > 0 ? static_cast<std::uint32_t>(value) : 0u;
}

}  // namespace

void vaar_glBegin(std::uint32_t mode)
{
    s_state.mode = mode;
    s_vertices.clear();
}

void vaar_glEnd()
{
    SubmitBatch();
    s_state.mode = 0;
    s_vertices.clear();
}

void vaar_glVertex2f(float x, float y)
{
    Append(x, y, 0.0f);
}

void vaar_glVertex3f(float x, float y, float z)
{
    Append(x, y, z);
}

void vaar_glVertex3fv(const float* xyz)
{
    if (xyz != nullptr)
        Append(xyz[0], xyz[1], xyz[2]);
}

void vaar_glTexCoord2f(float u, float v)
{
    s_state.u = u;
    s_state.v = v;
}

void vaar_glColor4f(float r, float g, float b, float a)
{
    vaar_glColor4ub(Channel(r), Channel(g), Channel(b), Channel(a));
}

void vaar_glColor3f(float r, float g, float b)
{
    vaar_glColor4f(r, g, b, 1.0f);
}

void vaar_glColor3fv(const float* rgb)
{
    if (rgb != nullptr)
        vaar_glColor4f(rgb[0], rgb[1], rgb[2], 1.0f);
}

void vaar_glColor4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    s_state.color = static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
                    static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(a) << 24;
}

void vaar_glColor3ub(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    vaar_glColor4ub(r, g, b, 255);
}

void vaar_glNormal3f(float, float, float) {}

void vaar_glEnable(std::uint32_t capability)
{
    SetCapability(capability, true);
}

void vaar_glDisable(std::uint32_t capability)
{
    SetCapability(capability, false);
}

bool vaar_glIsEnabled(std::uint32_t capability)
{
    const bool* flag = FlagOf(capability);
    return flag != nullptr && *flag;
}

void vaar_glBlendFunc(std::uint32_t source, std::uint32_t destination)
{
    struct Pair {
        std::uint32_t source;
        std::uint32_t destination;
        vaar::BlendMode mode;
    };
    static constexpr Pair kPairs[] = {
        {770, 771, vaar::BlendMode::Alpha},   {770, 1, vaar::BlendMode::AlphaAdd},
        {0, 769, vaar::BlendMode::Minus},     {775, 0, vaar::BlendMode::Invert},
        {1, 771, vaar::BlendMode::Premultiplied}, {0, 768, vaar::BlendMode::Modulate},
        {1, 1, vaar::BlendMode::Add},
    };
    for (const Pair& pair : kPairs) {
        if (pair.source == source && pair.destination == destination) {
            vaar::GetRenderer().SetBlendMode(pair.mode);
            return;
        }
    }
}

void vaar_glClear(std::uint32_t mask)
{
    if ((mask & kDepthBufferBit) != 0)
        vaar::GetRenderer().ClearDepthBuffer();
    else
        vaar::GetRenderer().ClearScreen();
}

void vaar_glClearColor(float r, float g, float b, float a)
{
    vaar::GetRenderer().SetClearColor(r, g, b, a);
}

void vaar_glDepthFunc(std::uint32_t function)
{
    vaar::GetRenderer().SetDepthFunc(static_cast<std::int32_t>(function));
}

void vaar_glDepthMask(std::uint8_t flag)
{
    vaar::GetRenderer().SetDepthMask(flag != 0);
}

void vaar_glAlphaFunc(std::uint32_t function, float reference)
{
    vaar::GetRenderer().SetAlphaFunc(static_cast<std::int32_t>(function), reference);
}

void vaar_glStencilFunc(std::uint32_t function, std::int32_t reference, std::uint32_t mask)
{
    vaar::GetRenderer().SetStencilFunc(static_cast<std::int32_t>(function), reference, mask);
}

void vaar_glStencilOp(std::uint32_t fail, std::uint32_t depthFail, std::uint32_t pass)
{
    vaar::GetRenderer().SetStencilOp(static_cast<std::int32_t>(fail), static_cast<std::int32_t>(depthFail),
                                     static_cast<std::int32_t>(pass));
}

void vaar_glColorMask(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    vaar::GetRenderer().SetColorMask(r != 0, g != 0, b != 0, a != 0);
}

void vaar_glPolygonMode(std::uint32_t face, std::uint32_t mode)
{
    vaar::GetRenderer().SetPolygonMode(static_cast<std::int32_t>(face), static_cast<std::int32_t>(mode));
}

void vaar_glFrontFace(std::uint32_t mode)
{
    vaar::GetRenderer().SetFrontFace(static_cast<std::int32_t>(mode));
}

// Fog parameters reach the renderer only through the legacy 3D set-up.
void vaar_glLineWidth(float) {}
void vaar_glFogf(std::uint32_t, float) {}
void vaar_glFogi(std::uint32_t, std::int32_t) {}
void vaar_glFogfv(std::uint32_t, const float*) {}
void vaar_glFlush() {}

void vaar_glMatrixMode(std::uint32_t mode)
{
    vaar::GetRenderer().SetMatrixMode(static_cast<std::int32_t>(mode));
}

void vaar_glPushMatrix()
{
    vaar::GetRenderer().PushMatrix();
}

void vaar_glPopMatrix()
{
    vaar::GetRenderer().PopMatrix();
}

void vaar_glLoadIdentity()
{
    vaar::GetRenderer().LoadIdentity();
}

void vaar_glTranslatef(float x, float y, float z)
{
    vaar::GetRenderer().Translate(x, y, z);
}

void vaar_glRotatef(float angle, float x, float y, float z)
{
    vaar::GetRenderer().Rotate(angle, x, y, z);
}

void vaar_glScalef(float x, float y, float z)
{
    vaar::GetRenderer().Scale(x, y, z);
}

void vaar_glGetFloatv(std::uint32_t name, float* out)
{
    if (out != nullptr && (name == kModelViewMatrix || name == kProjectionMatrix))
        vaar::GetRenderer().GetMatrix(static_cast<std::int32_t>(name), out);
}

void vaar_glGetIntegerv(std::uint32_t, std::int32_t* out)
{
    if (out == nullptr)
        return;
    out[0] = 0;
    out[1] = 0;
}

void vaar_glViewport(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    vaar::GetRenderer().SetViewport(x, y, width, height);
}

void vaar_glBindTexture(std::uint32_t, std::uint32_t texture)
{
    s_state.boundTexture = texture;
    vaar::GetRenderer().BindTexture(static_cast<std::int32_t>(texture));
}

void vaar_glGenTextures(std::int32_t count, std::uint32_t* out)
{
    if (out == nullptr)
        return;
    const vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    for (std::int32_t entry = 0; entry < count; ++entry) {
        std::uint32_t candidate = s_state.nextTexture;
        const std::uint32_t start = candidate;
        for (;;) {
            s_state.nextTexture = candidate == kLastTexture ? kFirstTexture : candidate + 1;
            if (!renderer.IsTextureRegistered(candidate)) {
                out[entry] = candidate;
                break;
            }
            candidate = s_state.nextTexture;
            if (candidate == start) {
                for (std::int32_t rest = entry; rest < count; ++rest)
                    out[rest] = 0;
                return;
            }
        }
    }
}

void vaar_glDeleteTextures(std::int32_t count, const std::uint32_t* ids)
{
    if (ids == nullptr)
        return;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    for (std::int32_t i = 0; i < count; ++i)
        renderer.ReleaseTexture(ids[i]);
}

void vaar_glTexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t width, std::int32_t height,
                       std::int32_t, std::uint32_t format, std::uint32_t type, const void* pixels)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.EnsureTexture(s_state.boundTexture, Dimension(width), Dimension(height));
    std::vector<std::uint8_t> expanded;
    renderer.QueueTextureUpdate(s_state.boundTexture, UploadPixels(pixels, width, height, format, type, expanded),
                                Dimension(width), Dimension(height));
}

void vaar_glTexSubImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t width,
                          std::int32_t height, std::uint32_t format, std::uint32_t type, const void* pixels)
{
    std::vector<std::uint8_t> expanded;
    vaar::GetRenderer().QueueTextureUpdate(s_state.boundTexture,
                                           UploadPixels(pixels, width, height, format, type, expanded),
                                           Dimension(width), Dimension(height));
}

void vaar_glTexParameteri(std::uint32_t target, std::uint32_t name, std::int32_t value)
{
    vaar::GetRenderer().SetTexParameter(static_cast<std::int32_t>(target), static_cast<std::int32_t>(name), value);
}

void vaar_glTexEnvi(std::uint32_t target, std::uint32_t name, std::int32_t value)
{
    vaar::GetRenderer().SetTexEnv(static_cast<std::int32_t>(target), static_cast<std::int32_t>(name), value);
}

void vaar_glTexEnvf(std::uint32_t target, std::uint32_t name, float value)
{
    // Truncated as GL does; a value outside the int range is no enumerant.
    const std::int32_t truncated =
        std::isfinite(value) && std::fabs(value) < 2147483520.0f ? static_cast<std::int32_t>(value) : 0;
    vaar_glTexEnvi(target, name, truncated);
}

void vaar_glCopyTexImage2D(std::uint32_t, std::int32_t, std::uint32_t, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t, std::int32_t)
{
}

void vaar_glPixelStorei(std::uint32_t, std::int32_t) {}

void vaar_glReadPixels(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, std::uint32_t,
                       std::uint32_t, void* pixels)
{
    vaar::GetRenderer().ReadPixels(x, y, width, height, pixels);
}

void vaar_glReadBuffer(std::uint32_t) {}

const char* vaar_glGetString(std::uint32_t)
{
    return vaar::GetRenderer().GetGPUDriverName();
}

void vaar_glEnableClientState(std::uint32_t) {}
void vaar_glDisableClientState(std::uint32_t) {}
void vaar_glVertexPointer(std::int32_t, std::uint32_t, std::int32_t, const void*) {}
void vaar_glTexCoordPointer(std::int32_t, std::uint32_t, std::int32_t, const void*) {}
void vaar_glColorPointer(std::int32_t, std::uint32_t, std::int32_t, const void*) {}
void vaar_glDrawArrays(std::uint32_t, std::int32_t, std::int32_t) {}
void vaar_glPushAttrib(std::uint32_t) {}
void vaar_glPopAttrib() {}

void vaar_gluPerspective(float fieldOfViewY, float aspect, float zNear, float zFar)
{
    const float t = std::tan(fieldOfViewY * 3.14159265f / 180.0f * 0.5f);
    float matrix[16] = {};
    matrix[0] = 1.0f / (aspect * t);
    matrix[5] = 1.0f / t;
    matrix[10] = zFar / (zNear - zFar);
    matrix[11] = -1.0f;
    matrix[14] = -(zFar * zNear) / (zFar - zNear);
    vaar::GetRenderer().MultMatrix(matrix);
}

void vaar_gluOrtho2D(float left, float right, float bottom, float top)
{
    float matrix[16] = {};
    matrix[0] = 2.0f / (right - left);
    matrix[5] = 2.0f / (top - bottom);
    matrix[10] = -1.0f;
    matrix[12] = -(right + left) / (right - left);
    matrix[13] = -(top + bottom) / (top - bottom);
    matrix[15] = 1.0f;
    vaar::GetRenderer().MultMatrix(matrix);
}

GLUquadric* vaar_gluNewQuadric()
{
    return nullptr;
}

void vaar_gluSphere(GLUquadric*, double, std::int32_t, std::int32_t) {}

namespace Render::Drawing {

void ResetGLCompatShimForTests()
{
    s_state = ShimState{};
    s_vertices.clear();
    s_renderVertices.clear();
}

}  // namespace Render::Drawing

#pragma once
// The OpenGL 1.x-shaped calls that legacy code and tools still make,
// mapped onto the renderer (vaar::GetRenderer, fetched at each call).
//
// Immediate-mode vertices between vaar_glBegin and vaar_glEnd are buffered
// and handed to the renderer as one batch at vaar_glEnd (lines, triangles,
// fans expanded to triangles, quads and quad strips; other primitives draw
// nothing). Textures made with vaar_glGenTextures take ids from 0x40000000
// upward, skipping ids the renderer already holds. Capabilities, blend
// pairs and query names the renderer has no counterpart for are accepted
// and ignored; nothing is reported. The shim keeps its own capability
// flags, independent of the legacy render-state cache. Main thread only.

#include <cstdint>

struct GLUquadric;

void vaar_glBegin(std::uint32_t mode);
void vaar_glEnd();
void vaar_glVertex2f(float x, float y);
void vaar_glVertex3f(float x, float y, float z);
void vaar_glVertex3fv(const float* xyz);
void vaar_glTexCoord2f(float u, float v);
/// Channels below 0 give 0, above 1 give 255 (not a number: 0).
void vaar_glColor4f(float r, float g, float b, float a);
void vaar_glColor3f(float r, float g, float b);
void vaar_glColor3fv(const float* rgb);
void vaar_glColor4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
void vaar_glColor3ub(std::uint8_t r, std::uint8_t g, std::uint8_t b);
void vaar_glNormal3f(float x, float y, float z);

void vaar_glEnable(std::uint32_t capability);
void vaar_glDisable(std::uint32_t capability);
/// The shim's flag of one of its seven capabilities; false for others.
[[nodiscard]] bool vaar_glIsEnabled(std::uint32_t capability);
void vaar_glBlendFunc(std::uint32_t source, std::uint32_t destination);
/// With the depth bit (0x100) only the depth buffer is cleared.
void vaar_glClear(std::uint32_t mask);
void vaar_glClearColor(float r, float g, float b, float a);
void vaar_glDepthFunc(std::uint32_t function);
void vaar_glDepthMask(std::uint8_t flag);
void vaar_glAlphaFunc(std::uint32_t function, float reference);
void vaar_glStencilFunc(std::uint32_t function, std::int32_t reference, std::uint32_t mask);
void vaar_glStencilOp(std::uint32_t fail, std::uint32_t depthFail, std::uint32_t pass);
void vaar_glColorMask(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
void vaar_glPolygonMode(std::uint32_t face, std::uint32_t mode);
void vaar_glFrontFace(std::uint32_t mode);
void vaar_glLineWidth(float width);
void vaar_glFogf(std::uint32_t name, float value);
void vaar_glFogi(std::uint32_t name, std::int32_t value);
void vaar_glFogfv(std::uint32_t name, const float* values);
void vaar_glFlush();

void vaar_glMatrixMode(std::uint32_t mode);
void vaar_glPushMatrix();
void vaar_glPopMatrix();
void vaar_glLoadIdentity();
void vaar_glTranslatef(float x, float y, float z);
void vaar_glRotatef(float angle, float x, float y, float z);
void vaar_glScalef(float x, float y, float z);
/// The model-view (2982) or projection (2983) matrix; nothing for others.
void vaar_glGetFloatv(std::uint32_t name, float* out);
/// Writes 0 to out[0] and out[1] whatever the name (null: nothing).
void vaar_glGetIntegerv(std::uint32_t name, std::int32_t* out);
void vaar_glViewport(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

void vaar_glBindTexture(std::uint32_t target, std::uint32_t texture);
/// Writes `count` free ids to `out` (0 for each when the private range is
/// exhausted); null does nothing.
void vaar_glGenTextures(std::int32_t count, std::uint32_t* out);
void vaar_glDeleteTextures(std::int32_t count, const std::uint32_t* ids);
/// Sizes the bound texture and queues its pixels (RGB bytes are expanded to
/// RGBA with alpha 255; other formats are taken as RGBA).
void vaar_glTexImage2D(std::uint32_t target, std::int32_t level, std::int32_t internalFormat, std::int32_t width,
                       std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t type,
                       const void* pixels);
/// Queues the pixels for the bound texture from its origin (the offsets
/// are ignored).
void vaar_glTexSubImage2D(std::uint32_t target, std::int32_t level, std::int32_t xOffset, std::int32_t yOffset,
                          std::int32_t width, std::int32_t height, std::uint32_t format, std::uint32_t type,
                          const void* pixels);
void vaar_glTexParameteri(std::uint32_t target, std::uint32_t name, std::int32_t value);
void vaar_glTexEnvi(std::uint32_t target, std::uint32_t name, std::int32_t value);
void vaar_glTexEnvf(std::uint32_t target, std::uint32_t name, float value);
void vaar_glCopyTexImage2D(std::uint32_t target, std::int32_t level, std::uint32_t internalFormat, std::int32_t x,
                           std::int32_t y, std::int32_t width, std::int32_t height, std::int32_t border);
void vaar_glPixelStorei(std::uint32_t name, std::int32_t value);
void vaar_glReadPixels(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, std::uint32_t format,
                       std::uint32_t type, void* pixels);
void vaar_glReadBuffer(std::uint32_t mode);
/// The renderer's driver name, whatever the name asked for.
[[nodiscard]] const char* vaar_glGetString(std::uint32_t name);

void vaar_glEnableClientState(std::uint32_t array);
void vaar_glDisableClientState(std::uint32_t array);
void vaar_glVertexPointer(std::int32_t size, std::uint32_t type, std::int32_t stride, const void* pointer);
void vaar_glTexCoordPointer(std::int32_t size, std::uint32_t type, std::int32_t stride, const void* pointer);
void vaar_glColorPointer(std::int32_t size, std::uint32_t type, std::int32_t stride, const void* pointer);
void vaar_glDrawArrays(std::uint32_t mode, std::int32_t first, std::int32_t count);
void vaar_glPushAttrib(std::uint32_t mask);
void vaar_glPopAttrib();

/// Multiplies the current matrix by a perspective projection (vertical
/// field of view in degrees) that maps depth to 0 (near) .. 1 (far).
void vaar_gluPerspective(float fieldOfViewY, float aspect, float zNear, float zFar);
void vaar_gluOrtho2D(float left, float right, float bottom, float top);
/// Always null: the shim has no quadrics.
[[nodiscard]] GLUquadric* vaar_gluNewQuadric();
void vaar_gluSphere(GLUquadric* quadric, double radius, std::int32_t slices, std::int32_t stacks);

namespace Render::Drawing {

/// The shim's flags, colour, texture coordinates, open batch and next
/// texture id back at their start: for tests.
void ResetGLCompatShimForTests();

}  // namespace Render::Drawing

// Default behaviour of the host interfaces.
#include <SDL3/SDL.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/FileInterface.h"
#include "RmlUi/Core/RenderInterface.h"
#include "RmlUi/Core/SystemInterface.h"

namespace Rml {

SystemInterface::~SystemInterface() = default;

void SystemInterface::SetClipboardText(const String& text) { (void)SDL_SetClipboardText(text.c_str()); }

void SystemInterface::GetClipboardText(String& text) {
  char* clipboard = SDL_GetClipboardText();
  text = clipboard != nullptr ? clipboard : "";
  SDL_free(clipboard);
}

void SystemInterface::ActivateKeyboard(Vector2f /*caret_position*/, float /*line_height*/) {}
void SystemInterface::DeactivateKeyboard() {}

double SystemInterface::GetElapsedTime() { return static_cast<double>(SDL_GetTicksNS()) / 1e9; }

bool SystemInterface::LogMessage(Log::Type type, const String& message) {
  SDL_LogPriority priority = SDL_LOG_PRIORITY_INFO;
  switch (type) {
    case Log::Type::Error: case Log::Type::Assert: priority = SDL_LOG_PRIORITY_ERROR; break;
    case Log::Type::Warning: priority = SDL_LOG_PRIORITY_WARN; break;
    case Log::Type::Debug: priority = SDL_LOG_PRIORITY_DEBUG; break;
    default: break;
  }
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "[ui] %s", message.c_str());
  return true;
}

FileInterface::~FileInterface() = default;

bool FileInterface::LoadFile(const String& path, String& out) {
  // One read of the whole file: fonts run to megabytes, and a character-wise
  // copy costs far more than the read itself.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  file.seekg(0);
  if (size > 0 && !file.read(out.data(), size)) return false;
  return true;
}

RenderInterface::~RenderInterface() = default;
TextureHandle RenderInterface::LoadTexture(Vector2i& /*dimensions*/, const String& /*source*/) { return 0; }
TextureHandle RenderInterface::GenerateTexture(std::span<const byte> /*pixels*/, Vector2i /*dimensions*/) { return 0; }
void RenderInterface::ReleaseTexture(TextureHandle /*texture*/) {}
void RenderInterface::EnableScissorRegion(bool /*enable*/) {}
void RenderInterface::SetScissorRegion(Rectanglei /*region*/) {}
void RenderInterface::EnableClipMask(bool /*enable*/) {}
void RenderInterface::RenderToClipMask(ClipMaskOperation /*operation*/, CompiledGeometryHandle /*geometry*/,
                                       Vector2f /*translation*/) {}
void RenderInterface::SetTransform(const Matrix4f* /*transform*/) {}
LayerHandle RenderInterface::PushLayer() { return 0; }
void RenderInterface::CompositeLayers(LayerHandle /*source*/, LayerHandle /*destination*/, BlendMode /*blend_mode*/,
                                      std::span<const CompiledFilterHandle> /*filters*/) {}
void RenderInterface::PopLayer() {}
TextureHandle RenderInterface::SaveLayerAsTexture() { return 0; }
CompiledFilterHandle RenderInterface::SaveLayerAsMaskImage() { return 0; }
CompiledFilterHandle RenderInterface::CompileFilter(const String& /*name*/, const Dictionary& /*parameters*/) { return 0; }
void RenderInterface::ReleaseFilter(CompiledFilterHandle /*filter*/) {}
CompiledShaderHandle RenderInterface::CompileShader(const String& /*name*/, const Dictionary& /*parameters*/) { return 0; }
void RenderInterface::RenderShader(CompiledShaderHandle /*shader*/, CompiledGeometryHandle /*geometry*/,
                                   Vector2f /*translation*/, TextureHandle /*texture*/) {}
void RenderInterface::ReleaseShader(CompiledShaderHandle /*shader*/) {}

namespace Log {

void Message(Type type, const char* format, ...) {
  char buffer[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof(buffer), format, arguments);
  va_end(arguments);
  // One line per message: newlines from documents would split it.
  for (char& c : buffer) {
    if (c == '\n' || c == '\r') c = ' ';
    if (c == '\0') break;
  }
  (void)GetSystemInterface()->LogMessage(type, buffer);
}

}  // namespace Log
}  // namespace Rml

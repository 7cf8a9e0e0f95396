#include "RmlUi/Core/FontEngineInterface.h"

#include <cmath>

#include "RmlUi/Core/Internal/FontEngine.h"

namespace Rml {
namespace {

bool& Running() {
  static bool running = false;
  return running;
}

}  // namespace

FontEngineInterface::~FontEngineInterface() = default;

bool FontEngineInterface::LoadFontFace(const String& file_name, int face_index, bool fallback_face,
                                       Style::FontWeight weight) {
  return Internal::FontEngine::Instance().LoadFace(file_name, fallback_face, weight, face_index);
}

FontFaceHandle FontEngineInterface::GetFontFaceHandle(const String& family, Style::FontStyle style,
                                                      Style::FontWeight weight, int size) {
  auto& engine = Internal::FontEngine::Instance();
  if (family.empty() || !engine.HasFace(family, style)) return 0;
  return engine.GetHandle(family, style, weight, static_cast<float>(size));
}

int FontEngineInterface::GetStringWidth(FontFaceHandle handle, const String& text, float letter_spacing) {
  return static_cast<int>(std::lround(Internal::FontEngine::Instance().GetStringWidth(handle, text, letter_spacing)));
}

FontMetrics FontEngineInterface::GetFontMetrics(FontFaceHandle handle) {
  if (handle == 0) return {};
  const Internal::FontMetrics metrics = Internal::FontEngine::Instance().GetMetrics(handle);
  FontMetrics result;
  result.ascent = metrics.ascent;
  result.descent = metrics.descent;
  result.line_spacing = metrics.line_height;
  result.size = static_cast<int>(std::lround(metrics.ascent + metrics.descent));
  return result;
}

int FontEngineInterface::GetNumFaces() { return Internal::FontEngine::Instance().GetNumFaces(); }

FontEngineInterface* GetFontEngineInterface() {
  static FontEngineInterface engine;
  return Running() ? &engine : nullptr;
}

namespace Internal {
void SetFontEngineRunning(bool running) { Running() = running; }
}  // namespace Internal

}  // namespace Rml

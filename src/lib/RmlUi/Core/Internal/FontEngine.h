#pragma once
// Font faces and text measurement on SDL3_ttf (FreeType and HarfBuzz).
// Faces are registered once; a handle is one face at one pixel size with
// the fallback faces attached for glyphs it lacks.

#include <memory>
#include <string_view>

#include "RmlUi/Core/ComputedValues.h"

struct TTF_Font;

namespace Rml::Internal {

struct FontMetrics {
  float line_height = 0.0f;  // the font's own line skip
  float ascent = 0.0f;
  float descent = 0.0f;
};

class FontEngine {
 public:
  static FontEngine& Instance();
  FontEngine();
  FontEngine(const FontEngine&) = delete;
  FontEngine& operator=(const FontEngine&) = delete;
  ~FontEngine();

  // Registers the face in `path` (read through the file interface).
  // `weight` Auto takes the weight the file declares. False when unreadable.
  [[nodiscard]] bool LoadFace(const String& path, bool fallback, Style::FontWeight weight, int face_index = 0);
  // True when a face of `family` (any case) in exactly `style` is registered.
  [[nodiscard]] bool HasFace(const String& family, Style::FontStyle style) const;
  // Closest face of `family` (any registered face when unknown) at `size`
  // pixels; 0 when no face is registered. Handles live until Reset.
  [[nodiscard]] FontFaceHandle GetHandle(const String& family, Style::FontStyle style, Style::FontWeight weight,
                                         float size);
  // Width in pixels of shaped `text`, plus `letter_spacing` per character.
  [[nodiscard]] float GetStringWidth(FontFaceHandle handle, std::string_view text, float letter_spacing);
  [[nodiscard]] FontMetrics GetMetrics(FontFaceHandle handle);
  // True when the face or one of its fallbacks has a glyph for `codepoint`.
  [[nodiscard]] bool HasGlyph(FontFaceHandle handle, std::uint32_t codepoint);
  [[nodiscard]] TTF_Font* GetFont(FontFaceHandle handle);
  [[nodiscard]] int GetNumFaces() const;
  // Closes every face and handle.
  void Reset();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Rml::Internal

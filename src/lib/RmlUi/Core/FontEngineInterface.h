#pragma once
// The font engine as the host sees it: which faces are loaded, handles for
// a family at a size, string widths and metrics. The library's engine runs
// on SDL_ttf; Rml::GetFontEngineInterface() returns it while the library
// is initialised. Handles stay valid until Shutdown.

#include "RmlUi/Core/ComputedValues.h"

namespace Rml {

struct FontMetrics {
  int size = 0;              // pixels
  float ascent = 0.0f;       // above the baseline
  float descent = 0.0f;      // below the baseline, positive
  float line_spacing = 0.0f; // the font's own distance between lines
};

class FontEngineInterface {
 public:
  FontEngineInterface() = default;
  FontEngineInterface(const FontEngineInterface&) = delete;
  FontEngineInterface& operator=(const FontEngineInterface&) = delete;
  virtual ~FontEngineInterface();

  // Registers a face read through the file interface; `face_index` picks
  // a face of a collection file. Fallback faces supply glyphs the others
  // lack. False (and logged) when the file cannot be used.
  virtual bool LoadFontFace(const String& file_name, int face_index, bool fallback_face, Style::FontWeight weight);
  // A handle for `family` (any case) in exactly `style`, the closest weight
  // at `size` pixels; 0 when no such face is loaded.
  [[nodiscard]] virtual FontFaceHandle GetFontFaceHandle(const String& family, Style::FontStyle style,
                                                         Style::FontWeight weight, int size);
  // Width in pixels of `text` set in the face, plus `letter_spacing` per
  // character; 0 for a 0 handle.
  [[nodiscard]] virtual int GetStringWidth(FontFaceHandle handle, const String& text, float letter_spacing = 0.0f);
  [[nodiscard]] virtual FontMetrics GetFontMetrics(FontFaceHandle handle);
  // Number of faces registered.
  [[nodiscard]] virtual int GetNumFaces();
};

// nullptr before Initialise and after Shutdown.
[[nodiscard]] FontEngineInterface* GetFontEngineInterface();

}  // namespace Rml

#pragma once
// Font files read through the content store once per process. SDL_ttf reads
// a font from its file's bytes for as long as the font lives, so an entry is
// never removed. Safe from any thread.

#include <string>

struct TTF_Font;

namespace Render::Text {

/// Opens the font at `path` (relative to the data root) at `pointSize`, from
/// the cached bytes; null with SDL's error set ("<path>: not found", or the
/// content store's reason) when the file cannot be had.
[[nodiscard]] TTF_Font* OpenCachedFont(const std::string& path, float pointSize);

/// Empties the cache. Only for tests, and only while no font opened from it
/// is open.
void ForgetCachedFontFilesForTests();

}  // namespace Render::Text

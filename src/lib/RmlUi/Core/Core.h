#pragma once
// Library entry points: start-up, interfaces, contexts and fonts.
//
// Workflow: install interfaces (optional), Initialise(), LoadFontFace() for
// each face, CreateContext(), load documents into the context, then per
// frame Context::Update() and Context::Render(); Shutdown() at the end.
// Everything runs on the thread that called Initialise.

#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/ComputedValues.h"
#include "RmlUi/Core/Types.h"

namespace Rml {

// Starts the library (SDL_ttf included). Returns false when fonts cannot work.
bool Initialise();
// Destroys every context and font; installed interfaces stay the caller's.
void Shutdown();

// Interfaces are borrowed: they must outlive their use. nullptr restores the
// built-in default (system, file) or none (render).
void SetSystemInterface(SystemInterface* system_interface);
[[nodiscard]] SystemInterface* GetSystemInterface();
void SetFileInterface(FileInterface* file_interface);
[[nodiscard]] FileInterface* GetFileInterface();
void SetRenderInterface(RenderInterface* render_interface);
[[nodiscard]] RenderInterface* GetRenderInterface();

// Creates a context; nullptr when the name is taken or empty. The library
// owns it until RemoveContext or Shutdown. `render_interface` overrides the
// global one for this context.
Context* CreateContext(const String& name, Vector2i dimensions, RenderInterface* render_interface = nullptr);
bool RemoveContext(const String& name);
[[nodiscard]] Context* GetContext(const String& name);
[[nodiscard]] Context* GetContext(int index);
[[nodiscard]] int GetNumContexts();

// Registers a font face. Fallback faces supply glyphs missing from others.
// `weight` Auto reads the weight from the file; `face_index` picks a face
// of a collection file.
bool LoadFontFace(const String& file_path, bool fallback_face = false,
                  Style::FontWeight weight = Style::FontWeight::Auto, int face_index = 0);

// Releases the texture loaded for an image source (in every render
// interface), so that the next use loads it again. False when the source
// was not loaded.
bool ReleaseTexture(const String& source);
// Releases every texture loaded by source through `render_interface`
// (nullptr: through any render interface).
void ReleaseTextures(RenderInterface* render_interface = nullptr);
// Releases the geometry that elements keep compiled between frames through
// `render_interface` (nullptr: through any), with their decorators' element
// data; the next Render compiles what it draws again. Elements release
// their own when they leave their context or are destroyed, so this is for
// a back end that must give everything back while contexts live on.
void ReleaseCompiledGeometry(RenderInterface* render_interface = nullptr);

namespace Factory {
// Forget parsed linked style sheets / templates so edits on disk are seen.
void ClearStyleSheetCache();
void ClearTemplateCache();
}  // namespace Factory

namespace ElementUtilities {
// Width in pixels of `text` in `element`'s font, letter spacing included.
[[nodiscard]] int GetStringWidth(Element* element, const String& text);
// The axis-aligned box, in context pixels, that `element`'s `area` covers
// on screen once its transforms apply. False for a null element or when a
// corner falls behind the viewer.
bool GetBoundingBox(Rectanglef& out, Element* element, BoxArea area = BoxArea::Border);
}  // namespace ElementUtilities

}  // namespace Rml

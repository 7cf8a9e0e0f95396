#pragma once
// The debug console's image commands: "$msaa <off|2|4|8>", "$fxaa <on|off>",
// "$renderscale <50..100>", "$sharpness <0..100>" and
// "$post view <scene|source|bloom>". An understood argument goes to the
// graphics preferences (which store it and hand it to the renderer while
// the Enhanced look is active) or, for the view, to the renderer; a
// malformed one changes nothing and logs one warning on "render". Each
// command is taken whole: its name alone counts as a malformed argument.

class CvaarConsoleDebug;

namespace Render::Renderer {

/// Adds the handlers to the console, once at start-up. Main thread.
void AddConsoleCommands(CvaarConsoleDebug& console);

}  // namespace Render::Renderer

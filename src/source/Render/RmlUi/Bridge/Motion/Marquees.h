#pragma once
// Marquee texts: an element with the class "marquee" whose first child is
// a text node shows its text cut to fit with ".."; while the pointer is
// within the element and the text overflows, the full text is shown and
// scrolls to its end and back (the element then has "marquee-overflow").
// A cut never splits a multi-byte character.
//
// UpdateMarquees runs after each context's update from the runtime hooks.
// Text is measured again only when the element's width or font size
// changes or the document sets a new text. Main thread only.

namespace Rml {
class Context;
}

namespace UI::RmlBridge {

/// The per-frame marquee pass over the visible documents of `context`;
/// nothing for a null context.
void UpdateMarquees(Rml::Context* context);

/// The scroll offset (pixels) of a marquee running for `elapsed` seconds
/// with `overflow` pixels to show at `speed` pixels a second: after 0.15 s
/// it moves to the end, holds 0.8 s, moves back and holds 0.8 s, a cycle
/// of 2 x (overflow / speed + 0.8) s. 0 when nothing overflows or the
/// speed is not positive.
[[nodiscard]] float MarqueeOffset(double elapsed, float overflow, float speed);

}  // namespace UI::RmlBridge

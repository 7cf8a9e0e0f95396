#pragma once
// Drawing flags carried in a mesh's texture name: the letters after the
// first underscore of a name such as sword_R.jpg. The model readers parse
// each mesh's texture name and attach the flags; model drawing reads them.
//
// R glow, H hidden, S scroll, N no blend, DC / DT a second pass (1 black and
// untextured, 2 textured). At most four characters after the underscore
// count.

#include <cstdint>

struct TextureScript {
    std::uint8_t glow = 0;
    std::uint8_t hidden = 0;
    std::uint8_t scroll = 0;
    std::uint8_t noBlend = 0;
    std::uint8_t doublePass = 0;  // 0, 1 (DC) or 2 (DT)

    /// Copies the five flags.
    void setScript(const TextureScript& other);
};

struct TextureScriptParsing {
    std::uint8_t glow = 0;
    std::uint8_t hidden = 0;
    std::uint8_t scroll = 0;
    std::uint8_t noBlend = 0;
    std::uint8_t doublePass = 0;
    std::uint8_t hasScript = 0;

    /// Parses a 32-byte name field (zero-terminated when shorter). Only ever
    /// sets flags: callers zero the parser before each name. True when the
    /// name carries a valid script.
    bool parsingTScriptA(const char* name);
};

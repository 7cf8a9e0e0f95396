#pragma once
// Pictures the game computes on the CPU, shown in documents like image
// files under names "gen:<serial>".
//
// Publish uploads the pixels once into a renderer texture and names it; the
// owner puts `source` into its document (an image's src, a decorator). A
// name is never reused: a new Publish or Clear retires the old name, which
// stays resolvable for three more collections and is then freed (the
// library's texture of it first, then the renderer's). CollectRetired runs
// once per UI frame from the runtime's frame start; the image resolver hook
// asks IsSource and Resolve before any file lookup. Main thread only.

#include <cstdint>
#include <string>

namespace UI::RmlBridge {

class GeneratedTexture {
public:
    GeneratedTexture() = default;
    ~GeneratedTexture();
    GeneratedTexture(const GeneratedTexture&) = delete;
    GeneratedTexture& operator=(const GeneratedTexture&) = delete;

    /// Replaces the published image with width x height RGBA pixels (alpha
    /// last, straight alpha). Null pixels or a non-positive size only
    /// retire the old name. A texture the renderer cannot make is
    /// published with no texture (it resolves to none).
    void Publish(const unsigned char* pixels, int width, int height);
    /// Retires the current name, if any.
    void Clear();

    /// True for names starting with "gen:" (case-sensitive).
    [[nodiscard]] static bool IsSource(const std::string& source);
    /// The raw GPU texture of a published name with its size; null (sizes
    /// untouched) for names never published, collected or without texture.
    [[nodiscard]] static void* Resolve(const std::string& source, int& width, int& height);
    /// Advances the frame counter and frees the retired names now due.
    static void CollectRetired();

    /// The name the pixels are published under; empty when none.
    std::string source;
};

}  // namespace UI::RmlBridge

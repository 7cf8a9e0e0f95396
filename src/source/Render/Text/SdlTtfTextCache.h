#pragma once
// A cache of laid-out SDL_ttf texts keyed by font and UTF-8 bytes, so that
// labels drawn every frame are laid out once.
//
// Prepare answers the cached text of the same font pointer and bytes, or
// creates one with the cache's engine; when the cache is full it is emptied
// whole (every cached text destroyed) before the new one goes in. Texts are
// keyed by font pointer: the owner resets the cache before the fonts it
// was used with close. A prepared text lives until the next Prepare, Clear
// or Reset, or, when handed over as owned, as long as the caller keeps it.
// Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TTF_Font;
struct TTF_Text;
struct TTF_TextEngine;

namespace Render::Text {

struct TextDeleter {
    void operator()(TTF_Text* text) const;
};
using OwnedText = std::unique_ptr<TTF_Text, TextDeleter>;

/// The cache's answer: the text (null when nothing could be prepared) and
/// its size in pixels; `owned` is set only when the caller must keep (and
/// so destroy) the text itself.
struct PreparedText {
    TTF_Text* text = nullptr;
    int width = 0;
    int height = 0;
    OwnedText owned;
};

class SdlTtfTextCache {
public:
    /// Capacity 0 turns caching off: every text is handed over owned.
    SdlTtfTextCache(TTF_TextEngine* engine, std::size_t capacity);
    ~SdlTtfTextCache();
    SdlTtfTextCache(const SdlTtfTextCache&) = delete;
    SdlTtfTextCache& operator=(const SdlTtfTextCache&) = delete;
    SdlTtfTextCache(SdlTtfTextCache&&) noexcept;
    SdlTtfTextCache& operator=(SdlTtfTextCache&&) noexcept;

    /// Nothing prepared without a font or an engine, or when SDL_ttf cannot
    /// make or measure the text.
    [[nodiscard]] PreparedText Prepare(TTF_Font* font, std::string_view utf8);
    /// Destroys every cached text.
    void Clear();
    /// Clear, then use `engine` (null for none).
    void Reset(TTF_TextEngine* engine);
    [[nodiscard]] std::size_t Size() const { return m_entries.size(); }
    [[nodiscard]] std::size_t Capacity() const { return m_capacity; }

private:
    struct Entry {
        const TTF_Font* font;
        std::string text;
        OwnedText handle;
        int width;
        int height;
    };

    TTF_TextEngine* m_engine;
    std::size_t m_capacity;
    std::vector<Entry> m_entries;
};

}  // namespace Render::Text

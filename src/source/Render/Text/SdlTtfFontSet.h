#pragma once
// The renderer's TrueType font set: four roles (regular, bold, big, fixed)
// opened from the game data's fonts with fallback families attached, each
// primary font carrying its layout lift against DejaVu Sans.
//
// Load opens a complete new set and swaps it in only when every font and
// fallback opened, so a failed reload keeps the fonts in use. Font files are
// read through the content store once per process and shared by every font
// opened from them. Main thread only (the file cache has its own lock);
// fonts returned by Get live until the next successful Load or Close.

#include <array>
#include <cstdint>
#include <string_view>

struct TTF_Font;

namespace Render::Text {

struct BundledFont;

/// Shared with the UI's font roles.
enum class SdlTtfFontRole : std::uint8_t { Regular = 0, Bold = 1, Big = 2, Fixed = 3 };

inline constexpr std::size_t kFontRoles = 4;
inline constexpr std::size_t kFallbackGroups = 4;
inline constexpr const char* kLayoutLiftProperty = "VaarMain.SDL_ttf.font.layout_lift";

class SdlTtfFontSet {
public:
    SdlTtfFontSet() = default;
    ~SdlTtfFontSet();
    SdlTtfFontSet(const SdlTtfFontSet&) = delete;
    SdlTtfFontSet& operator=(const SdlTtfFontSet&) = delete;

    /// Opens the family at {regular, regular, big, fixed} point sizes and
    /// swaps it in; false (reasons logged on "render") keeps the fonts.
    [[nodiscard]] bool Load(std::string_view family, float regular, float big, float fixed);
    /// Opens into this empty set; on failure it may hold what opened so far.
    [[nodiscard]] bool Open(std::string_view family, const std::array<float, kFontRoles>& sizes);
    /// Opens and attaches one fallback family for every role whose primary
    /// file differs from the family's file of that role.
    [[nodiscard]] bool OpenFallbacks(const BundledFont& family, const std::array<const char*, kFontRoles>& paths,
                                     std::array<TTF_Font*, kFontRoles>& group);
    /// The primary font of `role`, or null when not open.
    [[nodiscard]] TTF_Font* Get(SdlTtfFontRole role) const;
    /// The fallback of `role` from fallback family `group`, or null.
    [[nodiscard]] TTF_Font* Fallback(std::size_t group, SdlTtfFontRole role) const;
    /// Closes the primary fonts, then the fallback groups in order.
    void Close();

private:
    void Swap(SdlTtfFontSet& other) noexcept;

    std::array<TTF_Font*, kFontRoles> m_primary{};
    std::array<std::array<TTF_Font*, kFontRoles>, kFallbackGroups> m_fallbacks{};
};

/// The layout lift of a primary font in pixels; 0 for null or none set.
[[nodiscard]] std::int64_t LayoutLift(TTF_Font* font);

/// The name of a role in log lines ("normal", "bold", "big-bold", "fixed").
[[nodiscard]] const char* FontRoleName(SdlTtfFontRole role);

}  // namespace Render::Text

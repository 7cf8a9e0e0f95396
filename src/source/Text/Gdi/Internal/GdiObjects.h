#pragma once
// The emulated GDI objects. Each begins with a tag naming its kind, which
// every call checks before it trusts a handle.

#include <cstdint>
#include <cstring>
#include <vector>

#include "Text/Gdi/GdiText.h"

struct stbtt_fontinfo;

namespace Text::Gdi {

inline constexpr std::uint32_t DcTag = 0x44432020;      // "DC  "
inline constexpr std::uint32_t BitmapTag = 0x424D5031;  // "BMP1"
inline constexpr std::uint32_t FontTag = 0x464F4E54;    // "FONT"

/// The tag of any emulated object; 0 for null.
inline std::uint32_t TagOf(const void* handle)
{
    std::uint32_t tag = 0;
    if (handle != nullptr)
        std::memcpy(&tag, handle, sizeof(tag));
    return tag;
}

struct VaarGdiFace;

/// The face's font info, or null when it did not load.
const stbtt_fontinfo* FontInfoOf(const VaarGdiFace* face);

}  // namespace Text::Gdi

struct HDC__ {
    std::uint32_t tag = Text::Gdi::DcTag;
    HBITMAP__* bitmap = nullptr;
    HFONT__* font = nullptr;
    COLORREF textColor = 0x00FFFFFF;
    COLORREF backgroundColor = 0;
};

struct HBITMAP__ {
    std::uint32_t tag = Text::Gdi::BitmapTag;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t stride = 0;
    std::vector<std::uint8_t> pixels;
};

struct HFONT__ {
    std::uint32_t tag = Text::Gdi::FontTag;
    const Text::Gdi::VaarGdiFace* face = nullptr;
    std::int32_t pixelHeight = 1;
    float scale = 0.0f;
    std::int32_t ascent = 0;
};

#include "UI/Guild/Utf8Decode.h"

#include <cstdint>

std::wstring vaar_utf8_to_wchar(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::uint32_t value = 0;
        std::size_t length = 0;
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            value = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            value = lead & 0x1F;
            length = 2;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            value = lead & 0x0F;
            length = 3;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            value = lead & 0x07;
            length = 4;
            minimum = 0x10000;
        } else {
            return {};
        }
        if (i + length > text.size())
            return {};
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return {};
            value = (value << 6) | (next & 0x3F);
        }
        if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return {};
        out.push_back(static_cast<wchar_t>(value));
        i += length;
    }
    return out;
}

#include "Text/Utf8.h"

#include "Core/Platform/TextConversion.h"

namespace Text::Unicode {
namespace {

constexpr wchar_t kReplacement = static_cast<wchar_t>(0xFFFD);

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsBadValue(std::uint32_t value) { return (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF; }

void AppendEncoded(std::string& out, std::uint32_t c)
{
    Core::Platform::AppendUtf8(out, static_cast<char32_t>(c));
}

}  // namespace

std::wstring DecodeUtf8(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t value = 0;
        std::uint32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, smallest = 0x10000;
        } else {
            // A stray continuation byte or a lead byte no sequence starts with.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t taken = 1;
        while (taken < length && i + taken < bytes.size() &&
               IsContinuation(static_cast<unsigned char>(bytes[i + taken]))) {
            value = (value << 6) | (static_cast<unsigned char>(bytes[i + taken]) & 0x3F);
            ++taken;
        }
        if (taken < length) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(value < smallest || IsBadValue(value) ? kReplacement : static_cast<wchar_t>(value));
        i += length;
    }
    return out;
}

std::string EncodeUtf8Replacing(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t wide : text) {
        const auto c = static_cast<std::uint32_t>(wide);
        AppendEncoded(out, IsBadValue(c) ? 0xFFFDu : c);
    }
    return out;
}

}  // namespace Text::Unicode

namespace Core::Text {

std::string ToUtf8(const wchar_t* text)
{
    if (text == nullptr)
        return {};
    return ::Text::Unicode::EncodeUtf8Replacing(text);
}

std::wstring FromUtf8(const std::string& text)
{
    const std::size_t end = text.find('\0');
    return ::Text::Unicode::DecodeUtf8(std::string_view(text).substr(0, end));
}

bool CutToUtf16Length(std::string& text, std::size_t limit)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
            continue;
        units += (byte & 0xF8) == 0xF0 ? 2 : 1;
        if (units > limit) {
            text.resize(i);
            return true;
        }
    }
    return false;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t value = 0;
        std::uint32_t smallest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, smallest = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (byte & 0x3F);
        }
        if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace Core::Text

void vaar_wchar_to_utf8(const wchar_t* text, std::string& out)
{
    out.clear();
    if (text == nullptr)
        return;
    for (const wchar_t* p = text; *p != 0; ++p) {
        const auto c = static_cast<std::uint32_t>(*p);
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            out.clear();
            return;
        }
        std::wstring_view one(p, 1);
        out += ::Text::Unicode::EncodeUtf8Replacing(one);
    }
}

std::u16string vaar_wchar_to_char16(const wchar_t* text)
{
    constexpr std::size_t kMostCharacters = 4096;
    std::u16string out;
    if (text == nullptr)
        return out;
    // Sized before it is filled: a password passes through here, and a buffer
    // that grew would leave copies behind in freed memory.
    std::size_t units = 0;
    for (std::size_t i = 0; i < kMostCharacters && text[i] != 0; ++i) {
        const auto c = static_cast<std::uint32_t>(text[i]);
        units += c <= 0xFFFF ? 1 : (c <= 0x10FFFF ? 2 : 0);
    }
    out.reserve(units);
    for (std::size_t i = 0; i < kMostCharacters && text[i] != 0; ++i) {
        const auto c = static_cast<std::uint32_t>(text[i]);
        if (c <= 0xFFFF) {
            out.push_back(static_cast<char16_t>(c));
        } else if (c <= 0x10FFFF) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return out;
}

namespace StringUtils {

std::string WideToNarrow(const wchar_t* text)
{
    std::string out;
    vaar_wchar_to_utf8(text, out);
    return out;
}

}  // namespace StringUtils

#pragma once
// The legacy language selection (0 English, 1 Portuguese, 2 Spanish) and the
// UTF-8 conversions the packet handlers use for names and messages.

#include <cstdint>
#include <string_view>

class CMultiLanguage {
public:
    /// "ENG", "POR" or "SPN" in any case; any other code is English.
    /// Becomes ms_Singleton.
    explicit CMultiLanguage(std::wstring_view languageCode);
    ~CMultiLanguage();
    CMultiLanguage(const CMultiLanguage&) = delete;
    CMultiLanguage& operator=(const CMultiLanguage&) = delete;

    [[nodiscard]] std::uint8_t GetLanguage() const { return m_language; }

    /// Decodes `length` bytes of `source` (-1: up to and including its
    /// terminator) into `destination`, which the caller sizes (at least
    /// length + 1 elements, last one zero). Returns the characters written.
    static int ConvertFromUtf8(wchar_t* destination, const char* source, int length = -1);
    /// Encodes `source` into `destination` of `size` bytes, cut and always
    /// terminated; with `size` 0 or less the caller vouches for the room.
    /// Returns the bytes written without the terminator.
    static int ConvertToUtf8(char* destination, const wchar_t* source, int size = 0);
    /// Full-width ASCII (U+FF01-U+FF5A) and the ideographic space to their
    /// half-width forms; everything else unchanged.
    [[nodiscard]] static wchar_t ConvertFulltoHalfWidthChar(wchar_t c);

    static CMultiLanguage* ms_Singleton;

private:
    std::uint8_t m_language = 0;
};

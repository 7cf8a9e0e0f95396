#include "Text/MultiLanguage.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "Text/Utf8.h"

CMultiLanguage* CMultiLanguage::ms_Singleton = nullptr;

namespace {

bool SameIgnoringCase(std::wstring_view code, const wchar_t* name)
{
    if (code.size() != std::wcslen(name))
        return false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        wchar_t c = code[i];
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
        if (c != name[i])
            return false;
    }
    return true;
}

}  // namespace

CMultiLanguage::CMultiLanguage(std::wstring_view languageCode)
{
    if (SameIgnoringCase(languageCode, L"POR"))
        m_language = 1;
    else if (SameIgnoringCase(languageCode, L"SPN"))
        m_language = 2;
    ms_Singleton = this;
}

CMultiLanguage::~CMultiLanguage()
{
    if (ms_Singleton == this)
        ms_Singleton = nullptr;
}

int CMultiLanguage::ConvertFromUtf8(wchar_t* destination, const char* source, int length)
{
    if (destination == nullptr || source == nullptr)
        return 0;
    // -1 converts the terminator too, so it is counted.
    const std::size_t bytes = length < 0 ? std::strlen(source) + 1 : static_cast<std::size_t>(length);
    const std::wstring wide = Text::Unicode::DecodeUtf8(std::string_view(source, bytes));
    const int count = static_cast<int>(wide.size());
    if (count <= 0) {
        destination[0] = 0;
        return 0;
    }
    std::wmemcpy(destination, wide.data(), wide.size());
    if (count < length)
        destination[count] = 0;
    return count;
}

int CMultiLanguage::ConvertToUtf8(char* destination, const wchar_t* source, int size)
{
    if (destination == nullptr || source == nullptr)
        return 0;
    const std::string bytes = Text::Unicode::EncodeUtf8Replacing(source);
    if (size > 0) {
        const std::size_t copied =
            bytes.size() + 1 <= static_cast<std::size_t>(size) ? bytes.size() : static_cast<std::size_t>(size) - 1;
        std::memcpy(destination, bytes.data(), copied);
        destination[copied] = 0;
        return static_cast<int>(copied);
    }
    std::memcpy(destination, bytes.c_str(), bytes.size() + 1);
    return static_cast<int>(bytes.size());
}

wchar_t CMultiLanguage::ConvertFulltoHalfWidthChar(wchar_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5A)
        return static_cast<wchar_t>(c - 0xFEE0);
    if (c == 0x3000)
        return L' ';
    return c;
}

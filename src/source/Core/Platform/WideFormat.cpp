#include "Core/Platform/WideFormat.h"

#include <cstdint>
#include <cwchar>
#include <string_view>

#include "Core/Platform/TextConversion.h"

namespace Core::Platform {
namespace {

enum class Length : std::uint8_t { None, Char, Short, Long, LongLong, Size, Max, PtrDiff, LongDouble };

struct Directive {
    std::wstring flags;
    int width = -1;
    int precision = -1;
    Length length = Length::None;
    bool wideText = false;    // for s and c: wide argument
    bool narrowText = false;  // for s and c: narrow argument
    wchar_t conversion = 0;
};

std::wstring DirectiveFormat(const Directive& directive, const wchar_t* lengthText)
{
    std::wstring text = L"%" + directive.flags;
    if (directive.width >= 0)
        text += std::to_wstring(directive.width);
    if (directive.precision >= 0)
        text += L"." + std::to_wstring(directive.precision);
    text += lengthText;
    text.push_back(directive.conversion);
    return text;
}

template <typename T>
void AppendNumber(std::wstring& out, const Directive& directive, const wchar_t* lengthText, T value)
{
    wchar_t buffer[512];
    const std::wstring format = DirectiveFormat(directive, lengthText);
    const int written = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format.c_str(), value);
    if (written > 0)
        out.append(buffer, static_cast<std::size_t>(written));
}

void AppendPadded(std::wstring& out, const Directive& directive, std::wstring_view text)
{
    if (directive.precision >= 0 && text.size() > static_cast<std::size_t>(directive.precision))
        text = text.substr(0, static_cast<std::size_t>(directive.precision));
    const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
    const std::size_t pad = width > text.size() ? width - text.size() : 0;
    const bool left = directive.flags.find(L'-') != std::wstring::npos;
    if (!left)
        out.append(pad, L' ');
    out.append(text);
    if (left)
        out.append(pad, L' ');
}

void AppendSigned(std::wstring& out, const Directive& directive, std::va_list& args)
{
    switch (directive.length) {
    case Length::Long:
        AppendNumber(out, directive, L"l", va_arg(args, long));
        break;
    case Length::LongLong:
        AppendNumber(out, directive, L"ll", va_arg(args, long long));
        break;
    case Length::Size:
    case Length::PtrDiff:
        AppendNumber(out, directive, L"ll", static_cast<long long>(va_arg(args, std::ptrdiff_t)));
        break;
    case Length::Max:
        AppendNumber(out, directive, L"j", va_arg(args, std::intmax_t));
        break;
    case Length::Char:
        AppendNumber(out, directive, L"", static_cast<int>(static_cast<signed char>(va_arg(args, int))));
        break;
    case Length::Short:
        AppendNumber(out, directive, L"", static_cast<int>(static_cast<short>(va_arg(args, int))));
        break;
    default:
        AppendNumber(out, directive, L"", va_arg(args, int));
        break;
    }
}

void AppendUnsigned(std::wstring& out, const Directive& directive, std::va_list& args)
{
    switch (directive.length) {
    case Length::Long:
        AppendNumber(out, directive, L"l", va_arg(args, unsigned long));
        break;
    case Length::LongLong:
        AppendNumber(out, directive, L"ll", va_arg(args, unsigned long long));
        break;
    case Length::Size:
    case Length::PtrDiff:
        AppendNumber(out, directive, L"ll", static_cast<unsigned long long>(va_arg(args, std::size_t)));
        break;
    case Length::Max:
        AppendNumber(out, directive, L"j", va_arg(args, std::uintmax_t));
        break;
    case Length::Char:
        AppendNumber(out, directive, L"", static_cast<unsigned>(static_cast<unsigned char>(va_arg(args, unsigned))));
        break;
    case Length::Short:
        AppendNumber(out, directive, L"", static_cast<unsigned>(static_cast<unsigned short>(va_arg(args, unsigned))));
        break;
    default:
        AppendNumber(out, directive, L"", va_arg(args, unsigned));
        break;
    }
}

// Reads one conversion after '%'; returns the position after it.
std::size_t ParseDirective(std::wstring_view format, std::size_t pos, Directive& directive, std::va_list& args)
{
    while (pos < format.size() && std::wstring_view(L"-+ #0").find(format[pos]) != std::wstring_view::npos)
        directive.flags.push_back(format[pos++]);
    if (pos < format.size() && format[pos] == L'*') {
        directive.width = va_arg(args, int);
        if (directive.width < 0) {
            directive.flags.push_back(L'-');
            directive.width = -directive.width;
        }
        ++pos;
    } else {
        while (pos < format.size() && format[pos] >= L'0' && format[pos] <= L'9')
            directive.width = (directive.width < 0 ? 0 : directive.width * 10) + (format[pos++] - L'0');
    }
    if (pos < format.size() && format[pos] == L'.') {
        ++pos;
        directive.precision = 0;
        if (pos < format.size() && format[pos] == L'*') {
            directive.precision = va_arg(args, int);
            ++pos;
        } else {
            while (pos < format.size() && format[pos] >= L'0' && format[pos] <= L'9')
                directive.precision = directive.precision * 10 + (format[pos++] - L'0');
        }
    }
    const std::wstring_view rest = format.substr(pos);
    if (rest.starts_with(L"hh")) {
        directive.length = Length::Char;
        pos += 2;
    } else if (rest.starts_with(L"ll") || rest.starts_with(L"I64")) {
        directive.length = Length::LongLong;
        pos += rest[0] == L'I' ? 3 : 2;
    } else if (!rest.empty()) {
        switch (rest[0]) {
        case L'h':
            directive.length = Length::Short;
            directive.narrowText = true;
            ++pos;
            break;
        case L'l':
        case L'w':
            directive.length = Length::Long;
            directive.wideText = true;
            ++pos;
            break;
        case L'z':
            directive.length = Length::Size;
            ++pos;
            break;
        case L'j':
            directive.length = Length::Max;
            ++pos;
            break;
        case L't':
            directive.length = Length::PtrDiff;
            ++pos;
            break;
        case L'L':
            directive.length = Length::LongDouble;
            ++pos;
            break;
        default:
            break;
        }
    }
    directive.conversion = pos < format.size() ? format[pos++] : 0;
    return pos;
}

void AppendConversion(std::wstring& out, const Directive& directive, std::va_list& args)
{
    switch (directive.conversion) {
    case L'd':
    case L'i':
        AppendSigned(out, directive, args);
        break;
    case L'u':
    case L'x':
    case L'X':
    case L'o':
        AppendUnsigned(out, directive, args);
        break;
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        if (directive.length == Length::LongDouble)
            AppendNumber(out, directive, L"L", va_arg(args, long double));
        else
            AppendNumber(out, directive, L"", va_arg(args, double));
        break;
    case L'p':
        AppendNumber(out, directive, L"", va_arg(args, void*));
        break;
    case L's':
    case L'S': {
        const bool narrow = directive.narrowText || (directive.conversion == L'S' && !directive.wideText);
        if (narrow) {
            const char* text = va_arg(args, const char*);
            AppendPadded(out, directive, text != nullptr ? Utf8ToWide(text) : std::wstring(L"(null)"));
        } else {
            const wchar_t* text = va_arg(args, const wchar_t*);
            AppendPadded(out, directive, text != nullptr ? std::wstring_view(text) : std::wstring_view(L"(null)"));
        }
        break;
    }
    case L'c':
    case L'C': {
        const bool narrow = directive.narrowText || (directive.conversion == L'C' && !directive.wideText);
        const int value = va_arg(args, int);
        const wchar_t c = narrow ? static_cast<wchar_t>(static_cast<unsigned char>(value)) : static_cast<wchar_t>(value);
        AppendPadded(out, directive, std::wstring_view(&c, 1));
        break;
    }
    case L'n':
        // Writing through a pointer taken from the format is never needed
        // here and is a classic hole: consume it and write nothing.
        (void)va_arg(args, void*);
        break;
    case L'%':
        out.push_back(L'%');
        break;
    default:
        // Unknown conversion: shown as written.
        out.push_back(L'%');
        if (directive.conversion != 0)
            out.push_back(directive.conversion);
        break;
    }
}

}  // namespace

std::wstring FormatWideV(const wchar_t* format, std::va_list args, std::size_t maxChars)
{
    std::wstring out;
    if (format == nullptr)
        return out;
    std::va_list copy;
    va_copy(copy, args);
    const std::wstring_view text(format);
    std::size_t pos = 0;
    while (pos < text.size() && out.size() < maxChars) {
        const std::size_t percent = text.find(L'%', pos);
        if (percent == std::wstring_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, percent - pos));
        Directive directive;
        pos = ParseDirective(text, percent + 1, directive, copy);
        AppendConversion(out, directive, copy);
    }
    va_end(copy);
    if (out.size() > maxChars)
        out.resize(maxChars);
    return out;
}

std::wstring FormatWide(std::size_t maxChars, const wchar_t* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::wstring out = FormatWideV(format, args, maxChars);
    va_end(args);
    return out;
}

}  // namespace Core::Platform

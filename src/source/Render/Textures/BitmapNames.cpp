// The path and name helpers of the bitmap table. A separator is '/' or '\';
// the name part follows the last one; an extension is found only inside the
// name part, at its last '.'.
#include "Render/Textures/GlobalBitmap.h"

namespace {

struct NameParts {
    std::wstring_view folder;     // up to and including the last separator
    std::wstring_view base;       // the name part without its extension
    std::wstring_view extension;  // from the last '.' of the name part, or empty
};

NameParts Split(std::wstring_view path)
{
    const std::size_t separator = path.find_last_of(L"/\\");
    const std::size_t nameStart = separator == std::wstring_view::npos ? 0 : separator + 1;
    NameParts parts;
    parts.folder = path.substr(0, nameStart);
    const std::wstring_view name = path.substr(nameStart);
    const std::size_t dot = name.rfind(L'.');
    parts.base = dot == std::wstring_view::npos ? name : name.substr(0, dot);
    parts.extension = dot == std::wstring_view::npos ? std::wstring_view{} : name.substr(dot);
    return parts;
}

}  // namespace

void CGlobalBitmap::SplitFileName(std::wstring_view path, std::wstring& out, bool withExtension)
{
    const NameParts parts = Split(path);
    out.assign(parts.base);
    if (withExtension)
        out.append(parts.extension);
}

void CGlobalBitmap::ExchangeExt(std::wstring_view path, std::wstring_view newExtension, std::wstring& out)
{
    const NameParts parts = Split(path);
    out.assign(parts.folder);
    out.append(parts.base);
    out.push_back(L'.');
    out.append(newExtension);
}

void CGlobalBitmap::SplitExt(std::wstring_view path, std::wstring& out, bool withDot)
{
    const NameParts parts = Split(path);
    if (withDot)
        out.assign(parts.extension);
    else if (parts.extension.size() > 1)
        out.assign(parts.extension.substr(1));
}

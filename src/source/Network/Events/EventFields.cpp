#include "Network/Events/Internal/EventFields.h"

#include <algorithm>
#include <string_view>

#include "Network/Protocol/PacketDebugRing.h"
#include "Text/Utf8.h"

namespace Network::Events::Fields {

bool Fits(Frame f, std::size_t bytes, const char* record)
{
    if (f.size() >= bytes)
        return true;
    LogSafeCastSizeMismatch(record, f.size(), bytes);
    return false;
}

std::wstring Name(Frame f, std::size_t at, std::size_t width)
{
    if (at >= f.size())
        return {};
    const std::size_t size = std::min(width, f.size() - at);
    std::size_t end = 0;
    while (end < size && f[at + end] != 0)
        ++end;
    std::wstring name = Text::Unicode::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(f.data() + at), end));
    if (name.size() > width)
        name.resize(width);
    return name;
}

}  // namespace Network::Events::Fields

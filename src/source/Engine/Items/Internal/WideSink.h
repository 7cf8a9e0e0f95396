#pragma once
// Appending into a caller's fixed wide buffer: never past its capacity,
// always terminated, no allocation. Internal to the tooltip text writers.

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string_view>

namespace Engine::Items::Internal {

class WideSink {
public:
    /// Terminates the buffer at once; capacity must be at least 1.
    WideSink(wchar_t* out, std::size_t capacity) : m_out(out), m_capacity(capacity) { m_out[0] = L'\0'; }

    void Append(std::wstring_view text)
    {
        const std::size_t room = m_capacity - 1 - m_length;
        const std::size_t count = text.size() < room ? text.size() : room;
        for (std::size_t i = 0; i < count; ++i)
            m_out[m_length + i] = text[i];
        m_length += count;
        m_out[m_length] = L'\0';
    }

    /// The number in decimal, cut to what fits.
    void AppendNumber(std::int64_t number)
    {
        wchar_t scratch[24];
        const int written = std::swprintf(scratch, 24, L"%lld", static_cast<long long>(number));
        if (written > 0)
            Append(std::wstring_view(scratch, static_cast<std::size_t>(written)));
    }

    [[nodiscard]] std::size_t Length() const { return m_length; }

private:
    wchar_t* m_out;
    std::size_t m_capacity;
    std::size_t m_length = 0;
};

}  // namespace Engine::Items::Internal

#include "Network/PacketFramer.h"

namespace vaar::net {

bool PacketFramer::Feed(std::span<const std::uint8_t> bytes, const FrameCallback& onFrame)
{
    if (m_broken)
        return false;
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    if (m_pending.empty())
        return true;

    const std::size_t available = m_pending.size();
    std::size_t offset = 0;
    while (offset < available) {
        const std::uint8_t type = m_pending[offset];
        if (!IsFrameType(type)) {
            m_broken = true;
            break;
        }
        const std::size_t header = FrameHeaderLength(type);
        const std::size_t rest = available - offset;
        if (rest < header)
            break;
        std::size_t length = 0;
        if (header == 2) {
            length = m_pending[offset + 1];
        } else {
            length = (static_cast<std::size_t>(m_pending[offset + 1]) << 8) | m_pending[offset + 2];
        }
        // The smallest frame is its header plus the code.
        if (length < header + 1) {
            m_broken = true;
            break;
        }
        if (rest < length)
            break;
        onFrame(std::span<const std::uint8_t>(m_pending.data() + offset, length));
        offset += length;
    }

    if (m_broken) {
        m_pending.clear();
        m_pending.shrink_to_fit();
        return false;
    }
    // Compacted once per Feed so that frames are never copied while scanning.
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

}  // namespace vaar::net

#pragma once
// Requests to the chat server, sent on the connection named by the handle this
// object holds. The object holds nothing else: a connection makes it when it
// registers and sets the handle to its own (-1 until then).

#include <cstdint>

class PacketFunctions_ChatServer {
public:
    explicit PacketFunctions_ChatServer(std::int32_t handle = -1) : m_handle(handle) {}

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }
    void SetHandle(std::int32_t handle) { m_handle = handle; }

private:
    std::int32_t m_handle;
};

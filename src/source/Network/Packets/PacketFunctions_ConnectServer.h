#pragma once
// Requests to the connect server, sent on the connection named by the
// handle this object holds. The object holds nothing else: a connection
// makes it when it registers and sets the handle to its own (-1 until then).

#include <cstdint>

class PacketFunctions_ConnectServer {
public:
    explicit PacketFunctions_ConnectServer(std::int32_t handle = -1) : m_handle(handle) {}

    [[nodiscard]] std::int32_t GetHandle() const { return m_handle; }
    void SetHandle(std::int32_t handle) { m_handle = handle; }

    void SendHello() const;
    void SendServerListRequest() const;
    void SendServerListRequestOld() const;
    void SendConnectionInfoRequest(std::uint16_t serverNumber) const;
    void SendConnectionInfoRequest075(std::uint8_t serverNumber) const;
    /// `address` is zero-terminated UTF-16 (may be null).
    void SendConnectionInfo(const char16_t* address, std::uint16_t port) const;
    void SendPatchCheckRequest(std::uint8_t major, std::uint8_t minor, std::uint8_t patch) const;
    void SendPatchVersionOkay() const;
    void SendClientNeedsPatch(std::uint8_t value, const char16_t* text) const;

private:
    std::int32_t m_handle;
};

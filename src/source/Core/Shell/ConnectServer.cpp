#include "Core/Shell/ConnectServer.h"

namespace Core {
namespace {

ConnectServerAddress& Current()
{
    static ConnectServerAddress address;
    return address;
}

}  // namespace

void SetConnectServer(ConnectServerAddress address)
{
    Current() = std::move(address);
}

const ConnectServerAddress& GetConnectServer()
{
    return Current();
}

}  // namespace Core

#include "GameLogic/Siege/GateSwitch.h"

namespace npcGateSwitch {
namespace {

std::vector<GateCall>& Calls()
{
    static std::vector<GateCall> calls;
    return calls;
}

}  // namespace

void DoInterfaceOpen(int switchKey)
{
    Calls().push_back({"DoInterfaceOpen", {switchKey}});
}

void ProcessState(int gateKey, int second, int first)
{
    Calls().push_back({"ProcessState", {gateKey, second, first}});
}

void GateOpen(int gateKey)
{
    Calls().push_back({"GateOpen", {gateKey}});
}

void GateClose(int gateKey)
{
    Calls().push_back({"GateClose", {gateKey}});
}

const std::vector<GateCall>& GateCalls()
{
    return Calls();
}

void ClearGateCalls()
{
    Calls().clear();
}

}  // namespace npcGateSwitch

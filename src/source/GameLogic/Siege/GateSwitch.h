#pragma once
// The castle gate switches: the switch the hero talks to, the state of the
// gates it operates, gates shown open or closed. Least form: the gate
// models and the switch window do not exist yet, so each call is kept in
// order for them (and for tests). Main thread only.

#include <string>
#include <vector>

namespace npcGateSwitch {

/// One call as made: its name and arguments.
struct GateCall {
    std::string name;
    std::vector<int> args;
};

/// Remembers the gate switch talked to.
void DoInterfaceOpen(int switchKey);
/// The state of the gate the switch operates.
void ProcessState(int gateKey, int second, int first);
void GateOpen(int gateKey);
void GateClose(int gateKey);

[[nodiscard]] const std::vector<GateCall>& GateCalls();
void ClearGateCalls();

}  // namespace npcGateSwitch

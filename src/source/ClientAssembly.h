#pragma once
// Where the program wires its subsystems into the client shell.

namespace vaar {

/// Registers every subsystem's start-up steps and frame steps with the
/// shell. Called once, before the start-up.
void AssembleClient();

}  // namespace vaar

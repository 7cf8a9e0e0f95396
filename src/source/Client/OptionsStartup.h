#pragma once
// The options saving and the chat macros join the client: the basic
// scripts step reads the macros from the user folder, the options packet
// and the map server join drive the key configuration gate, and a shutdown
// while in the world sends the options when the gate allows it.

namespace vaar::client {

/// Call once from the program's assembly, after the world routes are bound.
void InstallOptionsSaving();

}  // namespace vaar::client

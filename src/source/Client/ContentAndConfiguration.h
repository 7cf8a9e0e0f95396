#pragma once
// Start-up steps that bring up the content store, the deployment's values and
// config.ini, and hand their values to the shell and the transport.

namespace vaar::client {

/// Registers the steps with the shell. Call once from the program's
/// assembly, before the start-up.
void InstallContentAndConfiguration();

}  // namespace vaar::client

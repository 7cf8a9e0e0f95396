#pragma once
// The transport joins the client: a configuration step writes the error
// report's line naming the network library, which is the built-in one.

namespace vaar::client {

/// Adds the network library step.
void InstallNetworkLibrary();

}  // namespace vaar::client

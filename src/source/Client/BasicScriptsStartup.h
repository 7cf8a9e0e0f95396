#pragma once
// The basic scripts step (the server list so far) among the basic data
// steps that the intro scene runs.

namespace vaar::client {

/// Adds the step to the start-up load. Call once from the program's
/// assembly, before the start-up.
void InstallBasicScripts();

}  // namespace vaar::client

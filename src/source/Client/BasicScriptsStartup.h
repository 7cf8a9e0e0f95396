#pragma once
// What the basic data steps need in place before the intro runs them: the
// skill table, created all zero at start-up and freed at shutdown. The steps
// themselves are the fixed table of Data::Loading.

namespace vaar::client {

/// Adds the skill table's start-up step. Call once from the program's
/// assembly, before the start-up.
void InstallBasicScripts();

}  // namespace vaar::client

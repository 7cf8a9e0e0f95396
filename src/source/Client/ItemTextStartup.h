#pragma once
// The item texts and pictures in the client: the tooltip row builder, the
// guild and castle mark textures, the chaos-mix tax and the tooltip text
// measure take the real services instead of their least forms.

namespace vaar::client {

/// Installs the item text services. Main thread, once, during assembly.
void InstallItemTexts();

}  // namespace vaar::client

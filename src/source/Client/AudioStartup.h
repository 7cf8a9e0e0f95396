#pragma once
// Audio joins the client: a start-up step brings the audio back end up
// (audio that cannot start leaves one error line and the game runs silent),
// applies the configured music and sound-effect volumes, and pushes the
// back end's release; a start-up data step loads the sound tables and the
// sounds they name.

namespace Core {
class TeardownStack;
}

namespace vaar::client {

/// Adds the audio start-up step and the sound data step.
void InstallAudio();

/// The start-up step itself; always true (the game runs without audio).
[[nodiscard]] bool StartAudio(Core::TeardownStack& teardown);

}  // namespace vaar::client

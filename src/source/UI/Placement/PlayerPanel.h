#pragma once
// The player panel's answer whether it hosts a window, in least form: the
// panel does not exist yet and hosts nothing. Main thread only.

namespace UI::PlayerPanel {

/// Whether the player panel shows the window of interface id `id`.
[[nodiscard]] bool Hosts(unsigned id);

}  // namespace UI::PlayerPanel

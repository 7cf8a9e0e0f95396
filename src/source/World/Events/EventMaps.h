#pragma once
// The event and field map states the world loading asks before their maps'
// own code is built: the castle siege, the Revuzuz boss battle, and the map
// tests of the Zivudezevizo and Dovezez maps. Each keeps what the server
// last said (set through the setters) and answers from it. Main thread.

namespace battleCastle {

/// Resets the castle siege map's state (the siege is not running).
void Init();
/// Whether the siege runs.
[[nodiscard]] bool IsBattleCastleStart();
void SetBattleCastleStart(bool running);

}  // namespace battleCastle

namespace M39Revuzuz3rd {

/// Resets the Revuzuz boss battle (not won).
void Revuzuz3rdInit();
/// Whether the Revuzuz boss battle was won.
[[nodiscard]] bool IsSuccessBattle();
void SetSuccessBattle(bool won);

}  // namespace M39Revuzuz3rd

/// The second Zivudezevizo map (world 66) is the current world.
[[nodiscard]] bool IsZivudeZevizo2();
/// One of the Dovezez worlds (80, 81) is the current world.
[[nodiscard]] bool IsDovezezMap();

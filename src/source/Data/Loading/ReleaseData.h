#pragma once
// Unloading what a scene loaded. Nothing here holds scene data, so each
// call only counts the request in a record that the connection flow's
// tests read.

struct ReleaseRecord {
    int mainData = 0;        ///< ReleaseMainData calls
    int characterScene = 0;  ///< ReleaseCharacterSceneData calls
    int lastKeptFace = -1;   ///< the face model the last character-scene release kept
};

/// Unloads world objects, NPC and monster models, ground items and characters. Main thread.
void ReleaseMainData();
/// Unloads the character-select scene's data, keeping the face model of
/// `keptFace` (-1 keeps none).
void ReleaseCharacterSceneData(int keptFace);

[[nodiscard]] const ReleaseRecord& Releases();

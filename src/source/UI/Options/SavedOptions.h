#pragma once
// The options that the server stores for the player and sends back after
// the world is entered: automatic attack, whisper sound, slide help, and
// the chat log's shown lines and background opacity. Only the values are
// kept here; the option windows read them. Main thread.

namespace UI::Options {

struct SavedOptions {
    bool automaticAttack = false;
    bool whisperSound = false;
    bool slideHelp = true;
    int chatLines = 0;           ///< 0 until the server set them
    float chatOpacity = 0.0f;    ///< 0..1; 0 until the server set it
};

/// Applies the three option flags.
void ApplySaved(bool automaticAttack, bool whisperSound, bool slideHelp);
/// Applies the chat box byte: for 16..95 the shown lines become the high
/// nibble × 3; a low nibble of 1..10 sets the opacity to a tenth of it.
/// True only when both were applied.
bool ApplySavedChatBox(unsigned char value);
[[nodiscard]] bool IsWhisperSoundOn();
[[nodiscard]] const SavedOptions& Saved();
/// A new character enters the world: its options are the defaults until the
/// server sends the stored ones.
void ResetForNewCharacter();
/// Back to the defaults: for tests.
void ResetSaved();

}  // namespace UI::Options

#include "UI/Options/SavedOptions.h"

namespace UI::Options {
namespace {

SavedOptions g_saved;

}  // namespace

void ApplySaved(bool automaticAttack, bool whisperSound, bool slideHelp)
{
    g_saved.automaticAttack = automaticAttack;
    g_saved.whisperSound = whisperSound;
    g_saved.slideHelp = slideHelp;
}

bool ApplySavedChatBox(unsigned char value)
{
    const bool lines = value >= 16 && value <= 95;
    if (lines)
        g_saved.chatLines = (value >> 4) * 3;
    const int opacity = value & 0x0F;
    const bool opacitySet = opacity >= 1 && opacity <= 10;
    if (opacitySet)
        g_saved.chatOpacity = static_cast<float>(opacity) / 10.0f;
    return lines && opacitySet;
}

bool IsWhisperSoundOn()
{
    return g_saved.whisperSound;
}

const SavedOptions& Saved()
{
    return g_saved;
}

void ResetForNewCharacter()
{
    g_saved = SavedOptions{};
}

void ResetSaved()
{
    g_saved = SavedOptions{};
}

}  // namespace UI::Options

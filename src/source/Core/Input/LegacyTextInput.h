#pragma once
// The legacy text-input slots (the ten input lines) that the older windows
// and the legacy chat type into: the text, its length and its maximum
// length per slot. Main thread only.

inline constexpr int kLegacyInputSlots = 10;
inline constexpr int kLegacyInputTextLength = 256;

extern wchar_t InputText[kLegacyInputSlots][kLegacyInputTextLength];
extern int InputLength[kLegacyInputSlots];
extern int InputTextMax[kLegacyInputSlots];

#pragma once
// The legacy text-input slots that the older windows type into: the text,
// its length and its maximum length per slot. Main thread only.

inline constexpr int kLegacyInputSlots = 4;
inline constexpr int kLegacyInputTextLength = 256;

extern wchar_t InputText[kLegacyInputSlots][kLegacyInputTextLength];
extern int InputLength[kLegacyInputSlots];
extern int InputTextMax[kLegacyInputSlots];

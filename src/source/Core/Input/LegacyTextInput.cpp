#include "Core/Input/LegacyTextInput.h"

wchar_t InputText[kLegacyInputSlots][kLegacyInputTextLength] = {};
int InputLength[kLegacyInputSlots] = {};
int InputTextMax[kLegacyInputSlots] = {};

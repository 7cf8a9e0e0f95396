#include "UI/CharacterWindows/SummonLife.h"

int SummonLife = 0;

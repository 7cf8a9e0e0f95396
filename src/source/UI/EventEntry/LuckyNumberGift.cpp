#include "UI/EventEntry/LuckyNumberGift.h"

std::wstring g_strGiftName;

#pragma once
// The gift's name that the answer to a lucky number registration carries,
// for the event NPC window (at most 64 characters). Main thread only.

#include <string>

extern std::wstring g_strGiftName;

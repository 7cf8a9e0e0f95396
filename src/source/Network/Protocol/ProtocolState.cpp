#include "Network/Protocol/ProtocolState.h"

int g_bGameServerConnected = 0;
int LogIn = 0;
wchar_t LogInID[11] = {};
int CurrentProtocolState = 0;
bool LogOut = false;
int HeroKey = 0;
std::array<std::uint8_t, 5> Version = {'2', '0', '4', '0', '4'};

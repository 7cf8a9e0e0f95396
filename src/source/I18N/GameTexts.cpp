#include "I18N/GameTexts.h"

namespace I18N::Game {

const wchar_t* YouAreConnectedToTheServer = L"You are connected to the server";

}  // namespace I18N::Game

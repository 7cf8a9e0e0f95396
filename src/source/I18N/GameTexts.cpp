#include "I18N/GameTexts.h"

namespace I18N::Game {

const wchar_t* YouAreConnectedToTheServer = L"You are connected to the server";
const wchar_t* NoUsers = L"No users";

}  // namespace I18N::Game

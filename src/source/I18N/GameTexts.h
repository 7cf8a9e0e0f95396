#pragma once
// Game texts of the current UI language, one wide-text pointer per text;
// readers take the pointer at the time of use. English until a language
// pack sets them.

namespace I18N::Game {

extern const wchar_t* YouAreConnectedToTheServer;
/// Shown under the name of a whisper's addressee the server does not know.
extern const wchar_t* NoUsers;

}  // namespace I18N::Game

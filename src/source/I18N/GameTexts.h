#pragma once
// Game texts of the current UI language, one wide-text pointer per text;
// readers take the pointer at the time of use. English until a language
// pack sets them.

namespace I18N::Game {

extern const wchar_t* YouAreConnectedToTheServer;

}  // namespace I18N::Game

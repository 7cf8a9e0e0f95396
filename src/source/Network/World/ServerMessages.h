#pragma once
// The lines that the server's commands name by number: the event NPCs'
// (Raduz Ivovud 0 to 12, Deder Uvover 20 to 46), the golden archer's
// (0 to 14) and Rena's (0 to 2), as game texts of the current language.
// A number outside a table gives the empty text. Main thread only.

namespace Network::ServerMessages {

[[nodiscard]] const wchar_t* GetEventNpcLine(int line);
[[nodiscard]] const wchar_t* GetGoldenArcherLine(int line);
[[nodiscard]] const wchar_t* GetRenaLine(int line);

}  // namespace Network::ServerMessages

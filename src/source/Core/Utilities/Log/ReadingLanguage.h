#pragma once
// The language the player reads the game in, logged when it changes.

#include <string>

namespace Core::Log::ReadingLanguage {

struct State {
    std::string uiLocale;             // UTF-8 locale code; empty when none is chosen
    bool translateItemNames = false;  // item names in the UI language, else in English
};

/// Logs one line on `ui` saying what changed since the last logged state
/// (the UI language, item names translated or in English), then remembers
/// `state`. The first call logs both. Main thread.
void Write(const State& state);

/// Forgets the last logged state: for tests.
void ResetForTests();

}  // namespace Core::Log::ReadingLanguage

#pragma once
// The chat commands the game server offers, as it announced them: the
// count it promised and the commands received so far. The catalog is
// complete once as many commands arrived as were announced. The command
// packets fill it; the chat command window and its hot key read it.
// Main thread only.

#include <cstddef>
#include <string>
#include <vector>

namespace GameLogic::Commands {

class ChatCommandCatalog {
public:
    /// The process's catalog.
    static ChatCommandCatalog& Instance();

    /// Starts a new catalog of `announced` commands.
    void Begin(std::size_t announced);
    /// Adds one received command.
    void Add(std::wstring command);
    /// Forgets every command and the announced count.
    void Clear();

    [[nodiscard]] const std::vector<std::wstring>& Commands() const { return m_commands; }
    /// Whether every announced command arrived.
    [[nodiscard]] bool IsComplete() const { return m_complete; }

private:
    std::size_t m_announced = 0;
    std::vector<std::wstring> m_commands;
    bool m_complete = false;
};

}  // namespace GameLogic::Commands

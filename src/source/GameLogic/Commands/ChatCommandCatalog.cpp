#include "GameLogic/Commands/ChatCommandCatalog.h"

#include <utility>

namespace GameLogic::Commands {

ChatCommandCatalog& ChatCommandCatalog::Instance()
{
    static ChatCommandCatalog catalog;
    return catalog;
}

void ChatCommandCatalog::Begin(std::size_t announced)
{
    m_announced = announced;
    m_commands.clear();
    m_complete = false;
}

void ChatCommandCatalog::Add(std::wstring command)
{
    m_commands.push_back(std::move(command));
    m_complete = m_commands.size() >= m_announced;
}

void ChatCommandCatalog::Clear()
{
    Begin(0);
}

}  // namespace GameLogic::Commands

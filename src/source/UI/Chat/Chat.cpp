#include "UI/Chat/Chat.h"

namespace UI::Chat {
namespace {

std::vector<SystemLine>& Lines()
{
    static std::vector<SystemLine> lines;
    return lines;
}

std::vector<std::wstring>& WhisperNames()
{
    static std::vector<std::wstring> names;
    return names;
}

int g_logFilter = 0;

}  // namespace

void PostSystem(const std::wstring& text, int messageType)
{
    if (text.empty() || messageType > 9)
        return;
    Lines().push_back({text, messageType});
}

const std::vector<SystemLine>& SystemLines()
{
    return Lines();
}

void ClearSystemLines()
{
    Lines().clear();
}

void ResetLogFilter()
{
    g_logFilter = 0;
}

bool IsLogFilterReset()
{
    return g_logFilter == 0;
}

void SetLogFilter(int filter)
{
    g_logFilter = filter;
}

namespace Whisper {

void Register(std::size_t ringSize, const std::wstring& name)
{
    auto& names = WhisperNames();
    if (ringSize == 0 || name.empty())
        return;
    for (const std::wstring& known : names) {
        if (known == name)
            return;
    }
    if (names.size() >= ringSize)
        names.erase(names.begin());
    names.push_back(name);
}

void Clear()
{
    WhisperNames().clear();
}

const std::vector<std::wstring>& Names()
{
    return WhisperNames();
}

}  // namespace Whisper

}  // namespace UI::Chat

namespace UI::Chat {
namespace {

constexpr int kLastMessageType = 9;

std::vector<ChatLine>& ChatLineList()
{
    static std::vector<ChatLine> lines;
    return lines;
}

std::vector<Balloon>& BalloonList()
{
    static std::vector<Balloon> balloons;
    return balloons;
}

bool g_whisperBlocked = false;

}  // namespace

void PostChat(const std::wstring& speaker, const std::wstring& text, int messageType, int colourVariant)
{
    if (messageType < 1 || messageType > kLastMessageType)
        return;
    ChatLineList().push_back(ChatLine{speaker, text, messageType, colourVariant});
}

const std::vector<ChatLine>& ChatLines()
{
    return ChatLineList();
}

void ClearChatLines()
{
    ChatLineList().clear();
}

void AssignChat(const std::wstring& speaker, const std::wstring& text, int flag)
{
    BalloonList().push_back(Balloon{speaker, -1, text, flag});
}

void CreateChat(int key, const std::wstring& text, int flag)
{
    BalloonList().push_back(Balloon{{}, key, text, flag});
}

const std::vector<Balloon>& Balloons()
{
    return BalloonList();
}

void ClearBalloons()
{
    BalloonList().clear();
}

bool IsWhisperBlocked()
{
    return g_whisperBlocked;
}

void SetWhisperBlocked(bool blocked)
{
    g_whisperBlocked = blocked;
}

}  // namespace UI::Chat

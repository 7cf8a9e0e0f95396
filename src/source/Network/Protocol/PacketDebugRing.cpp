#include "Network/Protocol/PacketDebugRing.h"

#include <cstring>
#include <string>

#include "Core/Platform/DebugConsole.h"

std::array<std::array<std::uint8_t, kDebugTextBytes>, kDebugTextSlots> DebugText{};
std::array<std::int32_t, kDebugTextSlots> DebugTextLength{};
std::int8_t DebugTextCount = 0;

void AddDebugText(const std::uint8_t* frame, std::int32_t length)
{
    if (DebugTextCount > kDebugTextSlots - 1) {
        for (int i = 1; i < kDebugTextSlots; ++i) {
            const auto bytes = static_cast<std::size_t>(DebugTextLength[i]);
            std::memcpy(DebugText[i - 1].data(), DebugText[i].data(), bytes);
            DebugTextLength[i - 1] = DebugTextLength[i];
        }
        DebugTextCount = kDebugTextSlots - 1;
    }
    // A shift done above stays even when this frame is not recorded.
    if (frame == nullptr || length < 0 || length > kDebugTextBytes)
        return;
    std::memcpy(DebugText[DebugTextCount].data(), frame, static_cast<std::size_t>(length));
    DebugTextLength[DebugTextCount] = length;
    ++DebugTextCount;
}

void ClearDebugText()
{
    DebugTextCount = 0;
    DebugTextLength.fill(0);
}

void LogSafeCastSizeMismatch(const char* typeName, std::uint64_t received, std::uint64_t expected)
{
    std::wstring name;
    const std::string narrow = typeName != nullptr ? std::string(typeName).substr(0, 64) : std::string("?");
    for (const char c : narrow)
        name.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    CvaarConsoleDebug::GetInstance().Write(3, L"safe_cast<%ls>: received %u bytes, expected at least %u -- packet dropped",
                                           name.c_str(), static_cast<unsigned>(received),
                                           static_cast<unsigned>(expected));
}

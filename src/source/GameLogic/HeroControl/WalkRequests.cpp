#include "GameLogic/HeroControl/WalkRequests.h"

#include <algorithm>

#include "Core/Input/LegacyMouse.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

ServerWalkWatch g_serverWalkWatch;
WalkSendPacing g_walkSendPacing;

namespace GameLogic::HeroControl {

namespace {

constexpr int kMaxSentPoints = 14;
constexpr auto kWalkSpacing = std::chrono::nanoseconds(299'999'999);

int DirectionOf(int dx, int dy)
{
    for (int code = 0; code < 8; ++code)
        if (DirTable[static_cast<std::size_t>(code)][0] == dx && DirTable[static_cast<std::size_t>(code)][1] == dy)
            return code;
    return 0;
}

}  // namespace

int HeadingOctant(float angle)
{
    return static_cast<int>((angle + 22.5f) / 360.0f * 8.0f + 1.0f) & 7;
}

int ClickWaitAfterWalk(int points)
{
    if (points <= 2)
        return 0;
    if (points == 3)
        return 5;
    return 3 * points + 4;
}

bool WalkRequestTooRecent(std::chrono::steady_clock::time_point now)
{
    return g_walkSendPacing.valid != 0 && now - g_walkSendPacing.time <= kWalkSpacing;
}

std::optional<WalkRequest> BuildWalkRequest(float angle, int count, const std::uint8_t* pathX,
                                            const std::uint8_t* pathY)
{
    if (count <= 0 || pathX == nullptr || pathY == nullptr)
        return std::nullopt;
    const int points = count < 15 ? count : kMaxSentPoints;
    WalkRequest r;
    r.x = pathX[0];
    r.y = pathY[0];
    r.stepCount = static_cast<std::uint8_t>(points - 1);
    r.stepBytes = static_cast<std::size_t>(points / 2);
    if (points == 1) {
        r.direction = static_cast<std::uint8_t>(HeadingOctant(angle));
        return r;
    }
    int code = 0;
    for (int i = 1; i < points; ++i) {
        code = DirectionOf(pathX[i] - pathX[i - 1], pathY[i] - pathY[i - 1]);
        auto& byte = r.steps[static_cast<std::size_t>((i - 1) / 2)];
        byte = static_cast<std::uint8_t>((i % 2 == 1) ? (byte | (code << 4)) : (byte | code));
    }
    r.direction = static_cast<std::uint8_t>(code);
    return r;
}

}  // namespace GameLogic::HeroControl

using namespace GameLogic::HeroControl;

void SendCharacterMove(std::uint16_t key, float angle, std::uint8_t count, const std::uint8_t* pathX,
                       const std::uint8_t* pathY, std::uint8_t /*targetX*/, std::uint8_t /*targetY*/)
{
    const auto request = BuildWalkRequest(angle, count, pathX, pathY);
    if (!request)
        return;
    g_walkSendPacing.valid = 1;
    g_walkSendPacing.time = std::chrono::steady_clock::now();
    if (Hero != nullptr && key == static_cast<std::uint16_t>(Hero->Key)) {
        if (count == 1) {
            g_serverWalkWatch.active = 0;
        } else {
            const int last = request->stepCount;
            g_serverWalkWatch = ServerWalkWatch{1, pathX[last], pathY[last]};
        }
    }
    if (const auto& send = GetHeroControlServices().sendWalk)
        send(*request);
}

void SendMove(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    const auto& services = GetHeroControlServices();
    if (services.walkForbidden && services.walkForbidden())
        return;
    if (o->Buff.isBuff({eBuffState{57}, eBuffState{65}}))
        return;
    MouseUpdateTimeMax = ClickWaitAfterWalk(c->Path.PathNum);
    const std::uint16_t key = Hero != nullptr ? static_cast<std::uint16_t>(Hero->Key) : 0;
    SendCharacterMove(key, o->Angle[2], c->Path.PathNum, c->Path.PathX, c->Path.PathY, c->Path.PathX[0],
                      c->Path.PathY[0]);
    c->Walking = 1;
    if (services.walkSent)
        services.walkSent();
    if (services.closeEventChipDialog && services.closeEventChipDialog()) {
        MouseUpdateTimeMax = 6;
        MouseLButton = false;
    }
}

void LetHeroStop(CHARACTER* c, int clear)
{
    if (Hero == nullptr)
        return;
    const auto x = static_cast<std::uint8_t>(Hero->PositionX);
    const auto y = static_cast<std::uint8_t>(Hero->PositionY);
    SendCharacterMove(static_cast<std::uint16_t>(Hero->Key), Hero->Object.Angle[2], 1, &x, &y, x, y);
    if (c != nullptr && clear == 1)
        c->Walking = 0;
}

void SetCharacterPos(CHARACTER* c, std::uint8_t x, std::uint8_t y, const float* position)
{
    if (c == nullptr)
        return;
    c->PositionX = x;
    c->PositionY = y;
    if (position != nullptr)
        std::copy(position, position + 3, c->Object.Position);
    SendCharacterMove(static_cast<std::uint16_t>(c->Key), c->Object.Angle[2], 1, &x, &y, x, y);
}

void NoteHeroPlacedByServerForWalkWatch()
{
    g_serverWalkWatch.active = 0;
}

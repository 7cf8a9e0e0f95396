#include "Render/Effects/Pools/EffectRequests.h"

#include "Engine/Object/Object.h"

namespace Render::EffectPools {
namespace {

std::vector<EffectRequest>& Log()
{
    static std::vector<EffectRequest> requests;
    return requests;
}

// What the least-form pools hold: created and not deleted since.
struct LiveEntry {
    int type = 0;
    int subType = 0;
    const OBJECT* owner = nullptr;
};

std::vector<LiveEntry>& LiveOf(RequestKind kind)
{
    static std::vector<LiveEntry> effects;
    static std::vector<LiveEntry> joints;
    return kind == RequestKind::CreateEffect || kind == RequestKind::DeleteEffect ? effects : joints;
}

bool Matches(const LiveEntry& entry, int type, const OBJECT* owner, int subType)
{
    return entry.type == type && entry.owner == owner && (subType == -1 || entry.subType == subType);
}

void Track(const EffectRequest& request)
{
    switch (request.kind) {
    case RequestKind::CreateEffect:
    case RequestKind::CreateJoint: {
        std::vector<LiveEntry>& live = LiveOf(request.kind);
        const std::size_t cap = request.kind == RequestKind::CreateEffect ? kMaxLiveEffects : kMaxLiveJoints;
        if (live.size() < cap)
            live.push_back({request.type, request.subType, request.owner});
        break;
    }
    case RequestKind::DeleteEffect:
    case RequestKind::DeleteJoint: {
        std::vector<LiveEntry>& live = LiveOf(request.kind);
        std::erase_if(live, [&](const LiveEntry& e) { return Matches(e, request.type, request.owner, request.subType); });
        break;
    }
    default:
        break;
    }
}

bool Search(RequestKind kind, int type, const OBJECT* owner, int subType)
{
    for (const LiveEntry& entry : LiveOf(kind))
        if (Matches(entry, type, owner, subType))
            return true;
    return false;
}

EffectRequest Make(RequestKind kind, int type, const float* position, const OBJECT* owner, int subType, float scale)
{
    EffectRequest request;
    request.kind = kind;
    request.type = type;
    request.subType = subType;
    request.scale = scale;
    request.owner = owner;
    if (position != nullptr) {
        for (int i = 0; i < 3; ++i)
            request.position[i] = position[i];
    }
    return request;
}

}  // namespace

const std::vector<EffectRequest>& EffectRequests()
{
    return Log();
}

void ClearEffectRequests()
{
    Log().clear();
    LiveOf(RequestKind::CreateEffect).clear();
    LiveOf(RequestKind::CreateJoint).clear();
}

int CountEffectRequests(RequestKind kind, int type)
{
    int count = 0;
    for (const EffectRequest& request : Log()) {
        if (request.kind == kind && (type == -1 || request.type == type))
            ++count;
    }
    return count;
}

int CountEffectRequests(RequestKind kind, std::string_view symbol)
{
    int count = 0;
    for (const EffectRequest& request : Log()) {
        if (request.kind == kind && request.symbol == symbol)
            ++count;
    }
    return count;
}

void Request(const EffectRequest& request)
{
    Log().push_back(request);
    Track(request);
}

}  // namespace Render::EffectPools

int RainTarget = 0;

using Render::EffectPools::Make;
using Render::EffectPools::Search;
using Render::EffectPools::RequestKind;

void CreateEffect(int type, const float position[3], const OBJECT* owner, int subType, float scale)
{
    Render::EffectPools::Request(Make(RequestKind::CreateEffect, type, position, owner, subType, scale));
}

void DeleteEffect(int type, const OBJECT* owner, int subType)
{
    Render::EffectPools::Request(Make(RequestKind::DeleteEffect, type, nullptr, owner, subType, 0.0f));
}

void CreateJoint(int type, const float position[3], const OBJECT* owner, int subType, float scale)
{
    Render::EffectPools::Request(Make(RequestKind::CreateJoint, type, position, owner, subType, scale));
}

void DeleteJoint(int type, const OBJECT* owner, int subType)
{
    Render::EffectPools::Request(Make(RequestKind::DeleteJoint, type, nullptr, owner, subType, 0.0f));
}

void DeleteParticle(int type)
{
    Render::EffectPools::Request(Make(RequestKind::DeleteParticle, type, nullptr, nullptr, -1, 0.0f));
}

void CreateBomb(const float position[3], bool smoke)
{
    Render::EffectPools::Request(Make(RequestKind::Bomb, 0, position, nullptr, smoke ? 1 : 0, 1.0f));
}

void CreateTeleportEnd(const OBJECT* object)
{
    Render::EffectPools::Request(
        Make(RequestKind::TeleportEnd, 32049, object != nullptr ? object->Position : nullptr, object, 0, 1.0f));
}

bool SearchEffect(int type, const OBJECT* owner, int subType)
{
    return Search(RequestKind::CreateEffect, type, owner, subType);
}

bool SearchJoint(int type, const OBJECT* owner, int subType)
{
    return Search(RequestKind::CreateJoint, type, owner, subType);
}

#include "Render/Effects/Pools/EffectRequests.h"

#include "Engine/Object/Object.h"

namespace Render::EffectPools {
namespace {

std::vector<EffectRequest>& Log()
{
    static std::vector<EffectRequest> requests;
    return requests;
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
}

}  // namespace Render::EffectPools

int RainTarget = 0;

using Render::EffectPools::Make;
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

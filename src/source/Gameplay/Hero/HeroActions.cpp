#include "Gameplay/Hero/HeroActions.h"

#include <utility>

namespace {

Gameplay::Hero::ActionPerformer& Performer()
{
    static Gameplay::Hero::ActionPerformer performer;
    return performer;
}

}  // namespace

void Action(CHARACTER* hero, OBJECT* object, bool now)
{
    if (Performer())
        Performer()(hero, object, now);
}

namespace Gameplay::Hero {

void SetActionPerformer(ActionPerformer performer)
{
    Performer() = std::move(performer);
}

}  // namespace Gameplay::Hero

#include "UI/EventBattle/BattleSoccer.h"

bool SoccerObserver = false;

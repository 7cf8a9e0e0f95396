#pragma once
// What the battle soccer score window reads, so far whether the hero only
// watches the match.

extern bool SoccerObserver;

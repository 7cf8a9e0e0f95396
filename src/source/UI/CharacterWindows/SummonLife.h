#pragma once
// What the character windows show of a summoned monster.

/// The summoned monster's life out of 100, shown as "Summoned Monster HP"; 0 when none.
extern int SummonLife;

#pragma once
// The HUD's overlay widgets as the scene frame moves and draws them:
// notices, the moments banner, the level callout, the invasion counter,
// the boss health bar and the boss damage meter. The notices, the banner
// and the callout so far have only their themed views (Notices.h,
// Moments.h, LevelCallout.h); their steps do nothing yet. Main thread only.

namespace UI::Notices {
void Move();
void Render();
}  // namespace UI::Notices

namespace UI::Moments {
void Move();
void Render();
}  // namespace UI::Moments

namespace UI::LevelCallout {
void Move();
void Render();
}  // namespace UI::LevelCallout

namespace UI::InvasionCounter {
void Move();
void Render();
}  // namespace UI::InvasionCounter

namespace UI::BossHealth {
void Move();
}  // namespace UI::BossHealth

namespace UI::BossDamage {
void Move();
}  // namespace UI::BossDamage

#pragma once
// The lucky coin registration and exchange windows as their answers reach
// them. Least form: the windows keep the count and the button locks here
// for their rows (and tests). Main thread only.

namespace UI::LuckyCoin {

struct LuckyCoinState {
    int registrationCount = 0;
    bool registrationLocked = true;  ///< until an answer unlocks it
    bool exchangeLocked = true;
};

[[nodiscard]] LuckyCoinState& State();
void ResetState();

void SetRegistrationCount(int count);
void UnlockRegistration();
void UnlockExchange();

}  // namespace UI::LuckyCoin

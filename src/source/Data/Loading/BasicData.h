#pragma once
// The start-up load as the intro scene runs it: the font step that must
// succeed before the title shows, and the basic data steps, run one after
// another over several frames.
//
// Subsystems add their steps at assembly (AddBasicDataStep), in the order
// they are to run; OpenBasicDataSteps hands the intro a copy of the list.
// Main thread only.

#include <functional>
#include <string>
#include <vector>

namespace Data::Loading {

/// One step of a load: a name for the logs and the work.
struct LoadStep {
    std::string name;
    std::function<void()> run;
};

/// Adds a basic data step after those added before.
void AddBasicDataStep(std::string name, std::function<void()> step);

/// Forgets every added step: for tests.
void ClearBasicDataStepsForTests();

}  // namespace Data::Loading

/// Opens what the title needs of the fonts (the fonts themselves are opened
/// at start-up); false when that fails, and the intro tries again next frame.
[[nodiscard]] bool OpenFont();

/// The basic data steps in their order.
[[nodiscard]] std::vector<Data::Loading::LoadStep> OpenBasicDataSteps();

#pragma once
// The start-up load as the intro scene runs it: the font step that must
// succeed before the title shows, and the eleven basic data steps, each an
// action run whole on the main thread; the intro spreads them over frames.
//
// Each action runs its step (RunBasicDataStep) and then logs "title --
// basic data step '<name>' done; fds ..." on `scenes`, also after a fatal
// stop. A loader that fails stops the run through StopOnDataError; no
// step reports failure. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "Data/Loading/BasicDataTable.h"
#include "Platform/Assets/AssetHooks.h"

namespace Data::Loading {

/// One action of a load: a name for the logs and the work.
struct LoadStep {
    std::string name;
    std::function<void()> run;
};

}  // namespace Data::Loading

/// Opens what the title needs before the steps (the fonts themselves are
/// opened at start-up): the path finder, the input font sheet, the digit
/// sheets and the hit mark of the legacy number primitives (bitmaps 30002,
/// 30003, 31755 and 31756), then the legacy text renderer. False when the
/// text renderer cannot be made, and the intro tries again next frame; a
/// missing image is reported, not a failure.
[[nodiscard]] bool OpenFont();

/// The eleven actions in step order.
[[nodiscard]] std::vector<Data::Loading::LoadStep> OpenBasicDataSteps();

/// Runs the loaders of one step; a value above 10 does nothing.
void RunBasicDataStep(vaar::loading::BasicDataStep step);

/// Runs one step under an asset census (step 9 only records its files) and
/// returns what was recorded.
[[nodiscard]] vaar::assets::AssetCensusResult CensusBasicDataStep(vaar::loading::BasicDataStep step);

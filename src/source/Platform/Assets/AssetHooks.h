#pragma once
// The asset downloader's hooks in the readers: the asset census, the asset
// touch ledger and load deferral, in their least form.
//
// While a census runs, the texture, terrain and model readers only record
// the data files they would read (and then return as for a file not read),
// so that the asset downloader learns what a scene needs. The touch ledger
// notes which bitmap slots were loaded and which models were used, for
// diagnostics. Neither changes what is drawn. Nothing in the client starts
// them yet; the Start and Finish calls exist for the code that will, and for
// tests. Main thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaar::assets {

/// True while a census runs.
[[nodiscard]] bool IsAssetCensusActive();
/// Records the data file holding a bitmap (a narrow path) in the census.
void RecordAssetCensusBitmap(std::string_view path);
/// Records a data file (UTF-8): normalised ('/' between names, letters
/// lowered), once per path.
void RecordAssetCensusFile(std::string_view path);
/// Starts a census with nothing recorded.
void StartAssetCensus();
/// Ends the census; the recorded paths in the order first met.
[[nodiscard]] std::vector<std::string> FinishAssetCensus();

/// What a census recorded: the data files (bitmaps among them) in the order
/// first met, the model file of each model type, the bitmaps, and how many
/// assets could not be resolved.
struct AssetCensusResult {
    struct Model {
        int modelType = 0;
        std::string path;
    };
    std::vector<std::string> files;
    std::vector<Model> models;
    std::vector<std::string> bitmaps;
    std::size_t unresolved = 0;
};
/// Starts a census with nothing recorded (as StartAssetCensus).
void BeginAssetCensus();
/// Ends the census and hands over everything it recorded.
[[nodiscard]] AssetCensusResult EndAssetCensus();
/// Records the model file (UTF-8) a model type would be opened from; a
/// later record of the same type replaces the earlier one.
void RecordAssetCensusModel(int modelType, std::string_view path);
/// The model file the running census recorded for a model type.
[[nodiscard]] std::optional<std::string> AssetCensusModelFile(int modelType);
/// Counts one asset that could not be resolved, while a census runs.
void RecordAssetCensusUnresolved();

/// True while the touch ledger records.
[[nodiscard]] bool IsAssetTouchLogActive();
/// Notes a loaded bitmap slot while the ledger records.
void NoteBitmapLoaded(unsigned index);
/// Notes a used model slot while the ledger records.
void NoteModelTouched(int modelSlot);
/// Notes a model slot that was loaded while the ledger records.
void NoteModelLoaded(int modelSlot);
void StartAssetTouchLog();
/// Ends the ledger; the bitmap slots noted, in order.
[[nodiscard]] std::vector<unsigned> FinishAssetTouchLog();

/// Offers a load to the open budgeted load queue. No such queue exists yet,
/// so every load runs at once: always false.
bool DeferLoad(const std::function<void()>& load);

}  // namespace vaar::assets

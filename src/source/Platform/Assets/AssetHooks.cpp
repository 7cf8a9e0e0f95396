#include "Platform/Assets/AssetHooks.h"

#include <algorithm>
#include <utility>

namespace vaar::assets {
namespace {

struct Census {
    bool active = false;
    AssetCensusResult result;
};

struct TouchLog {
    bool active = false;
    std::vector<unsigned> bitmaps;
    std::vector<int> models;
};

Census& TheCensus()
{
    static Census census;
    return census;
}

TouchLog& TheTouchLog()
{
    static TouchLog log;
    return log;
}

std::string Normalised(std::string_view path)
{
    std::string out(path);
    for (char& c : out) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

bool IsAssetCensusActive()
{
    return TheCensus().active;
}

void RecordAssetCensusFile(std::string_view path)
{
    Census& census = TheCensus();
    if (!census.active || path.empty())
        return;
    std::string normalised = Normalised(path);
    auto& files = census.result.files;
    if (std::find(files.begin(), files.end(), normalised) == files.end())
        files.push_back(std::move(normalised));
}

void RecordAssetCensusBitmap(std::string_view path)
{
    Census& census = TheCensus();
    if (!census.active || path.empty())
        return;
    census.result.bitmaps.emplace_back(path);
    RecordAssetCensusFile(path);
}

void StartAssetCensus()
{
    TheCensus() = Census{true, {}};
}

std::vector<std::string> FinishAssetCensus()
{
    return EndAssetCensus().files;
}

void BeginAssetCensus()
{
    StartAssetCensus();
}

AssetCensusResult EndAssetCensus()
{
    Census& census = TheCensus();
    census.active = false;
    return std::exchange(census.result, {});
}

void RecordAssetCensusModel(int modelType, std::string_view path)
{
    Census& census = TheCensus();
    if (!census.active)
        return;
    for (AssetCensusResult::Model& model : census.result.models) {
        if (model.modelType == modelType) {
            model.path = std::string(path);
            return;
        }
    }
    census.result.models.push_back({modelType, std::string(path)});
    RecordAssetCensusFile(path);
}

std::optional<std::string> AssetCensusModelFile(int modelType)
{
    const Census& census = TheCensus();
    if (!census.active)
        return std::nullopt;
    for (const AssetCensusResult::Model& model : census.result.models)
        if (model.modelType == modelType)
            return model.path;
    return std::nullopt;
}

void RecordAssetCensusUnresolved()
{
    if (TheCensus().active)
        ++TheCensus().result.unresolved;
}

bool IsAssetTouchLogActive()
{
    return TheTouchLog().active;
}

void NoteBitmapLoaded(unsigned index)
{
    if (TheTouchLog().active)
        TheTouchLog().bitmaps.push_back(index);
}

void NoteModelTouched(int modelSlot)
{
    if (TheTouchLog().active)
        TheTouchLog().models.push_back(modelSlot);
}

void NoteModelLoaded(int modelSlot)
{
    NoteModelTouched(modelSlot);
}

void StartAssetTouchLog()
{
    TheTouchLog() = TouchLog{true, {}, {}};
}

std::vector<unsigned> FinishAssetTouchLog()
{
    TouchLog& log = TheTouchLog();
    log.active = false;
    log.models.clear();
    return std::exchange(log.bitmaps, {});
}

bool DeferLoad(const std::function<void()>& /*load*/)
{
    return false;
}

}  // namespace vaar::assets

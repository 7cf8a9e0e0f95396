#include "Render/Drawing/LegacyCalls.h"

namespace Render::Drawing {
namespace {

LegacyCallRecorder* s_recorder = nullptr;

}  // namespace

void SetLegacyCallRecorder(LegacyCallRecorder* recorder)
{
    s_recorder = recorder;
}

LegacyCallRecorder* ActiveLegacyCallRecorder()
{
    return s_recorder;
}

bool RecordsLegacyCall(LegacyCall call, std::int32_t argument)
{
    if (s_recorder == nullptr)
        return false;
    s_recorder->RecordLegacyCall(call, argument);
    return true;
}

}  // namespace Render::Drawing

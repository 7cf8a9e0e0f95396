#include "Data/Loading/ReleaseData.h"

namespace {

ReleaseRecord g_record;

}  // namespace

void ReleaseMainData()
{
    ++g_record.mainData;
}

void ReleaseCharacterSceneData(int keptFace)
{
    ++g_record.characterScene;
    g_record.lastKeptFace = keptFace;
}

const ReleaseRecord& Releases()
{
    return g_record;
}

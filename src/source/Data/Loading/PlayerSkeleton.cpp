#include "Data/Loading/PlayerSkeleton.h"

#include <array>

#include "Render/Models/ZzzBMD.h"

namespace Data::Loading {
namespace {

constexpr PlayerActionSpeed kSpeeds[] = {
    {1, 2, 0.28f, false},     {3, 3, 0.24f, false},     {4, 4, 0.26f, false},     {5, 6, 0.24f, false},
    {7, 7, 0.28f, false},     {8, 9, 0.22f, false},     {10, 10, 0.30f, false},   {11, 14, 0.28f, false},
    {15, 22, 0.30f, false},   {23, 23, 0.44f, false},   {24, 24, 0.35f, false},   {25, 31, 0.30f, false},
    {32, 32, 0.76f, false},   {33, 33, 0.35f, false},   {34, 37, 0.30f, false},   {68, 69, 0.20f, false},
    {71, 71, 0.45f, false},   {76, 79, 0.30f, false},   {80, 80, 0.20f, false},   {81, 81, 0.28f, false},
    {82, 83, 0.30f, false},   {84, 84, 0.28f, false},   {85, 86, 0.30f, false},   {87, 87, 0.20f, false},
    {88, 89, 1.0f, false},    {90, 91, 0.45f, false},   {92, 92, 0.30f, false},   {93, 93, 0.28f, false},
    {94, 95, 0.30f, false},   {96, 96, 0.45f, false},   {97, 97, 0.30f, false},   {98, 109, 0.45f, false},
    {110, 121, 0.71f, false}, {122, 125, 0.40f, false}, {126, 129, 0.45f, false}, {141, 141, 0.30f, false},
    {142, 142, 0.24f, false}, {143, 144, 0.30f, false}, {145, 145, 0.24f, false}, {186, 204, 0.32f, false},
    {205, 206, 0.28f, false}, {207, 229, 0.32f, false}, {230, 230, 0.40f, false}, {231, 232, 0.45f, false},
    {233, 236, 0.40f, false}, {237, 238, 0.20f, false}, {239, 240, 0.40f, false}, {241, 242, 0.38f, false},
    {243, 243, 0.34f, false}, {244, 244, 0.30f, false}, {245, 257, 0.40f, false}, {258, 258, 0.20f, false},
    {259, 259, 0.30f, false}, {260, 260, 0.40f, false}, {261, 261, 0.18f, false}, {262, 262, 0.45f, false},
    {263, 265, 0.225f, false}, {266, 269, 0.45f, false}, {270, 273, 0.355f, false}, {274, 274, 0.21f, false},
    {275, 277, 0.20f, false}, {278, 282, 0.45f, false}, {283, 283, 0.16f, false}, {284, 286, 0.28f, true},
    {287, 313, 0.30f, true},
};

constexpr std::array<std::uint16_t, 4> kHeldActions{72, 229, 231, 232};
constexpr int kActionsBeforeTheNewRows = 313;

}  // namespace

std::span<const PlayerActionSpeed> PlayerActionSpeeds()
{
    return kSpeeds;
}

void SetUpPlayerSkeleton(BMD& model)
{
    model.NeckIndex = 6;
    model.Spine1Index = 13;
    model.HeadIndex = 20;
    if (model.Actions == nullptr)
        return;
    const int actions = model.NumActions;
    for (const PlayerActionSpeed& row : PlayerActionSpeeds()) {
        if (row.onlyPastAction313 && actions <= kActionsBeforeTheNewRows)
            continue;
        for (int action = row.first; action <= row.last && action < actions; ++action)
            model.Actions[action].PlaySpeed = row.speed;
    }
    // The legacy "loop" mark of these actions is the hold-last-key flag.
    for (const std::uint16_t action : kHeldActions)
        if (action < actions)
            model.Actions[action].HoldsLastKey = true;
}

}  // namespace Data::Loading

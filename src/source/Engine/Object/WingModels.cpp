#include "Engine/Object/WingModels.h"

namespace Engine::Object {

int WornCapeModel(int model, std::uint8_t baseClass)
{
    if (baseClass != 7)
        return model;
    switch (model) {
    case 7399: return 7401;
    case 7400: return 7402;
    case 7485: return 7403;
    default: return model;
    }
}

int ViewportWingModel(const unsigned char* equipment, std::uint8_t baseClass)
{
    if (equipment == nullptr)
        return -1;
    const int tier = (equipment[4] >> 2) & 3;
    const int kind = equipment[8] & 7;
    switch (tier) {
    case 1:
        return kind == 4 ? 7391 : 7349 + kind;
    case 2: {
        const int model = kind == 5 ? 7892 : kind == 6 ? 7392 : kind == 7 ? 7399 : 7352 + kind;
        return WornCapeModel(model, baseClass);
    }
    case 3: {
        const int model = kind == 6 ? 7393 : kind == 7 ? 7400 : kind == 0 ? 7479 + (equipment[16] >> 5) : 7385 + kind;
        return WornCapeModel(model, baseClass);
    }
    default:
        return -1;
    }
}

}  // namespace Engine::Object

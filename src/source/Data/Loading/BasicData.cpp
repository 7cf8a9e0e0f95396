#include "Data/Loading/BasicData.h"

#include <cstdint>
#include <utility>

#include "Render/Textures/ZzzTexture.h"

namespace Data::Loading {
namespace {

std::vector<LoadStep>& Steps()
{
    static std::vector<LoadStep> steps;
    return steps;
}

}  // namespace

void AddBasicDataStep(std::string name, std::function<void()> step)
{
    Steps().push_back(LoadStep{std::move(name), std::move(step)});
}

void ClearBasicDataStepsForTests()
{
    Steps().clear();
}

}  // namespace Data::Loading

bool OpenFont()
{
    // The legacy primitives' digit sheet and hit mark: pixel art, drawn
    // unfiltered and never repeated. A missing file is reported and the
    // title goes on without it.
    constexpr std::uint32_t kNearest = 9728;
    constexpr std::uint32_t kClampToEdge = 33071;
    (void)LoadBitmap(L"Interface\\FontTest.tga", 30003, kNearest, kClampToEdge);
    (void)LoadBitmap(L"Interface\\Hit.tga", 31755, kNearest, kClampToEdge);
    return true;
}

std::vector<Data::Loading::LoadStep> OpenBasicDataSteps()
{
    return Data::Loading::Steps();
}

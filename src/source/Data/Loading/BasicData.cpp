#include "Data/Loading/BasicData.h"

#include <utility>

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
    return true;
}

std::vector<Data::Loading::LoadStep> OpenBasicDataSteps()
{
    return Data::Loading::Steps();
}

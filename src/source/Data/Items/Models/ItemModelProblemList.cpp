#include "Data/Items/Models/ItemModelProblemList.h"

#include <iterator>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Data/Items/ItemDatabase.h"

namespace Data::Items::ModelLoader {
namespace {

std::vector<ItemModelProblem>& Problems()
{
    static std::vector<ItemModelProblem> problems;
    return problems;
}

}  // namespace

void RecordProblem(ItemModelProblem problem)
{
    const auto logger = vaar::log::Get("data");
    if (problem.IsError())
        SPDLOG_LOGGER_ERROR(logger, "Item model {}", problem.ToLogString());
    else
        SPDLOG_LOGGER_WARN(logger, "Item model {}", problem.ToLogString());
    Problems().push_back(std::move(problem));
}

std::span<const ItemModelProblem> GetProblems() { return Problems(); }

std::vector<ItemModelProblem> TakeProblemsAfter(std::size_t mark)
{
    std::vector<ItemModelProblem>& problems = Problems();
    if (mark >= problems.size())
        return {};
    std::vector<ItemModelProblem> taken(std::make_move_iterator(problems.begin() + static_cast<std::ptrdiff_t>(mark)),
                                        std::make_move_iterator(problems.end()));
    problems.resize(mark);
    return taken;
}

std::string TakeProblemMessage()
{
    std::string message = DescribeItemModelErrors(Problems(), ItemDatabase::GetInstance(), ListedProblems);
    Problems().clear();
    vaar::log::Get("data")->flush();
    return message;
}

}  // namespace Data::Items::ModelLoader

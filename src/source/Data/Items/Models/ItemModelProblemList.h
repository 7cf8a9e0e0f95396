#pragma once
// The item model loader's list of problems: each recorded problem is logged
// at once on the "data" channel ("Item model ...", error for types 0 to 2,
// warning for the others) and kept until the start-up takes the message.
// Main thread: the start-up loading fills and takes it one step after
// another.

#include <span>
#include <string>
#include <vector>

#include "Data/Items/Models/ItemModelProblem.h"

namespace Data::Items::ModelLoader {

/// The start-up message lists at most this many problems.
inline constexpr std::size_t ListedProblems = 10;

/// Logs the problem's log line and keeps the problem.
void RecordProblem(ItemModelProblem problem);
/// The problems recorded since the last take, in order.
[[nodiscard]] std::span<const ItemModelProblem> GetProblems();
/// Moves the problems recorded after the first `mark` out of the list, in
/// order; the list keeps its first `mark` entries.
[[nodiscard]] std::vector<ItemModelProblem> TakeProblemsAfter(std::size_t mark);
/// DescribeItemModelErrors of every problem kept, with the item database
/// and ListedProblems; empties the list and flushes the "data" channel.
/// Empty when no problem of types 0 to 2 was recorded.
[[nodiscard]] std::string TakeProblemMessage();

}  // namespace Data::Items::ModelLoader

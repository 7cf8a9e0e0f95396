#include "Render/RmlUi/Runtime/RuntimeSeams.h"

#include <utility>

namespace Render::RmlUi {
namespace {

std::function<bool()>& HiddenQuery()
{
    static std::function<bool()> query;
    return query;
}

}  // namespace

void SetInterfaceHiddenQuery(std::function<bool()> query)
{
    HiddenQuery() = std::move(query);
}

bool InterfaceHiddenByCamera()
{
    return HiddenQuery() && HiddenQuery()();
}

}  // namespace Render::RmlUi

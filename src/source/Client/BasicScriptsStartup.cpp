#include "Client/BasicScriptsStartup.h"

#include <memory>

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Data/Skills/SkillAttribute.h"

namespace vaar::client {
namespace {

std::unique_ptr<SKILL_ATTRIBUTE[]>& Table()
{
    static std::unique_ptr<SKILL_ATTRIBUTE[]> table;
    return table;
}

bool StartSkillTable(Core::TeardownStack& teardown)
{
    // Value-initialised: every record all zero until the skill file fills it.
    Table() = std::make_unique<SKILL_ATTRIBUTE[]>(Data::Skills::kSkillCount);
    SkillAttribute = Table().get();
    teardown.Push("skill table", [] {
        SkillAttribute = nullptr;
        Table().reset();
    });
    return true;
}

}  // namespace

void InstallBasicScripts()
{
    Core::AddStartupStep(Core::StartupStage::Systems, "skill table", &StartSkillTable);
}

}  // namespace vaar::client

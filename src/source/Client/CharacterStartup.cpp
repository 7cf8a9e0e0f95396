#include "Client/CharacterStartup.h"

#include "Core/Shell/Client.h"
#include "Core/Shell/TeardownStack.h"
#include "Engine/Object/Animation/AnimationTaskPool.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/AttachmentParts.h"
#include "Engine/Object/CharacterDrawing/CharacterCloth.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/PlayerModels/PlayerBodyModels.h"
#include "UI/Guild/GuildCache.h"

namespace vaar::client {
namespace {

bool StartCharacters(Core::TeardownStack& teardown)
{
    Engine::Object::CreateCharacterMachine();
    Hero = CharactersClient;
    // A character that goes away or changes its look drops its cloth.
    Engine::Object::GetCharacterTableServices().deleteCloth = [](CHARACTER& c) { DeleteCloth(&c, &c.Object, nullptr); };
    // Bodies, body parts and carried parts are drawn by the world objects'
    // part-object drawing.
    Engine::Object::UsePartObjectDrawing();
    // Signs, formation marks and the glowing body part follow their bones.
    Engine::Object::InstallAttachmentParts();
    Engine::Object::GetAttachmentPartServices().isUnionMasterGuild = [](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= CGuildCache::kRecords)
            return false;
        const auto& entry = GuildMark[static_cast<std::size_t>(index)];
        return entry.unionName.empty() || entry.unionName == entry.guildName;
    };
    teardown.Push("characters", [] {
        ReleaseCharacters();
        Engine::Object::DestroyCharacterMachine();
        Engine::Object::ResetCharacterEffectServices();
        Engine::Object::ResetAttachmentPartServices();
    });
    // The workers always start; the setting only decides whether frames use them.
    AnimationTaskPool::Instance().Initialize(0);
    teardown.Push("animation task pool", [] { AnimationTaskPool::Instance().Shutdown(); });
    return true;
}

}  // namespace

void InstallCharacters()
{
    Core::AddStartupStep(Core::StartupStage::Systems, "characters", &StartCharacters);
    Engine::Object::InstallPlayerBodyModels();
}

}  // namespace vaar::client

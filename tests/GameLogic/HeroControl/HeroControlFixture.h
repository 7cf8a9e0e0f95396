#pragma once
// A hero in slot 0 standing on open ground, empty services that record
// what the hero control sends, and the control's globals at their start
// values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Input/LegacyMouse.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "GameLogic/HeroControl/ArrivalActions.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/HeroTargets.h"
#include "GameLogic/HeroControl/MapGates.h"
#include "GameLogic/HeroControl/WalkRequests.h"
#include "Gameplay/Hero/HeroActions.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Network/World/ItemMoves.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Scenes/SceneServices.h"

class HeroControlFixture : public testing::Test {
protected:
    void SetUp() override
    {
        using namespace GameLogic::HeroControl;
        Engine::Object::ResetCharactersForTests();
        Engine::Object::CreateCharacterMachine();
        ClearItems();
        ResetHeroControlServices();
        InstallArrivalActions();
        TerrainWall.fill(0);
        g_serverWalkWatch = {};
        g_walkSendPacing = {};
        SelectedCharacter = SelectedNpc = SelectedItem = SelectedOperate = -1;
        Attacking = -1;
        TargetNpc = -1;
        SendGetItem = -1;
        ItemKey = -1;
        g_bAutoGetItem = false;
        LoadingWorld = 0;
        MouseUpdateTime = MouseUpdateTimeMax = 0;
        MouseLButton = MouseLButtonPush = false;
        s_bIgnoreHeldClickAfterNpcTalk = false;
        auto& s = GetHeroControlServices();
        s.sendWalk = [this](const WalkRequest& r) { walks.push_back(r); };
        s.sendPickUp = [this](std::uint16_t item) { pickUps.push_back(item); };
        s.sendEnterGate = [this](std::uint16_t gate) { gates.push_back(gate); };
        s.sendHit = [this](std::uint16_t target, std::uint8_t, std::uint8_t) { hits.push_back(target); };
        s.systemLog = [this](std::wstring_view text, int type) { logs.push_back({std::wstring(text), type}); };
        s.talkToNpc = [this](int npc) {
            talks.push_back(npc);
            return true;
        };
        PlaceHero(50, 50);
        Hero->Key = 77;
        Hero->Object.Live = 1;
        Hero->Object.Alpha = 1.0f;
    }

    void TearDown() override
    {
        GameLogic::HeroControl::ResetHeroControlServices();
        Gameplay::Hero::SetActionPerformer(nullptr);
        Engine::Object::DestroyCharacterMachine();
    }

    static void PlaceHero(int x, int y)
    {
        Hero->PositionX = x;
        Hero->PositionY = y;
        Hero->Object.Position[0] = (static_cast<float>(x) + 0.5f) * 100.0f;
        Hero->Object.Position[1] = (static_cast<float>(y) + 0.5f) * 100.0f;
    }

    std::vector<GameLogic::HeroControl::WalkRequest> walks;
    std::vector<std::uint16_t> pickUps;
    std::vector<std::uint16_t> gates;
    std::vector<std::uint16_t> hits;
    std::vector<int> talks;
    std::vector<std::pair<std::wstring, int>> logs;
};

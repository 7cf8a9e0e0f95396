// Which main-scene window belongs to which workspace entry of the placement
// layer, with its document; which HUD windows take part with which size.
#include <array>

#include "UI/Placement/PlayerPanel.h"
#include "UI/Placement/WorkspacePlacement.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/Windows/WindowSystem.h"

namespace vaar::ui::window {
namespace {

struct WorkspaceWindow {
    unsigned id;
    const char* workspace;
    const char* document;
};

constexpr std::array kWorkspaceWindows{
    WorkspaceWindow{18, "character", "character_info.rml"},
    WorkspaceWindow{106, "vaar_helper", "vaar_helper_config.rml"},
    WorkspaceWindow{107, "vaar_helper_detail", "vaar_helper_detail.rml"},
    WorkspaceWindow{3, "party", "party_info.rml"},
    WorkspaceWindow{6, "guild_info", "guild_info.rml"},
    WorkspaceWindow{11, "command", "command_window.rml"},
    WorkspaceWindow{110, "command_list", "chat_command.rml"},
    WorkspaceWindow{124, "event_timers", "event_timers.rml"},
    WorkspaceWindow{123, "jewel_bank", "jewel_bank.rml"},
    WorkspaceWindow{60, "gold_bowman", "gold_bowman.rml"},
    WorkspaceWindow{61, "gold_bowman_lena", "gold_bowman_lena.rml"},
    WorkspaceWindow{75, "npc_dialogue", "npc_dialogue.rml"},
    WorkspaceWindow{70, "quest_progress", "quest_progress.rml"},
    WorkspaceWindow{5, "npc_quest", "npc_quest.rml"},
    WorkspaceWindow{22, "deder_uvover_entry", "deder_uvover_enter.rml"},
    WorkspaceWindow{21, "raduz_ivovud_entry", "raduz_ivovud_enter.rml"},
    WorkspaceWindow{25, "castle", "castle_window.rml"},
    WorkspaceWindow{24, "guard", "guard_window.rml"},
    WorkspaceWindow{26, "gatekeeper", "gateman.rml"},
    WorkspaceWindow{27, "gate_switch", "gate_switch.rml"},
    WorkspaceWindow{23, "guild_make", "guild_make.rml"},
    WorkspaceWindow{28, "catapult", "catapult.rml"},
    WorkspaceWindow{64, "duel_watch", "duel_watch.rml"},
    WorkspaceWindow{68, "zivudezevizo_entry", "zivudezevizo_enter.rml"},
    WorkspaceWindow{72, "vizaro_guardian_entry", "vizaro_guardian_enter.rml"},
    WorkspaceWindow{77, "united_marketplace", "united_market_place.rml"},
    WorkspaceWindow{4, "my_quest", "my_quest_info.rml"},
    WorkspaceWindow{12, "pet", "pet_info.rml"},
    WorkspaceWindow{71, "quest_progress_etc", "quest_progress_etc.rml"},
    WorkspaceWindow{14, "inventory", "my_inventory.rml"},
    WorkspaceWindow{15, "inventory_extension", "inventory_extension.rml"},
    WorkspaceWindow{8, "storage", "storage.rml"},
    WorkspaceWindow{9, "storage_extension", "storage_ext.rml"},
    WorkspaceWindow{13, "npc_shop", "npc_shop.rml"},
    WorkspaceWindow{10, "mix", "mix_inventory.rml"},
    WorkspaceWindow{7, "trade", "trade.rml"},
    WorkspaceWindow{16, "my_shop", "my_shop.rml"},
    WorkspaceWindow{17, "purchase_shop", "purchase_shop.rml"},
    WorkspaceWindow{62, "lucky_coin_registration", "lucky_coin_registration.rml"},
    WorkspaceWindow{63, "lucky_coin_exchange", "lucky_coin_exchange.rml"},
    WorkspaceWindow{78, "lucky_item", "lucky_item.rml"},
    WorkspaceWindow{76, "dude_ranking", "dude_ranking.rml"},
    WorkspaceWindow{2, "move_map", "move_command.rml"},
    WorkspaceWindow{31, "revuzuz_entry", "revuzuz_enter.rml"},
    WorkspaceWindow{32, "cursed_temple_entry", "cursed_temple_enter.rml"},
    WorkspaceWindow{34, "cursed_temple_result", "cursed_temple_result.rml"},
    WorkspaceWindow{67, "in_game_shop", "in_game_shop.rml"},
};

struct HudWindow {
    const char* name;
    unsigned id;
    float width;
    float height;
};

constexpr std::array kHudWindows{
    HudWindow{"deder_uvover_time", 45, 124, 81},
    HudWindow{"vuzav_uduroz_time", 46, 124, 81},
    HudWindow{"battle_soccer", 47, 131, 70},
    HudWindow{"duel", 51, 131, 70},
    HudWindow{"revuzuz_info", 42, 99, 78},
    HudWindow{"vizaro_guardian_timer", 73, 124, 81},
    HudWindow{"zivudezevizo_frame", 69, 227, 87},
    HudWindow{"duel_watch_hud", 65, 640, 51},
    HudWindow{"duel_watch_users", 66, 57, 0},
};

// Answers the window registered under the id when it is called, so a
// registration stays valid while the window is created, destroyed or
// created again.
UI::Placement::WindowGetter WindowOf(unsigned id)
{
    return [id]() -> CObject* {
        CManager* manager = CSystem::GetInstance().GetNewUIManager();
        return manager != nullptr ? manager->FindUIObj(id) : nullptr;
    };
}

}  // namespace

void CSystem::RegisterMainScenePlacement()
{
    UI::Placement::SetHostedCheck([](unsigned id) { return UI::PlayerPanel::Hosts(id); });
    for (const WorkspaceWindow& window : kWorkspaceWindows)
        UI::Placement::RegisterWindow(window.id, window.workspace, WindowOf(window.id), window.document);
    for (const HudWindow& window : kHudWindows)
        UI::Placement::RegisterHudWindow(window.name, window.id, WindowOf(window.id), window.width, window.height);
    UI::Placement::RegisterName(108, "vaar_helper_skill_list");
    UI::Placement::RegisterName(1, "friends");
}

}  // namespace vaar::ui::window

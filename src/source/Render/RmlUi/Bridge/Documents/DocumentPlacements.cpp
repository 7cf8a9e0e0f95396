#include "Render/RmlUi/Bridge/Documents/DocumentPlacements.h"

#include <array>

namespace UI::RmlBridge::Internal {
namespace {

// Grouped by depth; each name occurs once, so the order does not matter.
constexpr std::array<Placement, 182> kPlacements{{
    // 0.5, scene 0
    {"map_name.rml", 0.5f, 0},
    {"match_status.rml", 0.5f, 0},
    // 0.5, scene 1
    {"login_scene.rml", 0.5f, 1},
    {"workspace.rml", 0.5f, 1},
    // 0.55, scene 0
    {"moments.rml", 0.55f, 0},
    // 0.95, scene 0
    {"buff_strip.rml", 0.95f, 0},
    // 1, scene 0
    {"world_labels.rml", 1.0f, 0},
    {"level_callout.rml", 1.0f, 0},
    {"hud_status.rml", 1.0f, 0},
    // 1.05, scene 0
    {"main_frame_top.rml", 1.05f, 0},
    // 1.1, scene 0
    {"duel_window.rml", 1.1f, 0},
    // 1.2, scene 0
    {"deder_uvover_time.rml", 1.2f, 0},
    {"zivudezevizo_frame.rml", 1.2f, 0},
    {"vizaro_guardian_enter.rml", 1.2f, 0},
    {"vizaro_guardian_timer.rml", 1.2f, 0},
    // 1.3, scene 0
    {"vuzav_uduroz_time.rml", 1.3f, 0},
    // 1.5, scene 0
    {"cursed_temple_system.rml", 1.5f, 0},
    // 1.6, scene 0
    {"siege_warfare.rml", 1.6f, 0},
    // 1.8, scene 0
    {"battle_soccer_score.rml", 1.8f, 0},
    // 1.91, scene 0
    {"slide_notice.rml", 1.91f, 0},
    // 1.92, scene 0
    {"revuzuz_info.rml", 1.92f, 0},
    // 2, scene 0
    {"quick_command.rml", 2.0f, 0},
    // 2.1, scene 0
    {"trade.rml", 2.1f, 0},
    // 2.2, scene 0
    {"storage.rml", 2.2f, 0},
    {"storage_ext.rml", 2.2f, 0},
    // 2.3, scene 0
    {"pet_info.rml", 2.3f, 0},
    // 2.4, scene 0
    {"party_info.rml", 2.4f, 0},
    // 3.1, scene 0
    {"npc_dialogue.rml", 3.1f, 0},
    {"npc_quest.rml", 3.1f, 0},
    {"quest_progress.rml", 3.1f, 0},
    {"quest_progress_etc.rml", 3.1f, 0},
    // 3.2, scene 0
    {"my_shop.rml", 3.2f, 0},
    {"purchase_shop.rml", 3.2f, 0},
    // 3.3, scene 0
    {"my_quest_info.rml", 3.3f, 0},
    // 3.4, scene 0
    {"mix_inventory.rml", 3.4f, 0},
    {"lucky_item.rml", 3.4f, 0},
    {"gold_bowman.rml", 3.4f, 0},
    {"gold_bowman_lena.rml", 3.4f, 0},
    {"vaar_helper_config.rml", 3.4f, 0},
    {"vaar_helper_detail.rml", 3.4f, 0},
    // 3.5, scene 0
    {"item_endurance.rml", 3.5f, 0},
    // 4, scene 0
    {"raduz_ivovud_enter.rml", 4.0f, 0},
    // 4.1, scene 0
    {"deder_uvover_enter.rml", 4.1f, 0},
    // 4.2, scene 0
    {"my_inventory.rml", 4.2f, 0},
    {"dude_ranking.rml", 4.2f, 0},
    {"lucky_coin_exchange.rml", 4.2f, 0},
    {"lucky_coin_registration.rml", 4.2f, 0},
    // 4.3, scene 0
    {"vaar_helper_bar.rml", 4.3f, 0},
    {"guild_make.rml", 4.3f, 0},
    // 4.5, scene 0
    {"guild_info.rml", 4.5f, 0},
    // 4.55, scene 0
    {"npc_shop.rml", 4.55f, 0},
    {"inventory_extension.rml", 4.55f, 0},
    // 5, scene 0
    {"castle_window.rml", 5.0f, 0},
    {"guard_window.rml", 5.0f, 0},
    {"gateman.rml", 5.0f, 0},
    {"gate_switch.rml", 5.0f, 0},
    {"catapult.rml", 5.0f, 0},
    {"zivudezevizo_enter.rml", 5.0f, 0},
    {"united_market_place.rml", 5.0f, 0},
    {"duel_watch.rml", 5.0f, 0},
    {"duel_watch_frame.rml", 5.0f, 0},
    {"duel_watch_spectators.rml", 5.0f, 0},
    // 5.1, scene 0
    {"character_info.rml", 5.1f, 0},
    // 5.2, scene 0
    {"vaar_helper_skill_picker.rml", 5.2f, 0},
    // 5.4, scene 0
    {"party_list.rml", 5.4f, 0},
    {"hud_minimap.rml", 5.4f, 0},
    // 6, scene 0
    {"friend_shell.rml", 6.0f, 0},
    {"chat_room.rml", 6.0f, 0},
    {"letter_read.rml", 6.0f, 0},
    {"letter_write.rml", 6.0f, 0},
    // 6.05, scene 0
    {"system_log.rml", 6.05f, 0},
    // 6.1, scene 0
    {"chat_log.rml", 6.1f, 0},
    // 6.2, scene 0
    {"chat_input.rml", 6.2f, 0},
    // 6.5, scene 0
    {"item_explanation.rml", 6.5f, 0},
    // 6.6, scene 0
    {"set_item_explanation.rml", 6.6f, 0},
    // 8.1, scene 0
    {"mini_map.rml", 8.1f, 0},
    // 8.3, scene 0
    {"help_window.rml", 8.3f, 0},
    {"move_command.rml", 8.3f, 0},
    // 10, scene 0
    {"dizovez.rml", 10.0f, 0},
    // 10.08, scene 0
    {"in_game_shop.rml", 10.08f, 0},
    // 10.09, scene 0
    {"igs_buy_package.rml", 10.09f, 0},
    {"igs_buy_select.rml", 10.09f, 0},
    // 10.1, scene 0
    {"revuzuz_enter.rml", 10.1f, 0},
    {"master_level.rml", 10.1f, 0},
    {"master_level_band.rml", 10.1f, 0},
    // 10.2, scene 0
    {"cursed_temple_result.rml", 10.2f, 0},
    // 10.3, scene 0
    {"cursed_temple_enter.rml", 10.3f, 0},
    // 10.4, scene 0
    {"window_menu.rml", 10.4f, 0},
    // 10.6, scene 0
    {"main_frame.rml", 10.6f, 0},
    {"phone_hud.rml", 10.6f, 0},
    {"phone_controls.rml", 10.6f, 0},
    // 10.61, scene 0
    {"bug_report_button.rml", 10.61f, 0},
    {"fullscreen_button.rml", 10.61f, 0},
    // 10.615, scene 0
    {"phone_invite.rml", 10.615f, 0},
    // 10.645, scene 0
    {"player_panel.rml", 10.645f, 0},
    // 10.65, scene 0
    {"command_window.rml", 10.65f, 0},
    {"chat_command.rml", 10.65f, 0},
    {"event_timers.rml", 10.65f, 0},
    {"jewel_bank.rml", 10.65f, 0},
    {"quest_chain.rml", 10.65f, 0},
    {"monster_drop_list.rml", 10.65f, 0},
    {"switch_conquest.rml", 10.65f, 0},
    {"last_man_standing.rml", 10.65f, 0},
    {"vaar_coin_roulette.rml", 10.65f, 0},
    {"jewel_shop.rml", 10.65f, 0},
    {"reset_rewards.rml", 10.65f, 0},
    {"party_finder.rml", 10.65f, 0},
    {"hunter_ranking.rml", 10.65f, 0},
    {"vote.rml", 10.65f, 0},
    {"inspect.rml", 10.65f, 0},
    // 10.66, scene 0
    {"phone_chat.rml", 10.66f, 0},
    {"phone_menu.rml", 10.66f, 0},
    // 10.665, scene 0
    {"phone_live.rml", 10.665f, 0},
    // 10.67, scene 0
    {"phone_system.rml", 10.67f, 0},
    {"phone_options.rml", 10.67f, 0},
    {"phone_drop_list.rml", 10.67f, 0},
    {"phone_roulette.rml", 10.67f, 0},
    {"phone_jewel_shop.rml", 10.67f, 0},
    {"phone_npc_dialog.rml", 10.67f, 0},
    {"phone_quest.rml", 10.67f, 0},
    {"phone_event_timers.rml", 10.67f, 0},
    {"phone_reset_rewards.rml", 10.67f, 0},
    {"phone_party_finder.rml", 10.67f, 0},
    {"phone_hunter_ranking.rml", 10.67f, 0},
    {"phone_vote.rml", 10.67f, 0},
    {"phone_move.rml", 10.67f, 0},
    {"phone_guild.rml", 10.67f, 0},
    {"phone_character.rml", 10.67f, 0},
    {"phone_jewel_bank.rml", 10.67f, 0},
    {"phone_market.rml", 10.67f, 0},
    {"phone_inventory.rml", 10.67f, 0},
    {"phone_party.rml", 10.67f, 0},
    {"phone_command.rml", 10.67f, 0},
    {"phone_inspect.rml", 10.67f, 0},
    {"phone_friends.rml", 10.67f, 0},
    {"phone_pet.rml", 10.67f, 0},
    {"phone_item_screen.rml", 10.67f, 0},
    {"phone_skills.rml", 10.67f, 0},
    {"phone_vaar_helper.rml", 10.67f, 0},
    {"phone_auto_reset.rml", 10.67f, 0},
    {"phone_auto_potion.rml", 10.67f, 0},
    {"phone_stat_add.rml", 10.67f, 0},
    {"phone_shop.rml", 10.67f, 0},
    {"vaar_helper_modal.rml", 10.67f, 0},
    {"auto_reset.rml", 10.67f, 0},
    {"auto_potion.rml", 10.67f, 0},
    {"stat_add.rml", 10.67f, 0},
    {"pc_shop.rml", 10.67f, 0},
    {"market.rml", 10.67f, 0},
    // 10.67, scene 2
    {"option_window.rml", 10.67f, 2},
    // 10.675, scene 0
    {"phone_ground_items.rml", 10.675f, 0},
    // 10.676, scene 0
    {"phone_pvp_targets.rml", 10.676f, 0},
    // 10.68, scene 0
    {"invasion_counter.rml", 10.68f, 0},
    {"boss_health.rml", 10.68f, 0},
    {"boss_damage.rml", 10.68f, 0},
    // 10.68, scene 1
    {"notices.rml", 10.68f, 1},
    // 10.69, scene 0
    {"tooltip.rml", 10.69f, 0},
    // 10.7, scene 0
    {"igs_send_gift.rml", 10.7f, 0},
    {"message_box_view.rml", 10.7f, 0},
    {"generic_confirm_dialog.rml", 10.7f, 0},
    {"generic_menu_dialog.rml", 10.7f, 0},
    {"bug_report.rml", 10.7f, 0},
    // 10.9, scene 0
    {"cursor_item.rml", 10.9f, 0},
    // 11, scene 0
    {"phone_picker.rml", 11.0f, 0},
    // 29, scene 1
    {"char_info_balloon.rml", 29.0f, 1},
    // 30, scene 1
    {"login.rml", 30.0f, 1},
    {"login_main.rml", 30.0f, 1},
    {"server_select.rml", 30.0f, 1},
    {"credit_win.rml", 30.0f, 1},
    {"char_sel_main.rml", 30.0f, 1},
    {"char_make.rml", 30.0f, 1},
    {"server_msg.rml", 30.0f, 1},
    {"sys_menu.rml", 30.0f, 1},
    // 31, scene 1
    {"msg_win.rml", 31.0f, 1},
    {"remember_password_prompt.rml", 31.0f, 1},
    {"register_account.rml", 31.0f, 1},
    {"google_accounts.rml", 31.0f, 1},
    // 40, scene 1
    {"loading.rml", 40.0f, 1},
    {"title_scene.rml", 40.0f, 1},
    // 50, scene 1
    {"reconnect_dialog.rml", 50.0f, 1},
    {"diagnostics.rml", 50.0f, 1},
    {"touch_probe.rml", 50.0f, 1},
}};

}  // namespace

std::span<const Placement> Placements()
{
    return kPlacements;
}

}  // namespace UI::RmlBridge::Internal

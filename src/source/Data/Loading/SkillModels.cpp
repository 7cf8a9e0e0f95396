#include "Data/Loading/SkillModels.h"

#include <array>
#include <cstdint>

#include "Data/Loading/LoadData.h"
#include "Data/Loading/StartupSeams.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

constexpr std::uint32_t kNearest = 9728;
constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kRepeat = 10497;
constexpr std::uint32_t kClamp = 33071;

// The range of model slots whose textures come from Skill\ in one pass.
constexpr int kSkillTextureRangeFirst = 226;
constexpr int kSkillTextureRangeLast = 678;

// Model folders (below the client folder) and texture folders (below
// Data\). Two skill models were always kept under "SKill"; the content
// store finds files whatever their case.
constexpr const wchar_t* kSkillModels = L"Data\\Skill\\";
constexpr const wchar_t* kSkillModelsK = L"Data\\SKill\\";
constexpr const wchar_t* kItemModels = L"Data\\Item\\";
constexpr const wchar_t* kEffectModels = L"Data\\Effect\\";
constexpr const wchar_t* kBlossomModels = L"Data\\Effect\\cherryblossom\\";
constexpr const wchar_t* kGateModels = L"Data\\Object12\\";
constexpr const wchar_t* kNpcModels = L"Data\\Npc\\";
constexpr const wchar_t* kMonsterModels = L"Data\\Monster\\";
constexpr const wchar_t* kSkill = L"Skill\\";
constexpr const wchar_t* kSkillK = L"SKill\\";
constexpr const wchar_t* kSkillLower = L"skill\\";
constexpr const wchar_t* kItem = L"Item\\";
constexpr const wchar_t* kEffect = L"Effect\\";
constexpr const wchar_t* kMonster = L"Monster\\";
constexpr const wchar_t* kNpc = L"Npc\\";
constexpr const wchar_t* kObject31 = L"Object31\\";

enum class Op : std::uint8_t {
    Model,              // the model only
    ModelAndTextures,   // the model, then its textures
    Textures,           // the textures of a slot
    Bitmap,             // a bitmap below Data\ into a bitmap slot
    SkillTextureRange,  // Skill\ textures of every slot in the range
    NewYearModels,
    XmasModels,
    SkillEffectModels,  // the newest class's effect models
    PartModel,          // an item part model with the look names
};

struct Load {
    Op op;
    int slot;
    const wchar_t* folder;  // model folder, texture folder or bitmap path
    const wchar_t* name;    // model name
    int number;             // -1: the file has no number
    const wchar_t* textureFolder;
    std::uint32_t wrap;
    std::uint32_t filter;
};

constexpr Load M(int slot, const wchar_t* folder, const wchar_t* name, int number = -1)
{
    return {Op::Model, slot, folder, name, number, nullptr, kRepeat, kNearest};
}

constexpr Load MT(int slot, const wchar_t* folder, const wchar_t* name, const wchar_t* textures, int number = -1,
                  std::uint32_t wrap = kRepeat)
{
    return {Op::ModelAndTextures, slot, folder, name, number, textures, wrap, kNearest};
}

constexpr Load T(int slot, const wchar_t* textures, std::uint32_t wrap = kRepeat)
{
    return {Op::Textures, slot, nullptr, nullptr, -1, textures, wrap, kNearest};
}

constexpr Load B(const wchar_t* path, int slot, std::uint32_t filter, std::uint32_t wrap)
{
    return {Op::Bitmap, slot, path, nullptr, -1, nullptr, wrap, filter};
}

constexpr Load Call(Op op, int slot = -1)
{
    return {op, slot, nullptr, nullptr, -1, nullptr, kRepeat, kNearest};
}

// The order is fixed: later loads find the models earlier ones opened
// (the Skill\ range pass, the textures of 445 from a second folder).
constexpr Load kSkillLoads[] = {
    M(229, kSkillModels, L"Ice", 1), M(238, kSkillModels, L"Ice", 2), M(230, kSkillModels, L"Fire", 1),
    M(231, kSkillModels, L"Poison", 1), M(236, kSkillModels, L"Stone", 1), M(237, kSkillModels, L"Stone", 2),
    M(239, kSkillModels, L"Circle", 1), M(240, kSkillModels, L"Circle", 2), M(241, kSkillModels, L"Magic", 1),
    M(242, kSkillModels, L"Magic", 2), M(243, kSkillModels, L"Storm", 1), M(244, kSkillModels, L"Laser", 1),
    M(245, kSkillModels, L"Skeleton", 1), M(246, kSkillModels, L"Skeleton", 2), M(247, kSkillModels, L"Skeleton", 3),
    M(248, kSkillModels, L"Skeleton", 3), M(249, kSkillModels, L"Jack"), M(251, kSkillModels, L"hcandyblue"),
    M(252, kSkillModels, L"hcandyorange"), M(253, kSkillModels, L"hcandyred"), M(254, kSkillModels, L"hcandyyellow"),
    M(255, kSkillModels, L"hhobak"), M(256, kSkillModels, L"hstar"),
    B(L"Skill\\jack04.jpg", 32306, kNearest, kClamp), B(L"Skill\\jack05.jpg", 32307, kNearest, kClamp),
    B(L"Monster\\iui02.tga", 30554, kNearest, kClamp),
    MT(8419, kItemModels, L"hobakhead", kItem),
    M(257, kSkillModels, L"unitedsoldier"), M(258, kSkillModels, L"illusionist"),
    MT(259, kSkillModels, L"woositone", kSkill),
    Call(Op::NewYearModels),
    M(260, kSkillModels, L"Saw", 1), M(261, kSkillModels, L"Bone", 1), M(262, kSkillModels, L"Bone", 2),
    M(263, kSkillModels, L"Snow", 1), M(264, kSkillModels, L"Snow", 2), M(265, kSkillModels, L"Snow", 3),
    M(234, kSkillModels, L"Rider", 1), M(324, kSkillModels, L"Rider", 2), M(227, kSkillModels, L"DarkHorse"),
    MT(385, kSkillModels, L"fenril_black", kSkill), MT(386, kSkillModels, L"fenril_red", kSkill),
    MT(387, kSkillModels, L"fenril_blue", kSkill),
    MT(388, kSkillModels, L"fenril_gold", kSkill),
    MT(538, kItemModels, L"panda", kItem), MT(556, kItemModels, L"trans_skeleton", kItem),
    M(228, kSkillModels, L"DarkSpirit"),
    B(L"Skill\\dkthreebody_r.jpg", 32174, kLinear, kRepeat),
    M(233, kSkillModels, L"HellGate"), M(267, kSkillModels, L"Arrow", 1), M(268, kSkillModels, L"ArrowSteel", 1),
    M(269, kSkillModels, L"ArrowThunder", 1), M(270, kSkillModels, L"ArrowLaser", 1), M(271, kSkillModels, L"ArrowV", 1),
    M(272, kSkillModels, L"ArrowSaw", 1), M(273, kSkillModels, L"ArrowNature", 1),
    T(317, kSkill),
    M(317, kSkillModels, L"Protect", 2),
    MT(297, kSkillModels, L"Arrow_Spark", kSkill), MT(416, kSkillModels, L"darkfirescrem02", kSkill),
    MT(417, kSkillModels, L"darkfirescrem01", kSkill),
    MT(406, kSkillModelsK, L"nightmaresum", kSkillK),
    MT(9580, kEffectModels, L"multishot01", kEffect), MT(9581, kEffectModels, L"multishot02", kEffect),
    MT(9582, kEffectModels, L"multishot03", kEffect),
    MT(496, kSkillModelsK, L"desair", kSkillK),
    MT(298, kSkillModels, L"CW_Bow_Skill", kSkill), MT(299, kSkillModels, L"sketbows_arrows", kSkill),
    MT(300, kSkillModels, L"darkwing_hetachi", kSkill), MT(301, kSkillModels, L"darkwing_hetachi", kSkill),
    B(L"Effect\\Bugbear_R.jpg", 32421, kLinear, kRepeat), B(L"Effect\\pk_mon02_fire.jpg", 32413, kLinear, kRepeat),
    B(L"Effect\\pk_mon03_red.jpg", 32414, kLinear, kRepeat), B(L"Effect\\pk_mon02_green.jpg", 32415, kLinear, kRepeat),
    B(L"Effect\\pk_mon03_green.jpg", 32416, kLinear, kRepeat), B(L"Effect\\lavagiantAa_e.jpg", 32417, kLinear, kRepeat),
    B(L"Effect\\lavagiantBa_e.jpg", 32418, kLinear, kRepeat), B(L"Effect\\eff_magma_red.jpg", 32419, kLinear, kClamp),
    B(L"Effect\\eff_magma_violet.jpg", 32420, kLinear, kClamp),
    B(L"Effect\\raymond_sword_R.jpg", 32432, kLinear, kRepeat), B(L"Effect\\mist01.jpg", 32434, kLinear, kRepeat),
    MT(510, kSkillModels, L"gamble_arrows01", kSkill),
    T(323, kSkill),
    M(323, kSkillModels, L"RidingSpear", 1), M(276, kSkillModels, L"Protect", 1), M(277, kSkillModels, L"BigStone", 1),
    M(278, kSkillModels, L"BigStone", 2), M(284, kSkillModels, L"MagicCircle", 1), M(275, kSkillModels, L"ArrowWing", 1),
    M(274, kSkillModels, L"ArrowBomb", 1), M(289, kSkillModels, L"Ball", 1), M(293, kSkillModels, L"Blast", 1),
    M(294, kSkillModels, L"Inferno", 1), M(295, kSkillModels, L"ArrowDouble", 1), M(322, kSkillModels, L"KCross"),
    M(325, kSkillModels, L"Carow"), M(326, kSkillModels, L"combo"),
    M(320, kGateModels, L"Gate", 1), M(321, kGateModels, L"Gate", 2), M(318, kGateModels, L"StoneCoffin", 1),
    M(319, kGateModels, L"StoneCoffin", 2),
    T(320, kMonster), T(318, kMonster), T(321, kMonster), T(319, kMonster),
    M(327, kSkillModels, L"AirForce"), M(328, kSkillModels, L"m_Waves"), M(329, kSkillModels, L"m_Piercing"),
    M(330, kSkillModels, L"PierPart"), M(331, kSkillModels, L"VudoDadoSkill"), M(332, kSkillModels, L"groundStone"),
    M(333, kSkillModels, L"groundStone2"), M(334, kSkillModels, L"seamanFX"), M(335, kSkillModels, L"Skull"),
    MT(336, kSkillModels, L"LaceArrow", kItem, -1, kClamp),
    M(350, kSkillModels, L"VaarSign"), M(362, kSkillModels, L"GroundCrystal"), M(363, kSkillModels, L"skinshell"),
    M(364, kSkillModels, L"ManaRune"), M(365, kSkillModels, L"Javelin"), M(366, kSkillModels, L"ArrowImpact"),
    M(367, kSkillModels, L"SwordForce"), M(351, kSkillModels, L"FlyBigStone1"), M(352, kSkillModels, L"FlyBigStone2"),
    M(353, kSkillModels, L"FlySmallStone1"), M(354, kSkillModels, L"FlySmallStone2"), M(355, kSkillModels, L"WallStone1"),
    M(356, kSkillModels, L"WallStone2"), M(357, kSkillModels, L"GatePart1"), M(358, kSkillModels, L"GatePart2"),
    M(359, kSkillModels, L"GatePart3"), M(360, kSkillModels, L"Aurora"), M(361, kSkillModels, L"TowerGatePlane"),
    M(368, kSkillModels, L"golem_stone"), M(369, kSkillModels, L"bossrock"), M(370, kSkillModels, L"bossrocklight"),
    M(372, kSkillModels, L"ProtectGuild"), M(380, kSkillModels, L"elf_skill"), M(381, kSkillModels, L"WaveForce"),
    M(382, kSkillModels, L"deathsp_eff"),
    T(380, kSkill), T(381, kSkill), T(382, kSkill), T(227, kSkill), T(228, kSkill), T(233, kSkill), T(324, kSkill),
    T(303, kSkill), T(304, kSkill), T(305, kSkill), T(307, kSkill), T(309, kSkill), T(310, kSkill), T(311, kSkill),
    T(312, kSkill), T(315, kSkill), T(316, kSkill),
    Call(Op::XmasModels),
    T(322, kSkill), T(325, kSkill), T(326, kSkill), T(327, kSkill, kClamp), T(328, kSkill), T(329, kSkill),
    T(330, kSkill), T(332, kSkill), T(333, kSkill), T(334, kSkill, kClamp), T(335, kSkill, kClamp), T(350, kSkill),
    T(351, kNpc),
    T(352, kSkill), T(353, kSkill), T(354, kSkill),
    T(355, kObject31), T(356, kObject31),
    T(357, kMonster), T(358, kMonster), T(359, kMonster), T(360, kMonster),
    T(361, kSkill),
    T(368, kMonster),
    T(369, kSkill), T(370, kSkill),
    T(363, kEffect),
    T(372, kItem),
    M(303, kSkillModels, L"EarthQuake", 1), M(304, kSkillModels, L"EarthQuake", 2), M(305, kSkillModels, L"EarthQuake", 3),
    M(307, kSkillModels, L"EarthQuake", 5), M(309, kSkillModels, L"EarthQuake", 7), M(310, kSkillModels, L"EarthQuake", 8),
    M(311, kSkillModels, L"flashing"), M(312, kSkillModels, L"tail"), M(306, kSkillModels, L"EarthQuake", 4),
    M(308, kSkillModels, L"EarthQuake", 6), M(313, kSkillModels, L"Piercing"), M(315, kSkillModels, L"WaveForce"),
    M(316, kSkillModels, L"Blizzard"),
    MT(393, kSkillModels, L"arrowsrefill", kEffect),
    MT(396, kSkillModels, L"arrowsre", kSkill, 1), MT(397, kSkillModels, L"arrowsre", kSkill, 2),
    MT(398, kSkillModels, L"arrowsre", kSkill, 3),
    MT(399, kSkillModels, L"arrowsre", kEffect, 4),
    MT(400, kSkillModels, L"arrowsre", kSkill, 5),
    MT(394, kEffectModels, L"atshild", kEffect), MT(395, kEffectModels, L"atshild2", kEffect),
    MT(401, kEffectModels, L"ironobj", kEffect), MT(402, kEffectModels, L"cantasarrow", kEffect),
    MT(403, kEffectModels, L"bladetonedo", kEffect), MT(424, kEffectModels, L"Change_Up_Eff", kEffect),
    MT(425, kEffectModels, L"changup_nasa", kEffect), MT(426, kEffectModels, L"clinderlight", kEffect),
    MT(418, kSkillModels, L"eventsungmul", kSkill), MT(419, kSkillModels, L"eventshild", kSkill),
    MT(420, kSkillModels, L"eventroofe", kSkill),
    MT(422, kNpcModels, L"songck1", kNpc), MT(423, kNpcModels, L"songck2", kNpc),
    MT(389, kEffectModels, L"lightning_type01", kEffect),
    Call(Op::SkillTextureRange),
    B(L"Skill\\flower1.tga", 32126, kNearest, kClamp), B(L"Skill\\flower2.tga", 32127, kNearest, kClamp),
    B(L"Skill\\flower3.tga", 32128, kNearest, kClamp),
    MT(213, kEffectModels, L"chusukgam", kEffect), MT(214, kEffectModels, L"chusukseung1", kEffect),
    MT(215, kEffectModels, L"chusukseung2", kEffect), MT(216, kEffectModels, L"chysukmoon", kEffect),
    MT(219, kEffectModels, L"elshildring", kEffect), MT(220, kEffectModels, L"elshildring2", kEffect),
    MT(433, kEffectModels, L"ringtyperout", kEffect),
    MT(434, kSkillModels, L"sahatail", kSkill), MT(435, kSkillModels, L"nillsohwanz", kSkill),
    MT(436, kSkillModels, L"lagul_head", kSkill),
    MT(437, kEffectModels, L"Suhwanzin1", kEffect), MT(438, kEffectModels, L"Suhwanzin11", kEffect),
    MT(439, kEffectModels, L"Suhwanzin111", kEffect), MT(440, kEffectModels, L"Suhwanzin2", kEffect),
    MT(441, kEffectModels, L"Suhwanzin22", kEffect), MT(442, kEffectModels, L"Suhwanzin222", kEffect),
    MT(443, kEffectModels, L"Suhwanzin4", kEffect),
    MT(444, kSkillModels, L"summon_sahamutt", kSkill), MT(445, kSkillModels, L"summon_neil", kSkill),
    T(445, kEffect),
    MT(446, kSkillModels, L"summon_lagul", kSkill), MT(447, kSkillModels, L"nelleff_nife01", kSkill),
    MT(448, kSkillModels, L"nelleff_nife02", kSkill), MT(449, kSkillModels, L"nelleff_nife03", kSkill),
    MT(450, kSkillModels, L"nell_nifegrund01", kSkill), MT(451, kSkillModels, L"nell_nifegrund02", kSkill),
    MT(452, kSkillModels, L"nell_nifegrund03", kSkill),
    MT(225, kEffectModels, L"MoveTargetPosEffect", kEffect), MT(487, kEffectModels, L"Sapiatttres", kEffect),
    MT(488, kEffectModels, L"Sapiatttres2", kEffect), MT(222, kEffectModels, L"knight_plancrack_grand", kEffect),
    MT(223, kEffectModels, L"serufan_magic", kEffect),
    M(490, kBlossomModels, L"Skura_iteam_event"),
    MT(491, kEffectModels, L"ice_stone00", kEffect), MT(492, kEffectModels, L"ice_stone01", kEffect),
    MT(493, kEffectModels, L"ice_stone02", kEffect), MT(494, kEffectModels, L"ice_stone03", kEffect),
    MT(500, kEffectModels, L"nightwater01", kEffect), MT(501, kEffectModels, L"knight_plancrack_a", kEffect),
    MT(502, kEffectModels, L"knight_plancrack_b", kEffect), MT(507, kEffectModels, L"FlameStrike", kEffect),
    MT(503, kEffectModels, L"magic_powerup", kEffect), MT(505, kEffectModels, L"arrowsre06", kEffect),
    MT(551, kEffectModels, L"slime_chip", kEffect), MT(550, kEffectModels, L"japan_gold01", kEffect),
    MT(552, kEffectModels, L"Karanebos_sword_framestrike", kEffect),
    MT(553, kMonsterModels, L"deasther_boomerang", kMonster),
    MT(555, kEffectModels, L"shield_up", kEffect), MT(628, kEffectModels, L"wolf_head_effect", kEffect),
    B(L"Effect\\sbumb.jpg", 32466, kLinear, kRepeat),
    MT(632, kEffectModels, L"down_right_punch", kEffect), MT(633, kEffectModels, L"down_left_punch", kEffect),
    MT(634, kEffectModels, L"shockwave01", kEffect), MT(635, kEffectModels, L"shockwave02", kEffect),
    MT(636, kEffectModels, L"shockwave_spin01", kEffect), MT(637, kEffectModels, L"wind_foce", kEffect),
    MT(638, kEffectModels, L"wind_foce_mirror", kEffect),
    MT(639, kEffectModels, L"wolf_head_effect2", kSkillLower),
    MT(640, kEffectModels, L"shockwave_ground01", kEffect), MT(641, kEffectModels, L"dragon_kick_dummy", kEffect),
    MT(642, kEffectModels, L"knight_plancrack_dragon", kEffect), MT(645, kEffectModels, L"volcano_of_monk", kEffect),
    MT(646, kEffectModels, L"volcano_stone", kEffect),
    B(L"Effect\\force_Pillar.jpg", 32467, kLinear, kRepeat), B(L"Effect\\!SwordEff.jpg", 32468, kLinear, kRepeat),
    B(L"Effect\\Damage1.jpg", 32469, kLinear, kClamp), B(L"Effect\\ground_wind.jpg", 32470, kLinear, kClamp),
    B(L"Effect\\Kwave2.jpg", 32471, kLinear, kClamp), B(L"Effect\\Damage2.jpg", 32472, kLinear, kClamp),
    B(L"Effect\\volcano_core.jpg", 32473, kLinear, kClamp), B(L"Effect\\ground_smoke.tga", 32477, kLinear, kClamp),
    B(L"Effect\\knightSt_blue.jpg", 32478, kLinear, kClamp),
    MT(648, kEffectModels, L"phoenix_shot_effect", kEffect), MT(650, kEffectModels, L"wind_spin02", kEffect),
    MT(651, kEffectModels, L"wind_spin03", kEffect),
    Call(Op::SkillEffectModels),
    Call(Op::PartModel, 627),
    MT(585, kMonsterModels, L"condra_7_stone", kMonster), MT(586, kMonsterModels, L"condra_7_stone_2", kMonster),
    MT(587, kMonsterModels, L"condra_7_stone_3", kMonster), MT(588, kMonsterModels, L"condra_7_stone_4", kMonster),
    MT(589, kMonsterModels, L"condra_7_stone_5", kMonster), MT(590, kMonsterModels, L"condra_7_stone_6", kMonster),
    MT(607, kMonsterModels, L"nar_condra_7_stone_1", kMonster), MT(608, kMonsterModels, L"nar_condra_7_stone_2", kMonster),
    MT(609, kMonsterModels, L"nar_condra_7_stone_3", kMonster), MT(610, kMonsterModels, L"nar_condra_7_stone_4", kMonster),
};

// One fix of a model's action 0, made right after model slot `after` is
// opened.
struct ActionFix {
    int after;
    int slot;
    float playSpeed;         // 0: the speed stays
    bool stopLooping;        // plays once and holds its last key
    bool dropPositionTrack;  // the root position track is removed
};

constexpr std::array<ActionFix, 8> kActionFixes{{
    {233, 233, 0.15f, false, true},
    {289, 289, 0.5f, false, false},
    {332, 332, 0.0f, true, false},
    {333, 333, 0.0f, true, false},
    {382, 381, 0.0f, true, false},
    {424, 424, 0.005f, false, false},
    {501, 501, 0.3f, false, false},
    {502, 502, 0.3f, false, false},
}};

void Fix(const ActionFix& fix)
{
    // A model that did not open has no actions: nothing to fix.
    if (Models == nullptr)
        return;
    BMD& model = Models[fix.slot];
    if (model.NumActions < 1 || model.Actions == nullptr)
        return;
    Action_t& action = model.Actions[0];
    if (fix.dropPositionTrack) {
        // The keys live in the model's own storage and go with the model.
        action.LockPositions = false;
        action.Positions = nullptr;
    }
    if (fix.playSpeed > 0.0f)
        action.PlaySpeed = fix.playSpeed;
    if (fix.stopLooping)
        action.HoldsLastKey = true;
}

void FixAfterOpening(int slot, bool census)
{
    if (census)
        return;
    for (const ActionFix& fix : kActionFixes)
        if (fix.after == slot)
            Fix(fix);
}

void Run(const Load& load, bool census)
{
    Data::Loading::StartupSeams& seams = Data::Loading::GetStartupSeams();
    switch (load.op) {
    case Op::Model:
    case Op::ModelAndTextures:
        (void)gLoadData.AccessModel(load.slot, load.folder, load.name, load.number);
        FixAfterOpening(load.slot, census);
        if (load.op == Op::ModelAndTextures)
            gLoadData.OpenTexture(load.slot, load.textureFolder, static_cast<std::int32_t>(load.wrap),
                                  static_cast<std::int32_t>(load.filter));
        break;
    case Op::Textures:
        gLoadData.OpenTexture(load.slot, load.textureFolder, static_cast<std::int32_t>(load.wrap),
                              static_cast<std::int32_t>(load.filter));
        break;
    case Op::Bitmap:
        (void)LoadBitmap(load.folder, static_cast<std::uint32_t>(load.slot), load.filter, load.wrap, true);
        break;
    case Op::SkillTextureRange:
        for (int slot = kSkillTextureRangeFirst; slot <= kSkillTextureRangeLast; ++slot)
            gLoadData.OpenTexture(slot, kSkill, static_cast<std::int32_t>(kRepeat), static_cast<std::int32_t>(kNearest));
        break;
    case Op::NewYearModels:
        seams.newYearEventModels();
        break;
    case Op::XmasModels:
        seams.xmasEventModels();
        break;
    case Op::SkillEffectModels:
        seams.skillEffectModels();
        break;
    case Op::PartModel:
        seams.openPartModel(load.slot);
        break;
    }
}

}  // namespace

void OpenSkills()
{
    const bool census = vaar::assets::IsAssetCensusActive();
    for (const Load& load : kSkillLoads)
        Run(load, census);
}

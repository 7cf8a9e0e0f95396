#include "Data/Loading/CommonBitmaps.h"

#include <cstdint>
#include <span>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Shell/DataLanguage.h"
#include "Data/Loading/PlayerModels.h"
#include "Data/Loading/SoundData.h"
#include "Data/Loading/StartupSeams.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

constexpr std::uint32_t kNearest = 9728;
constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kRepeat = 10497;
constexpr std::uint32_t kClamp = 33071;

enum class Kind : std::uint8_t {
    Plain,    // LoadBitmap
    Canvas,   // LoadCanvasBitmap: painted into by 2D code
    MapName,  // below Local\<data language>\ImgsMapName\ (the folder is built at run time)
};

struct BitmapRow {
    std::uint32_t slot;
    const wchar_t* folder;  // below Data\, with its backslash
    const wchar_t* file;
    std::uint32_t filter;
    std::uint32_t wrap;
    Kind kind;
};

// Slots are fixed: the rest of the game draws these textures by number.
// A slot loaded twice ends with the later file (32118 ends with shiny05).
constexpr BitmapRow kCommonBitmapsBeforeSoundData[] = {
    {30006, L"Interface\\", L"Cursor.tga", kLinear, kClamp, Kind::Plain},
    {30007, L"Interface\\", L"CursorPush.tga", kLinear, kClamp, Kind::Plain},
    {30008, L"Interface\\", L"CursorAttack.tga", kLinear, kClamp, Kind::Plain},
    {30009, L"Interface\\", L"CursorGet.tga", kLinear, kClamp, Kind::Plain},
    {30010, L"Interface\\", L"CursorTalk.tga", kLinear, kClamp, Kind::Plain},
    {30011, L"Interface\\", L"CursorRepair.tga", kLinear, kClamp, Kind::Plain},
    {30012, L"Interface\\", L"CursorLeanAgainst.tga", kLinear, kClamp, Kind::Plain},
    {30013, L"Interface\\", L"CursorSitDown.tga", kLinear, kClamp, Kind::Plain},
    {30014, L"Interface\\", L"CursorDontMove.tga", kLinear, kClamp, Kind::Plain},
    {31034, L"Interface\\", L"ok.jpg", kNearest, kClamp, Kind::Plain},
    {31035, L"Interface\\", L"ok2.jpg", kNearest, kClamp, Kind::Plain},
    {31036, L"Interface\\", L"cancel.jpg", kNearest, kClamp, Kind::Plain},
    {31037, L"Interface\\", L"cancel2.jpg", kNearest, kClamp, Kind::Plain},
    {31217, L"Interface\\", L"win_titlebar.jpg", kNearest, kClamp, Kind::Plain},
    {31218, L"Interface\\", L"win_button.tga", kNearest, kClamp, Kind::Plain},
    {31219, L"Interface\\", L"win_size.jpg", kNearest, kClamp, Kind::Plain},
    {31220, L"Interface\\", L"win_resize.tga", kNearest, kClamp, Kind::Plain},
    {31221, L"Interface\\", L"win_scrollbar.jpg", kNearest, kClamp, Kind::Plain},
    {31222, L"Interface\\", L"win_check.tga", kNearest, kClamp, Kind::Plain},
    {31223, L"Interface\\", L"win_mail.tga", kNearest, kClamp, Kind::Plain},
    {31224, L"Interface\\", L"win_mark.tga", kNearest, kClamp, Kind::Plain},
    {31225, L"Interface\\", L"win_letter.jpg", kNearest, kClamp, Kind::Plain},
    {31226, L"Interface\\", L"win_man.jpg", kNearest, kClamp, Kind::Plain},
    {31227, L"Interface\\", L"win_push.jpg", kNearest, kClamp, Kind::Plain},
    {31229, L"Interface\\", L"win_question.tga", kNearest, kClamp, Kind::Plain},
    {31231, L"Local\\", L"Orviklogo.jpg", kNearest, kClamp, Kind::Plain},
};

constexpr BitmapRow kCommonBitmapsBeforeXmasEffects[] = {
    {31238, L"Interface\\", L"CursorID.tga", kNearest, kClamp, Kind::Plain},
    {31046, L"Interface\\", L"bar.jpg", kNearest, kClamp, Kind::Plain},
    {31047, L"Interface\\", L"back1.jpg", kNearest, kClamp, Kind::Plain},
    {31048, L"Interface\\", L"back2.jpg", kNearest, kClamp, Kind::Plain},
    {31049, L"Interface\\", L"back3.jpg", kNearest, kClamp, Kind::Plain},
    {32071, L"Effect\\", L"Fire01.jpg", kLinear, kClamp, Kind::Plain},
    {32072, L"Effect\\", L"Fire02.jpg", kLinear, kClamp, Kind::Plain},
    {32073, L"Effect\\", L"Fire03.jpg", kLinear, kClamp, Kind::Plain},
    {32265, L"Effect\\", L"PoundingBall.jpg", kLinear, kClamp, Kind::Plain},
    {32263, L"Effect\\", L"fi01.jpg", kLinear, kClamp, Kind::Plain},
    {32264, L"Effect\\", L"fi02.tga", kLinear, kClamp, Kind::Plain},
    {32282, L"Effect\\", L"fantaF.jpg", kLinear, kClamp, Kind::Plain},
    {32283, L"Effect\\", L"fantaB.jpg", kLinear, kClamp, Kind::Plain},
    {32284, L"Effect\\", L"JointSpirit02.jpg", kLinear, kClamp, Kind::Plain},
    {32275, L"Effect\\", L"Piercing.jpg", kLinear, kRepeat, Kind::Plain},
    {30557, L"Monster\\", L"iui06.jpg", kNearest, kClamp, Kind::Plain},
    {32276, L"Effect\\", L"Magic_b.jpg", kNearest, kClamp, Kind::Plain},
    {30567, L"Player\\", L"dark3chima3.tga", kLinear, kClamp, Kind::Plain},
    {32277, L"Player\\", L"kaa.tga", kLinear, kClamp, Kind::Plain},
    {32278, L"Effect\\", L"ShockWave.jpg", kLinear, kClamp, Kind::Plain},
    {32077, L"Effect\\", L"Flame01.jpg", kLinear, kClamp, Kind::Plain},
    {32002, L"Effect\\", L"flare01.jpg", kLinear, kClamp, Kind::Plain},
    {32140, L"Effect\\", L"Magic_Ground1.jpg", kLinear, kClamp, Kind::Plain},
    {32141, L"Effect\\", L"Magic_Ground2.jpg", kLinear, kClamp, Kind::Plain},
    {32142, L"Effect\\", L"Magic_Circle1.jpg", kLinear, kClamp, Kind::Plain},
    {32143, L"Effect\\", L"guild_ring01.jpg", kLinear, kClamp, Kind::Plain},
    {32144, L"Effect\\", L"enemy_ring02.jpg", kLinear, kClamp, Kind::Plain},
    {32048, L"Effect\\", L"Spark02.jpg", kLinear, kClamp, Kind::Plain},
    {32049, L"Effect\\", L"Spark03.jpg", kLinear, kClamp, Kind::Plain},
    {32101, L"Effect\\", L"smoke01.jpg", kLinear, kClamp, Kind::Plain},
    {32102, L"Effect\\", L"smoke02.tga", kLinear, kClamp, Kind::Plain},
    {32105, L"Effect\\", L"smoke05.tga", kLinear, kClamp, Kind::Plain},
    {32083, L"Effect\\", L"blood01.tga", kLinear, kClamp, Kind::Plain},
    {32084, L"Effect\\", L"blood.tga", kLinear, kClamp, Kind::Plain},
    {32095, L"Effect\\", L"Explotion01.jpg", kLinear, kClamp, Kind::Plain},
    {32402, L"Skill\\", L"twlighthik01.jpg", kLinear, kClamp, Kind::Plain},
    {32403, L"Skill\\", L"2line_gost.jpg", kLinear, kClamp, Kind::Plain},
    {32279, L"Effect\\", L"damage01mono.jpg", kLinear, kClamp, Kind::Plain},
    {32280, L"Effect\\", L"SwordEff_mono.jpg", kLinear, kClamp, Kind::Plain},
    {32281, L"Effect\\", L"flamestani.jpg", kLinear, kClamp, Kind::Plain},
    {32050, L"Effect\\", L"Spark.jpg", kLinear, kClamp, Kind::Plain},
    {32369, L"Effect\\", L"firehik02.jpg", kLinear, kClamp, Kind::Plain},
    {32370, L"Monster\\", L"totemgolem_leaf.tga", kLinear, kClamp, Kind::Plain},
    {32371, L"Effect\\", L"empact01.jpg", kLinear, kClamp, Kind::Plain},
    {32372, L"Effect\\", L"loungexflow.jpg", kLinear, kClamp, Kind::Plain},
    {32375, L"Effect\\", L"gostmark01.jpg", kLinear, kClamp, Kind::Plain},
    {32376, L"Effect\\", L"mzine_typer2.jpg", kLinear, kClamp, Kind::Plain},
    {32119, L"Effect\\", L"shiny05.jpg", kLinear, kClamp, Kind::Plain},
    {32377, L"Effect\\", L"hikorora.jpg", kLinear, kClamp, Kind::Plain},
    {32378, L"Effect\\", L"lightmarks.jpg", kLinear, kClamp, Kind::Plain},
    {32379, L"Effect\\", L"cursorpin01.jpg", kLinear, kClamp, Kind::Plain},
    {32380, L"Effect\\", L"cursorpin02.jpg", kLinear, kClamp, Kind::Plain},
    {32384, L"Effect\\", L"smokelines01.jpg", kLinear, kRepeat, Kind::Plain},
    {32385, L"Effect\\", L"smokelines02.jpg", kLinear, kRepeat, Kind::Plain},
    {32386, L"Effect\\", L"smokelines03.jpg", kLinear, kRepeat, Kind::Plain},
    {32387, L"Effect\\", L"lighting_mega01.jpg", kLinear, kRepeat, Kind::Plain},
    {32388, L"Effect\\", L"lighting_mega02.jpg", kLinear, kRepeat, Kind::Plain},
    {32389, L"Effect\\", L"lighting_mega03.jpg", kLinear, kRepeat, Kind::Plain},
    {32390, L"Effect\\", L"firehik01.jpg", kLinear, kClamp, Kind::Plain},
    {32391, L"Effect\\", L"firehik03.jpg", kLinear, kClamp, Kind::Plain},
    {32392, L"Effect\\", L"firehik_mono01.jpg", kLinear, kClamp, Kind::Plain},
    {32393, L"Effect\\", L"firehik_mono02.jpg", kLinear, kClamp, Kind::Plain},
    {32394, L"Effect\\", L"firehik_mono03.jpg", kLinear, kClamp, Kind::Plain},
    {32397, L"Effect\\", L"clouds3.jpg", kLinear, kClamp, Kind::Plain},
    {32398, L"Monster\\", L"icenightlight.jpg", kLinear, kClamp, Kind::Plain},
};

constexpr BitmapRow kCommonBitmapsAfterXmasEffects[] = {
    {32310, L"Skill\\", L"younghtest1.tga", kNearest, kClamp, Kind::Plain},
    {32311, L"Skill\\", L"younghtest3.tga", kNearest, kClamp, Kind::Plain},
    {32312, L"Skill\\", L"gmmzine.jpg", kLinear, kClamp, Kind::Plain},
    {32356, L"Effect\\", L"explotion01mono.jpg", kLinear, kClamp, Kind::Plain},
    {32358, L"Interface\\", L"Success_kantru.tga", kLinear, kClamp, Kind::Plain},
    {32359, L"Interface\\", L"Failure_kantru.tga", kLinear, kClamp, Kind::Plain},
    {32360, L"Interface\\", L"MonsterCount.tga", kLinear, kClamp, Kind::Plain},
    {32260, L"Effect\\", L"Clud64.jpg", kLinear, kClamp, Kind::Plain},
    {32146, L"Effect\\", L"clouds.jpg", kLinear, kClamp, Kind::Plain},
    {32261, L"Skill\\", L"SwordEff.jpg", kLinear, kClamp, Kind::Plain},
    {32291, L"Effect\\", L"Impack03.jpg", kLinear, kClamp, Kind::Plain},
    {32256, L"Effect\\", L"ScolTail.jpg", kLinear, kClamp, Kind::Plain},
    {32239, L"Effect\\", L"FireSnuff.jpg", kLinear, kClamp, Kind::Plain},
    {32153, L"Effect\\", L"coll.jpg", kLinear, kClamp, Kind::Plain},
    {32257, L"Effect\\", L"BowE.jpg", kLinear, kClamp, Kind::Plain},
    {32258, L"Effect\\", L"Shockwave.jpg", kLinear, kClamp, Kind::Plain},
    {32096, L"Effect\\", L"DinoE.jpg", kLinear, kClamp, Kind::Plain},
    {32113, L"Effect\\", L"Shiny01.jpg", kLinear, kClamp, Kind::Plain},
    {32114, L"Effect\\", L"Shiny02.jpg", kLinear, kClamp, Kind::Plain},
    {32115, L"Effect\\", L"Shiny03.jpg", kLinear, kClamp, Kind::Plain},
    {32116, L"Effect\\", L"eye01.jpg", kLinear, kClamp, Kind::Plain},
    {32117, L"Effect\\", L"ring.jpg", kLinear, kClamp, Kind::Plain},
    {32118, L"Effect\\", L"shiny04.jpg", kLinear, kClamp, Kind::Plain},
    {32042, L"Effect\\", L"Chrome01.jpg", kLinear, kRepeat, Kind::Plain},
    {32018, L"Effect\\", L"blur01.jpg", kNearest, kClamp, Kind::Plain},
    {32043, L"Effect\\", L"bab2.jpg", kLinear, kRepeat, Kind::Plain},
    {32019, L"Effect\\", L"motion_blur.jpg", kNearest, kClamp, Kind::Plain},
    {32020, L"Effect\\", L"motion_blur_r.jpg", kNearest, kClamp, Kind::Plain},
    {32021, L"Effect\\", L"motion_mono.jpg", kNearest, kClamp, Kind::Plain},
    {32024, L"Effect\\", L"motion_blur_r3.jpg", kNearest, kClamp, Kind::Plain},
    {32025, L"Effect\\", L"gra.jpg", kNearest, kClamp, Kind::Plain},
    {32026, L"Effect\\", L"spinmark01.jpg", kNearest, kClamp, Kind::Plain},
    {32027, L"Effect\\", L"flamestani.jpg", kLinear, kClamp, Kind::Plain},
    {32028, L"Effect\\", L"sword_blur.jpg", kLinear, kClamp, Kind::Plain},
    {32029, L"Effect\\", L"joint_sword_red.jpg", kLinear, kClamp, Kind::Plain},
    {32030, L"Effect\\", L"motion_blur_r2.jpg", kLinear, kClamp, Kind::Plain},
    {32031, L"Effect\\", L"motion_blur_r3.jpg", kLinear, kClamp, Kind::Plain},
    {32243, L"Effect\\", L"blur02.jpg", kNearest, kClamp, Kind::Plain},
    {32066, L"Effect\\", L"lightning2.jpg", kLinear, kClamp, Kind::Plain},
    {32054, L"Effect\\", L"Thunder01.jpg", kLinear, kRepeat, Kind::Plain},
    {32222, L"Effect\\", L"Spark01.jpg", kLinear, kClamp, Kind::Plain},
    {32134, L"Effect\\", L"JointThunder01.jpg", kLinear, kRepeat, Kind::Plain},
    {32220, L"Effect\\", L"JointSpirit01.jpg", kLinear, kClamp, Kind::Plain},
    {32223, L"Effect\\", L"JointLaser01.jpg", kLinear, kClamp, Kind::Plain},
    {32224, L"Effect\\", L"JointEnergy01.jpg", kLinear, kClamp, Kind::Plain},
    {32138, L"Effect\\", L"JointLaser02.jpg", kLinear, kRepeat, Kind::Plain},
    {32225, L"Monster\\", L"iui03.jpg", kLinear, kRepeat, Kind::Plain},
    {32227, L"Monster\\", L"magic_H.tga", kLinear, kRepeat, Kind::Plain},
    {32228, L"Item\\", L"t_lower_14m.tga", kLinear, kRepeat, Kind::Plain},
    {32226, L"Skill\\", L"Skull.jpg", kNearest, kClamp, Kind::Plain},
    {32215, L"Effect\\", L"motion_blur_r2.jpg", kLinear, kRepeat, Kind::Plain},
    {32211, L"Effect\\", L"Fire04.jpg", kLinear, kClamp, Kind::Plain},
    {32131, L"Effect\\", L"Flare.jpg", kLinear, kClamp, Kind::Plain},
    {32216, L"Effect\\", L"Chrome02.jpg", kNearest, kClamp, Kind::Plain},
    {32267, L"Effect\\", L"Chrome03.jpg", kNearest, kClamp, Kind::Plain},
    {32268, L"Effect\\", L"Chrome06.jpg", kNearest, kClamp, Kind::Plain},
    {32269, L"Effect\\", L"Chrome07.jpg", kNearest, kClamp, Kind::Plain},
    {32270, L"Effect\\", L"energy01.jpg", kNearest, kClamp, Kind::Plain},
    {32271, L"Effect\\", L"energy02.jpg", kLinear, kClamp, Kind::Plain},
    {32404, L"Effect\\", L"firecracker0001.jpg", kNearest, kClamp, Kind::Plain},
    {32405, L"Effect\\", L"firecracker0002.jpg", kNearest, kClamp, Kind::Plain},
    {32406, L"Effect\\", L"firecracker0003.jpg", kNearest, kClamp, Kind::Plain},
    {32407, L"Effect\\", L"firecracker0004.jpg", kNearest, kClamp, Kind::Plain},
    {32408, L"Effect\\", L"firecracker0005.jpg", kNearest, kClamp, Kind::Plain},
    {32409, L"Effect\\", L"firecracker0006.jpg", kNearest, kClamp, Kind::Plain},
    {32410, L"Effect\\", L"firecracker0007.jpg", kNearest, kClamp, Kind::Plain},
    {32118, L"Effect\\", L"shiny05.jpg", kLinear, kClamp, Kind::Plain},
    {32324, L"Effect\\partCharge1\\", L"bujuckline.jpg", kLinear, kClamp, Kind::Plain},
    {32274, L"Item\\", L"nfm03.jpg", kNearest, kRepeat, Kind::Plain},
    {32229, L"Effect\\", L"flareBlue.jpg", kLinear, kClamp, Kind::Plain},
    {32230, L"Effect\\", L"NSkill.jpg", kLinear, kClamp, Kind::Plain},
    {32132, L"Effect\\", L"Flare02.jpg", kLinear, kRepeat, Kind::Plain},
    {32232, L"Monster\\", L"King11.jpg", kLinear, kClamp, Kind::Plain},
    {32233, L"Monster\\", L"Kni000.jpg", kLinear, kClamp, Kind::Plain},
    {32234, L"Monster\\", L"Kni011.jpg", kLinear, kClamp, Kind::Plain},
    {32235, L"Monster\\", L"Kni022.jpg", kLinear, kClamp, Kind::Plain},
    {32285, L"Skill\\", L"pinkWave.jpg", kLinear, kClamp, Kind::Plain},
    {32231, L"Effect\\", L"flareRed.jpg", kLinear, kClamp, Kind::Plain},
    {32074, L"Effect\\", L"Fire05.jpg", kLinear, kClamp, Kind::Plain},
    {32266, L"Effect\\", L"Hole.jpg", kLinear, kRepeat, Kind::Plain},
    {32286, L"Effect\\", L"WATERFALL1.jpg", kLinear, kClamp, Kind::Plain},
    {32287, L"Effect\\", L"WATERFALL2.jpg", kLinear, kClamp, Kind::Plain},
    {32288, L"Effect\\", L"WATERFALL3.jpg", kLinear, kClamp, Kind::Plain},
    {32289, L"Effect\\", L"WATERFALL4.jpg", kLinear, kClamp, Kind::Plain},
    {32290, L"Effect\\", L"WATERFALL5.jpg", kLinear, kClamp, Kind::Plain},
    {31243, L"Interface\\", L"BattleSkill.tga", kNearest, kClamp, Kind::Plain},
    {32236, L"Effect\\", L"Flashing.jpg", kLinear, kClamp, Kind::Plain},
    {31244, L"Interface\\", L"senatusmap.jpg", kNearest, kClamp, Kind::Plain},
    {31245, L"Interface\\", L"gate_button2.jpg", kNearest, kClamp, Kind::Plain},
    {31246, L"Interface\\", L"gate_button1.jpg", kNearest, kClamp, Kind::Plain},
    {31247, L"Interface\\", L"suho_button2.jpg", kNearest, kClamp, Kind::Plain},
    {31248, L"Interface\\", L"suho_button1.jpg", kNearest, kClamp, Kind::Plain},
    {31249, L"Interface\\", L"DoorCL.jpg", kNearest, kClamp, Kind::Plain},
    {31250, L"Interface\\", L"DoorOP.jpg", kNearest, kClamp, Kind::Plain},
    {31196, L"Object31\\", L"Flag.tga", kLinear, kClamp, Kind::Canvas},
    {30005, L"Interface\\", L"CursorAttack2.tga", kNearest, kClamp, Kind::Plain},
    {32240, L"Effect\\", L"Cratered.tga", kNearest, kClamp, Kind::Plain},
    {32241, L"Effect\\", L"FormationMark.tga", kNearest, kClamp, Kind::Plain},
    {32242, L"Effect\\", L"Plus.tga", kNearest, kClamp, Kind::Plain},
    {32250, L"Effect\\", L"eff_lighting.jpg", kNearest, kClamp, Kind::Plain},
    {32251, L"Effect\\", L"eff_lightinga01.jpg", kNearest, kClamp, Kind::Plain},
    {32252, L"Effect\\", L"eff_lightinga02.jpg", kNearest, kClamp, Kind::Plain},
    {32253, L"Effect\\", L"eff_lightinga03.jpg", kNearest, kClamp, Kind::Plain},
    {32254, L"Effect\\", L"eff_lightinga04.jpg", kNearest, kClamp, Kind::Plain},
    {32255, L"Effect\\", L"eff_lightinga05.jpg", kNearest, kClamp, Kind::Plain},
    {31251, L"Interface\\", L"Progress_Back.jpg", kNearest, kClamp, Kind::Plain},
    {31252, L"Interface\\", L"Progress.jpg", kNearest, kClamp, Kind::Plain},
    {32237, L"Effect\\", L"Inferno.jpg", kLinear, kClamp, Kind::Plain},
    {32238, L"Effect\\", L"Lava.jpg", kLinear, kClamp, Kind::Plain},
    {31199, L"Interface\\", L"frame.tga", kNearest, kClamp, Kind::Plain},
    {31200, L"Interface\\", L"i_attack.tga", kNearest, kClamp, Kind::Plain},
    {31201, L"Interface\\", L"i_defense.tga", kNearest, kClamp, Kind::Plain},
    {31202, L"Interface\\", L"i_wait.tga", kNearest, kClamp, Kind::Plain},
    {31204, L"Interface\\", L"b_command01.jpg", kNearest, kClamp, Kind::Plain},
    {31205, L"Interface\\", L"b_command02.jpg", kNearest, kClamp, Kind::Plain},
    {31206, L"Interface\\", L"b_group02.jpg", kNearest, kClamp, Kind::Plain},
    {31207, L"Interface\\", L"b_zoomout01.jpg", kNearest, kClamp, Kind::Plain},
    {31203, L"Interface\\", L"hourglass.tga", kNearest, kClamp, Kind::Plain},
    {31253, L"Interface\\", L"dot.tga", kNearest, kClamp, Kind::Plain},
    {32003, L"Object9\\", L"Impack03.jpg", kLinear, kClamp, Kind::Plain},
    {32295, L"Monster\\", L"buserbody_r.jpg", kLinear, kClamp, Kind::Plain},
    {32296, L"Monster\\", L"busersword_r.jpg", kLinear, kClamp, Kind::Plain},
    {32305, L"Monster\\", L"bladeeff2_r.jpg", kLinear, kClamp, Kind::Plain},
    {32297, L"Monster\\", L"illumi_R.jpg", kLinear, kClamp, Kind::Plain},
    {32298, L"Monster\\", L"prsona_R.jpg", kLinear, kClamp, Kind::Plain},
    {32299, L"Monster\\", L"prsonass_R.jpg", kLinear, kClamp, Kind::Plain},
    {32300, L"effect\\", L"water.jpg", kLinear, kClamp, Kind::Plain},
    {32004, L"Effect\\", L"cra_04.jpg", kLinear, kClamp, Kind::Plain},
    {32005, L"Effect\\", L"Impack01.jpg", kLinear, kClamp, Kind::Plain},
    {31131, L"Interface\\", L"message_ok_b_all.tga", kNearest, kClamp, Kind::Plain},
    {31132, L"Interface\\", L"loding_cancel_b_all.tga", kNearest, kClamp, Kind::Plain},
    {31133, L"Interface\\", L"message_close_b_all.tga", kNearest, kClamp, Kind::Plain},
    {31136, L"Interface\\", L"message_back.tga", kNearest, kClamp, Kind::Plain},
    {31137, L"Interface\\", L"delete_secret_number.tga", kNearest, kClamp, Kind::Plain},
    {31139, L"Interface\\", L"op1_stone.jpg", kNearest, kRepeat, Kind::Plain},
    {31140, L"Interface\\", L"op1_back1.tga", kNearest, kClamp, Kind::Plain},
    {31141, L"Interface\\", L"op1_back2.tga", kNearest, kClamp, Kind::Plain},
    {31142, L"Interface\\", L"op1_back3.jpg", kNearest, kRepeat, Kind::Plain},
    {31143, L"Interface\\", L"op1_back4.jpg", kNearest, kRepeat, Kind::Plain},
    {31752, L"Interface\\", L"op1_b_all.tga", kNearest, kClamp, Kind::Plain},
    {31753, L"Interface\\", L"op2_back1.tga", kNearest, kClamp, Kind::Plain},
    {31754, L"Interface\\", L"op2_ch.tga", kNearest, kClamp, Kind::Plain},
    {32207, L"Interface\\", L"op2_volume3.tga", kNearest, kClamp, Kind::Plain},
    {32208, L"Interface\\", L"op2_volume2.jpg", kNearest, kRepeat, Kind::Plain},
    {32209, L"Interface\\", L"op2_volume1.tga", kNearest, kClamp, Kind::Plain},
    {31749, L"Effect\\", L"clouds2.jpg", kLinear, kClamp, Kind::Plain},
    {32374, L"Effect\\", L"pin_lights.jpg", kLinear, kClamp, Kind::Plain},
    {32428, L"Monster\\", L"deasuler_cloth.tga", kLinear, kClamp, Kind::Plain},
    {32399, L"Item\\", L"soketmagic_stape02.jpg", kLinear, kClamp, Kind::Plain},
    {32400, L"Effect\\", L"lightmarks.jpg", kLinear, kClamp, Kind::Plain},
    {32401, L"Effect\\", L"lightmarks.jpg", kLinear, kClamp, Kind::Plain},
};

constexpr BitmapRow kItemAndEffectBitmaps[] = {
    {32313, L"Item\\partCharge1\\", L"entrance_R.jpg", kLinear, kClamp, Kind::Plain},
    {32314, L"Item\\partCharge1\\", L"juju_R.jpg", kLinear, kClamp, Kind::Plain},
    {32321, L"Item\\partCharge1\\", L"monmark01a.jpg", kLinear, kClamp, Kind::Plain},
    {32322, L"Item\\partCharge1\\", L"monmark02a.jpg", kLinear, kClamp, Kind::Plain},
    {32323, L"Item\\partCharge1\\", L"monmark03a.jpg", kLinear, kClamp, Kind::Plain},
    {32320, L"Item\\partCharge1\\", L"bujuck01alpa.jpg", kLinear, kClamp, Kind::Plain},
    {32315, L"Item\\partCharge1\\", L"expensiveitem01_R.jpg", kLinear, kClamp, Kind::Plain},
    {32316, L"Item\\partCharge1\\", L"expensiveitem02a_R.jpg", kLinear, kClamp, Kind::Plain},
    {32317, L"Item\\partCharge1\\", L"expensiveitem02b_R.jpg", kLinear, kClamp, Kind::Plain},
    {32318, L"Item\\partCharge1\\", L"expensiveitem03a_R.jpg", kLinear, kClamp, Kind::Plain},
    {32319, L"Item\\partCharge1\\", L"expensiveitem03b_R.jpg", kLinear, kClamp, Kind::Plain},
    {32325, L"Item\\partCharge3\\", L"alicecard_R.tga", kLinear, kClamp, Kind::Plain},
    {32326, L"Item\\Ingameshop\\", L"kacama_R.jpg", kLinear, kClamp, Kind::Plain},
    {32327, L"Item\\Ingameshop\\", L"kacada_R.jpg", kLinear, kClamp, Kind::Plain},
    {32350, L"Item\\partCharge3\\", L"jujug_R.jpg", kLinear, kClamp, Kind::Plain},
    {32351, L"Item\\partCharge3\\", L"jujul_R.jpg", kLinear, kClamp, Kind::Plain},
    {32352, L"Item\\partCharge3\\", L"jujum_R.jpg", kLinear, kClamp, Kind::Plain},
    {32353, L"Effect\\cherryblossom\\", L"sakuras01.jpg", kLinear, kClamp, Kind::Plain},
    {32354, L"Effect\\cherryblossom\\", L"sakuras02.jpg", kLinear, kClamp, Kind::Plain},
    {32301, L"Object39\\", L"k_effect_01.JPG", kLinear, kClamp, Kind::Plain},
    {32363, L"Item\\", L"deathbeamstone_R.jpg", kLinear, kClamp, Kind::Plain},
    {32364, L"Item\\", L"hellhorn_R.jpg", kLinear, kClamp, Kind::Plain},
    {32365, L"Item\\", L"phoenixfeather_R.tga", kLinear, kClamp, Kind::Plain},
    {32366, L"Item\\", L"Deye_R.jpg", kLinear, kClamp, Kind::Plain},
    {32367, L"Item\\", L"wing3chaking2.jpg", kLinear, kClamp, Kind::Plain},
    {31740, L"NPC\\", L"lumi.jpg", kLinear, kClamp, Kind::Plain},
    {31741, L"item\\", L"songko2_R.jpg", kLinear, kClamp, Kind::Plain},
    {31742, L"skill\\", L"unitedsoldier_wing.tga", kNearest, kClamp, Kind::Plain},
    {31743, L"skill\\", L"illusionistcloth.tga", kNearest, kClamp, Kind::Plain},
    {31744, L"effect\\", L"masker.jpg", kLinear, kClamp, Kind::Plain},
    {31745, L"effect\\", L"wind01.jpg", kLinear, kClamp, Kind::Plain},
    {31255, L"Interface\\", L"menu01_new2_SD.jpg", kNearest, kClamp, Kind::Plain},
    {31256, L"", L"MapNameAddStrife.tga", kNearest, kClamp, Kind::MapName},
    {31757, L"Interface\\", L"Dude_mark_D_new.tga", kNearest, kClamp, Kind::Plain},
    {31758, L"Interface\\", L"Dude_mark_V_new.tga", kNearest, kClamp, Kind::Plain},
    {32396, L"Monster\\", L"serufanarm_R.jpg", kLinear, kClamp, Kind::Plain},
    {32395, L"Monster\\", L"serufanwand_R.jpg", kLinear, kClamp, Kind::Plain},
    {32411, L"npc\\", L"santa.jpg", kLinear, kClamp, Kind::Plain},
    {32412, L"npc\\", L"santa_baggage.jpg", kLinear, kClamp, Kind::Plain},
    {32422, L"Item\\", L"pandabody_R.jpg", kLinear, kClamp, Kind::Plain},
    {32423, L"Monster\\", L"DGicewalker_body.jpg", kLinear, kClamp, Kind::Plain},
    {32424, L"Monster\\", L"DGicewalker_R.jpg", kLinear, kClamp, Kind::Plain},
    {32425, L"Monster\\", L"Snake1.jpg", kLinear, kClamp, Kind::Plain},
    {32426, L"NPC\\", L"goldboit.jpg", kLinear, kClamp, Kind::Plain},
    {32427, L"NPC\\", L"goldline.jpg", kLinear, kClamp, Kind::Plain},
    {32429, L"effect\\", L"flare01_red.jpg", kLinear, kClamp, Kind::Plain},
    {32430, L"effect\\", L"gra.jpg", kLinear, kClamp, Kind::Plain},
    {32431, L"effect\\", L"ring_of_gradation.jpg", kLinear, kClamp, Kind::Plain},
    {31674, L"Interface\\InGameShop\\", L"ingame_pack_check.tga", kLinear, kClamp, Kind::Plain},
    {32433, L"Monster\\", L"AssassinLeader_body_R.jpg", kLinear, kClamp, Kind::Plain},
    {32457, L"Item\\partCharge8\\", L"rareitem_ticket_7_body.jpg", kLinear, kClamp, Kind::Plain},
    {32458, L"Item\\partCharge8\\", L"rareitem_ticket_8_body.jpg", kLinear, kClamp, Kind::Plain},
    {32459, L"Item\\partCharge8\\", L"rareitem_ticket_9_body.jpg", kLinear, kClamp, Kind::Plain},
    {32460, L"Item\\partCharge8\\", L"rareitem_ticket_10_body.jpg", kLinear, kClamp, Kind::Plain},
    {32461, L"Item\\partCharge8\\", L"rareitem_ticket_11_body.jpg", kLinear, kClamp, Kind::Plain},
    {32462, L"Item\\partCharge8\\", L"rareitem_ticket_12_body.jpg", kLinear, kClamp, Kind::Plain},
    {32463, L"Item\\partCharge8\\", L"DoppelCard.jpg", kLinear, kClamp, Kind::Plain},
    {32464, L"Item\\partCharge8\\", L"BarcaCard.jpg", kLinear, kClamp, Kind::Plain},
    {32465, L"Item\\partCharge8\\", L"Barca7Card.jpg", kLinear, kClamp, Kind::Plain},
    {32480, L"Monster\\", L"BoneSE.jpg", kLinear, kClamp, Kind::Plain},
    {32481, L"Monster\\", L"KryptaBall2.jpg", kLinear, kClamp, Kind::Plain},
    {32482, L"Monster\\", L"bora_golem_effect.jpg", kLinear, kClamp, Kind::Plain},
    {32483, L"Monster\\", L"bora_golem2_effect.jpg", kLinear, kClamp, Kind::Plain},
    {32484, L"Monster\\", L"king_golem01_effect.jpg", kLinear, kClamp, Kind::Plain},
    {32485, L"Monster\\", L"king_golem02_effect.jpg", kLinear, kClamp, Kind::Plain},
    {32486, L"Monster\\", L"king_golem03_effect.jpg", kLinear, kClamp, Kind::Plain},
    {32487, L"NPC\\", L"voloE.jpg", kLinear, kClamp, Kind::Plain},
};

std::wstring FolderOf(const BitmapRow& row, std::wstring_view language)
{
    return row.kind == Kind::MapName ? L"Local\\" + std::wstring(language) + L"\\ImgsMapName\\"
                                     : std::wstring(row.folder);
}

void Load(std::span<const BitmapRow> rows)
{
    for (const BitmapRow& row : rows) {
        const std::wstring folder = FolderOf(row, g_strSelectedML);
        const std::wstring path = folder + row.file;
        if (row.kind == Kind::Canvas)
            (void)LoadCanvasBitmap(path.c_str(), row.slot, row.filter, row.wrap);
        else
            (void)LoadBitmap(path.c_str(), row.slot, row.filter, row.wrap, true);
    }
}

}  // namespace

std::vector<std::wstring> StartupBitmapFiles(std::wstring_view language)
{
    std::vector<std::wstring> files;
    for (const std::span<const BitmapRow> rows :
         {std::span<const BitmapRow>(kCommonBitmapsBeforeSoundData), std::span<const BitmapRow>(kCommonBitmapsBeforeXmasEffects),
          std::span<const BitmapRow>(kCommonBitmapsAfterXmasEffects), std::span<const BitmapRow>(kItemAndEffectBitmaps)})
        for (const BitmapRow& row : rows)
            files.push_back(FolderOf(row, language) + row.file);
    for (std::wstring& file : PlayerBitmapFiles())
        files.push_back(std::move(file));
    for (const wchar_t* cape : {L"Item\\NCcape.tga", L"Item\\monk_manto01.TGA", L"Item\\monke_manto.TGA"})
        files.emplace_back(cape);
    return files;
}

void OpenCommonBitmaps()
{
    Load(kCommonBitmapsBeforeSoundData);
    Data::Loading::OpenSoundData();
    LoadGameSound(SOUND_OPEN_DUELWINDOW);
    LoadGameSound(SOUND_START_DUEL);
    Load(kCommonBitmapsBeforeXmasEffects);
    Data::Loading::GetStartupSeams().xmasEffectTextures();
    Load(kCommonBitmapsAfterXmasEffects);
}

void OpenItemAndEffectBitmaps()
{
    Load(kItemAndEffectBitmaps);
    if (!vaar::assets::IsAssetCensusActive())
        g_ErrorReport.Write(L"> First Load Files OK.\r\n");
}

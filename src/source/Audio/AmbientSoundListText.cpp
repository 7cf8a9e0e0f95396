#include "Audio/AmbientSoundList.h"

// The built-in ambient sound list text.

namespace vaar::audio {

std::string_view AmbientSoundListText()
{
    static constexpr char kAmbientListText[] = R"list(# Ambient sound files that this build goes without.
#
# Builds without the ambient sounds never load the files below: map
# ambience loops, event backdrop tracks, and files that no code of the
# client loads. The data packaging reads this same list and leaves these
# files out of the packaged data; the client embeds it so that such a build
# never asks for them.
#
# Format: one path a line, relative to the folder that holds Data/, with /
# between folders. '#' starts a comment that runs to the end of the line;
# blanks, tabs and CRs around an entry are trimmed and empty lines skipped.
# Matching ignores the case of ASCII letters and treats \ as /.

# Map ambience loops
Data/Sound/aWind.wav
Data/Sound/aRain.wav
Data/Sound/aWater.wav
Data/Sound/desert.wav
Data/Sound/aHeaven.wav
Data/Sound/aTower.wav
Data/Sound/aDungeon.wav
Data/Sound/aForest.wav

# Event backdrop tracks of Deder Uvover and Vuzav Uduroz
Data/Sound/iDederUvover.wav
Data/Sound/iVuzavUduroz.wav
Data/Sound/aChaos.wav

# Vodaro and Ridazo ambience
Data/Sound/aVodaro.wav
Data/Sound/aVodaro01.wav
Data/Sound/aVodaro02.wav
Data/Sound/mRidazoAmbient1.wav
Data/Sound/mRidazoAmbient2.wav

# Dovezez ambience
Data/Sound/Dovezez/Dovezez_desert_env.wav
Data/Sound/Dovezez/Dovezez_insect_env.wav
Data/Sound/Dovezez/Ruraziraro_entrance_env.wav

# Zorodud ambience
Data/Sound/Zuzize/Amb_Zorodud.wav

# Map-wide ambience
Data/Sound/w35/dizovez_ambi.wav
Data/Sound/w31/aW31.wav
Data/Sound/w34/vaze_ambi.wav
Data/Sound/w37/kan_ruin_global.wav
Data/Sound/w38/kan_relic_global.wav
Data/Sound/w39/kan_boss_global.wav

# Vedore Diduva ambience
Data/Sound/battlecastle/aSiegeAmbi.wav
Data/Sound/battlecastle/RanAmbi1.wav
Data/Sound/battlecastle/RanAmbi2.wav
Data/Sound/battlecastle/RanAmbi3.wav
Data/Sound/battlecastle/RanAmbi4.wav
Data/Sound/battlecastle/RanAmbi5.wav

# Rizizaru ambience
Data/Sound/w52/SE_Amb_ravine01.wav
Data/Sound/w52/SE_Amb_enteratlance01.wav

# Davorazo Ridavuvu weather and indoor backdrop
Data/Sound/w69w70w71w72/ImperialGuardianFort_out1.wav
Data/Sound/w69w70w71w72/ImperialGuardianFort_out2.wav
Data/Sound/w69w70w71w72/ImperialGuardianFort_out3.wav
Data/Sound/w69w70w71w72/ImperialGuardianFort_in.wav

# Files that no code of the client loads
Data/Sound/Zuzize/devilfairy_attack1.wav
Data/Sound/Zuzize/devilfairy_death1.wav
Data/Sound/Zuzize/devilfairy_hit1.wav
Data/Sound/Zuzize/ebeast_attack1.wav
Data/Sound/Zuzize/ebeast_death1.wav
Data/Sound/Zuzize/ebeast_hit1.wav
Data/Sound/Zuzize/ebeast_move1.wav
Data/Sound/Zuzize/ebeast_move2.wav
Data/Sound/Zuzize/ekingt_attack1.wav
Data/Sound/Zuzize/ekingt_death1.wav
Data/Sound/Zuzize/ekingt_hit1.wav
Data/Sound/Zuzize/ekingt_move1.wav
Data/Sound/Zuzize/ekingt_move2.wav
Data/Sound/Zuzize/gnome_attack1.wav
Data/Sound/Zuzize/gnome_death1.wav
Data/Sound/Zuzize/gnome_hit1.wav
Data/Sound/Zuzize/gnome_move1.wav
Data/Sound/Zuzize/gnome_move2.wav
Data/Sound/Zuzize/gnome_skill1.wav
Data/Sound/Zuzize/hilasha_attack1.wav
Data/Sound/Zuzize/hilasha_death1.wav
Data/Sound/Zuzize/hilasha_hit1.wav
Data/Sound/Zuzize/hilasha_move1.wav
Data/Sound/Zuzize/hilasha_move2.wav
Data/Sound/Zuzize/hilasha_skill1.wav
Data/Sound/Zuzize/salamander_attack1.wav
Data/Sound/Zuzize/salamander_death1.wav
Data/Sound/Zuzize/salamander_hit1.wav
Data/Sound/Zuzize/salamander_move1.wav
Data/Sound/Zuzize/salamander_move2.wav
Data/Sound/Zuzize/salamander_skill1.wav
Data/Sound/Zuzize/silpheed_attack1.wav
Data/Sound/Zuzize/silpheed_death1.wav
Data/Sound/Zuzize/silpheed_hit1.wav
Data/Sound/Zuzize/silpheed_skill1.wav
Data/Sound/Zuzize/ubaiddevilfairy_attack1.wav
Data/Sound/Zuzize/ubaiddevilfairy_death1.wav
Data/Sound/Zuzize/ubaiddevilfairy_hit1.wav
Data/Sound/Zuzize/ubaiddevilfairy_move1.wav
Data/Sound/Zuzize/ubaiddevilfairy_move2.wav
Data/Sound/Zuzize/ubaideknight_attack1.wav
Data/Sound/Zuzize/ubaideknight_death1.wav
Data/Sound/Zuzize/ubaideknight_hit1.wav
Data/Sound/Zuzize/ubaideknight_move1.wav
Data/Sound/Zuzize/ubaideknight_move2.wav
Data/Sound/Zuzize/uebeast_attack1.wav
Data/Sound/Zuzize/uebeast_death1.wav
Data/Sound/Zuzize/uebeast_hit1.wav
Data/Sound/Zuzize/uebeast_move1.wav
Data/Sound/Zuzize/uebeast_move2.wav
Data/Sound/Zuzize/undine_attack1.wav
Data/Sound/Zuzize/undine_death1.wav
Data/Sound/Zuzize/undine_hit1.wav
Data/Sound/Zuzize/undine_move1.wav
Data/Sound/Zuzize/undine_move2.wav
Data/Sound/Zuzize/undine_skill1.wav
Data/Sound/Dozre/Zorodud_obelisk_clear.wav
Data/Sound/Dozre/Zorodud_obelisk_hit1.wav
Data/Sound/Dozre/Zorodud_obelisk_hit2.wav
Data/Sound/Dozre/Zorodud_obelisk_lightup.wav
Data/Sound/Dozre/Zorodud_obelisk_loop.wav
Data/Sound/Dozre/Zorodud_obelisk_occupy.wav
)list";
    return {kAmbientListText, sizeof(kAmbientListText) - 1};
}

}  // namespace vaar::audio

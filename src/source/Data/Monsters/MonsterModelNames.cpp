#include "Data/Monsters/MonsterModelNames.h"

#include <array>
#include <charconv>

namespace Data::Monsters {

namespace {

struct SlotName {
    std::string_view name;
    int slot;
};

// Monster model types 0-216 in type order; type t lives in slot 680 + t.
constexpr std::array<std::string_view, 217> kMonsterModelTypes{
    "MONSTER_MODEL_BULL_FIGHTER",  // 680
    "MONSTER_MODEL_HOUND",  // 681
    "MONSTER_MODEL_BUDGE_DRAGON",  // 682
    "MONSTER_MODEL_ROVU_ZADAR",  // 683
    "MONSTER_MODEL_LICH",  // 684
    "MONSTER_MODEL_GIANT",  // 685
    "MONSTER_MODEL_LARVA",  // 686
    "MONSTER_MODEL_GHOST",  // 687
    "MONSTER_MODEL_HELL_SPIDER",  // 688
    "MONSTER_MODEL_SPIDER",  // 689
    "MONSTER_MODEL_CYCLOPS",  // 690
    "MONSTER_MODEL_VORIZU",  // 691
    "MONSTER_MODEL_YETI",  // 692
    "MONSTER_MODEL_ELITE_YETI",  // 693
    "MONSTER_MODEL_ASSASSIN",  // 694
    "MONSTER_MODEL_ICE_MONSTER",  // 695
    "MONSTER_MODEL_HOMMERD",  // 696
    "MONSTER_MODEL_WORM",  // 697
    "MONSTER_MODEL_RIVO_ZADERA",  // 698
    "MONSTER_MODEL_VERIZA",  // 699
    "MONSTER_MODEL_CHAIN_SCORPION",  // 700
    "MONSTER_MODEL_BEETLE_MONSTER",  // 701
    "MONSTER_MODEL_HUNTER",  // 702
    "MONSTER_MODEL_FOREST_MONSTER",  // 703
    "MONSTER_MODEL_AGON",  // 704
    "MONSTER_MODEL_STONE_GOLEM",  // 705
    "MONSTER_MODEL_DEVIL",  // 706
    "MONSTER_MODEL_DURAZO",  // 707
    "MONSTER_MODEL_SHADOW",  // 708
    "MONSTER_MODEL_DEATH_KNIGHT",  // 709
    "MONSTER_MODEL_DEATH_COW",  // 710
    "MONSTER_MODEL_DRAGON",  // 711
    "MONSTER_MODEL_BALI",  // 712
    "MONSTER_MODEL_BAHAMUT",  // 713
    "MONSTER_MODEL_VEPAR",  // 714
    "MONSTER_MODEL_VALKYRIE",  // 715
    "MONSTER_MODEL_LIZARD",  // 716
    "MONSTER_MODEL_HYDRA",  // 717
    "MONSTER_MODEL_SEA_WORM",  // 718
    "MONSTER_MODEL_TITAN",  // 719
    "MONSTER_MODEL_SOLDIER",  // 720
    "MONSTER_MODEL_GOLDEN_WHEEL",  // 721
    "MONSTER_MODEL_TANTALLOS",  // 722
    "MONSTER_MODEL_BLOODY_WOLF",  // 723
    "MONSTER_MODEL_VUZE_KNIGHT",  // 724
    "MONSTER_MODEL_MUTANT",  // 725
    "MONSTER_MODEL_ORC_ARCHER",  // 726
    "MONSTER_MODEL_ORC",  // 727
    "MONSTER_MODEL_CURSED_KING",  // 728
    "MONSTER_MODEL_MOLT",  // 729
    "MONSTER_MODEL_ALQUAMOS",  // 730
    "MONSTER_MODEL_QUEEN_RAINER",  // 731
    "MONSTER_MODEL_CRUST",  // 732
    "MONSTER_MODEL_PHANTOM_KNIGHT",  // 733
    "MONSTER_MODEL_DRAKAN",  // 734
    "MONSTER_MODEL_DARK_PHOENIX_SHIELD",  // 735
    "MONSTER_MODEL_DARK_PHOENIX",  // 736
    "MONSTER_MODEL_RED_SKELETON_KNIGHT",  // 737
    "MONSTER_MODEL_GIANT_OGRE",  // 738
    "MONSTER_MODEL_DARK_SKULL_SOLDIER",  // 739
    "MONSTER_MODEL_STATUE_OF_SAINT",  // 740
    "MONSTER_MODEL_CASTLE_GATE",  // 741
    "MONSTER_MODEL_MAGIC_SKELETON",  // 742
    "MONSTER_MODEL_DEATH_ANGEL",  // 743
    "MONSTER_MODEL_ILLUSION_OF_RIDAZO",  // 744
    "MONSTER_MODEL_BLOOD_SOLDIER",  // 745
    "MONSTER_MODEL_AEGIS",  // 746
    "MONSTER_MODEL_DEATH_CENTURION",  // 747
    "MONSTER_MODEL_NECRON",  // 748
    "MONSTER_MODEL_SHRIKER",  // 749
    "MONSTER_MODEL_VUZAVUDUROZ_KNIGHT",  // 750
    "MONSTER_MODEL_VUZAVUDUROZ_ELF",  // 751
    "MONSTER_MODEL_VUZAVUDUROZ_WIZARD",  // 752
    "MONSTER_MODEL_CASTLE_GATE1",  // 753
    "MONSTER_MODEL_GUARDIAN_STATUE",  // 754
    "MONSTER_MODEL_GREAT_DRAKAN",  // 755
    "MONSTER_MODEL_BATTLE_GUARD1",  // 756
    "MONSTER_MODEL_BATTLE_GUARD2",  // 757
    "MONSTER_MODEL_GOLDEN_VERIZA",  // 758
    "MONSTER_MODEL_CANON_TOWER",  // 759
    "MONSTER_MODEL_GOLDEN_LIZARD_KING",  // 760
    "MONSTER_MODEL_LIZARD_WARRIOR",  // 761
    "MONSTER_MODEL_FIRE_GOLEM",  // 762
    "MONSTER_MODEL_QUEEN_BEE",  // 763
    "MONSTER_MODEL_POISON_GOLEM",  // 764
    "MONSTER_MODEL_AXE_HERO",  // 765
    "MONSTER_MODEL_LIFE_STONE",  // 766
    "MONSTER_MODEL_EROHIM",  // 767
    "MONSTER_MODEL_RED_SKELETON_KNIGHT_1",  // 768
    "MONSTER_MODEL_ZIRIDEV",  // 769
    "MONSTER_MODEL_CHIEF_SKELETON_WARRIOR_2",  // 770
    "MONSTER_MODEL_VAZURO",  // 771
    "MONSTER_MODEL_DARK_ELF_1",  // 772
    "MONSTER_MODEL_DEATH_SPIRIT",  // 773
    "MONSTER_MODEL_ZODEVI",  // 774
    "MONSTER_MODEL_WEREWOLF_HERO",  // 775
    "MONSTER_MODEL_VALAM",  // 776
    "MONSTER_MODEL_SOLAM",  // 777
    "MONSTER_MODEL_SCOUT",  // 778
    "MONSTER_MODEL_BALLISTA",  // 779
    "MONSTER_MODEL_WITCH_QUEEN",  // 780
    "MONSTER_MODEL_GOLDEN_STONE_GOLEM",  // 781
    "MONSTER_MODEL_DEATH_RIDER",  // 782
    "MONSTER_MODEL_FOREST_ORC",  // 783
    "MONSTER_MODEL_DEATH_TREE",  // 784
    "MONSTER_MODEL_HELL_MAINE",  // 785
    "MONSTER_MODEL_BERSERK",  // 786
    "MONSTER_MODEL_DAVRU_WOLF",  // 787
    "MONSTER_MODEL_ZOVI_RIDER",  // 788
    "MONSTER_MODEL_ZIRUVO",  // 789
    "MONSTER_MODEL_RIDU_HUNTER",  // 790
    "MONSTER_MODEL_REZAVIDO",  // 791
    "MONSTER_MODEL_ZUVODAR",  // 792
    "MONSTER_MODEL_VODRAZI",  // 793
    "MONSTER_MODEL_ZOREDU",  // 794
    "MONSTER_MODEL_ZODI_RAVU",  // 795
    "MONSTER_MODEL_VUZEDOR",  // 796
    "MONSTER_MODEL_RED_SKELETON_KNIGHT_4",  // 797
    "MONSTER_MODEL_REZO_HAND_LEFT",  // 798
    "MONSTER_MODEL_REZO_HAND_RIGHT",  // 799
    "MONSTER_MODEL_REZO",  // 800
    "MONSTER_MODEL_DARK_SKULL_SOLDIER_5",  // 801
    "MONSTER_MODEL_POUCH_OF_BLESSING",  // 802
    "MONSTER_MODEL_ILLUSION_SORCERER_SPIRIT_LIGHTNING",  // 803
    "MONSTER_MODEL_ILLUSION_SORCERER_SPIRIT_ICE",  // 804
    "MONSTER_MODEL_ILLUSION_SORCERER_SPIRIT_POISON",  // 805
    "MONSTER_MODEL_DARK_ELF",  // 806
    "MONSTER_MODEL_LUNAR_RABBIT",  // 807
    "MONSTER_MODEL_RABBIT",  // 808
    "MONSTER_MODEL_BUTTERFLY",  // 809
    "MONSTER_MODEL_HIDEOUS_RABBIT",  // 810
    "MONSTER_MODEL_WEREWOLF2",  // 811
    "MONSTER_MODEL_CURSED_LICH",  // 812
    "MONSTER_MODEL_TOTEM_GOLEM",  // 813
    "MONSTER_MODEL_GRIZZLY",  // 814
    "MONSTER_MODEL_CAPTAIN_GRIZZLY",  // 815
    "MONSTER_MODEL_SAPIUNUS",  // 816
    "MONSTER_MODEL_SAPIDUO",  // 817
    "MONSTER_MODEL_DIVAZOVA",  // 818
    "MONSTER_MODEL_SHADOW_PAWN",  // 819
    "MONSTER_MODEL_SHADOW_KNIGHT",  // 820
    "MONSTER_MODEL_SHADOW_LOOK",  // 821
    "MONSTER_MODEL_DUDOR",  // 822
    "MONSTER_MODEL_GHOST_DUDOR",  // 823
    "MONSTER_MODEL_BLAZE_DUDOR",  // 824
    "MONSTER_MODEL_ICE_WALKER",  // 825
    "MONSTER_MODEL_GIANT_MAMMOTH",  // 826
    "MONSTER_MODEL_ICE_GIANT",  // 827
    "MONSTER_MODEL_COOLUTIN",  // 828
    "MONSTER_MODEL_IRON_KNIGHT",  // 829
    "MONSTER_MODEL_ROREDER",  // 830
    "MONSTER_MODEL_SPIDER_EGGS_1",  // 831
    "MONSTER_MODEL_SPIDER_EGGS_2",  // 832
    "MONSTER_MODEL_SPIDER_EGGS_3",  // 833
    "MONSTER_MODEL_FIRE_FLAME_GHOST",  // 834
    "MONSTER_MODEL_CURSED_SANTA",  // 835
    "MONSTER_MODEL_EVIL_VERIZA",  // 836
    "MONSTER_MODEL_ZOMBIE_FIGHTER",  // 837
    "MONSTER_MODEL_GLADIATOR",  // 838
    "MONSTER_MODEL_SLAUGTHERER",  // 839
    "MONSTER_MODEL_BLOOD_ASSASSIN",  // 840
    "MONSTER_MODEL_CRUEL_BLOOD_ASSASSIN",  // 841
    "MONSTER_MODEL_LAVA_GIANT",  // 842
    "MONSTER_MODEL_BURNING_LAVA_GIANT",  // 843
    "MONSTER_MODEL_GAYION",  // 844
    "MONSTER_MODEL_JERRY",  // 845
    "MONSTER_MODEL_RAYMOND",  // 846
    "MONSTER_MODEL_LUCAS",  // 847
    "MONSTER_MODEL_FRED",  // 848
    "MONSTER_MODEL_HAMMERIZE",  // 849
    "MONSTER_MODEL_DUAL_BERSERKER",  // 850
    "MONSTER_MODEL_DEVIL_LORD",  // 851
    "MONSTER_MODEL_QUARTER_MASTER",  // 852
    "MONSTER_MODEL_COMBAT_INSTRUCTOR",  // 853
    "MONSTER_MODEL_ATICLES_HEAD",  // 854
    "MONSTER_MODEL_DARK_GHOST",  // 855
    "MONSTER_MODEL_BANSHEE",  // 856
    "MONSTER_MODEL_HEAD_MOUNTER",  // 857
    "MONSTER_MODEL_DEFENDER",  // 858
    "MONSTER_MODEL_FORSAKER",  // 859
    "MONSTER_MODEL_OCELOT",  // 860
    "MONSTER_MODEL_ERIC",  // 861
    "MONSTER_MODEL_DEATH_ANGEL_3",  // 862
    "MONSTER_MODEL_EVIL_GATE",  // 863
    "MONSTER_MODEL_LION_GATE",  // 864
    "MONSTER_MODEL_STATUE",  // 865
    "MONSTER_MODEL_STAR_GATE",  // 866
    "MONSTER_MODEL_RUSH_GATE",  // 867
    "MONSTER_MODEL_SCHRIKER_3",  // 868
    "MONSTER_MODEL_MAD_BUTCHER",  // 869
    "MONSTER_MODEL_TERRIBLE_BUTCHER",  // 870
    "MONSTER_MODEL_ZIVUDEZEVIZO",  // 871
    "MONSTER_MODEL_ZEDUVA",  // 872
    "MONSTER_MODEL_BLOODY_ORC",  // 873
    "MONSTER_MODEL_BLOODY_DEATH_RIDER",  // 874
    "MONSTER_MODEL_BLOODY_GOLEM",  // 875
    "MONSTER_MODEL_BLOODY_WITCH_QUEEN",  // 876
    "MONSTER_MODEL_BERSERKER_WARRIOR",  // 877
    "MONSTER_MODEL_REZAVIDO_WARRIOR",  // 878
    "MONSTER_MODEL_ZUVODAR_WARRIOR",  // 879
    "MONSTER_MODEL_SOCCERBALL",  // 880
    "MONSTER_MODEL_VAZI_QUEEN",  // 881
    "MONSTER_MODEL_ICE_DUDOR",  // 882
    "MONSTER_MODEL_SHADOW_MASTER",  // 883
    "MONSTER_MODEL_WOLF_STATUS",  // 884
    "MONSTER_MODEL_DARK_MAMMOTH",  // 885
    "MONSTER_MODEL_DARK_GIANT",  // 886
    "MONSTER_MODEL_DARK_COOLUTIN",  // 887
    "MONSTER_MODEL_DARK_IRON_KNIGHT",  // 888
    "MONSTER_MODEL_VENOMOUS_CHAIN_SCORPION",  // 889
    "MONSTER_MODEL_BONE_SCORPION",  // 890
    "MONSTER_MODEL_ORCUS",  // 891
    "MONSTER_MODEL_GOLLOCK",  // 892
    "MONSTER_MODEL_CRYPTA",  // 893
    "MONSTER_MODEL_CRYPOS",  // 894
    "MONSTER_MODEL_CONDRA",  // 895
    "MONSTER_MODEL_NACONDRA",  // 896
};

// The NPC range without a gap: row r is slot 1081 + r.
constexpr std::array<std::string_view, 116> kNpcSlots{
    "MODEL_MERCHANT_FEMALE",  // 1081
    "MODEL_MERCHANT_MAN",  // 1082
    "MODEL_MERCHANT_GIRL",  // 1083
    "MODEL_SMITH",  // 1084
    "MODEL_SCIENTIST",  // 1085
    "MODEL_SNOW_MERCHANT",  // 1086
    "MODEL_SNOW_SMITH",  // 1087
    "MODEL_SNOW_WIZARD",  // 1088
    "MODEL_ELF_WIZARD",  // 1089
    "MODEL_ELF_MERCHANT",  // 1090
    "MODEL_MASTER",  // 1091
    "MODEL_STORAGE",  // 1092
    "MODEL_TOURNAMENT",  // 1093
    "MODEL_MIX_NPC",  // 1094
    "MODEL_NPC_RADUZIVOVUD",  // 1095
    "MODEL_MERCHANT_FEMALE_HEAD",  // 1096
    "MODEL_MERCHANT_FEMALE_HEAD+1",  // 1097
    "MODEL_MERCHANT_FEMALE_UPPER",  // 1098
    "MODEL_MERCHANT_FEMALE_UPPER+1",  // 1099
    "MODEL_MERCHANT_FEMALE_LOWER",  // 1100
    "MODEL_MERCHANT_FEMALE_LOWER+1",  // 1101
    "MODEL_MERCHANT_FEMALE_GLOVES",  // 1102
    "MODEL_MERCHANT_FEMALE_GLOVES+1",  // 1103
    "MODEL_MERCHANT_FEMALE_BOOTS",  // 1104
    "MODEL_MERCHANT_FEMALE_BOOTS+1",  // 1105
    "MODEL_MERCHANT_MAN_HEAD",  // 1106
    "MODEL_MERCHANT_MAN_HEAD+1",  // 1107
    "MODEL_MERCHANT_MAN_UPPER",  // 1108
    "MODEL_MERCHANT_MAN_UPPER+1",  // 1109
    "MODEL_MERCHANT_MAN_GLOVES",  // 1110
    "MODEL_MERCHANT_MAN_GLOVES+1",  // 1111
    "MODEL_MERCHANT_MAN_BOOTS",  // 1112
    "MODEL_MERCHANT_MAN_BOOTS+1",  // 1113
    "MODEL_MERCHANT_GIRL_HEAD",  // 1114
    "MODEL_MERCHANT_GIRL_HEAD+1",  // 1115
    "MODEL_MERCHANT_GIRL_UPPER",  // 1116
    "MODEL_MERCHANT_GIRL_UPPER+1",  // 1117
    "MODEL_MERCHANT_GIRL_LOWER",  // 1118
    "MODEL_MERCHANT_GIRL_LOWER+1",  // 1119
    "MODEL_NPC_SEVINA",  // 1120
    "MODEL_NPC_ARCHANGEL",  // 1121
    "MODEL_NPC_ARCHANGEL_MESSENGER",  // 1122
    "MODEL_RIZAVU_TRADER",  // 1123
    "MODEL_NPC_BREEDER",  // 1124
    "MODEL_ANGEL",  // 1125
    "MODEL_VODARO_SHOP",  // 1126
    "MODEL_BC_NPC1",  // 1127
    "MODEL_BC_NPC2",  // 1128
    "MODEL_BC_BOX",  // 1129
    "MODEL_NPC_CAPATULT_ATT",  // 1130
    "MODEL_NPC_CAPATULT_DEF",  // 1131
    "MODEL_NPC_SENATUS",  // 1132
    "MODEL_NPC_GATE_SWITCH",  // 1133
    "MODEL_NPC_CROWN",  // 1134
    "MODEL_NPC_CHECK_FLOOR",  // 1135
    "MODEL_NPC_CLERK",  // 1136
    "MODEL_NPC_BARRIER",  // 1137
    "MODEL_NPC_SERBIS",  // 1138
    "MODEL_NPC_SERBIS_DONKEY",  // 1139
    "MODEL_NPC_SERBIS_FLAG",  // 1140
    "MODEL_DIZOVEZ_STATUE",  // 1141
    "MODEL_DIZOVEZ_ALTAR1",  // 1142
    "MODEL_DIZOVEZ_ALTAR2",  // 1143
    "MODEL_DIZOVEZ_ALTAR3",  // 1144
    "MODEL_DIZOVEZ_ALTAR4",  // 1145
    "MODEL_DIZOVEZ_ALTAR5",  // 1146
    "MODEL_REVUZUZ2ND_ENTER_NPC",  // 1147
    "MODEL_TRAP_CANON",  // 1148
    "MODEL_SMELTING_NPC",  // 1149
    "MODEL_REFINERY_NPC",  // 1150
    "MODEL_RECOVERY_NPC",  // 1151
    "MODEL_WEDDING_NPC",  // 1152
    "MODEL_NPC_DEVIN",  // 1153
    "MODEL_NPC_QUARREL",  // 1154
    "MODEL_NPC_CASTEL_GATE",  // 1155
    "MODEL_DEVODUREDORE_ENTER_NPC",  // 1156
    "MODEL_DEVODUREDORE_ALLIED_NPC",  // 1157
    "MODEL_DEVODUREDORE_ILLUSION_NPC",  // 1158
    "MODEL_DEVODUREDORE_STATUE",  // 1159
    "MODEL_DEVODUREDORE_ALLIED_BASKET",  // 1160
    "MODEL_DEVODUREDORE_ILLUSION__BASKET",  // 1161
    "MODEL_RIZIZARU_SILVIA",  // 1162
    "MODEL_RIZIZARU_RHEA",  // 1163
    "MODEL_RIZIZARU_MARCE",  // 1164
    "MODEL_NPC_CHERRYBLOSSOM",  // 1165
    "MODEL_NPC_CHERRYBLOSSOMTREE",  // 1166
    "MODEL_SEED_MASTER",  // 1167
    "MODEL_SEED_INVESTIGATOR",  // 1168
    "MODEL_LITTLESANTA",  // 1169
    "MODEL_LITTLESANTA+1",  // 1170
    "MODEL_LITTLESANTA+2",  // 1171
    "MODEL_LITTLESANTA+3",  // 1172
    "MODEL_LITTLESANTA+4",  // 1173
    "MODEL_LITTLESANTA+5",  // 1174
    "MODEL_LITTLESANTA+6",  // 1175
    "MODEL_LITTLESANTA+7",  // 1176
    "MODEL_XMAS2008_SNOWMAN",  // 1177
    "MODEL_XMAS2008_SNOWMAN_HEAD",  // 1178
    "MODEL_XMAS2008_SNOWMAN_BODY",  // 1179
    "MODEL_XMAS2008_SNOWMAN_NPC",  // 1180
    "MODEL_XMAS2008_SANTA_NPC",  // 1181
    "MODEL_DUEL_NPC_TITUS",  // 1182
    "MODEL_GAMBLE_NPC_MOSS",  // 1183
    "MODEL_ZIVUDEZEVIZO_NPC_DOVIVU",  // 1184
    "MODEL_ZIVUDEZEVIZO_NPC_BOX",  // 1185
    "MODEL_ZIVUDEZEVIZO_NPC_GOLDENBOX",  // 1186
    "MODAL_DUDE_NPC_VOVIZOZ",  // 1187
    "MODAL_DUDE_NPC_BARNERT",  // 1188
    "MODEL_UNITEDMARKETPLACE_CHRISTIN",  // 1189
    "MODEL_UNITEDMARKETPLACE_ROZI",  // 1190
    "MODEL_UNITEDMARKETPLACE_RUDOV",  // 1191
    "MODEL_DOVEZEZ_NPC_REINA",  // 1192
    "MODEL_DOVEZEZ_NPC_VOLVO",  // 1193
    "MODEL_LUCKYITEM_NPC",  // 1194
    "MODEL_TERSIA",  // 1195
    "MODEL_BENA",  // 1196
};

constexpr std::array<SlotName, 2> kOtherAreaModels{{{"MODEL_WARCRAFT", 233}, {"MODEL_BALL", 289}}};

constexpr std::array<SlotName, 4> kBitmapSlots{{
    {"BITMAP_MONSTER_SKIN", 32172},
    {"BITMAP_MONSTER_SKIN+1", 32173},
    {"BITMAP_ROBE+3", 30554},
    {"BITMAP_ROBE+5", 30556},
}};

constexpr std::string_view kMapObjectPrefix = "mapObject ";

/// An optional minus and one or more digits filling the text, as a 32-bit value.
std::optional<int> ReadSignedDecimal(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> FindMonsterModelSlot(std::string_view name)
{
    for (std::size_t type = 0; type < kMonsterModelTypes.size(); ++type) {
        if (kMonsterModelTypes[type] == name)
            return kFirstMonsterModelSlot + static_cast<int>(type);
    }
    for (std::size_t row = 0; row < kNpcSlots.size(); ++row) {
        if (kNpcSlots[row] == name)
            return kFirstNpcSlot + static_cast<int>(row);
    }
    return std::nullopt;
}

bool IsMonsterRangeSlot(int slot)
{
    return slot >= kFirstMonsterModelSlot && slot < kNoneModelSlot + 1;
}

bool IsNpcRangeSlot(int slot)
{
    return slot >= kFirstNpcSlot && slot <= kLastNpcSlot;
}

std::string_view GetMonsterModelSymbol(int slot)
{
    const int type = slot - kFirstMonsterModelSlot;
    if (type >= 0 && type < static_cast<int>(kMonsterModelTypes.size()))
        return kMonsterModelTypes[static_cast<std::size_t>(type)];
    if (IsNpcRangeSlot(slot))
        return kNpcSlots[static_cast<std::size_t>(slot - kFirstNpcSlot)];
    return {};
}

std::string_view GetMonsterModelTypeName(int type)
{
    if (static_cast<unsigned>(type) >= kMonsterModelTypes.size())
        return "UNKNOWN";
    return kMonsterModelTypes[static_cast<std::size_t>(type)];
}

std::optional<int> FindMonsterModelReference(std::string_view name)
{
    if (name == "player")
        return kPlayerModelSlot;
    if (name == "none")
        return kNoneModelSlot;
    for (const auto& row : kOtherAreaModels) {
        if (row.name == name)
            return row.slot;
    }
    if (name.starts_with(kMapObjectPrefix)) {
        const auto number = ReadSignedDecimal(name.substr(kMapObjectPrefix.size()));
        if (number && *number >= 0 && *number < kMapObjectSlotCount)
            return number;
        return std::nullopt;
    }
    return FindMonsterModelSlot(name);
}

std::string GetMonsterModelReference(int slot)
{
    if (slot == kPlayerModelSlot)
        return "player";
    if (slot == kNoneModelSlot)
        return "none";
    for (const auto& row : kOtherAreaModels) {
        if (row.slot == slot)
            return std::string(row.name);
    }
    if (static_cast<unsigned>(slot) >= static_cast<unsigned>(kMapObjectSlotCount))
        return std::string(GetMonsterModelSymbol(slot));
    return std::string(kMapObjectPrefix) + std::to_string(slot);
}

std::optional<int> FindMonsterModelBitmapSlot(std::string_view name)
{
    for (const auto& row : kBitmapSlots) {
        if (row.name == name)
            return row.slot;
    }
    return std::nullopt;
}

}  // namespace Data::Monsters

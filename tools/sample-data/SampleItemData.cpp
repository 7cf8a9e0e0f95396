#include "SampleItemData.h"

#include <string>
#include <system_error>
#include <vector>

#include "Data/Effects/GlowColorsJson.h"
#include "SampleFiles.h"

namespace Tools::SampleData {
namespace {

constexpr const char* kStats = R"({
  "formatVersion": 1,
  "dropLevelBonus": {"excellent": 25, "ancient": 30},
  "tables": [
    {"name": "bladeDamage", "values": [0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 31, 36, 42, 49, 57, 66]}
  ],
  "default": {
    "damage": {"table": "bladeDamage", "excellent": {"times": 25, "add": 5}, "ancient": "none"},
    "magicPower": {"excellent": {"times": 25, "add": 5}, "ancient": "none"},
    "blockRate": {"excellent": "none", "ancient": "none"},
    "defense": {"excellent": {"times": 12, "add": 4}, "ancient": "none"},
    "magicDefense": {"excellent": "none", "ancient": "none"},
    "requirements": {"levelPerItemLevel": 4, "excellentLevelAdd": 20}
  }
}
)";

constexpr const char* kTooltip = R"({
  "formatVersion": 2,
  "texts": {
    "durabilityLine": {"en": "Durability: {durability}", "de": "Haltbarkeit: {durability}"}
  },
  "layouts": [
    {"name": "default", "lines": [
      {"section": "name"},
      {"section": "description"},
      {"id": "durability", "text": "@durabilityLine", "when": ["durability"]},
      {"section": "classes"},
      {"section": "options"},
      {"section": "afterOptions"}
    ]}
  ]
}
)";

constexpr const char* kOptionTexts = R"({
  "formatVersion": 1,
  "texts": {
    "extraDamage": {"en": "Extra damage +{value}", "de": "Zusätzlicher Schaden +{value}"}
  }
}
)";

constexpr const char* kOptions = R"({
  "formatVersion": 1,
  "definitions": [
    {
      "name": "sharpEdge",
      "type": "excellent",
      "displayName": {"en": "Sharp edge", "de": "Scharfe Schneide"},
      "options": [
        {"number": 0, "attribute": "damage", "add": {"values": 2}, "text": "extraDamage"}
      ]
    }
  ]
}
)";

constexpr const char* kShines = R"({
  "formatVersion": 1,
  "shines": [
    {"name": "silver", "passes": [{"kind": "reflection", "opacity": 0.6}]}
  ]
}
)";

}  // namespace

WriteSummary WriteSampleItemData(const std::filesystem::path& dataRoot,
                                 std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    std::error_code ignored;
    const std::filesystem::path root = std::filesystem::absolute(dataRoot, ignored);
    WriteSampleFile(root, "Data/Items/Stats/ItemStats.json", kStats, upToDateSince, summary);
    WriteSampleFile(root, "Data/Items/Tooltips/Tooltip.json", kTooltip, upToDateSince, summary);
    WriteSampleFile(root, "Data/Items/Tooltips/OptionTexts.json", kOptionTexts, upToDateSince, summary);
    WriteSampleFile(root, "Data/Items/Options/Excellent.json", kOptions, upToDateSince, summary);
    const std::vector<Data::Effects::GlowColor> colors{
        {"azure", 0.0, 0.5, 1.0}, {"white", 1.0, 1.0, 1.0}, {"orange", 1.0, 0.5, 0.0}};
    WriteSampleFile(root, "Data/Effects/GlowColors.json", Data::Effects::WriteGlowColorsJson(colors, {}),
                    upToDateSince, summary);
    WriteSampleFile(root, "Data/Effects/Shines.json", kShines, upToDateSince, summary);
    return summary;
}

}  // namespace Tools::SampleData

// The setup reading frame, its typed readers, the key dispatcher and the
// entry points.

#include "Data/Monsters/SetupJson/Internal/SetupReader.h"

#include <limits>

#include "Data/Items/ItemEnums.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/MonsterSetupFields.h"
#include "Data/Monsters/MonsterSetupNames.h"
#include "Data/Monsters/MonsterSoundIds.h"

namespace Data::Monsters {
namespace SetupReading {

using Items::ItemDataIssueSeverity;

std::optional<float> ReadNumber(const JsonValue& value)
{
    // A number beyond the float range would turn into an infinity that the
    // writer cannot write back; it is refused like any other non-number.
    return Json::ReadFloat(value);
}

void Reader::Fatal(const std::string& place, const std::string& message)
{
    m_report(ItemDataIssueSeverity::Fatal, m_prefix + place, message);
    m_result = false;
}

void Reader::Error(const std::string& place, const std::string& message)
{
    m_report(ItemDataIssueSeverity::Error, m_prefix + place, message);
}

void Reader::Warning(const std::string& place, const std::string& message)
{
    m_report(ItemDataIssueSeverity::Warning, m_prefix + place, message);
}

bool Reader::Whole(const JsonValue& value, const std::string& place, std::optional<std::int32_t>& target)
{
    const auto number = Json::ReadWholeIn(value, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
    if (!number) {
        Fatal(place, "must be a whole number");
        return false;
    }
    target = *number;
    return true;
}

bool Reader::Bool(const JsonValue& value, const std::string& place, std::optional<bool>& target)
{
    if (!value.is_boolean()) {
        Fatal(place, "must be true or false");
        return false;
    }
    target = value.get<bool>();
    return true;
}

bool Reader::Float(const JsonValue& value, const std::string& place, std::optional<float>& target)
{
    const auto number = ReadNumber(value);
    if (!number) {
        Fatal(place, "must be a number");
        return false;
    }
    target = *number;
    return true;
}

std::optional<std::size_t> Reader::Name(const JsonValue& value, const std::string& place,
                                        std::span<const std::string_view> names)
{
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                return i;
            }
        }
    }
    std::string message = "must be one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        message += (i == 0 ? "" : ", ") + std::string(names[i]);
    }
    Fatal(place, message);
    return std::nullopt;
}

void Reader::Text(const JsonValue& value, const std::string& place, LocalizedString& text)
{
    text = LocalizedString{};
    if (value.is_string()) {
        text.Set(NeutralLocale, value.get<std::string>());
        return;
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (member.is_string()) {
                text.Set(key, member.get<std::string>());
            } else {
                Fatal(Member(place, key), "must be a text");
            }
        }
        return;
    }
    Fatal(place, "must be a text or an object of texts by language");
}

void Reader::Point(const JsonValue& object, std::string_view member, const std::string& place,
                   std::optional<std::array<float, 3>>& target)
{
    if (!object.is_object()) {
        return;
    }
    const auto found = object.find(member);
    if (found == object.end()) {
        return;
    }
    const auto numbers = ReadNumbers<3>(*found);
    if (!numbers) {
        Fatal(Member(place, member), "must be three numbers: [x, y, z]");
        return;
    }
    target = *numbers;
}

void Reader::WarnUnknown(const JsonValue& object, const std::string& place, std::span<const std::string_view> known)
{
    if (!object.is_object()) {
        return;
    }
    for (const auto& [key, member] : object.items()) {
        bool isKnown = false;
        for (const auto name : known) {
            isKnown = isKnown || name == key;
        }
        if (!isKnown) {
            Warning(place + " " + key, "unknown field, ignored");
        }
    }
}

namespace {

void ReadScale(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    if (value.is_string() && value.get_ref<const std::string&>() == "character") {
        setup.scale.reset();
        setup.useCharacterScale = true;
        return;
    }
    setup.useCharacterScale = false;
    reader.Float(value, "scale", setup.scale);
}

void ReadRanged(Reader& reader, const JsonValue& value, const std::string& key, std::int64_t min, std::int64_t max,
                std::optional<std::int32_t>& target, std::string_view suffix = {})
{
    const auto number = Json::ReadWholeIn(value, min, max);
    if (!number) {
        reader.Fatal(key, Json::RangeText(min, max) + std::string(suffix));
        return;
    }
    target = *number;
}

void ReadSubType(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        if (const auto skin = FindMonsterSkinModel(name)) {
            setup.subType = *skin;
        } else {
            reader.Error("subType", "names no skin model the code knows: " + name);
        }
        return;
    }
    reader.Whole(value, "subType", setup.subType);
}

void ReadPkColor(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    if (!value.is_string()) {
        reader.Fatal("pkColor", "must be a standing: hero2, hero1, neutral, caution, murderer1 or murderer2");
        return;
    }
    const auto& name = value.get_ref<const std::string&>();
    setup.pkColor = FindPkColor(name);
    if (!setup.pkColor) {
        reader.Error("pkColor", name + " is not a standing");
    }
}

void ReadClass(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    if (!value.is_string()) {
        reader.Fatal("class", "must be a class as the items name them: zizeRezoru, rovuZadar, ...");
        return;
    }
    const auto& name = value.get_ref<const std::string&>();
    const auto keys = Items::GetClassKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == name) {
            setup.characterClass = static_cast<std::int32_t>(i);
            return;
        }
    }
    reader.Error("class", name + " is not a class");
}

void ReadSpawnBuffs(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    bool names = value.is_array();
    if (names) {
        for (const auto& element : value) {
            names = names && element.is_string();
        }
    }
    if (!names) {
        reader.Fatal("spawnBuffs", "must be a list of names");
        return;
    }
    setup.spawnBuffs.clear();
    for (const auto& element : value) {
        const auto& name = element.get_ref<const std::string&>();
        if (!FindMonsterBuff(name)) {
            reader.Error("spawnBuffs", name + " is not a buff a monster can get at spawn");
        }
        setup.spawnBuffs.push_back(name);
    }
}

void ReadSpawnSound(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    if (!value.is_string()) {
        reader.Fatal("spawnSound", "must be a sound by its SOUND_ name");
        return;
    }
    const auto& name = value.get_ref<const std::string&>();
    if (!FindMonsterSoundId(name)) {
        reader.Error("spawnSound", name + " is not a SOUND_ id that the monster data can name");
    }
    setup.spawnSound = name;
}

void ReadRandomLook(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    if (!value.is_array() || value.empty()) {
        reader.Fatal("randomLook", "must be a list of whole numbers");
        return;
    }
    setup.randomLook.clear();
    for (const auto& element : value) {
        std::optional<std::int32_t> number;
        if (reader.Whole(element, "randomLook", number)) {
            setup.randomLook.push_back(*number);
        }
    }
}

void ReadPositionOffset(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    const auto numbers = ReadNumbers<2>(value);
    if (!numbers) {
        reader.Fatal("positionOffset", "must be two numbers: [x, y]");
        return;
    }
    setup.positionOffset = *numbers;
}

void ReadTileOffset(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    if (value.is_array() && value.size() == 2) {
        const auto x = Json::ReadWholeIn(value[0], -16, 16);
        const auto y = Json::ReadWholeIn(value[1], -16, 16);
        if (x && y) {
            setup.tileOffset = std::array<std::int32_t, 2>{*x, *y};
            return;
        }
    }
    reader.Fatal("tileOffset", "must be two whole numbers from -16 to 16: [x, y]");
}

void ReadBoundingBox(Reader& reader, const JsonValue& value, MonsterSetup& setup)
{
    if (!value.is_object() || (!value.contains("min") && !value.contains("max"))) {
        reader.Fatal("boundingBox", "must be an object with min, max or both");
        return;
    }
    setup.boundingBoxMin.reset();
    setup.boundingBoxMax.reset();
    reader.Point(value, "min", "boundingBox", setup.boundingBoxMin);
    reader.Point(value, "max", "boundingBox", setup.boundingBoxMax);
    static constexpr std::string_view kKnown[] = {"min", "max"};
    reader.WarnUnknown(value, "boundingBox", kKnown);
}

}  // namespace

void Reader::Field(std::string_view key, const JsonValue& value, MonsterSetup& setup)
{
    const std::string place(key);
    if (key == "scale") {
        ReadScale(*this, value, setup);
    } else if (key == "outline") {
        Float(value, place, setup.outline);
    } else if (key == "subType") {
        ReadSubType(*this, value, setup);
    } else if (key == "lookLevel") {
        ReadRanged(*this, value, place, 0, 65535, setup.lookLevel);
    } else if (key == "glowMesh") {
        Whole(value, place, setup.glowMesh);
    } else if (key == "glowLight") {
        Float(value, place, setup.glowLight);
    } else if (key == "hiddenMesh") {
        Whole(value, place, setup.hiddenMesh);
    } else if (key == "shadow") {
        Bool(value, place, setup.shadow);
    } else if (key == "hideShadow") {
        Bool(value, place, setup.hideShadow);
    } else if (key == "alphaTarget") {
        Float(value, place, setup.alphaTarget);
    } else if (key == "light") {
        Bool(value, place, setup.light);
    } else if (key == "pkColor") {
        ReadPkColor(*this, value, setup);
    } else if (key == "helperPlate") {
        Bool(value, place, setup.helperPlate);
    } else if (key == "selectable") {
        Bool(value, place, setup.selectable);
    } else if (key == "class") {
        ReadClass(*this, value, setup);
    } else if (key == "classStep") {
        ReadRanged(*this, value, place, 0, 2, setup.classStep, ": the class, its second or third class");
    } else if (key == "equipment") {
        Equipment(value, place, setup.equipment);
    } else if (key == "spawnEffects") {
        SpawnEffects(value, place, setup.spawnEffects);
    } else if (key == "spawnBuffs") {
        ReadSpawnBuffs(*this, value, setup);
    } else if (key == "spawnSound") {
        ReadSpawnSound(*this, value, setup);
    } else if (key == "randomLook") {
        ReadRandomLook(*this, value, setup);
    } else if (key == "randomStart") {
        std::optional<bool> flag;
        Bool(value, place, flag);
        setup.randomStart = flag.value_or(false);
    } else if (key == "positionOffset") {
        ReadPositionOffset(*this, value, setup);
    } else if (key == "keepGroundHeight") {
        Bool(value, place, setup.keepGroundHeight);
    } else if (key == "heightOffset") {
        Float(value, place, setup.heightOffset);
    } else if (key == "height") {
        Float(value, place, setup.height);
    } else if (key == "tileOffset") {
        ReadTileOffset(*this, value, setup);
    } else if (key == "boundingBox") {
        ReadBoundingBox(*this, value, setup);
    } else if (key == "startAction") {
        Whole(value, place, setup.startAction);
    } else if (key == "startFrame") {
        Float(value, place, setup.startFrame);
    } else if (key == "deathEffect") {
        Whole(value, place, setup.deathEffect);
    } else if (key == "live") {
        Bool(value, place, setup.live);
    } else if (key == "noTurnOnHit") {
        Bool(value, place, setup.noTurnOnHit);
    } else if (key == "moveSpeed") {
        ReadRanged(*this, value, place, 0, 65535, setup.moveSpeed);
    } else if (key == "noBloodPool") {
        Bool(value, place, setup.noBloodPool);
    } else if (key == "facing") {
        Float(value, place, setup.facing);
    } else if (key == "facingStep") {
        Float(value, place, setup.facingStep);
    } else if (key == "facingByTile") {
        TileFacings(value, place, setup.facingByTile);
    } else if (key == "appear") {
        Appear(value, place, setup.appear);
    } else if (key == "teleport") {
        Appear(value, place, setup.teleport);
    } else if (key == "gate") {
        Gate(value, place, setup.gate);
    } else if (key == "stateVariants") {
        StateVariants(value, place, setup.stateVariants);
    } else if (key == "hooks") {
        Hooks(value, place, setup.hooks);
    } else if (key == "talks") {
        Bool(value, place, setup.talks);
    } else if (key == "talkLevel") {
        TalkLevel(value, place, setup.talkLevel);
    } else if (key == "repairShop") {
        Bool(value, place, setup.repairShop);
    } else if (key == "onTalk") {
        OnTalk(value, place, setup.onTalk);
    } else if (key == "dizovezContract") {
        Bool(value, place, setup.dizovezContract);
    }
}

}  // namespace SetupReading

bool ReadMonsterSetup(const nlohmann::ordered_json& object, const std::string& place, MonsterSetup& setup,
                      const SetupIssueReport& report)
{
    SetupReading::Reader reader(place, report);
    if (!object.is_object()) {
        return true;
    }
    static const MonsterSetup kBlank;
    for (const auto& row : GetMonsterSetupFields()) {
        const auto found = object.find(row.key);
        if (found == object.end()) {
            continue;
        }
        if (found->is_null()) {
            row.copyValue(setup, kBlank);
        } else {
            reader.Field(row.key, *found, setup);
        }
    }
    return reader.Result();
}

bool ReadMonsterEquipment(const nlohmann::ordered_json& value, const std::string& place,
                          MonsterEquipment& equipment, const SetupIssueReport& report)
{
    static const std::string kNoPrefix;
    SetupReading::Reader reader(kNoPrefix, report);
    reader.Equipment(value, place, equipment);
    return reader.Result();
}

}  // namespace Data::Monsters

// Spawn effects, appearances and state variants.

#include <string>

#include "Data/Effects/EffectKind.h"
#include "Data/Monsters/Json/MonsterJsonReads.h"
#include "Data/Monsters/MonsterActions.h"
#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/MonsterSetupFields.h"
#include "Data/Monsters/MonsterSetupNames.h"
#include "Data/Monsters/MonsterSoundIds.h"
#include "Data/Monsters/SetupJson/Internal/SetupReader.h"

namespace Data::Monsters::SetupReading {
namespace {

struct TypeKey {
    std::string_view key;
    MonsterSpawnEffectKind kind;
};

constexpr TypeKey kTypeKeys[] = {
    {"joint", MonsterSpawnEffectKind::Joint},   {"object", MonsterSpawnEffectKind::Object},
    {"effect", MonsterSpawnEffectKind::Effect}, {"particle", MonsterSpawnEffectKind::Particle},
    {"eyes", MonsterSpawnEffectKind::Eyes},
};

constexpr std::string_view kRowKeys[] = {"joint", "effect",       "particle",   "object", "subType",
                                         "scale", "color",        "key",        "angle",  "bone",
                                         "count", "offset",       "targetOffset", "scaleRandom"};

Effects::EffectKind CatalogueOf(MonsterSpawnEffectKind kind)
{
    switch (kind) {
    case MonsterSpawnEffectKind::Joint:
        return Effects::EffectKind::Joint;
    case MonsterSpawnEffectKind::Particle:
        return Effects::EffectKind::Particle;
    default:
        return Effects::EffectKind::Effect;
    }
}

}  // namespace

void Reader::SpawnEffects(const JsonValue& value, const std::string& place, std::vector<MonsterSpawnEffect>& rows)
{
    if (!value.is_array()) {
        Fatal(place, "must be a list of joints, effects, particles, objects and eyes");
        return;
    }
    rows.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& element = value[i];
        const std::string elementPlace = Element(place, i);
        const TypeKey* type = nullptr;
        int typeCount = 0;
        if (element.is_object()) {
            for (const auto& candidate : kTypeKeys) {
                if (element.contains(candidate.key)) {
                    type = &candidate;
                    ++typeCount;
                }
            }
        }
        if (typeCount != 1) {
            Fatal(elementPlace, "must have one of \"joint\", \"effect\", \"particle\", \"object\" (a type as the "
                                "code names it) or \"eyes\" (bones)");
            continue;
        }
        MonsterSpawnEffect row;
        row.kind = type->kind;
        const std::string typePlace = Member(elementPlace, type->key);
        const auto& typeValue = element[type->key];
        if (row.kind == MonsterSpawnEffectKind::Eyes) {
            if (!typeValue.is_array() || (typeValue.size() != 2 && typeValue.size() != 4 && typeValue.size() != 6)) {
                Fatal(typePlace, "must be the bones of the right and left eye, then up to 2 more pairs");
                continue;
            }
            for (const auto& bone : typeValue) {
                const auto number = Json::ReadWholeIn(bone, 0, 2147483647);
                if (!number) {
                    Fatal(typePlace, "must be bones: whole numbers from 0");
                    break;
                }
                row.eyeBones.push_back(*number);
            }
            static constexpr std::string_view kKnown[] = {"eyes"};
            WarnUnknown(element, elementPlace, kKnown);
            rows.push_back(std::move(row));
            continue;
        }
        if (!typeValue.is_string()) {
            Fatal(typePlace, "must be a type as the code names it");
            continue;
        }
        row.typeName = typeValue.get<std::string>();
        const bool joint = row.kind == MonsterSpawnEffectKind::Joint;
        const bool effect = row.kind == MonsterSpawnEffectKind::Effect;
        const bool particle = row.kind == MonsterSpawnEffectKind::Particle;
        if (row.kind == MonsterSpawnEffectKind::Object) {
            if (!FindMonsterModelSlot(row.typeName)) {
                Error(typePlace, row.typeName + " is not a model slot");
            }
            if (const auto angle = element.find("angle"); angle != element.end()) {
                Float(*angle, Member(elementPlace, "angle"), row.angle);
            }
        } else {
            if (!Effects::IsEffectTypeSymbol(CatalogueOf(row.kind), row.typeName)) {
                Error(typePlace, row.typeName + " is not a " + std::string(type->key) + " type the code has");
            }
            if (const auto found = element.find("subType"); found != element.end()) {
                std::optional<std::int32_t> subType;
                Whole(*found, Member(elementPlace, "subType"), subType);
                row.subType = subType.value_or(0);
            }
            if (const auto found = element.find("scale"); (joint || particle) && found != element.end()) {
                std::optional<float> scale;
                Float(*found, Member(elementPlace, "scale"), scale);
                row.scale = scale.value_or(0.0F);
            }
            if (const auto found = element.find("color"); found != element.end()) {
                row.color = ReadNumbers<3>(*found);
                if (!row.color) {
                    Fatal(Member(elementPlace, "color"), "must be three numbers: [red, green, blue]");
                }
            }
            if (const auto found = element.find("bone"); found != element.end()) {
                row.bone = Json::ReadWholeIn(*found, 0, 2147483647);
                if (!row.bone) {
                    Fatal(Member(elementPlace, "bone"), "must be a bone: a whole number from 0");
                }
            }
            if (const auto found = element.find("count"); found != element.end()) {
                const auto count = Json::ReadWholeIn(*found, 1, 100);
                if (count) {
                    row.count = *count;
                } else {
                    Fatal(Member(elementPlace, "count"), Json::RangeText(1, 100));
                }
            }
            Point(element, "offset", elementPlace, row.offset);
            if (joint) {
                Point(element, "targetOffset", elementPlace, row.targetOffset);
            }
            if (const auto found = element.find("scaleRandom"); found != element.end()) {
                const auto scaleRandom = Json::ReadWholeIn(*found, 1, 10000);
                if (scaleRandom) {
                    row.scaleRandom = *scaleRandom;
                } else {
                    Fatal(Member(elementPlace, "scaleRandom"), Json::RangeText(1, 10000));
                }
            }
            if (const auto found = element.find("key"); (joint || effect) && found != element.end()) {
                const auto key = Json::ReadWholeIn(*found, -32768, 32767);
                if (key) {
                    row.key = *key;
                } else {
                    Fatal(Member(elementPlace, "key"), Json::RangeText(-32768, 32767));
                }
            }
        }
        WarnUnknown(element, elementPlace, kRowKeys);
        rows.push_back(std::move(row));
    }
}

void Reader::Appear(const JsonValue& value, const std::string& place, std::optional<MonsterAppear>& target)
{
    if (!value.is_object()) {
        Fatal(place, "must be an object: action, blend, startFrame, fadeIn, appearTime, sound, effects");
        return;
    }
    MonsterAppear appear;
    if (const auto found = value.find("action"); found != value.end()) {
        if (found->is_string()) {
            appear.action = found->get<std::string>();
            if (!FindMonsterAnimation(*appear.action)) {
                Error(Member(place, "action"), *appear.action + " is not an animation's name");
            }
        } else {
            Fatal(Member(place, "action"), "must be an animation by its name: stop2, appear, ...");
        }
    }
    if (const auto found = value.find("blend"); found != value.end()) {
        std::optional<bool> blend;
        Bool(*found, Member(place, "blend"), blend);
        appear.blend = blend.value_or(false);
    }
    if (const auto found = value.find("startFrame"); found != value.end()) {
        Float(*found, Member(place, "startFrame"), appear.startFrame);
    }
    if (const auto found = value.find("fadeIn"); found != value.end()) {
        Bool(*found, Member(place, "fadeIn"), appear.fadeIn);
    }
    if (const auto found = value.find("appearTime"); found != value.end()) {
        Whole(*found, Member(place, "appearTime"), appear.appearTime);
    }
    if (const auto found = value.find("sound"); found != value.end()) {
        if (found->is_string()) {
            appear.sound = found->get<std::string>();
            if (!FindMonsterSoundId(*appear.sound)) {
                Error(Member(place, "sound"), *appear.sound + " is not a SOUND_ id that the monster data can name");
            }
        } else {
            Fatal(Member(place, "sound"), "must be a sound by its SOUND_ name");
        }
    }
    if (const auto found = value.find("effects"); found != value.end()) {
        const std::string effectsPlace = Member(place, "effects");
        SpawnEffects(*found, effectsPlace, appear.effects);
        for (std::size_t i = 0; i < appear.effects.size(); ++i) {
            const auto kind = appear.effects[i].kind;
            if (kind == MonsterSpawnEffectKind::Object || kind == MonsterSpawnEffectKind::Eyes) {
                Fatal(Element(effectsPlace, i), "must be a joint, an effect or a particle");
            }
        }
    }
    static constexpr std::string_view kKnown[] = {"action", "blend", "startFrame", "fadeIn",
                                                  "appearTime", "sound", "effects"};
    WarnUnknown(value, place, kKnown);
    target = std::move(appear);
}

void Reader::StateVariants(const JsonValue& value, const std::string& place,
                           std::vector<MonsterStateVariant>& variants)
{
    if (!value.is_array()) {
        Fatal(place, "must be a list of state variants");
        return;
    }
    variants.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& element = value[i];
        const std::string elementPlace = Element(place, i);
        if (!element.is_object() || !element.contains("state") || !element["state"].is_string()) {
            Fatal(elementPlace, "must be an object with a state and the fields it changes");
            continue;
        }
        MonsterStateVariant variant;
        variant.state = element["state"].get<std::string>();
        if (!IsMonsterState(variant.state)) {
            Error(Member(elementPlace, "state"), variant.state + " is not a state the game tells");
        }
        bool dropped = false;
        for (const auto& row : GetMonsterSetupFields()) {
            const auto found = element.find(row.key);
            if (found == element.end()) {
                continue;
            }
            if (row.key == "stateVariants") {
                Fatal(Member(elementPlace, row.key), "a state variant holds no state variants");
                dropped = true;
            } else if (found->is_null()) {
                Fatal(Member(elementPlace, row.key),
                      "must be a value: a state variant changes a field, it does not clear it");
                dropped = true;
            } else {
                Field(row.key, *found, variant.setup);
            }
        }
        std::set<std::string, std::less<>> known{"state"};
        AddMonsterSetupKeys(known);
        for (const auto& [key, member] : element.items()) {
            if (!known.contains(key)) {
                Warning(elementPlace + " " + key, "unknown field, ignored");
            }
        }
        if (!dropped) {
            variants.push_back(std::move(variant));
        }
    }
}

}  // namespace Data::Monsters::SetupReading

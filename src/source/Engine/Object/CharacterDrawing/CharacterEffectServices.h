#pragma once
// What the per-frame character effect pass and the character drawing ask of
// their neighbours: the linked-part and cloth steps, the part objects, pets,
// the monk and summoner systems, the per-map monster hooks, sprites and the
// siege state. Each entry starts in least form: it records the call with the
// character's slot and its arguments in the animation call log
// (Engine::Object::AnimationCallLog, shared with the animation so that one
// log holds a frame's calls in order) and answers "not handled" / "none".
// Effects, particles, joints and sounds go through the animation's
// services (AnimationServices.h). Owners replace entries at assembly; tests
// read the log. Main thread only.

#include <functional>
#include <span>
#include <string>

class BMD;
class CHARACTER;
struct OBJECT;
struct _PART_t;

namespace Engine::Object {

using CharacterStep = std::function<void(CHARACTER&)>;
using ObjectStep = std::function<void(OBJECT&)>;
using MonsterEffectHook = std::function<bool(CHARACTER&, OBJECT&, BMD*)>;

struct CharacterEffectServices {
    // Body part cloth and lights (recorded until the part objects land).
    /// Creates and steps the cloth of one body part model (`shadow` for the
    /// shadow's copy).
    std::function<void(OBJECT&, _PART_t&, int model, int level, bool shadow)> stepPartCloth;
    std::function<void(OBJECT&)> spawnHelperNpcPlateLights;
    std::function<void(OBJECT&, const float* light)> refreshStunSkull;

    /// The effects of one planned linked part (model, its item object
    /// template, its bones and the offset from its bone); the hand-made rows
    /// of SpawnLinkedPartEffects unless replaced.
    std::function<void(CHARACTER&, int type, OBJECT* partObject, float (*bones)[3][4], const float* offset)>
        spawnLinkedPartEffects;
    /// The data-driven item effects of a part model (least form: the pulsing
    /// light of the two models that have one without effect data).
    std::function<void(BMD* model, OBJECT& partObject, int modelType, const float (*bones)[3][4])>
        spawnPartObjectEffect;
    /// Where the event boss's head stands (model 287 is shifted by it).
    std::function<void(float* out)> bossHeadPosition;
    /// The item type a weapon model stands for in the monk's rules (the
    /// model itself unless a monk look replaces it).
    std::function<int(int modelType)> equalItemModelType;

    // Part objects, pets, transformations and next-grade weapons.
    CharacterStep createExtraPart;
    CharacterStep updateParts;
    CharacterStep updatePetEffects;
    CharacterStep spawnNextGradeWeaponEffects;
    ObjectStep updateRenderObjectEffects;
    ObjectStep updateTransformSkinEffects;

    // Class systems.
    std::function<void(CHARACTER&, std::span<_PART_t* const> parts)> updateDarkside;
    std::function<void(CHARACTER&, int type, int level, int excellent)> moveEquipEffect;
    std::function<bool(int modelType)> isSwordformGloves;
    std::function<bool(int modelType)> isAmmunition;

    std::function<bool(int modelType)> isSummonerBook;
    std::function<bool(int cls, int modelType)> isZevazuvazarCommonWeapon;

    /// The change rings' looks that hide capes.
    std::function<bool(int subType)> vudoDadoHair;
    std::function<bool(int cls, int subType)> darkCloak;

    // Cape colours of soccer matches, guild wars and duels.
    struct CapeSides {
        bool soccer = false;        // a soccer match runs
        bool heroSoccerBlue = false;
        bool soccerObserver = false;
        bool duel = false;          // a duel runs
    };
    std::function<CapeSides()> capeSides;
    /// The guild name of a character (empty without one); the guild at war
    /// with the hero's; the two soccer team names.
    std::function<std::wstring(const CHARACTER&)> guildNameOf;
    std::function<std::wstring()> guildWarName;
    std::function<std::wstring(int team)> soccerTeamName;
    /// 0 or 1 for the two duel players, -1 for anyone else.
    std::function<int(const CHARACTER&)> duelPlayerOf;

    // Map behaviour.
    std::function<void(CHARACTER&, OBJECT&)> createBattleCastleVisual;
    std::function<void()> battleCastleInitEtc;
    std::function<bool()> battleCastleRunning;
    /// The character type effects (UpdateCharacterTypeEffects unless
    /// replaced), then the per-map monster hooks in their fixed order: true
    /// when one handled the character.
    MonsterEffectHook characterTypeEffects;

    // What the character type effects read of their neighbours.
    /// The full-set level of the character's worn set, -1 without a full set.
    std::function<int(CHARACTER&)> checkFullSet;
    /// The glow colour of a part model times alpha and factor, into out.
    std::function<void(int model, float alpha, float factor, float* out, bool flag)> partObjectColor;
    /// The options' effective render level 0 to 4 (4 without an options window).
    std::function<int()> effectiveRenderLevel;
    /// The skill in the hero's current skill slot; 0 for none.
    std::function<int()> heroCurrentSkill;
    /// The character slot of party entry `i`, -1 when not in view.
    std::function<int(int entry)> partyMemberSlot;
    /// The wrath aura and the looks of the Deze Vidara class.
    CharacterStep dezeVidaraLooks;
    /// The per-frame lights of stat-lowering debuffs.
    ObjectStep statDownDebuffLights;
    /// The damage-over-time look `kind` kept on (or taken off) the object.
    std::function<void(int kind, OBJECT&, bool on)> damageOfTimeEffect;
    MonsterEffectHook mapMonsterEffects;
    /// The per-map behaviour registry's fallback when none handled it.
    std::function<void(CHARACTER&, OBJECT&, BMD*)> mapProcessMonsterEffects;
    CharacterStep finishDrawnFrame;

    /// A sprite at a world position, with scale, light (3 floats) and
    /// rotation, owned by `owner`.
    std::function<void(int type, const float* position, float scale, const float* light, float rotation,
                       OBJECT* owner)>
        createSprite;
    /// An effect tied to a bone of its owner: key and skill index are handed
    /// to the effect pool as they are.
    std::function<void(int type, const float* position, const float* angle, const float* light, int subType,
                       OBJECT* owner, int key, int skillIndex)>
        createBoneEffect;
    /// An effect made at a scale of its own.
    std::function<void(int type, const float* position, const float* angle, const float* light, int subType,
                       OBJECT* owner, float scale)>
        createScaledEffect;
    // Drawing (recorded until the part-object drawing lands).
    std::function<void()> waitCharactersAnimation;
    /// The terrain light at a world point, corrected by the light mood.
    std::function<void(float x, float y, float* light)> figureLight;
    /// Scales the own hero's light by the mood and the hero's state tint.
    std::function<void(float x, float y, const float* tint, float* light)> scaleOwnHeroLight;
    std::function<float(float x, float y)> terrainHeight;
    /// The object's own model drawn whole (`mode` is the per-kind draw mode),
    /// or only its pose prepared.
    std::function<void(OBJECT&, int selected, int mode)> renderObject;
    std::function<void(OBJECT&, int selected)> calcObjectAnimation;
    /// One part model drawn on the character's body; `shadow` is set inside a
    /// shadow pass.
    std::function<void(OBJECT&, int model, const _PART_t* part, const float* light, float alpha, int level, int flags,
                       int selected, bool shadow)>
        renderPartObject;
    std::function<void(int mode)> beginShadowPass;
    std::function<void()> endShadowPass;
    /// One colour pass over the body model (`second` for the second kind).
    std::function<void(OBJECT&, int flags, float bodyLight, int texture, bool second)> renderBodyColor;
    /// The siege aurora under a character standing at (x, y).
    std::function<void(float x, float y)> renderSiegeAurora;
    std::function<bool(int guildKey)> guildMarkKnown;
    std::function<void(const CHARACTER&, int armourType, const float* offset)> renderGuild;
    CharacterStep nextGradeObjectRender;
    std::function<void(CHARACTER&, int hand)> renderPhoenixGloves;
    std::function<void(CHARACTER&, int type, int hand)> renderSwordformGloves;
    CharacterStep renderParts;
    CharacterStep renderPet;
    MonsterEffectHook mapMonsterVisual;
    std::function<void(CHARACTER&, OBJECT&, BMD*)> mapProcessMonsterVisual;
    /// One linked part drawn with its bones; `planned` tells bones of the
    /// update's plan from bones posed at draw time.
    std::function<void(const CHARACTER&, int type, const float* light, float alpha, int level, int flags, bool planned)>
        renderLinkedPart;
    /// The planar shadow of a linked part, with the character's cloth or none.
    std::function<void(const CHARACTER&, int type, bool withCloth)> renderLinkedPartShadow;
    /// The slots under the mouse and of the talked-to NPC (-1 for none).
    std::function<int()> selectedCharacter;
    std::function<int()> selectedNpc;
    std::function<bool()> wingShadowDisabledDebug;
    std::function<bool()> rezoScene;

    /// Milliseconds of the steady clock (mirror characters' life).
    std::function<double()> steadyClockMs;
};

[[nodiscard]] CharacterEffectServices& GetCharacterEffectServices();
/// Points the drawing entries at the world objects' part-object drawing:
/// body and monster models, body parts and their shadow pass, linked parts,
/// and cloth shadows (the client does this at start-up; tests that draw for
/// real do it themselves). Linked-part shadows stay recorded.
void UsePartObjectDrawing();
/// Back to the least forms: for tests.
void ResetCharacterEffectServices();

}  // namespace Engine::Object

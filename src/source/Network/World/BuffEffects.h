#pragma once
// Buffs on characters: the one road by which the handlers switch a buff
// state on or off an object. RegisterBuff and UnRegisterBuff keep the
// object's buff set (a state is present or absent, never counted), create
// and remove the buff's visuals, start and stop the hero's buff timer and
// stat rebuilds, and apply the exceptions (substitute buffs for castle
// objects, the 14-17 family, the buffs that buff 12 ends).
//
// Visuals go to the effect pools (Render/Effects/Pools), the timer and
// rebuilds through WorldHooks, messages to the chat log. Main thread only.

#include <cstdint>
#include <span>

struct OBJECT;

namespace Network::World {

inline constexpr int kHighestBuff = 205;

/// 1 a buff, 0 a debuff, 2 a number without a definition (or above 205).
[[nodiscard]] int BuffClassOf(int buff);

/// Adds `buff` to `object` with its effects; `durationSeconds` feeds the
/// hero's buff timer. Nothing for a null object, or in Vuzav Uduroz for any
/// object but the hero's.
void RegisterBuff(int buff, OBJECT* object, std::uint32_t durationSeconds);
/// Takes `buff` off `object` with its effects. Nothing for a null object.
void UnRegisterBuff(int buff, OBJECT* object);

/// The exceptions; false means the buff itself is neither put in nor taken
/// out of the set, and its logical effect is neither applied nor cleared.
[[nodiscard]] bool CheckExceptionBuff(int buff, OBJECT& object, bool removing);
void InsertBuffPhysicalEffect(int buff, OBJECT& object);
void ClearBuffPhysicalEffect(int buff, OBJECT& object);
/// Timer, stat rebuilds and messages: only on the hero's object.
void InsertBuffLogicalEffect(int buff, OBJECT& object, std::uint32_t durationSeconds);
void ClearBuffLogicalEffect(int buff, OBJECT& object);

/// The hero's buff state (code 2D, 17 bytes); shorter frames are dropped.
void ReceiveBuffState(std::span<const std::uint8_t> frame);

}  // namespace Network::World

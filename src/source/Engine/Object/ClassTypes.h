#pragma once
// The class rules: the server's class codes in the client's numbering, the
// base class and stage of a class, the body skin it wears and its display
// name. Client classes 0..7 are first-stage (base) classes, 8..11 second
// stage, 12..19 third stage. Pure functions; CCharacterManager
// (CharacterManager.h) is the legacy surface over them.

#include <cstdint>

namespace Engine::Object {

inline constexpr int kClientClassCount = 20;

/// The client class for a server class code; 0 for codes outside 2..29 and
/// for the codes the table leaves unused.
[[nodiscard]] std::uint8_t ChangeServerClassTypeToClientClassType(int serverClass);
/// 0..7, the first-stage class a class descends from; other values pass through.
[[nodiscard]] int GetBaseClass(int clientClass);
[[nodiscard]] bool IsSecondClass(int clientClass);
[[nodiscard]] bool IsThirdClass(int clientClass);
/// 1, 2 or 3.
[[nodiscard]] int GetStepClass(int clientClass);
/// The body skin model index; -1 for 255.
[[nodiscard]] int GetSkinModelIndex(int clientClass);
/// The class's current display name; the error-code text for a code with no name.
[[nodiscard]] const wchar_t* GetCharacterClassText(int clientClass);
/// Master experience counts for third-stage classes from level 400.
[[nodiscard]] bool IsMasterExperienceActive(int clientClass, int level);

}  // namespace Engine::Object

#pragma once
// The class rules the login road needs: the server's class codes in the
// client's numbering, and the body skin a class wears.

#include <cstdint>

namespace Engine::Object {

/// The client class for a server class code; 0 for codes outside 2..29 and
/// for the codes the table leaves unused.
[[nodiscard]] std::uint8_t ChangeServerClassTypeToClientClassType(int serverClass);
/// 0..7, the first-stage class a class descends from; other values pass through.
[[nodiscard]] int GetBaseClass(int clientClass);
/// 1, 2 or 3.
[[nodiscard]] int GetStepClass(int clientClass);
/// The body skin model index; -1 for 255.
[[nodiscard]] int GetSkinModelIndex(int clientClass);

}  // namespace Engine::Object

#pragma once
// Where each document stands: its stacking depth (the document's own
// `z-index`) and its scene, from the built-in placement table by file
// name, with the active theme's section `Stacking` overriding depths.
//
// Scene 0 documents belong to the world (scene 5): outside it they are
// hidden each frame (SuspendMainSceneDocumentsOutsideMainScene, from the
// runtime's frame start) and shown again by ResumeMainSceneDocuments,
// which the window system calls first in its world update. Scene 2
// documents keep their own depth in the world and 30.5 elsewhere
// (ApplySceneStackingDepths, each frame). The themed document loader
// applies depth and scene marks once per load. Main thread only.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Rml {
class ElementDocument;
}

namespace UI::RmlBridge {

class ThemeInheritance;

/// The scene of the world in SceneFlag.
inline constexpr int kMainScene = 5;

[[nodiscard]] std::optional<float> StackingDepthForDocument(std::string_view name);
[[nodiscard]] std::optional<std::int32_t> SceneForDocument(std::string_view name);
/// 30.5 for scene-following documents, else none.
[[nodiscard]] std::optional<float> StackingDepthOutsideMainScene(std::string_view name);
/// The theme's finite depth, else the table's (a bad theme value is reported).
[[nodiscard]] std::optional<float> ThemedStackingDepth(const ThemeInheritance& reader, std::string_view name);

void ApplyStackingDepth(Rml::ElementDocument* document, std::string_view name);
void ApplyDocumentScene(Rml::ElementDocument* document, std::string_view name);
/// Per frame, for the scene in SceneFlag.
void ApplySceneStackingDepths();
void SuspendMainSceneDocumentsOutsideMainScene();
void ResumeMainSceneDocuments();
/// The same three for a given scene (tests and the frame hooks).
void ApplySceneStackingDepths(int scene);
void SuspendMainSceneDocumentsOutsideMainScene(int scene);

}  // namespace UI::RmlBridge

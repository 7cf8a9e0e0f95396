#pragma once
// miniaudio's file callbacks over the content store: every sound and music
// file the engine's resource manager opens is read whole through
// Content::OpenIO into a memory stream. Read-only: opening for writing
// answers "access denied".

namespace vaar {

/// The callback table (a ma_vfs_callbacks, given to the engine as its
/// resource manager's file system). Static storage. The calling thread
/// counts as the main thread: other threads (miniaudio's job thread) drop
/// SDL's thread-local error text after each open.
[[nodiscard]] void* ContentAudioFiles();

}  // namespace vaar

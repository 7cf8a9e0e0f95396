#pragma once
// The single read path for game data.
//
// Workflow: the client shell mounts the store over the data root at start-up
// (Content::Mount) and unmounts it at shutdown; every reader of game data
// then calls the free functions below with paths relative to the data root,
// with '/' or '\' between names, in any letter case. Absolute paths go to
// disk when they lie inside the data root or a folder allowed with
// AllowFolder. With no store mounted, relative paths are read from the
// working folder as given and absolute paths from anywhere. Everything here
// is safe to call from any thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Content/ContentTypes.h"

namespace Content {

class Store;

/// Mounts a store over `root`, replacing any mounted before.
void Mount(const std::filesystem::path& root);

/// Unmounts the store; later reads go to disk.
void Unmount();

/// Lets the mounted store read absolute paths inside `folder` (ignored with
/// none mounted).
void AllowFolder(const std::filesystem::path& folder);

/// The whole file, or none when missing or unreadable; `error` (may be null)
/// receives the reason.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

/// A read-only stream over an in-memory copy of the whole file, freed when
/// the stream is closed; empty when the file cannot be read.
[[nodiscard]] Stream OpenIO(const std::filesystem::path& path, std::string* error = nullptr);

/// 0 nothing, 1 regular file, 2 folder, 3 something else or a status error
/// (3 only for absolute paths). Never throws or logs.
[[nodiscard]] int Probe(const std::filesystem::path& path);

/// Direct entries of a folder, sorted bytewise by name; empty when missing.
[[nodiscard]] std::vector<Entry> ListFolder(const std::filesystem::path& folder);

/// Forgets cached listings so that files written since are seen.
void Refresh();

/// Sets the pack source of the mounted store (ignored with none mounted).
void SetPackSource(std::shared_ptr<IPackSource> source);

/// Asks for a data pack; ready at once without a pack source.
[[nodiscard]] PackStatus RequestPack(std::string name);

/// A stream over bytes held in memory; for readers that get their bytes
/// elsewhere. Empty on failure.
[[nodiscard]] Stream OpenMemoryStream(std::string bytes);

}  // namespace Content

#pragma once
// A case-folding, read-only view of the game data under one root folder.
//
// Game data names files with whatever letter case its authors used, often
// with backslashes ("Data\Local\credit.bmd"), while the files on disk were
// extracted with their own case. The store finds a relative path exactly
// first, then folder by folder among cached listings with ASCII case folded.
// A path with a ".." name is refused: names from data files never leave the
// root. Absolute paths go straight to disk, but only inside the root itself
// or a folder allowed with AllowFolder (the user folder, a data overlay): a
// data file naming "/etc/passwd" reads nothing.
//
// All members are safe to call from any thread (texture decode workers read
// while the main thread refreshes); listings are cached under a
// reader/writer lock until Refresh.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Content/ContentTypes.h"

namespace Content {

class Store {
public:
    /// Opens the store over `root`. Never fails: a missing root just holds no
    /// files until it appears (and Refresh is called).
    explicit Store(const std::filesystem::path& root);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    [[nodiscard]] const std::filesystem::path& Root() const;

    /// The whole file; none when missing, unreadable or refused. `error`,
    /// when given, receives one line naming the path and the reason.
    [[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                                      std::string* error = nullptr) const;

    /// What is at `path`. Relative paths give only Nothing, File or Folder.
    /// Never throws or logs.
    [[nodiscard]] ProbeResult Probe(const std::filesystem::path& path) const;

    /// Direct entries of a folder sorted bytewise by name; empty when the
    /// folder is missing or cannot be listed.
    [[nodiscard]] std::vector<Entry> ListFolder(const std::filesystem::path& folder) const;

    /// Lets absolute paths inside `folder` be read from disk.
    void AllowFolder(const std::filesystem::path& folder);

    /// Forgets every cached listing, so that files written since are seen.
    void Refresh();

    /// Sets where packs come from; null: every pack is ready.
    void SetPackSource(std::shared_ptr<IPackSource> source);

    /// Asks the pack source for a pack. The first time a pack is reported
    /// ready, the listings are refreshed so that its files are seen.
    [[nodiscard]] PackStatus RequestPack(const std::string& name);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Content

#pragma once
// The test server's record of what happened: every request it read,
// decoded, every layout error, and the connection events around them. Kept
// in memory for tests and, when a file is given, appended there line by
// line as it happens (flushed at once, so a watcher sees it).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::TestServer {

enum class EntryKind : std::uint8_t { Event, Request, LayoutError };

struct TranscriptEntry {
    EntryKind kind = EntryKind::Event;
    std::string text;  ///< the line without its prefix
};

class Transcript {
public:
    Transcript() = default;
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    /// Also writes every later line to `path` (appending); false when the
    /// file cannot be opened, the memory record goes on.
    [[nodiscard]] bool WriteTo(const std::string& path);

    void Add(EntryKind kind, std::string text);

    [[nodiscard]] const std::vector<TranscriptEntry>& Entries() const { return m_entries; }
    [[nodiscard]] std::size_t Count(EntryKind kind) const;
    /// True when a request line contains `text`.
    [[nodiscard]] bool HasRequest(std::string_view text) const;

    /// The line as written to the file: "request: ...", "layout error: ...", "event: ...".
    [[nodiscard]] static std::string Line(const TranscriptEntry& entry);

private:
    std::vector<TranscriptEntry> m_entries;
    std::FILE* m_file = nullptr;
};

}  // namespace Tools::TestServer

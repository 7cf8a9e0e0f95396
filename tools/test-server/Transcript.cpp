#include "Transcript.h"

#include <algorithm>

namespace Tools::TestServer {

Transcript::~Transcript()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool Transcript::WriteTo(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr)
        return false;
    if (m_file != nullptr)
        std::fclose(m_file);
    m_file = file;
    return true;
}

void Transcript::Add(EntryKind kind, std::string text)
{
    // One entry is one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    m_entries.push_back({kind, std::move(text)});
    if (m_file != nullptr) {
        const std::string line = Line(m_entries.back()) + "\n";
        std::fwrite(line.data(), 1, line.size(), m_file);
        std::fflush(m_file);
    }
}

std::size_t Transcript::Count(EntryKind kind) const
{
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [kind](const TranscriptEntry& e) { return e.kind == kind; }));
}

bool Transcript::HasRequest(std::string_view text) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [text](const TranscriptEntry& e) {
        return e.kind == EntryKind::Request && e.text.find(text) != std::string::npos;
    });
}

std::string Transcript::Line(const TranscriptEntry& entry)
{
    switch (entry.kind) {
    case EntryKind::Request:
        return "request: " + entry.text;
    case EntryKind::LayoutError:
        return "layout error: " + entry.text;
    case EntryKind::Event:
        break;
    }
    return "event: " + entry.text;
}

}  // namespace Tools::TestServer

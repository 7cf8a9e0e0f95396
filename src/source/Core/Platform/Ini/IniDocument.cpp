#include "Core/Platform/Ini/IniDocument.h"

#include "Core/Platform/AsciiText.h"

namespace Core::Platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";


std::optional<std::string_view> HeaderName(std::string_view line)
{
    const std::string_view trimmed = TrimAsciiBlanks(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']')
        return std::nullopt;
    return TrimAsciiBlanks(trimmed.substr(1, trimmed.size() - 2));
}

bool IsComment(std::string_view trimmed)
{
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// Key and value of a key line; none for headers, comments and other lines.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line)
{
    const std::string_view trimmed = TrimAsciiBlanks(line);
    if (trimmed.empty() || IsComment(trimmed) || HeaderName(trimmed))
        return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return std::pair{TrimAsciiBlanks(trimmed.substr(0, equals)), TrimAsciiBlanks(trimmed.substr(equals + 1))};
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text)
{
    IniDocument document;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        document.m_byteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    document.m_crlf = text.find("\r\n") != std::string_view::npos;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Line line;
        if (end == std::string_view::npos) {
            line.text = std::string(text);
            text = {};
        } else {
            std::string_view body = text.substr(0, end);
            line.ending = "\n";
            if (!body.empty() && body.back() == '\r') {
                body.remove_suffix(1);
                line.ending = "\r\n";
            }
            line.text = std::string(body);
            text.remove_prefix(end + 1);
        }
        document.m_lines.push_back(std::move(line));
    }
    return document;
}

std::string_view IniDocument::NewLine() const
{
    return m_crlf ? "\r\n" : "\n";
}

std::optional<std::size_t> IniDocument::FindKeyLine(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view text = m_lines[i].text;
        if (const auto name = HeaderName(text)) {
            inSection = EqualsIgnoringAsciiCase(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto pair = KeyValue(text);
        if (pair && EqualsIgnoringAsciiCase(pair->first, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const
{
    const auto index = FindKeyLine(section, key);
    if (!index)
        return std::nullopt;
    return std::string(KeyValue(m_lines[*index].text)->second);
}

bool IniDocument::HasSection(std::string_view section) const
{
    for (const Line& line : m_lines) {
        const auto name = HeaderName(line.text);
        if (name && EqualsIgnoringAsciiCase(*name, section))
            return true;
    }
    return false;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    std::string text = std::string(key) + "=" + std::string(value);
    if (const auto index = FindKeyLine(section, key)) {
        m_lines[*index].text = std::move(text);
        return;
    }

    // After the last non-blank line of the first matching section, so that
    // the blank line separating it from the next section stays in place.
    std::optional<std::size_t> insertAfter;
    bool inSection = false;
    bool found = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view lineText = m_lines[i].text;
        if (const auto name = HeaderName(lineText)) {
            if (found && inSection)
                break;
            inSection = EqualsIgnoringAsciiCase(*name, section);
            if (inSection) {
                found = true;
                insertAfter = i;
            }
            continue;
        }
        if (inSection && !TrimAsciiBlanks(lineText).empty())
            insertAfter = i;
    }

    const std::string ending(NewLine());
    if (insertAfter) {
        Line& before = m_lines[*insertAfter];
        if (before.ending.empty())
            before.ending = ending;
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*insertAfter) + 1, Line{std::move(text), ending});
        return;
    }

    if (!m_lines.empty() && m_lines.back().ending.empty())
        m_lines.back().ending = ending;
    m_lines.push_back(Line{"[" + std::string(section) + "]", ending});
    m_lines.push_back(Line{std::move(text), ending});
}

bool IniDocument::Remove(std::string_view section, std::string_view key)
{
    bool removed = false;
    while (const auto index = FindKeyLine(section, key)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*index));
        removed = true;
    }
    return removed;
}

std::string IniDocument::Text() const
{
    std::string text;
    if (m_byteOrderMark)
        text += kByteOrderMark;
    for (const Line& line : m_lines) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

}  // namespace Core::Platform

#include "Data/Json/RepeatedKeys.h"

#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace Data::Items::Json {
namespace {

using Document = nlohmann::ordered_json;

// Walks the parser's events without building a document, so that neither
// size nor nesting of the text matters beyond the event stack kept here.
class RepeatFinder {
public:
    explicit RepeatFinder(std::string_view sectionKey) : m_sectionKey(sectionKey) {}

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Document::number_integer_t) { return true; }
    bool number_unsigned(Document::number_unsigned_t) { return true; }
    bool number_float(Document::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Document::binary_t&) { return true; }

    bool start_object(std::size_t)
    {
        const bool watched = m_depth == 1 && m_lastRootKey.has_value() && *m_lastRootKey == m_sectionKey;
        m_objects.push_back(Frame{watched, {}});
        ++m_depth;
        return true;
    }

    bool end_object()
    {
        if (!m_objects.empty())
            m_objects.pop_back();
        Close();
        return true;
    }

    bool start_array(std::size_t)
    {
        ++m_depth;
        return true;
    }

    bool end_array()
    {
        Close();
        return true;
    }

    bool key(std::string& name)
    {
        if (m_depth == 1) {
            m_lastRootKey = name;
            return true;
        }
        if (!m_objects.empty() && m_objects.back().watched && !m_objects.back().keys.insert(name).second)
            m_repeats.push_back(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    [[nodiscard]] std::vector<std::string> TakeRepeats() { return std::move(m_repeats); }

private:
    struct Frame {
        bool watched = false;
        std::set<std::string, std::less<>> keys;
    };

    void Close()
    {
        if (m_depth > 0)
            --m_depth;
    }

    std::string_view m_sectionKey;
    std::vector<Frame> m_objects;
    std::optional<std::string> m_lastRootKey;
    std::vector<std::string> m_repeats;
    int m_depth = 0;
};

}  // namespace

std::vector<std::string> FindRepeatedKeys(std::string_view text, std::string_view sectionKey)
{
    RepeatFinder finder(sectionKey);
    (void)Document::sax_parse(text, &finder, Document::input_format_t::json, true, false);
    return finder.TakeRepeats();
}

}  // namespace Data::Items::Json

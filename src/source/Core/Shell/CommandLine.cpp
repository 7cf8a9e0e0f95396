#include "Core/Shell/CommandLine.h"

#include <charconv>

bool g_bDisableAnimationTaskPool = true;

namespace Core {
namespace {

CommandLineOptions& Current()
{
    static CommandLineOptions options;
    return options;
}

std::optional<std::uint16_t> ParsePort(std::string_view text)
{
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string JoinArguments(int argc, const char* const* argv)
{
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr)
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += argv[i];
    }
    return joined;
}

CommandLineOptions ParseCommandLine(std::string_view commandLine)
{
    CommandLineOptions options;
    std::size_t pos = 0;
    while (pos < commandLine.size()) {
        const std::size_t start = commandLine.find_first_not_of(' ', pos);
        if (start == std::string_view::npos)
            break;
        std::size_t end = commandLine.find(' ', start);
        if (end == std::string_view::npos)
            end = commandLine.size();
        const std::string_view token = commandLine.substr(start, end - start);
        pos = end;

        if (token == "--enable-taskpool") {
            options.enableTaskPool = true;
        } else if (token.size() >= 2 && token[0] == '/' && (token[1] == 'u' || token[1] == 'U')) {
            const std::string_view value = token.substr(2);
            if (value.empty())
                options.warnings.push_back("/u without an address; ignored");
            else
                options.serverAddress = std::string(value);
        } else if (token.size() >= 2 && token[0] == '/' && (token[1] == 'p' || token[1] == 'P')) {
            const std::string_view value = token.substr(2);
            if (auto port = ParsePort(value))
                options.serverPort = port;
            else
                options.warnings.push_back("/p" + std::string(value) + ": not a port number from 1 to 65535; ignored");
        } else if (token.size() >= 2 && token[0] == '/' && (token[1] == 'c' || token[1] == 'C')) {
            options.characterOptions.emplace_back(token.substr(2));
        }
    }
    return options;
}

const CommandLineOptions& CurrentCommandLine()
{
    return Current();
}

void SetCurrentCommandLine(CommandLineOptions options)
{
    Current() = std::move(options);
}

}  // namespace Core

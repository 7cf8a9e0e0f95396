#pragma once
// The client's command line.
//
// The start-up joins the arguments with blanks and reads options from that
// text: /u<address> and /p<port> name the connect server (the value follows
// the letter directly), /c<options> are left for the character scene, and
// --enable-taskpool turns the animation task pool on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// True unless the configuration or --enable-taskpool turned the animation
/// task pool on.
extern bool g_bDisableAnimationTaskPool;

namespace Core {

struct CommandLineOptions {
    std::optional<std::string> serverAddress;
    std::optional<std::uint16_t> serverPort;
    std::vector<std::string> characterOptions;  // the text after each /c
    bool enableTaskPool = false;
    std::vector<std::string> warnings;           // options that were ignored, and why
};

/// Joins argv[1..argc-1] with single blanks.
[[nodiscard]] std::string JoinArguments(int argc, const char* const* argv);

/// Reads the options from the joined command line. Later occurrences win;
/// an unusable value is ignored with a warning.
[[nodiscard]] CommandLineOptions ParseCommandLine(std::string_view commandLine);

/// The options of the running client, as read at start-up.
[[nodiscard]] const CommandLineOptions& CurrentCommandLine();
void SetCurrentCommandLine(CommandLineOptions options);

}  // namespace Core

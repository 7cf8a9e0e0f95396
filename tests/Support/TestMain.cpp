// The main of every test program: sets the environment its tests run in
// (variables already set by the caller win), then runs the tests.
#include <cstdlib>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Generated for each test program from its ENVIRONMENT list.
extern const char* const kVaarTestEnvironment;

int main(int argc, char** argv)
{
    // NAME=value lines; the defaults for SDL come first.
    const std::string_view lines = kVaarTestEnvironment;
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string_view::npos)
            end = lines.size();
        const std::string line(lines.substr(start, end - start));
        start = end + 1;
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 0);
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

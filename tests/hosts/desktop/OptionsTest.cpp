/*
 * Checks the command line parser: its defaults, each option with a value or a flag, and what it
 * refuses. The tests go through parse(), which builds an argument list as main would get it. A
 * result holds either options or, on refusal, a non-zero status and a message.
 */
#include "hosts/desktop/Options.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

// Puts a program name in front, since the parser gets the list in the form of argv, whose first
// entry is not an option.
ParsedOptions parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "zelt");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, DefaultsToTheDesignFrameAndTheUsersDataFolder)
{
    // The data folder's default is derived from this variable with /zelt added. The setting
    // replaces any value from the user's environment and lasts for the rest of the process.
    setenv("XDG_DATA_HOME", "/data/home", 1);
    const auto parsed = parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->width, 640);
    EXPECT_EQ(parsed.options->height, 960);
    EXPECT_EQ(parsed.options->dataDir, "/data/home/zelt");
    EXPECT_FALSE(parsed.options->headless || parsed.options->fast || parsed.options->strict);
}

TEST(Options, ReadsEveryOption)
{
    const auto parsed = parse({"--data-dir", "/tmp/z", "--user", "veteran", "--size", "768x1024", "--verbose",
                               "--headless", "--fast", "--strict"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->dataDir, "/tmp/z");
    EXPECT_EQ(parsed.options->userId, "veteran");
    EXPECT_EQ(parsed.options->width, 768);
    EXPECT_EQ(parsed.options->height, 1024);
    EXPECT_TRUE(parsed.options->verbose && parsed.options->headless && parsed.options->fast && parsed.options->strict);
}

TEST(Options, RefusesABadSizeAMissingScriptAndAnUnknownOption)
{
    // The sizes fail for a lacking height, a zero, a third number and a negative width. A script
    // that can't be found is refused here already, before anything starts.
    for (const auto& arguments : std::vector<std::vector<const char*>>{{"--size", "640"},
                                                                       {"--size", "640x0"},
                                                                       {"--size", "640x960x2"},
                                                                       {"--size", "-640x960"},
                                                                       {"--script", "/no/such/script"},
                                                                       {"--colour"}}) {
        const auto parsed = parse(arguments);
        EXPECT_FALSE(parsed.options) << arguments[0];
        EXPECT_NE(parsed.status, 0);
        EXPECT_FALSE(parsed.message.empty());
    }
}

} // namespace
} // namespace zelt

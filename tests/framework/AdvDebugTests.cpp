/*
 * Sends messages through the console, file and screen outputs of the log and checks what each one
 * keeps. Console text is read from Log, file text from a temporary folder, and screen text from
 * the label in the scene.
 */
#include <thread>

#include "drive/TemporaryFolder.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "framework/AdvDebug.h"
#include "support/EngineTest.h"

using testing::HasSubstr;
using Level = AdvDebug::LogLevel;

namespace {

using Logger = EngineTest;

TEST_F(Logger, EachChannelFiltersAndNumbersItsOwnLines) {
    const TemporaryFolder folder;
    // The backslash counts as a folder separator: the file is read back below through a forward
    // slash, and its folder is made on opening.
    const std::string path = folder.Path / "logs\\game.log";
    AdvDebug::Error("before any channel");
    AdvDebug::Init();
    AdvDebug::ActiveFileOutput(true, Level::Error, path);
    AdvDebug::Warning("low");
    AdvDebug::Critical("high", "Net");
    AdvDebug::ActiveConsoleOutput(false, Level::Verbose);
    // Closing and reopening restarts the file's numbering at 000 but keeps its earlier lines. The
    // warning stood below the file's level, so there Critical is 000, while on the console it is
    // 001.
    AdvDebug::ActiveFileOutput(false, Level::Error, path);
    AdvDebug::ActiveFileOutput(true, Level::Verbose, path);
    AdvDebug::Verbose("again");

    EXPECT_EQ(Log,
              "<color=yellow><b>Warning</b></color>--<color=yellow>000</color>-<color=cyan><b>Default</b></color>:low\n"
              "<color=red><b>Critical</b></color>--<color=red>001</color>-<color=cyan><b>Net</b></color>:high\n");
    EXPECT_EQ(ReadWholeFile(folder.Path / "logs/game.log"), "==Critical-000-Net:high\n==Verbose-000-Default:again\n");
}

TEST_F(Logger, AnUnusableFileIsReported) {
    EXPECT_THROW(AdvDebug::ActiveFileOutput(true, Level::Verbose, ""), std::invalid_argument);
    // A device cannot contain folders, so the file cannot be opened. This is reported in the log,
    // while an empty path throws.
    AdvDebug::ActiveFileOutput(true, Level::Verbose, "/dev/null/logs/game.log");
    AdvDebug::Log("lost");
    EXPECT_THAT(Log, HasSubstr("File /dev/null/logs/game.log CAN NOT OPEN !"));
}

TEST_F(Logger, TheOverlayKeepsTheLatestLinesFromAnyThread) {
    AdvDebug::ActiveScreenOutput(true, Level::Verbose, 2, 0, 0, 600, 300);
    Step();
    AdvDebug::Log("one");
    // A message is split at its newlines, and the limit of two counts lines, not messages. Joining
    // first makes sure that the lines have arrived before the step shows them.
    std::thread([] { AdvDebug::Log("two\n\nthree\nfour"); }).join();
    Step();
    EXPECT_EQ(Scene::FindComponent<Label>()->Text, "three\nfour");

    AdvDebug::AdvDebugRootGo().Destroy();
    AdvDebug::Log("five");
    Step();
    EXPECT_THAT(Log, HasSubstr("cannot be found"));
}

}  // namespace

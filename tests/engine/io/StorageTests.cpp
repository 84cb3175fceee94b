/*
 * Checks that resource paths stay under their root and that a save cut short leaves a whole
 * record. The second test forks a child that saves without end, kills it, and reopens the
 * preferences in the parent.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "drive/TemporaryFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

namespace {

class StorageTest : public EngineTest {
protected:
    TemporaryFolder Folder;
};

TEST_F(StorageTest, AResourcePathCannotLeaveTheRoot) {
    WriteFileAtomically(Folder.Path / "assets/Table.json", "inside");
    WriteFileAtomically(Folder.Path / "Secret.json", "outside");
    Resources::Instance().Root = Folder.Path / "assets";
    EXPECT_EQ(Resources::Read("Table", ".json"), "inside");
    // The file does exist beside the root, so an empty result means the path was refused.
    EXPECT_FALSE(Resources::Read("../Secret", ".json"));
    EXPECT_FALSE(Resources::Read((Folder.Path / "Secret").string(), ".json"));
    EXPECT_TRUE(Resources::List("..", ".json").empty());
}

TEST_F(StorageTest, AKillDuringASaveLeavesTheOldRecordOrTheNew) {
    // They differ in letter and length, so a cut or mixed record equals neither.
    const std::string records[] = {std::string(200000, 'a'), std::string(100000, 'b')};
    Preferences& preferences = Preferences::Instance();
    preferences.Open(Folder.Path);
    preferences.SetString("SaveData", records[0]);
    for (int round = 1; round <= 20; ++round) {
        const pid_t saver = fork();
        // Only the child, where fork gives 0, enters this endless loop.
        for (int i = 0; saver == 0; ++i) preferences.SetString("SaveData", records[i % 2]);
        // From 3.7 to 74 ms, to hit different moments of a save.
        usleep(round * 3700);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        preferences.Open(Folder.Path);
        ASSERT_TRUE(preferences.GetString("SaveData") == records[0] || preferences.GetString("SaveData") == records[1]);
    }
}

}  // namespace

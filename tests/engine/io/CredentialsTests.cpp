/*
 * Checks that a secret can be stored and read again when the session bus takes a connection but
 * never replies.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>

#include "drive/TemporaryFolder.h"
#include "engine/io/Credentials.h"

namespace {

namespace fs = std::filesystem;

TEST(Credentials, FallBackToAnOwnerOnlyFileWhenTheSessionBusNeverAnswers) {
    const TemporaryFolder folder;
    // Listening without accepting lets a client connect and then wait, so Open or Set has to give
    // up by itself.
    const int silentBus = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    (folder.Path / "bus").string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(silentBus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silentBus, 1), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder.Path / "bus").string()).c_str(), true);

    // Two objects stand for two runs of the program: the second sees only what the first has
    // stored.
    Credentials firstRun, secondRun;
    firstRun.Open(folder.Path, Credentials::Storage::KeyringOrFile);
    firstRun.Set("sign", "secret");
    secondRun.Open(folder.Path, Credentials::Storage::KeyringOrFile);
    EXPECT_EQ(secondRun.Get("sign"), "secret");
    EXPECT_EQ(fs::status(folder.Path / "credentials.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The environment belongs to the whole process, so later tests would meet the dead bus too.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    close(silentBus);
}

}  // namespace

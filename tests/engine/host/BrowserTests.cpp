/*
 * Checks which addresses reach the launcher; the command "true" succeeds and opens nothing, so the
 * result depends on the address alone.
 */
#include <gtest/gtest.h>

#include "engine/host/Browser.h"

TEST(Browser, OpensWebAddressesOnly) {
    Browser browser;
    browser.Launcher = "true";
    EXPECT_TRUE(browser.Open("https://game.test/pages/privacy.html"));
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", ""}) EXPECT_FALSE(browser.Open(address));
    // A launcher that can't be started gives false even for a good address.
    browser.Launcher = "no-such-browser";
    EXPECT_FALSE(browser.Open("https://game.test"));
}

/*
 * Checks that OpenUrl launches plain http and https addresses and refuses malformed or other ones,
 * and that the device report holds plausible numbers.
 */
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Browser, OpensOnlyPlainWebAddresses)
{
    std::vector<std::string> opened;
    // Replaces the launcher and records what reaches it, so the test also proves that refused
    // addresses are never launched.
    engine::Browser::SetLauncher(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    struct Caso
    {
        const char* url;
        bool aberto;
    };
    for (auto [url, aberto] :
         {Caso{"https://revista.example/zunko", true}, Caso{"http://example.org", true},
          Caso{"file:///etc/passwd", false}, Caso{"javascript:alert(1)", false}, Caso{"https://", false},
          Caso{"https:///x", false}, Caso{"https://a.example/ --help", false},
          Caso{"https://a.example/\n", false}, Caso{"-https://a.example", false}, Caso{"", false}})
        EXPECT_EQ(engine::Browser::OpenUrl(url), aberto) << url;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://revista.example/zunko", "http://example.org"}));
    // The lambda holds a reference to opened, so it is dropped before the test returns.
    engine::Browser::SetLauncher(nullptr);
}

TEST(DeviceInfo, ReportsAtLeastOneProcessor)
{
    auto info = engine::DeviceInfo::Read();
    EXPECT_GE(info.processorCount, 1);
    EXPECT_GE(info.graphicsMemoryMb, 0);
}

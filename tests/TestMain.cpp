#include <gtest/gtest.h>

#include <cstdlib>

// The tests run without a sound device or a window, on the build tree's files, however they are started
// (CTest, or the test program by hand); a variable already set wins.
int main(int argc, char** argv)
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("ZUNKO_ASSETS", ZUNKO_TEST_BINARY_DIR "/assets", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

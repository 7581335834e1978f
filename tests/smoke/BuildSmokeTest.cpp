#include <gtest/gtest.h>

#include <filesystem>

// The test binaries find the source tree through KL_SOURCE_DIR; if that is wrong, every
// test that reads assets fails for the wrong reason.
TEST(Build, SourceDirIsTheProjectRoot) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KL_SOURCE_DIR) / "CMakePresets.json"));
}

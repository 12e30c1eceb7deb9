// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh private folder per test, pointed to by KOBBLE_DATA_DIR and the XDG variables, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kobble::testing {

class TempDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kobble-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ::setenv("KOBBLE_DATA_DIR", (dir / "data").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir / "xdg-data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dir / "xdg-config").c_str(), 1);
        ::setenv("HOME", (dir / "home").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

}  // namespace kobble::testing

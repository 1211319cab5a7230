#include "host/ui/clipboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

TEST(Clipboard, OneTextForTheProcessWrittenToTheNamedFile) {
    std::thread([] { host::SETCLIPBOARD("SET NOCOUNT ON\r\nGO\r\n"); }).join();
    EXPECT_EQ(host::CLIPBOARD(), "SET NOCOUNT ON\r\nGO\r\n");
    const auto plik = std::filesystem::temp_directory_path() / ("hyk_schowek_" + std::to_string(::getpid()));
    ::unsetenv("HYK_CLIPBOARD");
    EXPECT_TRUE(host::ui::writeClipboardFile());
    EXPECT_FALSE(std::filesystem::exists(plik));
    ::setenv("HYK_CLIPBOARD", plik.c_str(), 1);
    EXPECT_TRUE(host::ui::writeClipboardFile());
    ::unsetenv("HYK_CLIPBOARD");
    std::ifstream in(plik, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "SET NOCOUNT ON\r\nGO\r\n");
    std::filesystem::remove(plik);
}

}  // namespace

// The forms library reaches the engine library's procedures by name only.
#include <gtest/gtest.h>

#include "host/rt/date.h"
#include "host/rt/exports.h"

TEST(Binding, FormsCallTheEngineLibraryByName) {
    EXPECT_EQ(host::exportLibrary("OstatniDzienMiesiaca"), "HYK_DEKL");
    auto last = host::bind<Long(Short, Byte)>("OstatniDzienMiesiaca");
    EXPECT_EQ(last(2024, 2), host::dayNumber(2024, 2, 29));
    EXPECT_EQ(last(2023, 2), host::dayNumber(2023, 2, 28));
}

#include "host/rt/exports.h"

#include <gtest/gtest.h>

#include "host/rt/types.h"

namespace {
Short Twice(Short& a) { return a = Short(a * 2); }
}  // namespace
HOST_EXPORT(Twice)

TEST(Exports, BindsByNameWithACheckedSignature) {
    auto twice = host::bind<Short(Short&)>("Twice");
    Short v = 21;
    EXPECT_EQ(twice(v), 42);
    EXPECT_EQ(v, 42);

    auto wrongSig = host::bind<Long(Long)>("Twice");
    EXPECT_THROW(wrongSig(1), host::ExportError);
    auto missing = host::bind<void()>("NO_SUCH_EXPORT");
    EXPECT_THROW(missing(), host::ExportError);
}

TEST(Exports, ATestDoubleReplacesAnExportForItsLifetime) {
    auto twice = host::bind<Short(Short&)>("Twice");
    Short v = 1;
    {
        int calls = 0;
        host::ExportOverride<Short(Short&)> fake("Twice", [&](Short& a) { ++calls; return Short(a + 100); });
        EXPECT_EQ(twice(v), 101);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(twice(v), 2);
}

// A hidden export answers as absent while the guard lives, and as before afterwards.
TEST(Exports, AHiddenExportIsAbsentWhileHidden) {
    host::registerExport<Short(Short&)>("HiddenTwice", &Twice, "HYK_DEKL");
    Short v = 1;
    {
        host::ExportHidden ukryty("HiddenTwice");
        EXPECT_FALSE(host::exportExists("HiddenTwice"));
        EXPECT_FALSE(host::exportHas<Short(Short&)>("HiddenTwice"));
        EXPECT_THROW(host::bind<Short(Short&)>("HiddenTwice")(v), host::ExportError);
    }
    EXPECT_TRUE(host::exportHas<Short(Short&)>("HiddenTwice"));
    EXPECT_EQ(host::bind<Short(Short&)>("HiddenTwice")(v), 2);
}

namespace {
Short StandInTwice(Short& a) { return a = Short(a * 2); }
Short RealTwice(Short& a) { return a = Short(a * 3); }
}  // namespace
HOST_STAND_IN(StandInTwice)

// A stand-in answers its callers but counts as missing to a user-facing check, until a test
// double or a module's own registration takes its name; a stand-in never displaces the latter.
TEST(Exports, AStandInIsAnsweredButNotAvailable) {
    EXPECT_TRUE(host::exportHas<Short(Short&)>("StandInTwice"));
    EXPECT_TRUE(host::exportIsStandIn("StandInTwice"));
    EXPECT_FALSE(host::exportIsStandIn("Twice"));
    EXPECT_FALSE(host::exportIsStandIn("NO_SUCH_EXPORT"));
    {
        host::ExportOverride<Short(Short&)> fake("StandInTwice", [](Short& a) { return a; });
        EXPECT_FALSE(host::exportIsStandIn("StandInTwice"));
    }
    EXPECT_TRUE(host::exportIsStandIn("StandInTwice"));

    host::registerExport<Short(Short&)>("LaterStandIn", &RealTwice, "HYK_DEKL");
    host::registerExport<Short(Short&)>("LaterStandIn", &StandInTwice, host::StandInLibrary);
    EXPECT_FALSE(host::exportIsStandIn("LaterStandIn"));
    Short v = 1;
    EXPECT_EQ(host::bind<Short(Short&)>("LaterStandIn")(v), 3);

    host::registerExport<Short(Short&)>("StandInTwice", &RealTwice, "HYK_DEKL");
    EXPECT_FALSE(host::exportIsStandIn("StandInTwice"));
}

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

#include "host/svc/callbacks.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/svc/test_support.h"

namespace host::svc {
namespace {

using Callbacks = test::ServicesTest;

TEST_F(Callbacks, WithoutExtensionsEverythingGoesOn) {
    Gid gid{2768, 1, 877, 0};
    EXPECT_NE(CALLBACKONINIT(8667), 0);
    EXPECT_NE(CALLBACKAFTERWINDOWOPENING(8667), 0);
    EXPECT_NE(CALLBACKBEFOREINIT(1, gid, 8667), 0);
    EXPECT_NE(CALLBACKBEFORESAVE(2, gid, 8667), 0);
    EXPECT_NE(CALLBACKBEFORECANCEL(1), 0);
    EXPECT_EQ(CALLBACKEVENTS(8667), 0);
    EXPECT_EQ(CALLBACKEVENTSAFTERHANDLING(8667), 0);
    CALLBACKAFTERSAVE(2, gid, 8667, 1);
    CALLBACKSETCONTROLIDS(8667);
    CALLBACKSETQUEUEMARKED(8625, 343, 4);
    CALLBACKONRETURN(8667);
    CALLBACKONEXIT(8667);
    Byte force = 9, mayLeave = 9;
    OVTAKTYWNEPROCEDURY().GetCallbackForceSave(4, force, mayLeave);
    EXPECT_EQ(force, 0);
    EXPECT_EQ(mayLeave, 1);

    const auto& calls = callbackCalls();
    ASSERT_EQ(calls.size(), 13u);
    EXPECT_EQ(calls[2].name, "CALLBACKBEFOREINIT");
    EXPECT_EQ(calls[2].action, 1);
    EXPECT_EQ(calls[2].gid, gid);
    EXPECT_EQ(calls[2].procedureId, 8667);
    EXPECT_EQ(calls[7].name, "CALLBACKAFTERSAVE");
    EXPECT_EQ(calls[7].result, 1);
    EXPECT_EQ(calls[9].action, 343);
    EXPECT_EQ(calls[12].name, "GETCALLBACKFORCESAVE");
}

TEST_F(Callbacks, AnExtensionRefusesAndHandles) {
    CallbackHooks h;
    int queueSeen = 0;
    h.beforeSave = [&](Long action, const Gid& gid, Long procedureId, const void* attributes) -> Long {
        if (attributes) queueSeen = *static_cast<const int*>(attributes);
        return action == 3 && gid.Numer == 5 && procedureId == 8665 ? 0 : 1;
    };
    h.events = [](Long) -> Long { return 1; };
    h.forceSave = [](Long thread, Byte& force, Byte& mayLeave) {
        force = thread == 4;
        mayLeave = 0;
    };
    std::vector<Long> results;
    h.afterCancel = [&](Long, const Gid&, Long, Long result) { results.push_back(result); };
    setCallbackHooks(h);

    int attributes = 42;
    EXPECT_EQ(CALLBACKBEFORESAVE(3, Gid{2768, 1, 5, 0}, 8665, &attributes), 0);
    EXPECT_EQ(queueSeen, 42);
    EXPECT_EQ(CALLBACKBEFORESAVE(2, Gid{2768, 1, 5, 0}, 8665), 1);
    EXPECT_EQ(CALLBACKEVENTS(8665), 1);
    EXPECT_NE(CALLBACKBEFOREINIT(1), 0);  // slots not replaced keep their defaults
    CALLBACKAFTERCANCEL(1, {}, 8665, 89);
    EXPECT_EQ(results, std::vector<Long>{89});
    Byte force = 0, mayLeave = 1;
    OVTAKTYWNEPROCEDURY().GetCallbackForceSave(4, force, mayLeave);
    EXPECT_EQ(force, 1);
    EXPECT_EQ(mayLeave, 0);

    resetCallbackHooks();
    EXPECT_EQ(CALLBACKEVENTS(8665), 0);
}

TEST_F(Callbacks, ScopedHooksPutThePreviousOnesBack) {
    CallbackHooks outer;
    outer.onInit = [](Long) -> Long { return 0; };
    setCallbackHooks(outer);
    {
        CallbackHooks inner;
        inner.onInit = [](Long) -> Long { return 7; };
        ScopedCallbackHooks scope(inner);
        EXPECT_EQ(CALLBACKONINIT(1), 7);
    }
    EXPECT_EQ(CALLBACKONINIT(1), 0);
}

TEST_F(Callbacks, AHookThatThrowsCountsAsNotInstalled) {
    CallbackHooks h;
    h.afterWindowOpening = [](Long) -> Long { throw std::runtime_error("broken extension"); };
    h.beforeCancel = [](Long, const Gid&, Long, const void*) -> Long { throw 1; };
    h.onExit = [](Long) { throw std::logic_error("x"); };
    h.eventsAfterHandling = [](Long) -> Long { throw 2; };
    setCallbackHooks(h);
    EXPECT_EQ(CALLBACKAFTERWINDOWOPENING(1), 1);
    EXPECT_EQ(CALLBACKBEFORECANCEL(1), 1);
    EXPECT_EQ(CALLBACKEVENTSAFTERHANDLING(1), 0);
    EXPECT_NO_THROW(CALLBACKONEXIT(1));
}

}  // namespace
}  // namespace host::svc

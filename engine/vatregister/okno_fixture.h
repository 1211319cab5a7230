#pragma once
// Test fixture shared by the tests that open the VAT register window: a seeded database, the
// window's settings read afresh, a fixed today (10 December 2026), no ribbon, no editors or
// marked rows or messages left over from an earlier test.
#include "host/erp/editors.h"
#include "host/erp/marked_rows.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/org_units.h"
#include "host/test/harness.h"
#include "host/ui/window_manager.h"

namespace vatregister::test {

class OknoRejestruTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::erp::resetEditors();
        host::setToday(host::dayNumber(2026, 12, 10));
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        host::G_DONTUSERIBBON = 1;
        host::erp::Q_KolejkaKolejekZaznaczonych().wyczysc();
        host::svc::clearShownMessages();
        host::UstawCentra({});
        host::UstawSerie({});
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        host::setToday(0);
        host::erp::resetEditors();
        SeededDbTest::TearDown();
    }
};

}  // namespace vatregister::test

// The country-code test of the call-off stock editors and the placeholder exports.
#include "forms/vatue/callofstock/placeholders.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/global_request.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"

namespace {

TEST(CzyZgodneKraje, BlankOrEqualTrimmedCodesAgree) {
    struct Przypadek {
        const char *a, *b;
        Byte wynik;
    };
    for (auto p : {Przypadek{"DE", "DE", 1}, Przypadek{"DE", "FR", 0}, Przypadek{"", "FR", 1}, Przypadek{"FR", "  ", 1},
                   Przypadek{" DE", "DE ", 1}, Przypadek{"de", "DE", 0}})
        EXPECT_EQ(vatue::CzyZgodneKraje(p.a, p.b), p.wynik) << p.a << "/" << p.b;
}

class Placeholders : public host::test::SeededDbTest {};

// The element editor shows its empty window, answers 2 and touches no table; the two empty
// exports return at once.
TEST_F(Placeholders, ElementEditorAnswersCancelledAndWritesNothing) {
    auto stan = [] { return host::valueText(host::db::scalar("SELECT COUNT(*) || ':' || IFNULL(SUM(PON_GIDNumer), 0) FROM HYK.PodNag")); };
    const std::string przed = stan();
    host::GLOBALREQUEST() = 1;
    std::string tytul;
    host::test::UiScript s;
    s.in("VATUEKEdycjaElem").check([&](host::ui::Window& w) { tytul = w.title(); }).close();
    host::bind<void(std::string)>("VATUEKEDYCJAELEM")("cokolwiek");
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(tytul, "Caption");
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(host::GLOBALREQUEST(), 0);
    EXPECT_EQ(stan(), przed);
    host::bind<void()>("VUECOSCZYKNTGLOWNYZASTAPIONYTAKISAM")();
    EXPECT_EQ(stan(), przed);
}

}  // namespace

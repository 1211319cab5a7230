#include "host/svc/opener.h"

#include <gtest/gtest.h>

#include "host/rt/exports.h"

namespace {

TEST(Opener, OnlyWebAndMailAddressesWouldBeOpenedAndNothingRuns) {
    host::svc::resetOpener();
    struct Przypadek {
        const char* adres;
        host::Long wynik;
    };
    const Przypadek przypadki[] = {
        {"https://www.podatki.gov.pl", 1}, {"HTTP://example.com/a?b=1", 1}, {"mailto:biuro@hykor.pl", 1},
        {"  https://x.pl  ", 1},           {"file:///etc/passwd", 0},       {"javascript:alert(1)", 0},
        {"/tmp/plik.exe", 0},              {"https://", 0},                 {"", 0},
    };
    auto wywolaj = host::bind<host::Long(host::Long, host::Long, std::string)>("WYWOLAJURL");
    for (const auto& p : przypadki) EXPECT_EQ(wywolaj(0, 0, p.adres), p.wynik) << p.adres;
    EXPECT_TRUE(host::svc::otworzPlik("/tmp/hyk/faktura.pdf"));
    auto o = host::svc::openedTargets();
    ASSERT_EQ(o.size(), std::size(przypadki) + 1);
    EXPECT_EQ(o[3].target, "https://x.pl");
    EXPECT_TRUE(o[3].allowed);
    EXPECT_FALSE(o[4].allowed);
    EXPECT_EQ(o.back().kind, "file");
    EXPECT_EQ(o.back().target, "/tmp/hyk/faktura.pdf");
}

}  // namespace

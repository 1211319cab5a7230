#include "host/erp/marked_rows.h"

#include <gtest/gtest.h>

#include <thread>

#include "host/rt/threads.h"

namespace {

using host::erp::Q_KolejkaKolejekZaznaczonych;

TEST(MarkedRowsRegistry, EachThreadKeepsItsOwnIdentifiersEmptiedOnEveryPut) {
    auto& r = Q_KolejkaKolejekZaznaczonych();
    r.wyczysc();
    const std::string dlugi = host::gidToText(host::Gid{2033, 1, 7, 1}, 60) + "reszta";
    r.ustaw(5, {"a", dlugi});
    r.ustaw(6, {"b"});
    EXPECT_EQ(r.pobierz(5), (std::vector<std::string>{"a", dlugi.substr(0, 60)}));
    EXPECT_EQ(host::gidFromText(r.pobierz(5)[1]), (host::Gid{2033, 1, 7, 1}));
    r.ustaw(5, {"c"});
    EXPECT_EQ(r.pobierz(5), std::vector<std::string>{"c"}) << "emptied first";
    EXPECT_EQ(r.pobierz(6), std::vector<std::string>{"b"});
    EXPECT_TRUE(r.pobierz(7).empty());
    EXPECT_FALSE(r.jest(7));
    // Another thread writes under its own number; the caller reads it by that number.
    long inny = 0;
    std::thread t([&] {
        inny = host::THREAD();
        Q_KolejkaKolejekZaznaczonych().ustaw(inny, {"z"});
    });
    t.join();
    EXPECT_EQ(r.pobierz(inny), std::vector<std::string>{"z"});
    r.usun(5);
    EXPECT_FALSE(r.jest(5));
    r.wyczysc();
}

}  // namespace

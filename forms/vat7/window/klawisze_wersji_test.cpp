// Each list's keys and the pre-posting buttons' captions per version, over every registered record
// of the family, against the keys each window is to take (klawisze_oczekiwane.h, written apart from
// the table the windows read): the attachment list's change key changes the file (the stored name
// read back) while the other one opens nothing, and the payments, VAT-ZD and pre-posting lists
// report their keys.
#include <algorithm>
#include <cctype>
#include <set>

#include "forms/okna/klawisze.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/klawisze_oczekiwane.h"
#include "host/test/zalaczniki.h"

namespace {

using namespace vat7::test;
using host::Long;
using host::ui::Window;
namespace KEY = host::KEY;

class KlawiszeWersjiTest : public FormTest {};

// Every registered record of the family has its row in the table (a new version adds a row, not a
// test line), and every one with lists its expected keys.
TEST_F(KlawiszeWersjiTest, EveryRecordHasItsRow) {
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        EXPECT_NE(okna::klawiszeWersji(v->id.procedureName), nullptr) << v->id.procedureName;
        if (v->window && (v->features.payments || v->features.files)) {
            EXPECT_NE(klawiszeOkna(v->id.procedureName), nullptr) << v->id.procedureName;
        }
    }
}

// The attachment list of every version with files: the row's change key asks for the file's new
// name and stores it; the other change key (Enter where the row says Ctrl+Enter, and the other way
// round) opens nothing. The payments and VAT-ZD lists take a double click, Shift+F10 and the right
// button, never Enter; the pre-posting list Ctrl+8 always and Ctrl+9 where the window says so.
TEST_F(KlawiszeWersjiTest, EachVersionsListsTakeTheKeysOfItsRow) {
    int zZalacznikami = 0;
    Long plik = 900;
    for (const vat7::FormVersion* v : vat7::registeredVersions()) {
        // The oldest forms have none of the lists: their row is all there is to check.
        if (!v->window || !(v->features.payments || v->features.files)) continue;
        const std::string procedura(v->id.procedureName);
        SCOPED_TRACE(procedura);
        const KlawiszeOkna* wiersz = klawiszeOkna(procedura);
        ASSERT_NE(wiersz, nullptr);
        const auto [r, okres] = okresWersji(*v);
        const Long id = zapisanaWersji(*v, r, okres);
        ASSERT_NE(id, 0);
        ++plik;
        host::test::dolaczPlik(plik, v->id.gidTyp, id);
        const bool pliki = v->features.files;
        const std::string zmiana = wiersz->zmianaEnterem ? "Enter" : "Ctrl+Enter";
        const std::string inny = wiersz->zmianaEnterem ? "Ctrl+Enter" : "Enter";
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                auto klawisze = [&](const char* lista) {
                    if (!w.find(lista)) return;
                    for (Long k : {KEY::MouseLeft2, KEY::Shift + KEY::F10, KEY::MouseRight})
                        EXPECT_TRUE(w.alerted(k, lista)) << lista << " " << host::ui::keyName(k);
                    EXPECT_FALSE(w.alerted(KEY::Enter, lista)) << lista;
                };
                if (v->features.payments) {
                    klawisze("?BrowseQueue");
                    klawisze("?bqWierzyciel");
                    klawisze("?bqWierzycielSumy");
                    EXPECT_EQ(w.alerted(KEY::Ctrl + KEY::Digit0 + 9, "?List"), wiersz->ctrl9);
                    for (Long c = 1; c <= 9; ++c) {
                        if (c < 9) {
                            EXPECT_TRUE(w.alerted(KEY::Ctrl + KEY::Digit0 + c, "?List")) << c;
                        }
                        EXPECT_TRUE(w.alerted(KEY::Ctrl + KEY::Shift + KEY::Digit0 + c, "?List")) << c;
                    }
                    EXPECT_EQ(w.caption("?Insert"), wiersz->dodaj);
                    EXPECT_EQ(w.caption("?Change"), wiersz->zmien);
                    EXPECT_EQ(w.tip("?Insert"), wiersz->dodajPodpowiedz);
                    EXPECT_EQ(w.tip("?Change"), wiersz->zmienPodpowiedz);
                }
                EXPECT_EQ(w.find("?ImageBrowseQueue") != nullptr, pliki);
            });
            if (!pliki) return;
            s.press("?TabZalaczniki");
            // An unexpected dialog would fail the script: the other key opens nothing.
            s.key("?ImageBrowseQueue", inny);
            s.check([&](Window&) {
                EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DaneBinarne WHERE DAB_Nazwa = 'umowa.pdf' AND DAB_ID = " +
                              std::to_string(plik)),
                          1);
            });
            s.key("?ImageBrowseQueue", zmiana).pick("aneks.pdf").pick("https://example.pl/aneks");
            s.check([&](Window&) {
                EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DaneBinarne WHERE DAB_Nazwa = 'aneks.pdf' AND DAB_ID = " +
                              std::to_string(plik)),
                          1);
            });
            s.press("?Cli_Zapisz");
        });
        zZalacznikami += pliki;
    }
    EXPECT_GT(zZalacznikami, 20);
}

}  // namespace

namespace {

// The resizer anchors of the editions of VAT-7 (17) name only controls their windows have (edition
// 2018 once took 2018B's, presentation options and all).
TEST(KotwiceWersji, TheEditionsAnchorOnlyTheirOwnControls) {
    auto male = [](std::string_view t) {
        std::string r(t);
        for (auto& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
        return r;
    };
    for (const vat7::FormVersion* v : {&vat7::v17_2018, &vat7::v17_2018b}) {
        SCOPED_TRACE(v->id.procedureName);
        std::set<std::string> etykiety;
        for (const auto& c : vat7::controlsOf(*v->window)) etykiety.insert(male(c.label));
        for (const auto& k : vat7::anchorsOf(*v->window))
            for (auto c : k.kontrolki) EXPECT_TRUE(etykiety.count(male(vat7::labelOf(*v->window, c)))) << c;
    }
}

}  // namespace

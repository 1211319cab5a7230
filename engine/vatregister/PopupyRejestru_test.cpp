#include "engine/vatregister/PopupyRejestru.h"

#include <gtest/gtest.h>

#include "engine/vatregister/okno_fixture.h"
#include "engine/vatcalc/vatzd_queues.h"
#include "engine/vatregister/ListaRejestrVAT.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/editors.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/queue.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatregister {

namespace {

using host::ui::Window;

std::vector<std::string> nazwyPozycji(const std::vector<PozycjaMenu>& p) {
    std::vector<std::string> out;
    for (const auto& e : p) out.push_back(e.nazwa);
    return out;
}

// The new-document menu by side, company and the fiscal-correction availability, and the type
// and kind each item creates.
TEST(PopupyRejestru, NewDocumentMenuPerSide) {
    struct Przypadek {
        Long strona, firma;
        bool afw;
        std::vector<std::string> pozycje;
    };
    const Przypadek przypadki[] = {
        {1, 1, true, {"FA", "FZK"}},
        {1, FirmaDokumentowZD, false, {"FA", "FZK", "ZDFZ"}},
        {2, 1, true, {"FA", "FW", "FSK", "FWK", "AFWK"}},
        {2, FirmaDokumentowZD, false, {"FA", "FW", "FSK", "FWK", "ZDFS"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.strona) + "/" + std::to_string(p.firma));
        EXPECT_EQ(nazwyPozycji(PozycjeNowegoDokumentu(p.strona, p.firma, p.afw)), p.pozycje);
    }
    EXPECT_EQ(PozycjeNowegoDokumentu(1, 1, false)[0].tekst, "Faktura a-vista        ");

    struct Typ {
        const char* nazwa;
        Long strona;
        Short typ, rodzaj;
    };
    const Typ typy[] = {{"FA", 1, 1521, 12}, {"FA", 2, 2033, 13}, {"FW", 2, 2036, 13}, {"FSK", 2, 2041, 13},
                        {"FWK", 2, 2044, 13}, {"FZK", 1, 1529, 12}, {"ZDFS", 2, 2033, 35}, {"ZDFZ", 1, 1521, 34},
                        {"AFWK", 2, 0, 0}, {"", 1, 0, 0}};
    for (const auto& t : typy) {
        SCOPED_TRACE(t.nazwa);
        const NowyDokument d = DokumentPozycji(t.nazwa, t.strona);
        EXPECT_EQ(d.typ, t.typ);
        EXPECT_EQ(d.rodzaj, t.rodzaj);
    }
    const auto zd = PozycjeKorektyZD(false);
    EXPECT_EQ(nazwyPozycji(zd), (std::vector<std::string>{"BezParam", "ZParametrami"}));
    EXPECT_FALSE(zd[0].wlaczona || zd[1].wlaczona);
}

class PopupyOknaTest : public vatregister::test::OknoRejestruTest {};

// The new-document button makes an "FA" of the side, the menu the chosen type, each in the
// trade-document editor with the insert request and the window's register and year.
TEST_F(PopupyOknaTest, NewDocumentsOpenTheEditorWithTheirType) {
    host::test::UiScript s;
    s.in("ListaRejestrVAT").select("?Rejestr", 2).press("?PopupButton").press("?InsertPopupCheck").menu("FZK");
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    const auto wywolania = host::erp::editorCalls(host::erp::EdycjaDokumentuNazwa);
    ASSERT_EQ(wywolania.size(), 2u);
    EXPECT_EQ(wywolania[0].request, host::request::Insert);
    EXPECT_EQ(host::gidFromText(wywolania[0].ids[0]).Typ, 1521);
    EXPECT_EQ(host::gidFromText(wywolania[1].ids[0]).Typ, 1529);
    EXPECT_EQ(host::db::buf<TraNag>().VatRejestr, "ZAKUP");
    EXPECT_EQ(host::db::buf<TraNag>().TrNTyp, 12);
    EXPECT_EQ(host::GLOBALREQUEST(), 0);
}

// Bad-debt corrections: the service gets the marked rows' GIDs in the order of marking (or the
// current row's), the side, "" for the all-register marker and the window's payment period; a
// result 0 reloads the list. Without the payments filter the button is disabled, and so it is
// while the payments are not listed as overdue by the bad-debt term.
TEST_F(PopupyOknaTest, BadDebtCorrectionsHandTheMarkedRowsToTheService) {
    using Sig = Long(host::Queue<vatzd::PlatnoscZaznaczona>&, Byte, Byte, Long, const std::string&, Short, Byte, Byte,
                     Byte);
    struct Wywolanie {
        std::vector<std::string> ids;
        Byte pytaj, strona;
        std::string rejestr;
        Short rok;
        Byte kwartalny, miesiac;
    };
    std::vector<Wywolanie> wywolania;
    host::ExportOverride<Sig> zd(GenerujDokumentyZDNazwa,
                                 [&](host::Queue<vatzd::PlatnoscZaznaczona>& q, Byte pytaj, Byte strona, Long,
                                     const std::string& rejestr, Short rok, Byte kwartalny, Byte miesiac, Byte) {
                                     Wywolanie w{{}, pytaj, strona, rejestr, rok, kwartalny, miesiac};
                                     for (const auto& p : q) w.ids.push_back(p.ID);
                                     wywolania.push_back(w);
                                     return Long(0);
                                 });
    // September's two purchase payments left unsettled: overdue by December, their term plus 90
    // days falling in December.
    host::db::execRaw("DELETE FROM HYK.Rozliczenia WHERE (R2_Dok1Typ = 1521 AND R2_Dok1Numer = 21) OR "
                      "(R2_Dok1Typ = 3376 AND R2_Dok1Numer = 1)");
    host::db::execRaw("UPDATE HYK.TraPlat SET TRP_Rozliczona = 0 WHERE (TRP_GIDTyp = 1521 AND TRP_GIDNumer = 21) OR "
                      "(TRP_GIDTyp = 3376 AND TRP_GIDNumer = 1)");
    std::vector<std::string> wiersze;
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?GenerujZD:Button"));
    });
    // Payments "not corrected" of every kind, not by the bad-debt term: no corrections; then the
    // unsettled payments overdue by the bad-debt term.
    s.press("?Lista:Flt:Platnosc").select("?Lista:Flt:Skorygowane:Drop", 3).check([&](Window& w) {
        ASSERT_EQ(w.list("?BrowseQueue")->rows(), 2u);
        EXPECT_FALSE(w.enabled("?GenerujZD:Button"));
    });
    s.select("?Lista:Flt:PlatnoscRodzaj:Drop", 2).select("?Lista:Flt:Przeterminowane:Drop", 2);
    s.select("?Lista:Flt:Przeterminowane:Radio", 2).check([&](Window& w) {
        EXPECT_FALSE(w.hidden("?Przeterminowane:Rok"));
        EXPECT_FALSE(w.enabled("?Lista:Flt:DniZwlokiOd"));
    });
    s.type("?Przeterminowane:Rok", "2026").type("?Przeterminowane:Miesiac", "12").check([&](Window& w) {
        ASSERT_EQ(w.list("?BrowseQueue")->rows(), 2u);
        EXPECT_TRUE(w.enabled("?GenerujZD:Button"));
    });
    // The second row marked first.
    s.key("?BrowseQueue", "Down").key("?BrowseQueue", "Space").key("?BrowseQueue", "Up").key("?BrowseQueue", "Space");
    s.press("?PopupCheck").menu("ZParametrami");
    // Both marks taken off again, ending on the second row.
    s.key("?BrowseQueue", "Space").key("?BrowseQueue", "Down").key("?BrowseQueue", "Space");
    s.press("?GenerujZD:Button");
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    ASSERT_EQ(wywolania.size(), 2u);
    ASSERT_EQ(wywolania[0].ids.size(), 2u);
    EXPECT_EQ(wywolania[0].pytaj, 1);
    EXPECT_EQ(wywolania[0].strona, 1);
    EXPECT_EQ(wywolania[0].rejestr, "");
    EXPECT_EQ(wywolania[0].rok, 2026);
    EXPECT_EQ(wywolania[0].miesiac, 12);
    EXPECT_EQ(wywolania[0].kwartalny, 0);
    EXPECT_NE(wywolania[0].ids[0], wywolania[0].ids[1]);
    EXPECT_EQ(wywolania[1].ids.size(), 1u);
    EXPECT_EQ(wywolania[1].ids[0], wywolania[0].ids[0]);  // the current row: the second, marked first
    EXPECT_EQ(wywolania[1].pytaj, 0);
}

}  // namespace

namespace {

using host::ui::Window;

TEST(PopupyRejestru, VatStatusAndResultPostingMenus) {
    EXPECT_EQ(nazwyPozycji(PozycjeStatusuVat()),
              (std::vector<std::string>{"StatusVATNaDzienDok", "BiezacyStatusVAT", "StatusVATNaDzien"}));
    const std::pair<const char*, int> tryby[] = {
        {"StatusVATNaDzienDok", 1}, {"BiezacyStatusVAT", 0}, {"StatusVATNaDzien", 2}, {"", -1}, {"sep", -1}};
    for (auto [nazwa, tryb] : tryby) EXPECT_EQ(TrybStatusuVat(nazwa), tryb) << nazwa;
    EXPECT_EQ(PozycjeStatusuVat()[1].tekst, "Bieżący status VAT        ");

    auto wlaczone = [](const std::vector<PozycjaMenu>& m) {
        std::string out;
        for (const auto& p : m) out += p.wlaczona ? "1" : "0";
        return out;
    };
    EXPECT_EQ(nazwyPozycji(PozycjeDekretuWynikowego(true, true)), (std::vector<std::string>{"sep", "DEKRET", "KASUJDEKRET"}));
    EXPECT_EQ(wlaczone(PozycjeDekretuWynikowego(true, true)), "111");
    EXPECT_EQ(wlaczone(PozycjeDekretuWynikowego(true, false)), "110");
    EXPECT_EQ(wlaczone(PozycjeDekretuWynikowego(false, false)), "100");
}

class DekretOknaTest : public vatregister::test::OknoRejestruTest {};

// The result-posting button posts the current document (by its GID with line 0); its menu deletes
// the posting of a posted document.
TEST_F(DekretOknaTest, ResultPostingButtonAndMenuWorkOnTheCurrentDocument) {
    host::db::execParams("UPDATE HYK.TraNag SET TRN_Zaksiegowano = 1 WHERE TRN_VatRok = 2026 AND TRN_VatMiesiac = 9");
    host::db::execParams("UPDATE HYK.SadNag SET SAN_Zaksiegowano = 1 WHERE SAN_VatRok = 2026 AND SAN_VatMiesiac = 9");
    std::vector<std::string> dekrety, kasowane;
    host::ExportOverride<host::erp::DekretWynikowy> d(host::erp::DekretWynikowyNazwa,
                                                      [&](std::string gid) { dekrety.push_back(gid); });
    host::ExportOverride<host::erp::DekretWynikowy> k(host::erp::KasujDekretWynikowyNazwa,
                                                      [&](std::string gid) { kasowane.push_back(gid); });
    host::test::UiScript s;
    s.in("ListaRejestrVAT").type("?VATMiesiac", "9");
    for (int wiersz = 1; wiersz <= 3; ++wiersz) {
        s.key("?BrowseQueue", wiersz == 1 ? "Home" : "Down");
        s.press("?DekretWynikowy").press("?DekretWynikowyCheck").menu("KASUJDEKRET");
    }
    s.close();
    ListaRejestrVAT(0, 0, 2026, 0);
    ASSERT_EQ(dekrety.size(), 3u);
    EXPECT_EQ(kasowane, dekrety);
    EXPECT_NE(dekrety[0], dekrety[1]);
    for (const auto& g : dekrety) {
        EXPECT_EQ(host::gidFromText(g).Lp, 0);
        EXPECT_EQ(host::gidFromText(g).Firma, host::Grupa_konfiguracji().Firma);
    }
    for (const auto& g : kasowane) EXPECT_NE(std::find(dekrety.begin(), dekrety.end(), g), dekrety.end());
}

}  // namespace

}  // namespace vatregister

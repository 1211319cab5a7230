// The VAT-ZD (2) window on the form shell: a new notification for the list's period, linked
// through the popup to the month's open VAT-7, its positions generated and listed, the status
// written at once, leaving without a save; and a VAT-7 save leaves a linked notification alone.
#include <fmt/format.h>

#include <functional>
#include <optional>

#include "forms/summary/window/shell.h"
#include "forms/vat7/engine/vat7_fixture.h"
#include "engine/vatcalc/afw_queue.h"
#include "forms/vatzd/window.h"
#include "host/db/record_lock.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/erp/editors.h"
#include "host/erp/marked_rows.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/vat_registers.h"
#include "host/svc/test_support.h"
#include "host/test/control_list.h"
#include "host/test/station_scripts.h"
#include "host/test/ui_script.h"
#include "host/ui/window_manager.h"

namespace {

using host::db::buf;
using host::ui::Window;
using vat7::test::Vat7Test;
using Usluga = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>, std::optional<Byte>,
                     std::optional<Byte>, std::string*);

class VatZdOkno : public Vat7Test {
protected:
    void SetUp() override {
        Vat7Test::SetUp();
        // The month's declarations of the sample out of the way: only the tests' own are linked.
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_Rok = 2021 AND PON_Miesiac = 3 AND PON_TypPodatku IN (1, 15, 23)");
    }
    static Long glowna(Short rok, Short miesiac, Byte status = 0) {
        host::db::execParams(
            "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, "
            "PON_Numer, PON_Status, PON_Wersja) VALUES (2768, 1, (SELECT IFNULL(MAX(PON_GIDNumer), 0) + 1 FROM HYK.PodNag), 1, ?, ?, 0, "
            "99, ?, 21)",
            {std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{status}});
        return Long(ile("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag"));
    }
    static void otworz(Long zadanie, Short rok, Short miesiac) {
        host::GLOBALREQUEST() = zadanie;
        host::bind<void(Short&, Short&)>("VATZD_2")(rok, miesiac);
    }
    // Opens the stored notification `id` with the request, as the list does.
    static void otworzZapisane(Long id, Long zadanie) {
        PodNag p;
        p.GIDTyp = 7714;
        p.GIDNumer = id;
        buf<PodNag>() = p;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
        otworz(zadanie, p.Rok, p.Miesiac);
    }
    static long zawiadomien() {
        return ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2021 AND PON_Miesiac = 3");
    }
    // A double of the bad-debt service: one creditor position of the notification, rate 23%.
    static std::function<Usluga> usluga(int& wywolania) {
        return [&wywolania](Long& id, Byte strona, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>, std::optional<Byte>,
                            std::optional<Byte>, std::string*) -> Short {
            ++wywolania;
            host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_NrFaktury, "
                                 "PED_DataWystawienia, PED_KnANumer) VALUES (?, ?, ?, 'FS-1/2021', ?, "
                                 "(SELECT MIN(KnA_GIDNumer) FROM HYK.KntAdresy))",
                                 {std::int64_t{id}, std::int64_t{wywolania}, std::int64_t{strona},
                                  std::int64_t{host::dayNumber(2021, 1, 15)}});
            host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, "
                                 "PEV_Netto, PEV_Vat) VALUES (?, ?, 1, 23, 2, 100, 23)",
                                 {std::int64_t{id}, std::int64_t{wywolania}});
            return 0;
        };
    }
};

// The registry of the window: 82 controls by id.
TEST_F(VatZdOkno, WindowHasItsControlsByTheirIds) {
    std::vector<std::string> l;
    for (const auto& c : summary::window::windowDefOf(vatzd::ZdDesc).controls)
        if (c.type != host::ui::ControlType::End) l.push_back(c.label);
    ASSERT_EQ(l.size(), 82u);
    const std::pair<std::size_t, const char*> ids[] = {{1, "?TOOLBAR1"},        {9, "?PON:Kwartal"},     {14, "?PON:Rok"},
                                                       {32, "?sStatus"},        {34, "?PopupButton"},    {43, "?qbWierzyciel"},
                                                       {60, "?btnPrzelczVATZD"}, {66, "?GroupZDPodsumowanie"},
                                                       {75, "?TABDluznik"},     {78, "?Cli_Zapisz"},     {82, "?SqlButton"}};
    for (auto [n, e] : ids) EXPECT_EQ(l[n - 1], e) << n;
}

// What the extensions are told as the window opens: its 82 controls, 1 to 82 by label, and nothing
// else (the notification has no attachments pane, so no attachment arrows), and the positions
// list (43) whose marked rows they may read.
TEST_F(VatZdOkno, ExtensionsGetTheWindowsControlsAndItsMarkedList) {
    host::test::KolejkaKontrolek kolejka;
    host::svc::clearCallbackCalls();
    host::test::UiScript s;
    s.in("VATZD_2").press("?Cli_Anuluj");
    otworz(host::request::Insert, 2021, 3);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(kolejka.wpisy.size(), 82u);
    std::vector<std::string> l;
    for (const auto& c : summary::window::windowDefOf(vatzd::ZdDesc).controls)
        if (c.type != host::ui::ControlType::End) l.push_back(c.label);
    for (std::size_t i = 0; i < kolejka.wpisy.size(); ++i) {
        EXPECT_EQ(kolejka.wpisy[i].second, Long(i + 1));
        EXPECT_EQ(kolejka.wpisy[i].first, l[i]) << i + 1;
    }
    long zaznaczone = 0;
    for (const auto& c : host::svc::callbackCalls())
        if (c.name == "CALLBACKSETQUEUEMARKED") {
            ++zaznaczone;
            EXPECT_EQ(c.procedureId, 8689);
            EXPECT_EQ(c.action, 43);
        }
    EXPECT_EQ(zaznaczone, 1);
}

// New from the list's period: linked through the popup to the month's open VAT-7, positions
// generated into the list with their sums, saved; the list's answer is completed.
TEST_F(VatZdOkno, NewNotificationIsLinkedGeneratedAndSaved) {
    const Long vat7 = glowna(2021, 3);
    int wywolania = 0;
    host::ExportOverride<Usluga> o("VAT7_ZD_GENERUJPOZYCJE", usluga(wywolania));
    host::test::UiScript s;
    s.in("VATZD_2")
        .check([](Window& w) {
            EXPECT_EQ(w.title(), "Zawiadomienie VAT-ZD");
            const auto& p = buf<PodNag>();
            EXPECT_EQ(p.GIDTyp, 7714);
            EXPECT_EQ(p.TypPodatku, 23);
            EXPECT_EQ(p.Wersja, 2);
            EXPECT_EQ(p.Rok, 2021);
            EXPECT_EQ(p.Miesiac, 3);
            EXPECT_EQ(p.Kwartal, 0);
            EXPECT_EQ(p.DataNaDzien, host::TODAY());
            // The date shows as a date, day-month-year, not as its day number.
            const auto dzis = host::calendarDate(host::TODAY());
            EXPECT_EQ(w.text("?PON:DataNaDzien"), fmt::format("{:02}-{:02}-{}", dzis.day, dzis.month, dzis.year));
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
        })
        .press("?PopupCheck")
        .menu("Powiąż z deklaracją")
        .check([vat7](Window& w) {
            EXPECT_EQ(buf<PodNag>().Glowna, vat7);
            EXPECT_EQ(w.text("?sDeklaracjaGlownaRodzaj"), "VAT-7(20)");
            EXPECT_EQ(w.text("?sDeklaracjaGlownaOkres"), "2021.03");
        })
        .command("select ?CurrentTab 2")
        // Neither side is ticked when the window opens: generating makes nothing.
        .press("?btnPrzelczVATZD")
        .check([&](Window& w) {
            EXPECT_EQ(host::valueInt(w.value("?bWierzyciel")), 0);
            EXPECT_EQ(host::valueInt(w.value("?bDluznik")), 0);
            EXPECT_EQ(wywolania, 0);
            EXPECT_EQ(w.list("?qbWierzyciel")->rows(), 0u);
        })
        .command("select ?CurrentTab 1")
        .command("set ?bWierzyciel on")
        .command("select ?CurrentTab 2")
        .press("?btnPrzelczVATZD")
        .check([](Window& w) {
            ASSERT_EQ(w.list("?qbWierzyciel")->rows(), 1u);
            EXPECT_EQ(w.cellText("?qbWierzyciel", 1, 1), "0") << "the mark column, not marked";
            EXPECT_EQ(w.cellText("?qbWierzyciel", 1, 6), "FS-1/2021");
            EXPECT_EQ(w.text("?dVZDSumaNetto"), "100.00");
            EXPECT_EQ(w.text("?dVZDSumaVat"), "23.00");
        })
        .press("?Cli_Zapisz");
    otworz(1, 2021, 3);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(ile("SELECT PON_Glowna FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2021 AND PON_Miesiac = 3"), vat7);
}

// The positions list of the side shown: the columns under their headings, each position's amounts
// by rate (exempt and not taxed apart), the totals line under the list, and the operator's stripes.
TEST_F(VatZdOkno, PositionsListShowsEachRateUnderItsHeadingWithTotalsAndStripes) {
    (void)glowna(2021, 3);
    ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, "Listy\\8689\\280", "Zebra", "1"));
    ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, "Listy\\8689\\280", "Kolor2", "15000000"));
    host::db::execRaw("UPDATE HYK.KntAdresy SET KnA_Akronim = 'KONTRAHENT O BARDZO DLUGIM AKRONIMIE' "
                      "WHERE KnA_GIDNumer = (SELECT MIN(KnA_GIDNumer) FROM HYK.KntAdresy)");
    host::ExportOverride<Usluga> o("VAT7_ZD_GENERUJPOZYCJE", [](Long& id, Byte strona, Long, std::optional<Gid>, Byte, Short,
                                                                std::optional<Byte>, std::optional<Byte>, std::optional<Byte>,
                                                                std::string*) -> Short {
        // Two invoices: one at 23 % and 8 %, one exempt and not taxed.
        for (int lp : {1, 2})
            host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_NrFaktury, "
                                 "PED_DataWystawienia, PED_KnANumer) VALUES (?, ?, ?, ?, ?, (SELECT MIN(KnA_GIDNumer) FROM HYK.KntAdresy))",
                                 {std::int64_t{id}, std::int64_t{lp}, std::int64_t{strona}, "FS-" + std::to_string(lp) + "/2021",
                                  std::int64_t{host::dayNumber(2021, 1, 10 + lp)}});
        const std::tuple<int, int, int, int, const char*, const char*> linie[] = {
            {1, 1, 23, 1, "100", "23"}, {1, 2, 8, 1, "50", "4"}, {2, 1, 0, 0, "30", "0"}, {2, 2, 0, 2, "20", "0"}};
        for (auto [ped, lp, stawka, flaga, netto, vat] : linie)
            host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, "
                                 "PEV_Netto, PEV_Vat) VALUES (?, ?, ?, ?, ?, ?, ?)",
                                 {std::int64_t{id}, std::int64_t{ped}, std::int64_t{lp}, std::int64_t{stawka},
                                  std::int64_t{flaga}, std::string(netto), std::string(vat)});
        return 0;
    });
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VATZD_2")
        .press("?PopupCheck")
        .menu("Powiąż z deklaracją")
        .command("set ?bWierzyciel on")
        .command("select ?CurrentTab 2")
        .press("?btnPrzelczVATZD")
        .check([](Window& w) {
            const char* l = "?qbWierzyciel";
            std::vector<std::string> naglowki;
            const auto format = w.listFormat(l);
            ASSERT_TRUE(format);
            for (const auto& k : format->columns) naglowki.push_back(k.header);
            EXPECT_EQ(naglowki, (std::vector<std::string>{"", "Lp.", "Akronim", "Miasto", "NIP", "Nr Faktury", "Data wystawienia",
                                                          "Termin", "Korekta podst. opodatk.", "Korekta VAT", "Netto 23%", "Vat 23%",
                                                          "Netto 8%", "Vat 8%", "Netto 7%", "Vat 7%", "Netto 5%", "Vat 5%", "Netto 0",
                                                          "Netto ZW", "Netto NP"}));
            ASSERT_EQ(w.list(l)->rows(), 2u);
            using V = std::vector<std::string>;
            const auto wiersz = [&](Long r, std::initializer_list<Long> kolumny) {
                V v;
                for (Long k : kolumny) v.push_back(w.cellText(l, r, k));
                return v;
            };
            // Invoice, base, VAT, then 23 %, 8 %, 0 %, exempt, not taxed.
            EXPECT_EQ(wiersz(1, {2, 6, 9, 10, 11, 12, 13, 14, 19, 20, 21}),
                      (V{"1", "FS-1/2021", "150.00", "27.00", "100.00", "23.00", "50.00", "4.00", "0.00", "0.00", "0.00"}));
            EXPECT_EQ(wiersz(2, {2, 6, 9, 10, 11, 19, 20, 21}), (V{"2", "FS-2/2021", "50.00", "0.00", "0.00", "0.00", "30.00", "20.00"}));
            // The acronym is cut to its column's twenty characters.
            EXPECT_EQ(w.cellText(l, 1, 3), "KONTRAHENT O BARDZO");
            const auto& sumy = w.find(l)->totals;
            ASSERT_EQ(sumy.size(), 21u);
            EXPECT_EQ(sumy[8], "200.00");
            EXPECT_EQ(sumy[9], "27.00");
            EXPECT_EQ(sumy[19], "30.00");
            EXPECT_NE(w.cellColors(l, 1, 2).normalBG, 15000000);
            EXPECT_EQ(w.cellColors(l, 2, 2).normalBG, 15000000);
        })
        .close();
    otworz(1, 2021, 3);
    EXPECT_EQ(s.pending(), 0u);
}

// Leaving a new notification without saving removes it with its generated positions.
TEST_F(VatZdOkno, LeavingANewNotificationRemovesItWithItsPositions) {
    (void)glowna(2021, 3);
    int wywolania = 0;
    host::ExportOverride<Usluga> o("VAT7_ZD_GENERUJPOZYCJE", usluga(wywolania));
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    Long nowy = 0;
    s.in("VATZD_2")
        .check([&](host::ui::Window&) {
            // The window holds its header's lock: the declaration list leaves the header alone.
            nowy = host::db::buf<PodNag>().GIDNumer;
            EXPECT_TRUE(host::db::rekordZablokowany(vatzd::GidTypZD, nowy));
        })
        .press("?PopupCheck").menu("Powiąż z deklaracją").command("set ?bWierzyciel on").command("select ?CurrentTab 2").press("?btnPrzelczVATZD").close();
    otworz(1, 2021, 3);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_FALSE(host::db::rekordZablokowany(vatzd::GidTypZD, nowy));
    EXPECT_EQ(zawiadomien(), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok"), 0);
}

// Unlinking from an accepted main declaration is refused (30522) and the link stays.
TEST_F(VatZdOkno, UnlinkingFromAnAcceptedDeclarationIsRefused) {
    const Long vat7 = glowna(2021, 3, 1);
    host::test::UiScript s;
    s.in("VATZD_2")
        .check([vat7](Window&) { buf<PodNag>().Glowna = vat7; })
        .press("?PopupCheck")
        .menu("Usuń powiązanie")
        .check([vat7](Window&) { EXPECT_EQ(buf<PodNag>().Glowna, vat7); })
        .press("?Cli_Anuluj");
    otworz(1, 2021, 3);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_NE(host::svc::lastShownMessage(), nullptr);
    bool pokazano = false;
    for (auto& m : host::svc::shownMessages()) pokazano = pokazano || m.number == 30522;
    EXPECT_TRUE(pokazano);
}

// "Dodaj płatność": the register window is asked for sales documents (creditor tab) with the shown
// positions date and the year; the payments marked there get their positions in marking order,
// each with its identifier and the form's open log. A cancelled pick generates nothing.
TEST_F(VatZdOkno, PickedPaymentsGetTheirPositionsInMarkingOrder) {
    (void)glowna(2021, 3);
    using Lista = void(Byte, Long, Short);
    std::vector<std::tuple<Byte, Long, Short, Long>> listy;
    Long odpowiedzListy = 1;
    const Gid a{2035, 1, 501, 1}, b{2035, 1, 377, 2};
    host::ExportOverride<Lista> lista("LISTAREJESTRVAT", [&](Byte rodzaj, Long data, Short rok) {
        listy.emplace_back(rodzaj, data, rok, host::GLOBALREQUEST());
        // Entries are 60 characters; the payment is in the first 12.
        host::erp::Q_KolejkaKolejekZaznaczonych().ustaw(Long(host::THREAD()),
                                                        {host::gidToText(a) + std::string(48, 'x'), host::gidToText(b)});
        buf<PodNag>() = PodNag{};  // the window used the thread's header buffer
        host::GLOBALRESPONSE() = odpowiedzListy;
    });
    std::vector<std::pair<Gid, Byte>> platnosci;
    host::ExportOverride<Usluga> o("VAT7_ZD_GENERUJPOZYCJE", [&](Long&, Byte strona, Long, std::optional<Gid> p, Byte tryb, Short,
                                                                 std::optional<Byte>, std::optional<Byte>, std::optional<Byte>,
                                                                 std::string*) -> Short {
        EXPECT_EQ(strona, 0);
        platnosci.emplace_back(p.value_or(Gid{}), tryb);
        return 0;
    });
    const Long data = host::dayNumber(2021, 3, 20);
    host::test::UiScript s;
    s.in("VATZD_2")
        .press("?PopupCheck")
        .menu("Powiąż z deklaracją")
        .command("set ?bWierzyciel on")
        .command("select ?CurrentTab 2")
        .check([data](Window& w) {
            w.setValue("?dZDNaDzien", host::Value{std::int64_t{data}});
            w.post(host::EVENT::Accepted, "?dZDNaDzien");
        })
        .press("?btnWZDDodajPlatnosc")
        .check([&](Window&) {
            ASSERT_EQ(platnosci.size(), 2u);
            EXPECT_EQ(platnosci[0], std::make_pair(a, Byte(1)));
            EXPECT_EQ(platnosci[1], std::make_pair(b, Byte(1)));
            EXPECT_EQ(buf<PodNag>().GIDTyp, 7714);  // the notification's header came back
            odpowiedzListy = 2;
        })
        .press("?btnWZDDodajPlatnosc")
        // One side stays ticked: clearing the creditor ticks the debtor, and the tabs follow.
        .command("select ?CurrentTab 1")
        .press("?bWierzyciel")
        .check([](Window& w) {
            EXPECT_EQ(host::valueInt(w.value("?bDluznik")), 1);
            EXPECT_FALSE(w.enabled("?TABWierzyciel"));
            EXPECT_TRUE(w.enabled("?TABDluznik"));
        })
        .press("?Cli_Zapisz");
    otworz(1, 2021, 3);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(listy.size(), 2u);
    EXPECT_EQ(listy[0], std::make_tuple(Byte(1), data, Short(2021), Long(103)));
    EXPECT_EQ(platnosci.size(), 2u);  // nothing for the cancelled pick
    EXPECT_FALSE(host::erp::Q_KolejkaKolejekZaznaczonych().jest(Long(host::THREAD())));
}

// "Korekta VAT" on an accepted notification: per side, with the side's correction date and
// register, once; then the side's group and the status list are closed and the form answers 1.
TEST_F(VatZdOkno, CorrectionDocumentsOncePerSideWithTheSidesDateAndRegister) {
    host::UstawRejestryVat({{"ARCH", "Archiwalny", 2, 1}, {"SPRZ", "Sprzedaż", 2, 0}, {"ZAK", "Zakupy", 1, 0}, {"SPR2", "Sprzedaż 2", 2, 0}});
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                      "PON_Numer, PON_Wersja, PON_Status) VALUES (7714, 1, 60003, 23, 2020, 2, 1, 2, 1)");
    using Dokumenty = Short(Long, Short, Long, const std::string&, Byte, Byte);
    std::vector<std::tuple<Long, Long, std::string, Byte, Byte>> wywolania;
    host::ExportOverride<Dokumenty> d("VAT7_ZD_GENERUJDOKHANDLOWE",
                                      [&](Long id, Short, Long data, const std::string& rejestr, Byte wariant, Byte strona) -> Short {
                                          wywolania.emplace_back(id, data, rejestr, wariant, strona);
                                          host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, "
                                                               "TRN_VATZDPeDNumer) VALUES (2033, ?, ?, ?)",
                                                               {std::int64_t{777000 + long(wywolania.size())},
                                                                std::int64_t{strona == 0 ? 35 : 34}, std::int64_t{id}});
                                          return 0;
                                      });
    const Long luty = host::dayNumber(2020, 2, 29), marzec = host::dayNumber(2020, 3, 10);
    // The documents are stored already: leaving asks whether to save, and "Nie" leaves them.
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VATZD_2")
        .command("select ?CurrentTab 2")
        .check([&](Window& w) {
            EXPECT_EQ(w.from("?RejestrWierz"), (std::vector<std::string>{"SPRZ", "SPR2"}));
            EXPECT_EQ(w.text("?RejestrWierz"), "SPRZ");
            EXPECT_EQ(host::valueInt(w.value("?dZDNaDzien_Kor")), luty);
            EXPECT_EQ(w.text("?dZDNaDzien_Kor"), "29-02-2020");
            EXPECT_TRUE(w.enabled("?btnWZDGenerujKorVat"));
            EXPECT_FALSE(w.enabled("?btnPrzelczVATZD"));
        })
        .command("select ?RejestrWierz 2")
        .press("?btnWZDGenerujKorVat")
        .check([](Window& w) {
            EXPECT_FALSE(w.enabled("?btnWZDGenerujKorVat"));
            EXPECT_FALSE(w.enabled("?sStatus"));
        })
        .command("select ?CurrentTab 3")
        .check([&](Window& w) {
            EXPECT_EQ(w.from("?RejestrWierz"), (std::vector<std::string>{"ZAK"}));
            EXPECT_TRUE(w.enabled("?btnWZDGenerujKorVat"));
            w.setValue("?dZDNaDzien_Kor", host::Value{std::int64_t{marzec}});
            w.post(host::EVENT::Accepted, "?dZDNaDzien_Kor");
        })
        .press("?btnWZDGenerujKorVat")
        .command("select ?CurrentTab 2")
        .check([&](Window& w) {
            // The creditor side kept its own date and register.
            EXPECT_EQ(host::valueInt(w.value("?dZDNaDzien_Kor")), luty);
            EXPECT_EQ(w.text("?RejestrWierz"), "SPR2");
        })
        .close();
    otworzZapisane(60003, 2);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(wywolania.size(), 2u);
    EXPECT_EQ(wywolania[0], std::make_tuple(Long(60003), luty, std::string("SPR2"), Byte(1), Byte(0)));
    EXPECT_EQ(wywolania[1], std::make_tuple(Long(60003), marzec, std::string("ZAK"), Byte(1), Byte(1)));
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
}

// The previews open the position's document and payment for viewing and leave the form's answer
// alone; a payment that cannot be read says so (1010 "TraPlat").
TEST_F(VatZdOkno, PreviewsViewTheDocumentAndThePayment) {
    host::erp::resetEditors();
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                      "PON_Numer, PON_Wersja) VALUES (7714, 1, 60004, 23, 2021, 3, 1, 2)");
    host::db::execRaw("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_TRPTyp, PED_TRPNumer, PED_TRPLp, "
                      "PED_KnANumer) VALUES (60004, 1, 0, 2035, 9001, 1, (SELECT MIN(KnA_GIDNumer) FROM HYK.KntAdresy))");
    host::db::execRaw("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, "
                      "PEV_Vat) VALUES (60004, 1, 1, 23, 2, 100, 23)");
    host::test::UiScript s;
    s.in("VATZD_2")
        .command("select ?CurrentTab 2")
        .select("?qbWierzyciel", 1)
        .press("?btnWZDPodgladDok")
        .press("?btnWZDPodgladPlat")
        .check([](Window&) {
            EXPECT_EQ(host::svc::lastShownMessage()->number, 1010);
            EXPECT_EQ(buf<PodNag>().GIDNumer, 60004);
            host::db::execRaw("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp) VALUES (2035, 1, 9001, 1)");
        })
        .press("?btnWZDPodgladPlat")
        .close();
    host::erp::setEditorResponse(1);
    otworzZapisane(60004, 2);
    EXPECT_EQ(s.pending(), 0u);
    const auto dok = host::erp::editorCalls("FORMATKADOKUMENTU");
    ASSERT_EQ(dok.size(), 1u);
    EXPECT_EQ(dok[0].ids.at(0), host::gidToText(Gid{2035, 1, 9001, 1}));
    EXPECT_EQ(dok[0].numbers, (std::vector<Long>{6, 1}));
    const auto plat = host::erp::editorCalls("TRPEDYCJA");
    ASSERT_EQ(plat.size(), 1u);
    EXPECT_EQ(plat[0].request, 6);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    host::erp::resetEditors();
}

// A status change saves the header with it: a new notification accepted in the window stays, with
// its link, when the window is then left.
TEST_F(VatZdOkno, AcceptingANewNotificationKeepsItWithItsLink) {
    const Long vat7 = glowna(2021, 3);
    host::ExportOverride<Vat7GenerujAfwSig> afw("VAT7_GENERUJAFW", [](Long, Byte, Byte, WartosciDoAfwQueue&, Long&) -> Short { return 0; });
    // The link and the status are what is tested here: the fixture's return is a bare header whose
    // file the office would not take, so the acceptance's file check stands aside.
    host::ExportOverride<Byte(Long, Short, Short)> bezPliku("ODMOWAAKCEPTACJI", [](Long, Short, Short) { return Byte(0); });
    host::test::UiScript s;
    // The new notification given a position before its acceptance (one with none is not accepted).
    s.in("VATZD_2")
        .press("?PopupCheck")
        .menu("Powiąż z deklaracją")
        .check([](Window&) {
            host::db::execRaw("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) SELECT MAX(PON_GIDNumer), 1, 0 "
                              "FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2021 AND PON_Miesiac = 3");
        })
        .command("select ?sStatus Zaakceptowana")
        .close();
    otworz(1, 2021, 3);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(zawiadomien(), 1);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2021 AND PON_Miesiac = 3"), 1);
    EXPECT_EQ(ile("SELECT PON_Glowna FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2021 AND PON_Miesiac = 3"), vat7);
}

// The delete request asks 31023 once: "No" keeps the notification, "Yes" removes it with its
// positions; the window is never shown.
TEST_F(VatZdOkno, DeleteRequestAsksOnceAndRemovesTheNotification) {
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                      "PON_Numer, PON_Wersja) VALUES (7714, 1, 60002, 23, 2021, 3, 1, 2)");
    host::db::execRaw("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (60002, 1, 0)");
    for (auto [odpowiedz, zostaje] : {std::pair{host::ButtonNo, 1L}, std::pair{host::ButtonYes, 0L}}) {
        host::svc::pushAnswer(odpowiedz, 31023);
        otworzZapisane(60002, 3);
        EXPECT_EQ(host::GLOBALRESPONSE(), zostaje ? 2 : 1);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = 60002"), zostaje);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = 60002"), zostaje);
    }
}

// A VAT-7 (20) saved while a version-2 notification is linked to it: the notification stands for
// the declaration's VAT-ZD and is neither rewritten nor deleted, also when the declaration is
// cancelled; the empty annex of the declaration's first save goes.
TEST_F(VatZdOkno, SavingAVat7LeavesALinkedNotificationAlone) {
    nowa();
    const Long id = zapisz();
    host::db::execParams(
        "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Numer, "
        "PON_Wersja, PON_Glowna, PON_Status) VALUES (7714, 1, 60001, 23, 2021, 3, 7, 2, ?, 1)",
        {std::int64_t{id}});
    host::db::execRaw("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (60001, 1, 0)");
    const std::string przed = host::valueText(host::db::scalar(
        "SELECT PON_Numer || ':' || PON_Status || ':' || PON_Glowna || ':' || PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = 60001"));
    // Saved as it is, then cancelled: neither save touches the notification.
    ASSERT_EQ(f->ZapiszFormularz(), vat7::Step::GoOn);
    f->sStatus = vat7::StatusAnulowana;
    ASSERT_EQ(f->ZapiszFormularz(), vat7::Step::GoOn);
    EXPECT_EQ(host::valueText(host::db::scalar("SELECT PON_Numer || ':' || PON_Status || ':' || PON_Glowna || ':' || PON_TStamp "
                                               "FROM HYK.PodNag WHERE PON_GIDNumer = 60001")),
              przed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = 60001"), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = 60001"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = " + std::to_string(id)), 1);
}

}  // namespace

namespace {

// Two stations on one stored notification, each on a host thread of its own: A links it and
// accepts it; B, opened before that, links it too and saves, then approves it. Both are refused
// (1012): B's header would put the notification back to "Bufor" over A's acceptance, or approve
// what B never saw accepted.
TEST_F(VatZdOkno, ASaveOrStatusChangeOverAnotherStationsAcceptanceIsRefused) {
    const Long vat7 = glowna(2021, 3);
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                      "PON_Numer, PON_Wersja) VALUES (7714, 1, 60005, 23, 2021, 3, 1, 2)");
    host::db::execRaw("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (60005, 1, 0)");
    host::ExportOverride<Vat7GenerujAfwSig> afw("VAT7_GENERUJAFW", [](Long, Byte, Byte, WartosciDoAfwQueue&, Long&) -> Short { return 0; });
    // As above: the fixture's return has no file the office would take; the stations are tested.
    host::ExportOverride<Byte(Long, Short, Short)> bezPliku("ODMOWAAKCEPTACJI", [](Long, Short, Short) { return Byte(0); });
    auto status = [] { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 60005"); };
    host::test::Spotkanie otwarte;
    std::string poAkceptacji;
    host::test::UiScript a, b;
    a.in("VATZD_2")
        .check([&](Window&) { otwarte.przybywa(0); })
        .press("?PopupCheck")
        .menu("Powiąż z deklaracją")
        .command("select ?sStatus Zaakceptowana")
        .close();
    b.in("VATZD_2")
        .check([&](Window&) {
            otwarte.przybywa(1);
            ASSERT_TRUE(host::test::doczekaj([&] { return status() == 1; })) << "A did not accept";
            poAkceptacji = stanBazy();
            host::svc::clearShownMessages();
            host::svc::pushAnswer(host::ButtonNo, 30468);  // offered A's notification, B keeps its own values
        })
        .press("?PopupCheck")
        .menu("Powiąż z deklaracją")
        .press("?Cli_Zapisz")
        .check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_TRUE(pokazano(1012));
            EXPECT_EQ(stanBazy(), poAkceptacji);
            host::svc::clearShownMessages();
        })
        .command("select ?sStatus Zatwierdzona")
        .check([&](Window&) {
            EXPECT_TRUE(pokazano(1012));
            EXPECT_EQ(stanBazy(), poAkceptacji);
            host::svc::pushAnswer(host::ButtonNo, 1213);  // B's link is dropped
        })
        .close();
    host::test::naDwochStanowiskach(a, b, [&] {
        PodNag p;
        p.GIDTyp = 7714;
        p.GIDNumer = 60005;
        buf<PodNag>() = p;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
        otworz(host::request::Change, 2021, 3);
    });
    EXPECT_EQ(status(), 1);
    EXPECT_EQ(ile("SELECT PON_Glowna FROM HYK.PodNag WHERE PON_GIDNumer = 60005"), vat7);
}

}  // namespace

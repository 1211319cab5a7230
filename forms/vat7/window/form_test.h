#pragma once
// A seeded database, stored VAT-7 (20) declarations made by the engine, and the form run as its
// callers run it (the PodNag buffer and GLOBALREQUEST set, then the export).
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/window/form.h"
#include "host/rt/date.h"
#include "host/rt/threads.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/svc/callbacks.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/history.h"
#include "host/svc/messages.h"
#include "host/test/control_list.h"
#include "host/test/ui_script.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vat7::test {

using host::test::KolejkaKontrolek;

// The headings and numbered rows of the annexes' pages as the forms of 2012 onwards print them
// (VAT-7 (12)-(14), (19), VAT-7K (7)-(10)): what a test expects the window to show.
inline constexpr std::pair<const char*, const char*> PodpisyStronZalacznikow[] = {
    {"?OrdZUTabPrompt1", "B. Uzasadnienie przyczyn złożenia korekty"},
    {"?OrdZUTabPrompt2", "13. Treść uzasadnienia"},
    {"?VatZZTabPrompt1", "B. Treść wniosku"},
    {"?VatZZTabPrompt2", "8. Powód zwrotu: "},
    {"?VatZZTabPrompt3", "9. Wnioskowana kwota zwrotu: "},
    {"?VatZZTabPrompt4", "10. Uzasadnienie wniosku: "},
    {"?VatZTTabPrompt1", "B. Treść wniosku"},
    {"?VatZTTabPrompt2", "10. Kwota do zwrotu w terminie 25 dni: "},
    {"?VatZTTabPrompt3", "11. Uzasadnienie wniosku: "},
};

// The dispatch of a window by row ("label/events"), and the rows in which window `b` differs from
// window `a`: missing from either, or with another handler or pass switch.
inline std::string wierszDyspozycji(std::string_view label, int events) {
    return std::string(label) + "/" + std::to_string(events);
}
inline std::map<std::string, DispatchRow> dyspozycjaOkna(const WindowData& okno) {
    std::map<std::string, DispatchRow> m;
    for (auto& r : dispatchOf(okno)) m[wierszDyspozycji(r.label, r.events)] = r;
    return m;
}
inline std::set<std::string> rozneWierszeDyspozycji(const WindowData& a, const WindowData& b) {
    const auto m = dyspozycjaOkna(a), k = dyspozycjaOkna(b);
    std::set<std::string> rozne;
    for (auto& [n, r] : m) {
        auto i = k.find(n);
        if (i == k.end() || i->second.handler != r.handler || i->second.skipInPass != r.skipInPass) rozne.insert(n);
    }
    for (auto& [n, r] : k)
        if (!m.count(n)) rozne.insert(n);
    return rozne;
}

// The window objects of the VAT-7D windows as their window manager holds them, in the order it was
// given them (the host offers them the events in that order).
inline std::vector<const host::WindowControlClass*> obiektyOknaVat7D(Vat7Form& f) {
    return {&f.chrom.wydruk,   &f.chrom.wykres,  &f.chrom.analiza, &f.popupRozliczen,
            &f.listaRozliczen, &f.listaPozycjiZD, &f.listaSumZD,   &f.chrom.pinezka,
            &f.listaZalacznikow, &f.podzialOkna, &f.popupZalacznikow};
}
inline std::vector<const host::WindowControlClass*> zarejestrowaneObiekty(Vat7Form& f) {
    const auto& r = f.wm.registered();
    return {r.begin(), r.end()};
}

// A VAT-ZD position of the attachment `zd` on a side, with one rate line (23 %: 100.00 net, 23.00 VAT).
// A period each version takes: a quarter for the quarterly forms, and the years their records
// were valid in (the VAT-7D forms end with 2016, the editions of VAT-7 (17) are for late 2017).
struct OkresWersji {
    Short rok, okres;
};
inline OkresWersji okresWersji(const FormVersion& v) {
    const bool kwartal = v.period == PeriodKind::Quarterly;
    if (v.id.procedureName.starts_with("VAT_7_17")) return {2017, 10};
    if (v.id.gidTyp == 7712) return {2016, 2};
    return {2020, Short(kwartal ? 2 : 5)};
}

inline void pozycjaZD(Long zd, Short lp, Byte strona) {
    const Long adres = Long(host::valueInt(host::db::scalar("SELECT min(KNA_GIDNumer) FROM HYK.KntAdresy")));
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_TRPNumer, "
                         "PED_NrFaktury, PED_DataWystawienia) VALUES (?, ?, ?, ?, ?, 'FS', ?)",
                         {std::int64_t{zd}, std::int64_t{lp}, std::int64_t{strona}, std::int64_t{adres}, std::int64_t{lp},
                          std::int64_t{host::dayNumber(2017, 1, lp)}});
    host::db::execParams("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, "
                         "PEV_Netto, PEV_Vat) VALUES (?, ?, 1, 23, 1, 100, 23)",
                         {std::int64_t{zd}, std::int64_t{lp}});
}

class FormTest : public Vat7Test {
protected:
    // The tool bar's buttons are pressed where they stand: the ribbon, which takes their place
    // when it is on, is the chrome tests' own.
    void SetUp() override {
        Vat7Test::SetUp();
        host::G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        host::waitForStartedThreads();  // the recent-objects thread of the form
        host::G_DONTUSERIBBON = 0;
        Vat7Test::TearDown();
    }
    // A declaration of a period in "Bufor", computed and saved headless; its id.
    Long zapisana(Short r, Short m, std::function<void(FormData&)> przedZapisem = {}) {
        return zapisanaWersji(v20, r, m, std::move(przedZapisem));
    }
    // The same in any version record of the family (the period a month or a quarter).
    Long zapisanaWersji(const FormVersion& v, Short r, Short okres, std::function<void(FormData&)> przedZapisem = {}) {
        rok = r;
        miesiac = okres;
        f = std::make_unique<FormData>(v, rok, miesiac);
        host::db::CLEAR<PodNag>();
        f->ZadanieWejsciowe = f->Zadanie = 1;
        EXPECT_EQ(f->PrzygotujNaglowek(), Step::GoOn);
        f->PrzygotujNowa = true;
        EXPECT_EQ(f->PrzygotujNowaDeklaracje(), Step::GoOn);
        EXPECT_EQ(f->ObliczFormularz(), Step::GoOn);
        if (przedZapisem) przedZapisem(*f);
        return zapisz();
    }
    // The declaration into the PodNag buffer, as a list hands it to the form.
    void czytaj(Long id, Short gidTyp = 2768) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = gidTyp;
        p.GIDNumer = id;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
        rok = p.Rok;
        miesiac = p.Miesiac;
    }
    // The buffer primed for a new declaration of the form's period (the dispatcher's insert).
    void nowyBufor() {
        host::db::CLEAR<PodNag>();
        rok = 2021;
        miesiac = 3;
    }
    // The control registry the window of `procedura` hands to the hooks when it opens the stored
    // declaration `id` for view; `sprawdz` looks at the open window.
    using Rejestr = std::vector<std::pair<std::string, Long>>;
    Rejestr rejestrKontrolek(Long id, const std::string& procedura, std::function<void(host::ui::Window&)> sprawdz,
                             const std::string& eksport = {}) {
        czytaj(id, Short(ile("SELECT PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id))));
        host::GLOBALREQUEST() = 6;
        KolejkaKontrolek kolejka;
        host::test::UiScript s;
        s.in(procedura).check(std::move(sprawdz));
        EXPECT_EQ(wywolaj(eksport.empty() ? procedura : eksport), 0);
        EXPECT_EQ(s.pending(), 0u);
        return kolejka.wpisy;
    }
    // A pre-posting row `lp` of declaration `id`: debit and credit account, amount.
    static void predekret(Long id, Short lp, const char* dt, const char* ct, const char* kwota, Byte zalozDt = 0,
                          Short gidTyp = 2768) {
        host::db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, "
                             "PDT_KwotaWal, PDT_Waluta, PDT_KontoDebet, PDT_KontoCredit, PDT_ZalozKontoDebet, PDT_ZalozKontoCredit, "
                             "PDT_DataKsiegowania) VALUES (?, ?, ?, ?, ?, ?, ?, 'PLN', ?, ?, ?, 0, 0)",
                             {std::int64_t{gidTyp}, std::int64_t{host::Grupa_konfiguracji().Firma}, std::int64_t{id}, std::int64_t{lp},
                              "Wiersz " + std::to_string(lp), Decimal::of(kwota), Decimal::of(kwota), std::string(dt),
                              std::string(ct), std::int64_t{zalozDt}});
    }
    // A write by another user (another connection).
    static void innyUzytkownik(const std::string& sql) {
        std::thread t([sql] {
            host::db::execRaw(sql);
            host::db::closeThreadConnection();
        });
        t.join();
    }
    Short uruchom(const FormVersion& v = v20) { return wywolaj(std::string(v.id.exportName)); }
    // An export of the family called as its callers call it (one form takes a third argument it
    // never reads).
    Short wywolaj(const std::string& eksport) {
        using ZTrzecim = Short(Short&, Short&, Long);
        if (host::exportHas<ZTrzecim>(eksport)) return host::bind<ZTrzecim>(eksport)(rok, miesiac, 0);
        return host::bind<Short(Short&, Short&)>(eksport)(rok, miesiac);
    }
    // The stored declaration `id` opened in the form with the request, the script's steps played.
    void otworz(Long id, std::function<void(host::test::UiScript&)> kroki, Long zadanie = 2) {
        otworzWersje(v20, id, std::move(kroki), zadanie);
    }
    void otworzWersje(const FormVersion& v, Long id, std::function<void(host::test::UiScript&)> kroki, Long zadanie = 2) {
        czytaj(id, v.id.gidTyp);
        host::GLOBALREQUEST() = zadanie;
        host::test::UiScript s;
        s.in(std::string(v.id.procedureName));
        kroki(s);
        EXPECT_EQ(uruchom(v), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    // The form object of `v` run on the stored declaration `id` with the request, so that `kroki` can
    // reach the form's routines beside its window; a question whether to save is answered "no".
    void uruchomFormeWersji(const FormVersion& v, Long id, Long zadanie,
                            const std::function<void(Vat7Form&, host::test::UiScript&)>& kroki) {
        czytaj(id, v.id.gidTyp);
        host::GLOBALREQUEST() = zadanie;
        Vat7Form forma{v, rok, miesiac};
        host::test::UiScript s;
        s.in(std::string(v.id.procedureName));
        kroki(forma, s);
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(forma.run(), 0);
        host::svc::scriptedAnswers().clear();
        EXPECT_EQ(s.pending(), 0u);
    }
    // A new declaration of the record for the period opened in its form (the dispatcher's insert).
    void nowaWersji(const FormVersion& v, Short r, Short okres, std::function<void(host::test::UiScript&)> kroki) {
        host::db::CLEAR<PodNag>();
        rok = r;
        miesiac = okres;
        host::GLOBALREQUEST() = 1;
        host::test::UiScript s;
        s.in(std::string(v.id.procedureName));
        kroki(s);
        EXPECT_EQ(uruchom(v), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
    static std::vector<Short> historia(Long id) {
        std::vector<Short> r;
        for (auto& h : host::HISTORIAZAPISOW(Gid{2768, host::Grupa_konfiguracji().Firma, id, 0})) r.push_back(h.Kod);
        return r;
    }
    // The amounts of the payment lines of a declaration: "side:line:amount:due".
    static std::vector<std::string> platnosci(Long id) {
        std::vector<std::string> r;
        host::db::Statement st(
            "SELECT TRP_Typ, TRP_GIDLp, TRP_Kwota, TRP_Termin FROM HYK.TraPlat WHERE TRP_GIDNumer = ? ORDER BY TRP_GIDLp");
        st.bind(1, std::int64_t{id});
        while (st.step())
            r.push_back(host::valueText(st.column(0)) + ":" + host::valueText(st.column(1)) + ":" +
                        host::valueDecimal(st.column(2)).value_or(Decimal{}).toString(2) + ":" +
                        host::formatIsoDate(Long(host::valueInt(st.column(3)))));
        return r;
    }
};

}  // namespace vat7::test

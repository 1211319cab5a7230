// The VAT-ZD (2) notification on the form shell: the model (a new header primed and added for the
// period, the link popup, positions of the side shown, generation, deletion, the status written
// at once) and the export the older declaration list calls.
#include "forms/vatzd/window.h"

#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/menu.h"

namespace vatzd {

using host::db::buf;
using namespace summary::window;
namespace zd = zdarzenie;

// ---- the model -------------------------------------------------------------------------------------------

void ZdModel::bind(host::ui::Window& w) {
    using host::ui::UseVar;
    w.use("?bWierzyciel", UseVar(bWierzyciel));
    w.use("?bDluznik", UseVar(bDluznik));
    w.use("?bKorekta", UseVar(bKorekta));
    w.use("?bWZDSuma", UseVar(bWZDSuma));
    w.use("?sDeklaracjaGlownaRodzaj", UseVar(glownaRodzaj, 20));
    w.use("?sDeklaracjaGlownaOkres", UseVar(glownaOkres, 20));
    w.use("?sDeklaracjaGlownaStatus", UseVar(glownaStatus, 20));
    w.use("?dZDNaDzien", UseVar(dataPozycji));
    w.use("?dZDNaDzien_Kor", UseVar(dataKorekty));
    w.use("?RejestrWierz", UseVar(rejestr, 5));
    w.use("?dVZDSumaNetto", UseVar(sumaNetto));
    w.use("?dVZDSumaVat", UseVar(sumaVat));
    w.use("?dVZDKorSumaNetto", UseVar(korektaNetto));
    w.use("?dVZDKorSumaVat", UseVar(korektaVat));
    w.bindList("?qbWierzyciel", pozycje);
    w.setMarkField("?qbWierzyciel", "PEVId");
}

Step ZdModel::przygotujNowa() {
    // The new notification of the period the list gave; it is added at once (generation needs its
    // row) and goes again when the window is left without a save.
    auto& p = buf<PodNag>();
    p = PodNag{};
    const auto& k = host::Grupa_konfiguracji();
    p.GIDTyp = GidTypZD;
    p.GIDFirma = k.Firma;
    p.TypPodatku = TypPodatkuZD;
    p.Wersja = WersjaZD;
    p.Rok = rok_;
    p.Miesiac = miesiac_;
    p.Kwartal = 0;
    p.TStamp = host::TIMESTAMP();
    const Gid op = k.Operator();
    std::tie(p.OpeWprTyp, p.OpeWprFirma, p.OpeWprNumer, p.OpeWprLp) = std::tie(op.Typ, op.Firma, op.Numer, op.Lp);
    p.DataNaDzien = host::TODAY();
    host::db::Transaction t("VATZD_2");
    if (!t.begun() || host::db::ADD<PodNag>() != 0 || !t.commit()) {
        t.rollback();
        host::HYKERR(1011, "PodNag", host::db::POBIERZBLADADO());
        return Step::Leave;
    }
    nowy = p.GIDNumer;
    dataPozycji = host::TODAY();
    dataKorekty = domyslnaDataKorekty(p.Rok, p.Miesiac, p.Kwartal);
    pokazGlowna();
    return Step::GoOn;
}

Step ZdModel::wczytaj(Long) {
    const auto& p = buf<PodNag>();
    bKorekta = p.Korekta != 0 ? 1 : 0;
    dataPozycji = host::TODAY();
    dataKorekty = domyslnaDataKorekty(p.Rok, p.Miesiac, p.Kwartal);
    liczniki = PoliczKorektyVatZD(p.GIDNumer);
    pokazGlowna();
    return Step::GoOn;
}

Step ZdModel::zapisz() {
    auto& p = buf<PodNag>();
    const PodNag przed = p;
    const Gid op = host::Grupa_konfiguracji().Operator();
    std::tie(p.OpeModTyp, p.OpeModFirma, p.OpeModNumer, p.OpeModLp) = std::tie(op.Typ, op.Firma, op.Numer, op.Lp);
    host::db::Transaction t("VATZD_2");
    if (!t.begun() || host::db::PUT<PodNag>() != 0 || !t.commit()) {
        const std::string blad = host::db::POBIERZBLADADO();
        t.rollback();
        p = przed;
        host::HYKERR(1012, "PodNag", blad);
        return Step::Refused;
    }
    return Step::GoOn;
}

Step ZdModel::usunNowa() {
    if (nowy == 0) return Step::GoOn;
    // The notification goes with the positions generated for it, as one unit.
    host::db::Transaction t("VATZD_2");
    std::vector<Short> wszystkie;
    host::db::runSqlParams("SELECT PED_Lp FROM HYK.PodElemDok WHERE PED_PONNumer = ?", {std::int64_t{nowy}},
                           [&](const std::vector<host::Value>& r) { wszystkie.push_back(Short(host::valueInt(r[0]))); });
    const bool ok = (wszystkie.empty() || UsunPozycjeVatZD(nowy, wszystkie)) &&
                    host::db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                                           {std::int64_t{GidTypZD}, std::int64_t{nowy}}) == 0;
    if (!ok || !t.commit()) {
        t.rollback();
        host::HYKERR(1013, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    nowy = 0;
    return Step::GoOn;
}

Byte ZdModel::strona(const host::ui::Window& w) const {
    return w.selectedTab("?CurrentTab") == w.id("?TABDluznik") ? 1 : 0;
}

void ZdModel::wczytajPozycje(const host::ui::Window& w) {
    const auto& p = buf<PodNag>();
    (void)WczytajPozycjeVatZD(p.GIDNumer, strona(w), pozycje);
    // "Podsumowanie": the side's positions and its correction documents.
    sumaNetto = sumaVat = Decimal{};
    for (const auto& r : pozycje) {
        sumaNetto += r.Netto;
        sumaVat += r.Vat;
    }
    korektaNetto = korektaVat = Decimal{};
    host::db::runSqlParams(
        "SELECT IFNULL(SUM(TRV_NettoR), 0), IFNULL(SUM(TRV_VatR), 0) FROM HYK.TraVat JOIN HYK.TraNag ON TRN_GIDTyp = TRV_GIDTyp "
        "AND TRN_GIDNumer = TRV_GIDNumer WHERE TRN_VATZDPeDNumer = ? AND TRN_TRNTyp = ?",
        {std::int64_t{p.GIDNumer}, std::int64_t{strona(w) == 0 ? 35 : 34}}, [&](const std::vector<host::Value>& r) {
            korektaNetto = host::valueDecimal(r[0]).value_or(Decimal{});
            korektaVat = host::valueDecimal(r[1]).value_or(Decimal{});
        });
}

void ZdModel::pokazGlowna() {
    const auto& p = buf<PodNag>();
    glownaRodzaj.clear();
    glownaOkres.clear();
    glownaStatus.clear();
    if (p.Glowna <= 0) return;
    if (auto g = czytajDeklaracje(p.Glowna)) {
        const auto t = tekstyGlownej(*g);
        glownaRodzaj = t.rodzaj;
        glownaOkres = t.okres;
        glownaStatus = t.status;
    } else {
        host::HYKERR(1010, "PodNag");
    }
}

void ZdModel::powiaz() {
    auto& p = buf<PodNag>();
    const Long id = VATZD_PRZYLACZ(p.GIDNumer, p.Rok, Byte(p.Miesiac), Byte(p.Kwartal));
    if (id > 0) {
        p.Glowna = id;
        zmiany = true;
        pokazGlowna();
        return;
    }
    otworzListe();
}

void ZdModel::otworzListe() {
    if (!host::exportHas<void()>("VAT7LISTA")) {
        host::HYKERR(8090, "lista deklaracji", "VAT7LISTA");
        return;
    }
    // The list works on the thread's header buffer: the notification's own header comes back.
    const PodNag wlasny = buf<PodNag>();
    if (wlasny.Glowna > 0) {
        auto g = czytajDeklaracje(wlasny.Glowna);
        if (!g) {
            host::HYKERR(1010, "PodNag");
            return;
        }
        buf<PodNag>() = *g;
    }
    host::GLOBALREQUEST() = host::request::Select;
    host::bind<void()>("VAT7LISTA")();
    const Long odp = host::GLOBALRESPONSE();
    const PodNag wybrana = buf<PodNag>();
    buf<PodNag>() = wlasny;
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    if (odp != host::response::Completed) return;
    if (!moznaPrzylaczyc(wybrana)) return;
    buf<PodNag>().Glowna = wybrana.GIDNumer;
    zmiany = true;
    pokazGlowna();
}

void ZdModel::usunPowiazanie() {
    auto& p = buf<PodNag>();
    if (p.Glowna <= 0) return;
    auto g = czytajDeklaracje(p.Glowna);
    if (!g) {
        host::HYKERR(1010, "PodNag");
        return;
    }
    if (!moznaOdlaczyc(*g)) return;
    p.Glowna = 0;
    zmiany = true;
    pokazGlowna();
}

void ZdModel::pokaz(SummaryForm& f) {
    const auto& p = buf<PodNag>();
    liczniki = PoliczKorektyVatZD(p.GIDNumer);
    const auto l = listaStatusow(p, liczniki);
    std::vector<std::string> pozycje;
    for (std::string_view r = l.pozycje;;) {
        const auto i = r.find('|');
        pozycje.emplace_back(r.substr(0, i));
        if (i == std::string_view::npos) break;
        r.remove_prefix(i + 1);
    }
    f.w.setFrom("?sStatus", pozycje);
    f.w.setSelection("?sStatus", l.wybrana);
    f.sStatus = l.tekst;
    wczytajPozycje(f.w);
    const bool kwartal = p.Kwartal != 0;
    f.w.setCaption("?PROMPTMiesiac", kwartal ? "Kwartał:" : "Miesiąc:");
    f.w.setRange("?PON:Miesiac", 1, kwartal ? 4 : 12);
    const bool bufor = p.Status == 0 && !f.tylkoOdczyt;
    const bool wiersze = this->pozycje.records() > 0;
    for (auto c : {"?btnPrzelczVATZD", "?btnWZDDodajPlatnosc", "?dZDNaDzien", "?btnWZDNaDzien", "?PopupButton"})
        bufor ? f.w.enable(c) : f.w.disable(c);
    for (auto c : {"?btnWZDDelete"}) bufor && wiersze ? f.w.enable(c) : f.w.disable(c);
    for (auto c : {"?btnWZDPodgladDok", "?btnWZDPodgladPlat"}) wiersze ? f.w.enable(c) : f.w.disable(c);
    // "Korekta VAT": once per side while the side has no correction documents.
    const bool korekty = p.Status == 1 && (strona(f.w) == 0 ? liczniki.wierzyciel : liczniki.dluznik) == 0;
    korekty ? f.w.enable("?btnWZDGenerujKorVat") : f.w.disable("?btnWZDGenerujKorVat");
    bWZDSuma ? f.w.unhide("?GroupZDPodsumowanie") : f.w.hide("?GroupZDPodsumowanie");
}

// ---- the form's own controls ----------------------------------------------------------------------------------

namespace {

ZdModel& model(SummaryForm& f) { return static_cast<ZdModel&>(f.m); }

Wynik popup(SummaryForm& f) {
    auto& m = model(f);
    switch (host::POPUP("Powiąż z deklaracją        |Otwórz listę deklaracji        |Usuń powiązanie        ")) {
    case 1: m.powiaz(); break;
    case 2: m.otworzListe(); break;
    case 3: m.usunPowiazanie(); break;
    default: break;
    }
    return Wynik::Dalej;
}

Wynik generuj(SummaryForm& f) {
    auto& m = model(f);
    Generacja g;
    g.wierzyciel = m.bWierzyciel != 0;
    g.dluznik = m.bDluznik != 0;
    g.data = m.dataPozycji;
    if (!g.wierzyciel && !g.dluznik) return Wynik::Dalej;
    const auto w = GenerujPozycjeVatZD(buf<PodNag>(), g);
    if (w.wywolan > 0) m.zapisy = true;
    m.pokaz(f);
    return Wynik::Dalej;
}

Wynik usun(SummaryForm& f) {
    auto& m = model(f);
    // The marked positions, or the selected one when none is marked.
    std::vector<Long> wiersze = f.w.markedRows("?qbWierzyciel");
    if (wiersze.empty() && f.w.selection("?qbWierzyciel") > 0) wiersze.push_back(f.w.selection("?qbWierzyciel"));
    std::vector<Short> lp;
    for (Long r : wiersze)
        if (r >= 1 && r <= Long(m.pozycje.records())) lp.push_back(m.pozycje[std::size_t(r - 1)].PEDLp);
    if (lp.empty()) return Wynik::Dalej;
    if (UsunPozycjeVatZD(buf<PodNag>().GIDNumer, lp)) m.zapisy = true;
    m.pokaz(f);
    return Wynik::Dalej;
}

Wynik status(SummaryForm& f) {
    auto& m = model(f);
    auto& p = buf<PodNag>();
    const Byte nowy = statusTekstu(host::CLIP(f.sStatus));
    if (nowy != p.Status) {
        if (!ZmienStatusVatZD(p, nowy, f.idProcedury)) {
            m.pokaz(f);  // the list shows the status in force again
            return Wynik::Cykl;
        }
        m.zapisy = true;
        ++f.liczbaZapisow;
    }
    f.UstawListeStatusow();
    m.pokaz(f);
    f.UstawDostepnoscKontrolek();
    return Wynik::Dalej;
}

Wynik odswiez(SummaryForm& f) {
    model(f).pokaz(f);
    return Wynik::Dalej;
}

Wynik okres(SummaryForm& f) {
    model(f).zmiany = true;
    model(f).pokaz(f);
    return Wynik::Dalej;
}

constexpr Row ZdRows[] = {
    {"?PopupButton", zd::Akceptacja, true, popup},
    {"?btnPrzelczVATZD", zd::Akceptacja, true, generuj},
    {"?btnWZDDelete", zd::Akceptacja, true, usun},
    {"?sStatus", zd::Akceptacja, true, status},
    {"?PON:Kwartal", zd::Akceptacja, false, okres},
    {"?CurrentTab", zd::NowyWybor, false, odswiez},
    {"?bWZDSuma", zd::Akceptacja, true, odswiez},
};

}  // namespace

const summary::window::WindowDesc ZdDesc{"Zawiadomienie VAT-ZD", "VATZD_2", 8689, &ZdWindow, ZdRows};

}  // namespace vatzd

// The older declaration list calls the form with the period of a new notification; the request
// in the global request, the outcome in the global response.
void VATZD_2(Short& rok, Short& miesiac) {
    vatzd::ZdModel m{rok, miesiac};
    (void)summary::window::SummaryForm{vatzd::ZdDesc, m}.run();
}
HOST_EXPORT(VATZD_2, "rok", "miesiac")

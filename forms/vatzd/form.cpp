// The VAT-ZD (2) notification on the form shell: the model (a new header primed and added for the
// period, the link popup, positions of the side shown, generation, deletion, the status written
// at once) and the export the older declaration list calls.
#include "forms/vatzd/window.h"

#include "engine/vatcalc/OkresArgumentu.h"
#include "forms/summary/operation_log.h"

#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/schema/payments.h"
#include "host/db/transaction.h"
#include "host/erp/marked_rows.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/rt/threads.h"
#include "host/ui/driver.h"
#include "host/ui/menu.h"
#include "host/ui/window_manager.h"
#include "host/ui/row_colours.h"
#include "host/ui/list_format.h"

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
    w.use("?bVZDPrezentujPozycjeZD", UseVar(bPrezentujZD));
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
    pozycje.Ustaw(w);
}

void ListaPozycjiVatZD::Ustaw(host::ui::Window& w) {
    Init(w, w.id("?qbWierzyciel"), kolejka, "IDENTYFIKATOR");
    Long kolumna = 0;
    for (const char* pole : vat7::PolaPozycjiZD) ZarejestrujKolumne(++kolumna, pole);
    w.setMarkField(LISTCONTROL, "ZAZNACZONY", "ZAZNACZONY:ICON");
}

void ListaPozycjiVatZD::PoOtwarciu(host::ui::Window& w, Long idProcedury) {
    if (otwarta) return;
    otwarta = true;
    if (auto f = w.listFormat(LISTCONTROL)) w.setFormat(LISTCONTROL, host::FormatZUstawionymiKwotami(f->text()));
    // After the amount pictures: an operator's saved layout, if any, replaces the designed one, with
    // the pictures it was saved with (those of this list, already set as above).
    menu.init(w, "?qbWierzyciel", idProcedury, NumerListy);
    menu.alerty();
    host::USTAWLISTE(idProcedury, NumerListy, host::Grupa_konfiguracji().OperatorNumer, LISTCONTROL, &zebra, &kolor1, &kolor2);
    // The extensions learn which list's rows the user marks.
    host::CALLBACKSETQUEUEMARKED(idProcedury, LISTCONTROL, Long(host::THREAD()), nullptr, 0);
    Posortuj();
}

void ListaPozycjiVatZD::Zaladuj(Long id, Byte strona) {
    RELOAD = 0;
    KolejkaCzysc();
    zrodlo.free();
    if (strona <= 1) (void)WczytajPozycjeVatZD(id, strona, zrodlo);
    for (const auto& z : zrodlo) DodajWiersz(z);
    PodsumowanieWyswietl();
    Posortuj();
}

void ListaPozycjiVatZD::DodajWiersz(const WierszZD& z) {
    vat7::WierszPozycjiZD r;
    r.ZAZNACZONY = 0;
    r.ZAZNACZONYICON = Short(host::ui::MarkIconOff);
    r.QBWLP = z.Lp;
    r.QBWAKRONIM = host::cut(z.Akronim, 20);
    r.QBWMIASTO = host::cut(z.Miasto, 30);
    r.QBWNIP = host::cut(z.Nip, 13);
    r.QBWNRFAKTURY = host::cut(z.NrFaktury, 50);
    r.QBWDATAWYST = z.DataWyst;
    r.QBWTERMIN = z.Termin;
    r.QBWNETTO = z.Netto;
    r.QBWVAT = z.Vat;
    r.QBWNETTO23 = z.Netto23;
    r.QBWVAT23 = z.Vat23;
    r.QBWNETTO8 = z.Netto8;
    r.QBWVAT8 = z.Vat8;
    r.QBWNETTO7 = z.Netto7;
    r.QBWVAT7 = z.Vat7;
    r.QBWNETTO5 = z.Netto5;
    r.QBWVAT5 = z.Vat5;
    r.QBWNETTO0 = z.Netto0;
    r.QBWNETTOZW = z.NettoZW;
    r.QBWNETTONP = z.NettoNP;
    r.QBWTRPTYP = z.TRPTyp;
    r.QBWTRPNUMER = z.TRPNumer;
    r.QBWTRPLP = z.TRPLp;
    r.QBWPONNUMER = z.PONNumer;
    r.QBWPEDLP = z.PEDLp;
    r.QBWPEVID = z.PEVId;
    r.IDENTYFIKATOR = std::to_string(r.QBWPONNUMER) + ";" + std::to_string(r.QBWPEDLP);
    PodsumowanieDodaj();
    kolejka.add(std::move(r));
}

// The stripes counted from the first row, in the operator's colours.
void ListaPozycjiVatZD::Posortuj() {
    BrowseQueueClass::Posortuj();
    host::ui::PomalujZebre(kolejka, zebra, kolor1, kolor2);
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
    p.Kwartal = kwartal_;
    p.TStamp = host::TIMESTAMP();
    const Gid op = k.Operator();
    std::tie(p.OpeWprTyp, p.OpeWprFirma, p.OpeWprNumer, p.OpeWprLp) = std::tie(op.Typ, op.Firma, op.Numer, op.Lp);
    p.DataNaDzien = host::TODAY();
    host::db::Transaction t("VATZD_2");
    const bool dodany = t.begun() && NumerujVatZD(p) && host::db::ADD<PodNag>() == 0;
    if (dodany) (void)blokadaNowego.zaloz(p.GIDTyp, p.GIDNumer);  // locked before others can see it
    if (!dodany || !t.commit()) {
        t.rollback();
        blokadaNowego.zwolnij();
        host::HYKERR(1011, "PodNag", host::db::POBIERZBLADADO());
        return Step::Leave;
    }
    nowy = p.GIDNumer;
    (void)host::db::OPODNAG().ArmWatch();  // another station's change of it is refused at the save
    opcje[0] = opcje[1] = OpcjeStrony{};
    pokazGlowna();
    return Step::GoOn;
}

Step ZdModel::wczytaj(Long) {
    auto& p = buf<PodNag>();
    if (p.GIDNumer != 0) {
        // Read by its key and watched from here on: a save or status change over another
        // station's change is refused (1012). One that is gone (another user deleted it) cannot
        // be watched: the window closes, with no message of the form's own.
        const PodNag podany = p;
        if (host::db::GET<PodNag>() != 0) {
            p = podany;
            return Step::Leave;
        }
        (void)host::db::OPODNAG().ArmWatch();
    }
    // As stored: no edit of the header is left (rows written outside the save still wait for one).
    zmiany = false;
    bKorekta = p.Korekta != 0 ? 1 : 0;
    opcje[0] = opcje[1] = OpcjeStrony{};
    liczniki = PoliczKorektyVatZD(p.GIDNumer);
    pokazGlowna();
    return Step::GoOn;
}

Step ZdModel::zapisz() {
    auto& p = buf<PodNag>();
    const PodNag przed = p;
    const Gid op = host::Grupa_konfiguracji().Operator();
    std::tie(p.OpeModTyp, p.OpeModFirma, p.OpeModNumer, p.OpeModLp) = std::tie(op.Typ, op.Firma, op.Numer, op.Lp);
    auto& fm = host::db::OPODNAG();
    const auto watekPrzed = fm.SaveWatch();
    const Long dotad = zapisanaGlowna(p.GIDNumer);
    host::db::Transaction t("VATZD_2");
    const bool ok = t.begun() && NumerujVatZD(p) && host::db::PUT<PodNag>() == 0;
    // The declarations the link left and reached follow it in the same unit (a failure says why).
    const bool powiedziano = ok && !UzgodnijDeklaracjeGlowne(dotad, p.Glowna);
    if (!ok || powiedziano || !t.commit()) {
        const std::string blad = host::db::POBIERZBLADADO();
        t.rollback();
        p = przed;
        fm.RestoreWatch(watekPrzed);  // the stored row is again the one this station read
        if (!powiedziano) host::HYKERR(1012, "PodNag", blad);
        return Step::Refused;
    }
    return Step::GoOn;
}

Step ZdModel::usun() {
    const auto& p = buf<PodNag>();
    const Long glowna = zapisanaGlowna(p.GIDNumer);
    // Filed with a declaration that is no longer a draft, the notification goes no more than its
    // link does.
    if (glowna > 0)
        if (auto g = czytajDeklaracje(glowna); g && !moznaOdlaczyc(*g)) return Step::Refused;
    host::db::Transaction t("VATZD_2");
    if (!t.begun() || Model::usun() != Step::GoOn || !UzgodnijDeklaracjeGlowna(glowna) || !t.commit()) {
        t.rollback();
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
    // Generating its positions stored its link: the declaration it reached follows its removal.
    const Long glowna = zapisanaGlowna(nowy);
    const bool ok = (wszystkie.empty() || UsunPozycjeVatZD(nowy, wszystkie)) &&
                    host::db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                                           {std::int64_t{GidTypZD}, std::int64_t{nowy}}) == 0 &&
                    UzgodnijDeklaracjeGlowna(glowna);
    if (!ok || !t.commit()) {
        t.rollback();
        host::HYKERR(1013, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    nowy = 0;
    blokadaNowego.zwolnij();
    return Step::GoOn;
}

Byte ZdModel::strona(const host::ui::Window& w) const {
    const Long tab = w.selectedTab("?CurrentTab");
    return tab == w.id("?TABWierzyciel") ? 0 : tab == w.id("?TABDluznik") ? 1 : 255;
}

void ZdModel::UstawDatyStrony(const host::ui::Window& w) {
    const auto& p = buf<PodNag>();
    for (auto& o : opcje) {
        if (o.dataKorekty == 0) o.dataKorekty = domyslnaDataKorekty(p.Rok, p.Miesiac, p.Kwartal);
        if (o.dataPozycji == 0) o.dataPozycji = host::TODAY();
    }
    const auto& o = opcje[strona(w) == 0 ? 0 : 1];
    dataKorekty = o.dataKorekty;
    dataPozycji = o.dataPozycji;
}

void ZdModel::WczytajRejestry(host::ui::Window& w) {
    const Byte s = strona(w);
    rejestr.clear();
    rejestry.clear();
    for (const auto& r : host::RejestryVat_Queue()) {
        if (r.Archiwalny) continue;
        if ((r.Typ == host::RejestrSprzedazy && s == 0) || (r.Typ == host::RejestrZakupu && s == 1)) rejestry.push_back(r.Symbol);
        if (r.Typ == host::RejestrSprzedazy && opcje[0].rejestr.empty()) opcje[0].rejestr = r.Symbol;
        if (r.Typ == host::RejestrZakupu && opcje[1].rejestr.empty()) opcje[1].rejestr = r.Symbol;
    }
    w.setFrom("?RejestrWierz", rejestry);
    if (s > 1) return;
    for (std::size_t i = 0; i < rejestry.size(); ++i)
        if (host::CLIP(rejestry[i]) == host::CLIP(opcje[s].rejestr)) {
            rejestr = rejestry[i];
            w.setSelection("?RejestrWierz", Long(i + 1));
            break;
        }
}

void ZdModel::zapamietajStrone(const host::ui::Window& w) {
    const Byte s = strona(w);
    auto& o = opcje[s == 0 ? 0 : 1];
    o.dataPozycji = dataPozycji;
    o.dataKorekty = dataKorekty;
    if (s <= 1) opcje[s].rejestr = host::CLIP(rejestr);
}

void ZdModel::wczytajPozycje(const host::ui::Window& w) {
    const auto& p = buf<PodNag>();
    const Byte s = strona(w);
    // No side tab selected: no positions.
    pozycje.Zaladuj(p.GIDNumer, s);
    // "Podsumowanie": the side's positions and its correction documents.
    sumaNetto = sumaVat = Decimal{};
    for (const auto& r : pozycje.zrodlo) {
        sumaNetto += r.Netto;
        sumaVat += r.Vat;
    }
    korektaNetto = korektaVat = Decimal{};
    if (s > 1) return;
    host::db::runSqlParams(
        "SELECT IFNULL(SUM(TRV_NettoR), 0), IFNULL(SUM(TRV_VatR), 0) FROM HYK.TraVat JOIN HYK.TraNag ON TRN_GIDTyp = TRV_GIDTyp "
        "AND TRN_GIDNumer = TRV_GIDNumer WHERE TRN_VATZDPeDNumer = ? AND TRN_TRNTyp = ?",
        {std::int64_t{p.GIDNumer}, std::int64_t{s == 0 ? 35 : 34}}, [&](const std::vector<host::Value>& r) {
            korektaNetto = host::valueDecimal(r[0]).value_or(Decimal{});
            korektaVat = host::valueDecimal(r[1]).value_or(Decimal{});
        });
}

void ZdModel::pokazGlowna() {
    const auto& p = buf<PodNag>();
    // Emptied before the read, also when it fails (1010): the texts shown are those of this
    // notification's link or none, never those of the row shown before it.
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
    // The list works on the thread's header buffer: the notification's own header comes back, as
    // the copy taken here (with its unsaved edits). It is not read again first: the copy replaces
    // what a read would give, and a row changed or deleted meanwhile is refused at the save.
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
    if (f.oknoOtwarte) pozycje.PoOtwarciu(f.w, f.idProcedury);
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
    // The period shows as a quarter or a month from the opening on, not only once the option is
    // touched: a stored quarterly notification is never offered months 5 to 12.
    const bool kwartal = p.Kwartal != 0;
    f.w.setCaption("?PROMPTMiesiac", kwartal ? "Kwartał:" : "Miesiąc:");
    f.w.setRange("?PON:Miesiac", 1, kwartal ? 4 : 12);
    // One positions area serves both sides: it goes to the side tab shown.
    const Long wierzyciel = f.w.id("?TABWierzyciel"), dluznik = f.w.id("?TABDluznik");
    const Long cel = strona(f.w) == 1 ? dluznik : wierzyciel;
    for (Long n : f.w.numbers())
        if (auto* c = f.w.find(n); c->parent == wierzyciel || c->parent == dluznik) c->parent = cel;
    UstawDatyStrony(f.w);
    WczytajRejestry(f.w);
    // What the status allows: positions are made in "Bufor", correction documents once the
    // notification is accepted or approved; a view changes nothing.
    const bool wiersze = this->pozycje.kolejka.records() > 0;
    const bool bufor = p.Status == 0 && !f.tylkoOdczyt;
    const bool przyjeta = (p.Status == 1 || p.Status == 2) && !f.tylkoOdczyt;
    auto dostepne = [&](std::initializer_list<const char*> c, bool tak) {
        for (auto n : c) tak ? f.w.enable(n) : f.w.disable(n);
    };
    dostepne({"?btnPrzelczVATZD", "?btnWZDDodajPlatnosc", "?dZDNaDzien", "?PopupButton", "?PopupCheck"}, bufor);
    if (p.Status != 3 || f.tylkoOdczyt) dostepne({"?btnWZDNaDzien"}, bufor);
    dostepne({"?btnWZDDelete"}, bufor && wiersze);
    dostepne({"?btnWZDPodgladDok", "?btnWZDPodgladPlat"}, p.Status != 3 && wiersze);
    // "Korekta VAT": once per side while the side has no correction documents. The kind of
    // correction of this form is always the per-position one, so no kind disables the button:
    // a rule that did would leave the correction documents of an accepted notification unreachable.
    const Byte s = strona(f.w);
    const Long swoje = s == 0 ? liczniki.wierzyciel : s == 1 ? liczniki.dluznik : 0;
    dostepne({"?GroupZDKorektaVat", "?btnWZDGenerujKorVat", "?btnWZDKorNaDzien", "?dZDNaDzien_Kor", "?RejestrWierz"},
             przyjeta && swoje == 0);
    // Documents exist: the status stays as it is.
    if (liczniki.wierzyciel || liczniki.dluznik) f.w.disable("?sStatus");
    // The summary group takes its room below the positions: the list is the sheet less 143 with
    // it shown, less 75 without it.
    if (!bWZDSuma) f.w.hide("?GroupZDPodsumowanie");
    if (const auto* arkusz = f.w.find("?CurrentTab"); arkusz && arkusz->h > 143)
        if (auto* l = f.w.find("?qbWierzyciel")) l->h = arkusz->h - (bWZDSuma ? 143 : 75);
    if (bWZDSuma) f.w.unhide("?GroupZDPodsumowanie");
    // "Bieżące" or "Różnicowo" is a choice only for a correcting notification that shows its positions.
    dostepne({"?bVZDPrezentujPozycjeVZDOp", "?bVZDPrezentujPozycjeVZDOp:Radio1", "?bVZDPrezentujPozycjeVZDOp:Radio2"},
             bPrezentujZD != 0 && p.Korekta != 0);
}

// ---- the form's own controls ----------------------------------------------------------------------------------

namespace {

ZdModel& model(SummaryForm& f) { return static_cast<ZdModel&>(f.m); }

// "Do deklaracji:" runs the popup's default item, "Powiąż z deklaracją"; its arrow opens the menu.
Wynik powiazDomyslnie(SummaryForm& f) {
    model(f).powiaz();
    return Wynik::Dalej;
}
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

// "Dodaj płatność": payments picked in the VAT register window (sales documents on the creditor
// tab, purchases otherwise) get their positions on the ticked sides.
Wynik dodajPlatnosc(SummaryForm& f) {
    using Lista = void(Byte, Long, Short);
    auto& m = model(f);
    if (!host::exportHas<Lista>("LISTAREJESTRVAT")) {
        host::HYKERR(8090, "rejestr VAT", "LISTAREJESTRVAT");
        return Wynik::Dalej;
    }
    const Byte rodzaj = f.w.selectedTab("?CurrentTab") == f.w.id("?TABWierzyciel") ? 1 : 2;
    const Short rok = buf<PodNag>().Rok;
    Long odp = 0;
    std::vector<Gid> platnosci;
    {
        // The window works on the thread's buffers; the notification's header and the payment
        // buffer come back as they were, and no earlier pick is taken for this one.
        host::db::BufferGuard<PodNag> naglowek;
        host::db::BufferGuard<TraPlat> platnosc;
        buf<TraPlat>() = TraPlat{};
        host::erp::Q_KolejkaKolejekZaznaczonych().usun(Long(host::THREAD()));
        host::GLOBALREQUEST() = host::request::SelectMany;
        host::bind<Lista>("LISTAREJESTRVAT")(rodzaj, m.dataPozycji, rok);
        odp = host::GLOBALRESPONSE();
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        if (odp == host::response::Completed) platnosci = wybranePlatnosci();
        host::erp::Q_KolejkaKolejekZaznaczonych().usun(Long(host::THREAD()));
    }
    m.zapamietajStrone(f.w);
    if (odp != host::response::Completed || platnosci.empty()) return Wynik::Dalej;
    Generacja g;
    g.wierzyciel = m.bWierzyciel != 0;
    g.dluznik = m.bDluznik != 0;
    g.data = m.dataPozycji;
    g.wybrane = true;
    g.platnosci = std::move(platnosci);
    if (!g.wierzyciel && !g.dluznik) return Wynik::Dalej;
    WynikGeneracji w;
    {
        // The service writes into the form's log (its log mode 1), shown once at the end.
        summary::LogOperacji log("Generacja pozycji VAT-ZD");
        w = GenerujPozycjeVatZD(buf<PodNag>(), g);
    }
    if (w.wywolan > 0) m.zapisy = true;
    m.pokaz(f);
    return Wynik::Dalej;
}

// The selected position's row of the list, or none.
const vat7::WierszPozycjiZD* wybrana(SummaryForm& f) {
    auto& q = model(f).pozycje.kolejka;
    const Long r = f.w.selection("?qbWierzyciel");
    if (r < 1 || r > Long(q.records())) return nullptr;
    return &q[std::size_t(r - 1)];
}

// The previews open the document and the payment for viewing; the form's response stays its own.
Wynik podgladDokumentu(SummaryForm& f) {
    using Formatka = void(Short, Long, Long, Short, Long, Byte);
    const vat7::WierszPozycjiZD* r = wybrana(f);
    if (!r || !f.w.enabled("?btnWZDPodgladDok")) return Wynik::Dalej;
    if (!host::exportHas<Formatka>("FORMATKADOKUMENTU")) {
        host::HYKERR(8090, "formularz dokumentu", "FORMATKADOKUMENTU");
        return Wynik::Dalej;
    }
    const Gid g{r->QBWTRPTYP, host::Grupa_konfiguracji().Firma, r->QBWTRPNUMER, r->QBWTRPLP};
    host::db::BufferGuard<PodNag> naglowek;
    const Long zadanie = host::GLOBALREQUEST();
    host::GLOBALREQUEST() = host::request::View;
    host::bind<Formatka>("FORMATKADOKUMENTU")(g.Typ, g.Firma, g.Numer, g.Lp, host::request::View, 1);
    host::GLOBALREQUEST() = zadanie;
    host::GLOBALRESPONSE() = 0;
    return Wynik::Dalej;
}

Wynik podgladPlatnosci(SummaryForm& f) {
    using Edycja = void(Short, Byte, std::string);
    const vat7::WierszPozycjiZD* r = wybrana(f);
    if (!r) return Wynik::Dalej;
    host::db::BufferGuard<TraPlat> zachowana;
    auto& t = buf<TraPlat>();
    t = TraPlat{};
    t.GIDTyp = r->QBWTRPTYP;
    t.GIDFirma = host::Grupa_konfiguracji().Firma;
    t.GIDNumer = r->QBWTRPNUMER;
    t.GIDLp = r->QBWTRPLP;
    if (host::db::GET<TraPlat>() != 0) {
        host::HYKERR(1010, "TraPlat");
        return Wynik::Dalej;
    }
    if (!host::exportHas<Edycja>("TRPEDYCJA")) {
        host::HYKERR(8090, "edycja płatności", "TRPEDYCJA");
        return Wynik::Dalej;
    }
    const Long zadanie = host::GLOBALREQUEST();
    host::GLOBALREQUEST() = host::request::View;
    host::bind<Edycja>("TRPEDYCJA")(t.GIDTyp, 0, "");
    host::GLOBALREQUEST() = zadanie;
    host::GLOBALRESPONSE() = 0;
    return Wynik::Dalej;
}

// "Korekta VAT": the side's correction documents, dated and registered as the side's options say.
Wynik korektyVat(SummaryForm& f) {
    auto& m = model(f);
    const Byte s = m.strona(f.w);
    const auto& p = buf<PodNag>();
    if (s > 1 || f.tylkoOdczyt || (p.Status != 1 && p.Status != 2)) return Wynik::Dalej;
    const Liczniki przed = m.liczniki;
    (void)GenerujKorektyVatZD(p.GIDNumer, s, m.dataKorekty, host::CLIP(m.rejestr), m.liczniki);
    if (m.liczniki.wierzyciel != przed.wierzyciel || m.liczniki.dluznik != przed.dluznik) {
        m.zapisy = true;
        ++f.liczbaZapisow;
    }
    m.pokaz(f);
    return Wynik::Dalej;
}

// The shown dates and register belong to the side shown.
Wynik opcjaStrony(SummaryForm& f) {
    model(f).zapamietajStrone(f.w);
    return Wynik::Dalej;
}

// One side is always ticked: clearing the last one ticks the other; each side tab follows its box.
Wynik stronaZaznaczona(SummaryForm& f, Byte ZdModel::*ta, Byte ZdModel::*druga) {
    auto& m = model(f);
    if (!(m.*ta) && !(m.*druga)) m.*druga = 1;
    m.bWierzyciel ? f.w.enable("?TABWierzyciel") : f.w.disable("?TABWierzyciel");
    m.bDluznik ? f.w.enable("?TABDluznik") : f.w.disable("?TABDluznik");
    return Wynik::Dalej;
}
Wynik wierzyciel(SummaryForm& f) { return stronaZaznaczona(f, &ZdModel::bWierzyciel, &ZdModel::bDluznik); }
Wynik dluznik(SummaryForm& f) { return stronaZaznaczona(f, &ZdModel::bDluznik, &ZdModel::bWierzyciel); }

Wynik kalendarz(SummaryForm& f, Long ZdModel::*pole) {
    auto& m = model(f);
    m.*pole = host::KALENDARZ(m.*pole);
    m.zapamietajStrone(f.w);
    return Wynik::Dalej;
}
// "Na dzień:" of the header: the date chosen in the calendar is the header's, saved with it.
Wynik kalendarzNaglowka(SummaryForm& f) {
    auto& p = buf<PodNag>();
    const Long data = host::KALENDARZ(p.DataNaDzien);
    if (data != p.DataNaDzien) {
        p.DataNaDzien = data;
        f.edytowano = true;
    }
    f.w.display("?PON:DataNaDzien");
    return Wynik::Dalej;
}
Wynik kalendarzPozycji(SummaryForm& f) { return kalendarz(f, &ZdModel::dataPozycji); }
Wynik kalendarzKorekty(SummaryForm& f) { return kalendarz(f, &ZdModel::dataKorekty); }

Wynik usun(SummaryForm& f) {
    auto& m = model(f);
    // The marked positions, or the selected one when none is marked.
    std::vector<Short> lp;
    for (Long r : f.w.rowsToActOn("?qbWierzyciel", host::ui::WhenNoneMarked::TakeSelected))
        if (r >= 1 && r <= Long(m.pozycje.kolejka.records())) lp.push_back(m.pozycje.kolejka[std::size_t(r - 1)].QBWPEDLP);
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
        if (((nowy == 1 || nowy == 2) && !f.OkresZakonczony(p.Status, host::CLIP(f.sStatus))) ||
            !ZmienStatusVatZD(p, nowy, f.idProcedury)) {
            m.pokaz(f);  // the list shows the status in force again
            return Wynik::Cykl;
        }
        // The header went with its status: a new notification is a stored one now.
        m.zapisana();
        f.edytowano = false;
        f.nowaNiezapisana = false;
        ++f.liczbaZapisow;
    }
    f.UstawListeStatusow();
    // A cancelled notification shows no approver (the stored one stays in the header).
    if (p.Status == 3) f.sZatwierdzil.clear();
    m.pokaz(f);
    f.UstawDostepnoscKontrolek();
    return Wynik::Dalej;
}

// The positions list's menu keys: the right button, Shift+F10 and the items' Ctrl+digits.
Wynik menuPozycji(SummaryForm& f) {
    if (f.w.event() == host::EVENT::AlertKey) (void)model(f).pozycje.menu.klawisz(host::KEYCODE());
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
    {"?PopupButton", zd::Akceptacja, true, powiazDomyslnie},
    {"?PopupCheck", zd::Akceptacja, true, popup},
    {"?btnPrzelczVATZD", zd::Akceptacja, true, generuj},
    {"?btnWZDDelete", zd::Akceptacja, true, usun},
    {"?btnWZDDodajPlatnosc", zd::Akceptacja, true, dodajPlatnosc},
    {"?btnWZDPodgladDok", zd::Akceptacja, true, podgladDokumentu},
    {"?btnWZDPodgladPlat", zd::Akceptacja, true, podgladPlatnosci},
    {"?btnWZDGenerujKorVat", zd::Akceptacja, true, korektyVat},
    {"?btnDataNaDzien", zd::Akceptacja, true, kalendarzNaglowka},
    {"?btnWZDNaDzien", zd::Akceptacja, true, kalendarzPozycji},
    {"?btnWZDKorNaDzien", zd::Akceptacja, true, kalendarzKorekty},
    {"?dZDNaDzien", zd::Akceptacja | zd::NowyWybor, true, opcjaStrony, true},
    {"?dZDNaDzien_Kor", zd::Akceptacja | zd::NowyWybor, true, opcjaStrony, true},
    {"?RejestrWierz", zd::Akceptacja, true, opcjaStrony, true},
    {"?bWierzyciel", zd::Akceptacja, true, wierzyciel, true},
    {"?bDluznik", zd::Akceptacja, true, dluznik, true},
    {"?sStatus", zd::Akceptacja, true, status},
    {"?PON:Kwartal", zd::Akceptacja, false, okres},
    {"?CurrentTab", zd::NowyWybor, false, odswiez},
    {"?qbWierzyciel", zd::Inne, false, menuPozycji},
    {"?bWZDSuma", zd::Akceptacja, true, odswiez},
    {"?bVZDPrezentujPozycjeZD", zd::Akceptacja, true, odswiez},
};

}  // namespace

// The tables the notification opens before its window: the operators (its three operator texts)
// and the headers.
constexpr std::string_view TabeleZD[] = {"OpeKarty", "PodNag"};

// The notification starts in its heading, which passes the focus to the creditor's check.
const summary::window::WindowDesc ZdDesc{.title = "Zawiadomienie VAT-ZD", .procedureName = "VATZD_2", .procedureId = 8689,
                                         .layout = &ZdWindow, .dispatch = ZdRows, .tables = TabeleZD,
                                         .ribbonTab = false, .firstControl = "?PROMPTNaglowek"};

}  // namespace vatzd

// The older declaration list calls the form with the period of a new notification; the request
// in the global request, the outcome in the global response.
void VATZD_2(Short& rok, Short& miesiac) {
    // A new notification is made for the caller's period: one that is none is refused before
    // anything is made. It is of a quarter when the caller left a VAT-ZD header of that period
    // without an id, marked quarterly, in the buffer.
    Byte kwartal = 0;
    if (host::GLOBALREQUEST() == host::request::Insert) {
        const auto& p = host::db::buf<PodNag>();
        kwartal = p.GIDTyp == vatzd::GidTypZD && p.GIDNumer == 0 && p.Kwartal == 1 && p.Rok == rok && p.Miesiac == miesiac;
        vatcalc::okres::rok(1, "rok", rok);
        vatcalc::okres::miesiacLubKwartal(2, "miesiac", miesiac, kwartal != 0);
    }
    vatzd::ZdModel m{rok, miesiac, kwartal};
    (void)summary::window::SummaryForm{vatzd::ZdDesc, m}.run();
}
HOST_EXPORT(VATZD_2, "rok", "miesiac")

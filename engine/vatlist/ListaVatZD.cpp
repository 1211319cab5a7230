#include "engine/vatlist/ListaVatZD.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatlist/VatListaSkladniki.h"
#include "engine/vatzd/ListaKorekt.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"
#include "host/ui/custom_columns.h"
#include "host/ui/row_colours.h"
#include "host/ui/window_manager.h"

namespace vatlist {
namespace {

using host::ui::Window;

std::string nZD(long v) { return std::to_string(v); }

using host::tl;

std::string tekst(const Window& w, const char* kontrolka) { return host::CLIP(host::valueText(w.value(kontrolka))); }
Long liczba(const Window& w, const char* kontrolka) { return Long(host::valueInt(w.value(kontrolka))); }

// The columns of the sub-list, with per-cell colours; the version's number picture follows the
// host's number settings.
std::string formatListyVatZD() {
    return "60L(2)|M~Rodzaj~@s30@*43C(2)|M~Korekta~@s20@*40C(2)|M~Data~@s20@*37C(2)|M~Wersja~" +
           host::USTAWFORMAT("@n-14") + "@*60C(2)|M~Data obliczenia~@D17@*120L(2)|M~Status~@s30@*";
}

// The display fields of a row, in column order.
const char* const PolaWyswietlane[] = {"sRodzaj", "sKorekta", "sData", "lWersja", "lDataObliczenia", "sStatus", "lGIDNumer"};

// The five values the older list keeps per user, under its procedure's name.
const char* const KluczBInformacje = "bInformacje";
const char* const KluczVATZDCheck = "VATZDCheck";
const char* const KluczSTypDeklaracji = "sTypDeklaracji";
const char* const KluczSVZDRodzaj = "sVZDRodzaj";
const char* const KluczSPokazZDPowiazane = "sPokazZDPowiazane";

std::string ustawienie(std::string_view procedura, const char* klucz) {
    return host::GETCONFIGW(host::ui::ApplicationKey, host::CLIP(procedura), klucz);
}
bool zapisz(std::string_view procedura, const char* klucz, const std::string& wartosc) {
    return host::PUTCONFIGW(host::ui::ApplicationKey, host::CLIP(procedura), klucz, wartosc);
}

// The geometry of one control.
struct Prostokat {
    Long x = 0, y = 0, w = 0, h = 0;
    bool pusty() const { return w <= 0 || h <= 0; }
};
Prostokat prostokat(const Window& w, const char* kontrolka) {
    auto* c = w.find(kontrolka);
    return c ? Prostokat{c->x, c->y, c->w, c->h} : Prostokat{};
}
void ustaw(Window& w, const char* kontrolka, const Prostokat& p) {
    if (auto* c = w.find(kontrolka)) {
        c->x = p.x;
        c->y = p.y;
        c->w = p.w;
        c->h = p.h;
    }
}

}  // namespace

// ---- the query -----------------------------------------------------------------------------------

std::string WarunekListyVatZD(const FiltrVatZD& f) {
    std::string c;
    if (f.filtrRok == 1) {
        c = "PON_Rok=" + nZD(f.rok);
        if (f.filtrMiesiac == 1) {
            c += " AND ";
            // Every kind (0) and VAT-7 (1) stand on the month; the quarterly kinds on the quarter. A
            // quarterly notification (PON_Kwartal 1, the quarter in its month) stands in its quarter:
            // under the quarterly kinds and, with every kind, under each month of it.
            const Short kwartal = f.kodTypu == 1 || f.kodTypu == 0 ? Short((f.miesiac + 2) / 3) : f.kwartal;
            const std::string kwartalny = "PON_Kwartal=1 AND PON_Miesiac= " + nZD(kwartal);
            if (f.kodTypu == 1) c += " PON_Kwartal<>1 AND PON_Miesiac= " + nZD(f.miesiac);
            else if (f.kodTypu == 0) c += " (PON_Kwartal<>1 AND PON_Miesiac= " + nZD(f.miesiac) + " OR " + kwartalny + ")";
            else
                c += " (PON_Kwartal<>1 AND PON_Miesiac BETWEEN " + nZD(3 * f.kwartal - 2) + " AND " + nZD(3 * f.kwartal) +
                     " OR " + kwartalny + ")";
        }
    }
    auto dolacz = [&c](const std::string& warunek) { c += (c.empty() ? "" : " and ") + warunek; };
    if (host::CLIP(f.rodzajZD) == tl(VatZDWgDeklaracji)) {
        const std::string p = host::CLIP(f.powiazane);
        if (p == tl(VatZDPowiazane)) dolacz(" PON_Glowna>0 ");
        else if (p == tl(VatZDNiepowiazane)) dolacz(" PON_Glowna=0 ");
    }
    dolacz(" PON_GIDTyp= " + nZD(typ::VATZD));
    // A declaration's own VAT-ZD annex (not the notification form's version 2) is its declaration's
    // tab, not a notification: offered here, its card would open the notification form on it and
    // misread a quarter as a month.
    dolacz(" (PON_Wersja= " + nZD(2) + " OR PON_Glowna=0) ");
    return c;
}

std::string ZapytanieListyVatZD(const FiltrVatZD& f) {
    // The computation date is the declaration's own, so the sub-list shows when each VAT-ZD was
    // computed (not one fixed stand-in date for every row).
    return "select PON_GIDNumer, PON_TypPodatku, PON_Korekta, PON_Miesiac, PON_Rok, PON_Wersja, PON_DataObliczenia, "
           "PON_Status from hyk.PodNag where " +
           host::CLIP(WarunekListyVatZD(f));
}

const host::Layout<WynikVatZD>& WynikVatZD::layout() {
    using W = WynikVatZD;
    using host::fld;
    static const host::Layout<W> l{{
        fld("QZD:lGIDNumer", &W::lGIDNumer), fld("QZD:sRodzaj", &W::sRodzaj, 30), fld("QZD:bKorekta", &W::bKorekta),
        fld("QZD:lMiesiac", &W::lMiesiac), fld("QZD:lRok", &W::lRok), fld("QZD:lWersja", &W::lWersja),
        fld("QZD:lDataObliczenia", &W::lDataObliczenia), fld("QZD:bStatus", &W::bStatus),
    }};
    return l;
}

bool WczytajListeVatZD(const FiltrVatZD& filtr, host::Queue<WynikVatZD>& qzd) {
    qzd.free();
    if (host::db::OADOQUERY().Read(ZapytanieListyVatZD(filtr), qzd) == 0) return true;
    qzd.free();
    return false;
}

// ---- the rows ------------------------------------------------------------------------------------

const host::Layout<WierszVatZD>& WierszVatZD::layout() {
    using W = WierszVatZD;
    using host::fld;
    static const host::Layout<W> l{{
        fld("sRodzaj", &W::sRodzaj, 30), fld("sRodzaj:NormalFG", &W::sRodzajNormalFG),
        fld("sRodzaj:NormalBG", &W::sRodzajNormalBG), fld("sRodzaj:SelectedFG", &W::sRodzajSelectedFG),
        fld("sRodzaj:SelectedBG", &W::sRodzajSelectedBG),
        fld("sKorekta", &W::sKorekta, 10), fld("sKorekta:NormalFG", &W::sKorektaNormalFG),
        fld("sKorekta:NormalBG", &W::sKorektaNormalBG), fld("sKorekta:SelectedFG", &W::sKorektaSelectedFG),
        fld("sKorekta:SelectedBG", &W::sKorektaSelectedBG),
        fld("sData", &W::sData, 20), fld("sData:NormalFG", &W::sDataNormalFG),
        fld("sData:NormalBG", &W::sDataNormalBG), fld("sData:SelectedFG", &W::sDataSelectedFG),
        fld("sData:SelectedBG", &W::sDataSelectedBG),
        fld("lWersja", &W::lWersja), fld("lWersja:NormalFG", &W::lWersjaNormalFG),
        fld("lWersja:NormalBG", &W::lWersjaNormalBG), fld("lWersja:SelectedFG", &W::lWersjaSelectedFG),
        fld("lWersja:SelectedBG", &W::lWersjaSelectedBG),
        fld("lDataObliczenia", &W::lDataObliczenia), fld("lDataObliczenia:NormalFG", &W::lDataNormalFG),
        fld("lDataObliczenia:NormalBG", &W::lDataNormalBG), fld("lDataObliczenia:SelectedFG", &W::lDataSelectedFG),
        fld("lDataObliczenia:SelectedBG", &W::lDataSelectedBG),
        fld("sStatus", &W::sStatus, 30), fld("sStatus:NormalFG", &W::sStatusNormalFG),
        fld("sStatus:NormalBG", &W::sStatusNormalBG), fld("sStatus:SelectedFG", &W::sStatusSelectedFG),
        fld("sStatus:SelectedBG", &W::sStatusSelectedBG),
        fld("lGIDNumer", &W::lGIDNumer), fld("lGIDNumer:NormalFG", &W::lGIDNumerNormalFG),
        fld("lGIDNumer:NormalBG", &W::lGIDNumerNormalBG), fld("lGIDNumer:SelectedFG", &W::lGIDNumerSelectedFG),
        fld("lGIDNumer:SelectedBG", &W::lGIDNumerSelectedBG),
        fld("Identyfikator", &W::Identyfikator, 512),
    }};
    return l;
}

bool PokolorujWierszVatZD(WierszVatZD& r, Long tlo) {
    host::ui::PomalujWiersz(WierszVatZD::layout(), r, tlo);
    return true;
}

// ---- the sub-list --------------------------------------------------------------------------------

ListaVatZD::ListaVatZD(Window& w, Filtr filtr, Long id) : idProcedury(id), w_(w), filtr_(std::move(filtr)) {}

void ListaVatZD::AfterWindowOpening() {
    Init(w_, w_.id("?BrowseQueue"), kolejka, "Identyfikator");
    w_.setFormat(LISTCONTROL, formatListyVatZD());
    Long kolumna = 0;
    for (const char* pole : PolaWyswietlane) ZarejestrujKolumne(++kolumna, pole);
    const Long operatorNumer = host::Grupa_konfiguracji().OperatorNumer;
    host::USTAWLISTE(idProcedury, NumerListyVatZD, operatorNumer, LISTCONTROL, &zebra, &kolor1, &kolor2);
    raporty_.Init(idProcedury, 1, NumerListyVatZD);
    kolumny_.Init(idProcedury, 1, NumerListyVatZD);
    skladniki::UstawZrodloKolumnUzytkownika(kolumny_);
    kolumny_.AddColumnsToQueue("BEGIN");
    for (auto& f : WierszVatZD::layout().fields) kolumny_.AddColumnsToQueue(f.name);
    kolumny_.GenerateQueue();
    // The user's columns follow the sub-list's own, their values beside each row.
    w_.bindList(LISTCONTROL, std::make_shared<host::CustomColumnsBinding<WierszVatZD>>(kolejka, kolumny_,
                                                                                     &WierszVatZD::KolumnyUzytkownika));
    if (kolumny_.IsCustomDefinition())
        (void)w_.setFormat(LISTCONTROL, host::formatWithCustomColumns(w_.format(LISTCONTROL),
                                                                      WierszVatZD::layout().fields.size(), kolumny_));
    formaty_.Init(host::ui::ApplicationKey, std::to_string(idProcedury) + ":1", operatorNumer, LISTCONTROL,
                  NumerListyVatZD);
}

void ListaVatZD::SetAlerts() {
    for (Long k : {host::KEY::MouseLeft2, host::KEY::Shift + host::KEY::F10, host::KEY::MouseRight})
        w_.alert(k, LISTCONTROL);
}

void ListaVatZD::RefreshWindow(Long force) {
    if (force) ZaladujPonownie();
    BrowseQueueClass::RefreshWindow(force);
}

void ListaVatZD::KolejkaZaladuj() {
    RELOAD = 0;
    KolejkaCzysc();
    if (!WczytajListeVatZD(filtr_ ? filtr_() : FiltrVatZD{}, wyniki)) return;
    for (size_t i = 1; i <= wyniki.records(); ++i) {
        wyniki.get(i);
        KolejkaWypelnij();
    }
    PodsumowanieWyswietl();
    Posortuj();
}

void ListaVatZD::KolejkaWypelnij() {
    const WynikVatZD& z = wyniki.buf;
    WierszVatZD r;
    r.sRodzaj = "VAT-ZD";
    r.sKorekta = z.bKorekta == 1 ? tl("Tak") : "";
    r.sData = host::FORMAT(z.lRok, "@n04") + "." + host::FORMAT(z.lMiesiac, "@n02");
    r.lWersja = z.lWersja;
    r.lDataObliczenia = z.lDataObliczenia;
    r.sStatus = tl(z.bStatus == 0   ? "Bufor"
                        : z.bStatus == 1 ? "Zaakceptowana"
                        : z.bStatus == 2 ? "Zatwierdzona"
                                         : "Anulowana");
    r.lGIDNumer = z.lGIDNumer;
    r.Identyfikator = std::to_string(z.lGIDNumer);
    if (kolumny_.IsCustomDefinition())
        r.KolumnyUzytkownika = kolumny_.FillNewQueueFields(skladniki::WarunekKolumnUzytkownika(typ::VATZD, z.lGIDNumer));
    BrowseQueueClass::KolejkaWypelnij();
    kolejka.add(r);
    UstawWewnetrznyStatusWiersza();
}

void ListaVatZD::KolejkaCzysc() { kolejka.free(); }

void ListaVatZD::Posortuj() {
    BrowseQueueClass::Posortuj();
    PomalujZebre();
}

void ListaVatZD::PomalujZebre() {
    for (size_t i = 1; i <= kolejka.records(); ++i) {
        WierszVatZD& r = kolejka[i - 1];
        if (!PokolorujWierszVatZD(r, host::ui::KolorTlaWiersza(i, zebra, kolor1, kolor2))) break;
    }
}

Long ListaVatZD::wybranyGIDNumer() const {
    const Long wiersz = selectedRow();
    if (wiersz < 1 || size_t(wiersz) > kolejka.records()) return 0;
    return kolejka[size_t(wiersz) - 1].lGIDNumer;
}

bool ListaVatZD::poFormularzu() {
    if (host::GLOBALRESPONSE() != host::response::Completed) return false;
    KolejkaZaladuj();
    return true;
}

namespace {
// The VAT-ZD form with the request already set; false when it is not available.
bool formularzVatZD(Short& rok, Short& miesiac) {
    if (!host::exportHas<FormularzVatZDSyg>(FormularzVatZDNazwa)) {
        host::HYKERR(KomunikatBrakProcedury, "formularz deklaracji VAT-ZD", FormularzVatZDNazwa);
        return false;
    }
    host::bind<FormularzVatZDSyg>(FormularzVatZDNazwa)(rok, miesiac);
    return true;
}
}  // namespace

bool ListaVatZD::Dodaj(Short& rok, Short& miesiac, bool kwartal) {
    host::GLOBALREQUEST() = host::request::Insert;
    // The form takes a year and a month; a quarter is told by the header it finds in the buffer.
    if (kwartal) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = typ::VATZD;
        p.Rok = rok;
        p.Miesiac = miesiac;
        p.Kwartal = 1;
    }
    return formularzVatZD(rok, miesiac) && poFormularzu();
}

bool ListaVatZD::wczytajWybrany() {
    auto& p = host::db::buf<PodNag>();
    p.GIDNumer = wybranyGIDNumer();
    if (host::db::GET<PodNag>("PrimaryNoType") != 0) {
        host::ui::recordAction("MS No i co");
        return false;
    }
    return true;
}

bool ListaVatZD::Zmien(Short& rok, Short& miesiac) {
    host::GLOBALREQUEST() = host::request::Change;
    return wczytajWybrany() && formularzVatZD(rok, miesiac) && poFormularzu();
}

bool ListaVatZD::Usun(Short& rok, Short& miesiac) {
    host::GLOBALREQUEST() = host::request::Delete;
    return wczytajWybrany() && formularzVatZD(rok, miesiac) && poFormularzu();
}

void ListaVatZD::Korekty() {
    if (!wczytajWybrany()) return;
    const Long id = host::db::buf<PodNag>().GIDNumer;
    if (!host::exportHas<ListaKorektSyg>(ListaKorektNazwa)) {
        host::HYKERR(KomunikatBrakProcedury, "lista korekt VAT-ZD", ListaKorektNazwa);
        return;
    }
    std::vector<Short> strony;
    for (const auto& [strona, typ] : {std::pair<Short, Short>{0, vatzd::TypWierzyciela}, {1, vatzd::TypDluznika}}) {
        Long ile = 0;
        if (host::db::EXECSQL_LONG("SELECT COUNT(*) FROM HYK.TraNag WHERE TrN_VatZDPeDNumer= " + std::to_string(id) +
                                       " AND TrN_GIDTyp= " + std::to_string(typ),
                                   ile) == 0 &&
            ile > 0)
            strony.push_back(strona);
    }
    if (strony.empty()) strony.push_back(0);
    for (Short strona : strony) host::bind<ListaKorektSyg>(ListaKorektNazwa)(id, strona);
}

// ---- the split bar -------------------------------------------------------------------------------

void PodzialOkna::AfterWindowOpening() { Init(w_.id("?SplitRegion"), "Y", procedura_, "?SplitRegion"); }

void PodzialOkna::MoveControls() {
    if (DELTA == 0) return;
    const bool pokazana = !w_.hidden("?BrowseQueue");
    w_.hide("?BrowseQueue");
    Prostokat dolna = prostokat(w_, "?BrowseQueue"), gorna = prostokat(w_, "?List");
    dolna.y += DELTA;
    dolna.h -= DELTA;
    gorna.h += DELTA;
    ustaw(w_, "?BrowseQueue", dolna);
    ustaw(w_, "?List", gorna);
    if (pokazana) w_.unhide("?BrowseQueue");
}

// ---- settings, control states and layout ---------------------------------------------------------

void OdczytajUstawieniaListy(Window& w, std::string_view procedura) {
    w.setValue("?bInformacje", std::int64_t(std::atol(ustawienie(procedura, KluczBInformacje).c_str())));
    w.setValue("?VATZDCheck", std::int64_t(std::atol(ustawienie(procedura, KluczVATZDCheck).c_str())));
    w.setValue("?sTypDeklaracji", ustawienie(procedura, KluczSTypDeklaracji));
    w.setValue("?sVZDRodzaj", ustawienie(procedura, KluczSVZDRodzaj));
    w.setValue("?sPokazZDPowiazane", ustawienie(procedura, KluczSPokazZDPowiazane));
    if (liczba(w, "?bInformacje") == 0 && liczba(w, "?VATZDCheck") == 0) {
        w.setSelection("?sTypDeklaracji", 1);
        w.setValue("?bInformacje", std::int64_t{1});
        w.setValue("?sVZDRodzaj", std::string(VatZDWgDeklaracji));
        w.setValue("?sPokazZDPowiazane", tl(VatZDWszystkie));
    }
    // A stored choice the drop list no longer offers (a kind switched off in the configuration)
    // gives way to the default, so the list never filters by a kind it cannot show.
    if (w.selection("?sTypDeklaracji") == 0) w.setSelection("?sTypDeklaracji", 1);
    if (w.selection("?sVZDRodzaj") == 0) w.setValue("?sVZDRodzaj", std::string(VatZDWgDeklaracji));
    if (w.selection("?sPokazZDPowiazane") == 0) w.setValue("?sPokazZDPowiazane", tl(VatZDWszystkie));
    for (const char* k : {"?bInformacje", "?VATZDCheck", "?sTypDeklaracji", "?sVZDRodzaj", "?sPokazZDPowiazane"})
        w.display(k);
}

bool ZapiszUstawieniaListy(Window& w, std::string_view procedura) {
    zapisz(procedura, KluczBInformacje, std::to_string(liczba(w, "?bInformacje")));
    zapisz(procedura, KluczVATZDCheck, std::to_string(liczba(w, "?VATZDCheck")));
    zapisz(procedura, KluczSTypDeklaracji, tekst(w, "?sTypDeklaracji"));
    zapisz(procedura, KluczSVZDRodzaj, tekst(w, "?sVZDRodzaj"));
    zapisz(procedura, KluczSPokazZDPowiazane, tekst(w, "?sPokazZDPowiazane"));
    return false;
}

void UstawKontrolkiVatZD(Window& w) {
    if (liczba(w, "?bInformacje") != 0) {
        w.enable("?sTypDeklaracji");
        w.enable("?VATZDCheck");
        for (const char* k : {"?bInformacje", "?sVZDRodzaj", "?sPokazZDPowiazane"}) {
            if (liczba(w, "?VATZDCheck") != 0) w.enable(k);
            else w.disable(k);
        }
        return;
    }
    if (liczba(w, "?VATZDCheck") == 0) w.setValue("?sPokazZDPowiazane", tl(VatZDWszystkie));
    w.setValue("?VATZDCheck", std::int64_t{1});
    w.setValue("?sVZDRodzaj", tl(VatZDWszystkie));
    for (const char* k : {"?sTypDeklaracji", "?VATZDCheck", "?sVZDRodzaj"}) w.disable(k);
    w.enable("?sPokazZDPowiazane");
}

void UlozListyVatZD(Window& w, bool zakladkaVat7) {
    const bool zd = liczba(w, "?VATZDCheck") != 0, informacje = liczba(w, "?bInformacje") != 0;
    // The list area: what the two lists and the bar cover together (nothing when the window has
    // no geometry; then only what is shown changes).
    Prostokat obszar;
    bool jest = false;
    for (const char* k : {"?List", "?SplitRegion", "?BrowseQueue"}) {
        Prostokat p = prostokat(w, k);
        if (p.pusty()) continue;
        if (!jest) {
            obszar = p;
            jest = true;
            continue;
        }
        const Long prawa = std::max(obszar.x + obszar.w, p.x + p.w), dol = std::max(obszar.y + obszar.h, p.y + p.h);
        obszar.x = std::min(obszar.x, p.x);
        obszar.y = std::min(obszar.y, p.y);
        obszar.w = prawa - obszar.x;
        obszar.h = dol - obszar.y;
    }
    if (zakladkaVat7 && zd && informacje) {
        for (const char* k : {"?List", "?SplitRegion", "?BrowseQueue"}) w.unhide(k);
        if (jest) {
            const Long pasek = std::max<Long>(prostokat(w, "?SplitRegion").h, 1);
            const Long polowa = (obszar.h - pasek) / 2;
            ustaw(w, "?List", {obszar.x, obszar.y, obszar.w, polowa});
            ustaw(w, "?SplitRegion", {obszar.x, obszar.y + polowa, obszar.w, pasek});
            ustaw(w, "?BrowseQueue", {obszar.x, obszar.y + polowa + pasek, obszar.w, obszar.h - polowa - pasek});
        }
    } else if (zakladkaVat7 && zd) {
        w.hide("?List");
        w.hide("?SplitRegion");
        w.unhide("?BrowseQueue");
        if (jest) ustaw(w, "?BrowseQueue", obszar);
    } else {
        w.hide("?BrowseQueue");
        w.hide("?SplitRegion");
        w.unhide("?List");
        if (jest) ustaw(w, "?List", obszar);
    }
}

// ---- the correction form -------------------------------------------------------------------------

void KorektaVat7() {
    if (!host::exportHas<KorektaVat7Syg>(KorektaVat7Nazwa)) {
        host::HYKERR(KomunikatBrakProcedury, "formularz korekty deklaracji VAT-7 (17)", KorektaVat7Nazwa);
        return;
    }
    auto& p = host::db::buf<PodNag>();
    host::bind<KorektaVat7Syg>(KorektaVat7Nazwa)(p.Rok, p.Miesiac, p.GIDNumer);
}

}  // namespace vatlist

// The payments tab: the tree of payment lines and settlements, the add menu, the settlement against
// a cash or bank entry, the compensation with another payment, the deletion of a settlement and
// the drill-down into the document behind a row.
#include "forms/vat7/window/payments_tab.h"

#include <fmt/format.h>

#include "forms/okna/klawisze.h"
#include "forms/vat7/window/form.h"
#include "host/db/record.h"
#include "host/db/schema/ledger.h"
#include "host/db/schema/payments.h"
#include "host/db/schema/vatregister.h"
#include "host/db/table.h"
#include "host/erp/numbers.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/ui/row_colours.h"

namespace vat7 {

using host::db::buf;

namespace {

// The host's settlement services, by name.
using namespace host::erp::sygnatury;
using EdytorSig = void();
using EdycjaPlatnosciSig = void(Short, Byte, std::string);
using PozycjaBoSig = void(Gid, Long);


Gid gidPlatnosci(const TraPlat& t) { return Gid{t.GIDTyp, t.GIDFirma, t.GIDNumer, t.GIDLp}; }
void ustawKlucz(TraPlat& t, const Gid& g) {
    t.GIDTyp = g.Typ;
    t.GIDFirma = g.Firma;
    t.GIDNumer = g.Numer;
    t.GIDLp = g.Lp;
}

// A row read by its key into the thread's buffer of T; the buffer is left as read (or cleared
// with the key when not found). 0 when found.
template <class T>
int czytajPlatnoscVat7(const Gid& g, bool tylkoNumer = false) {
    auto& b = buf<T>();
    b = T{};
    if (!tylkoNumer) {
        b.GIDTyp = g.Typ;
        b.GIDFirma = g.Firma;
        b.GIDLp = g.Lp;
    }
    b.GIDNumer = g.Numer;
    return host::db::GET<T>();
}

Long poziom(const WierszRozliczenia& r) { return r.LEVEL < 0 ? -r.LEVEL : r.LEVEL; }

// The settlements list's messages of another side name the monthly form in every window of the
// family; those of the declaration's own payment are the version's (paymentListContext).
constexpr std::string_view KontekstListy = "VAT_7_8";

}  // namespace

// ---- the rows -----------------------------------------------------------------------------------

const host::Layout<WierszRozliczenia>& WierszRozliczenia::layout() {
    using W = WierszRozliczenia;
    using host::fld;
    static const host::Layout<W> l{{
        VAT7_POLE(W, DOKUMENT, 30), fld("DOKUMENT:ICON", &W::ICON), fld("DOKUMENT:LEVEL", &W::LEVEL), VAT7_POLE(W, TERMIN),
        VAT7_POLE(W, NALEZNOSC, 15, 2), VAT7_POLE(W, ZOBOWIAZANIE, 15, 2), VAT7_POLE(W, POZOSTAJE, 15, 2),
        VAT7_POLE(W, ROZGID, 12), fld("IDENTYFIKATOR", &W::IDENTYFIKATOR, 512),
    }};
    return l;
}

// ---- the list -------------------------------------------------------------------------------------

void ListaRozliczen::SetAlerts() {
    // The version's context keys on the payments and both VAT-ZD lists (the window's dispatch says
    // what each of them does there).
    const auto& klawisze = okna::klawiszeFormy(f_.v.id.procedureName);
    for (Long k : klawisze.platnosci) f_.w.alert(k, LISTCONTROL);
    for (const char* lista : {"?bqWierzyciel", "?bqWierzycielSumy"})
        if (const Long n = f_.w.id(lista))
            for (Long k : klawisze.listyZD) f_.w.alert(k, n);
}

void ListaRozliczen::AfterWindowOpening() {
    auto& w = f_.w;
    Init(w, w.id("?BrowseQueue"), kolejka, "IDENTYFIKATOR");
    w.find(LISTCONTROL)->icons = {"~elem20.ico", "~gr_zam20.ico"};
    // The column formats of the version's window, the amounts through the operator's pictures.
    if (auto format = w.listFormat(LISTCONTROL)) {
        for (int c = 3; c <= 5 && c <= int(format->columns.size()); ++c) {
            auto& k = format->columns[size_t(c - 1)];
            k.picture = host::USTAWFORMAT("@" + k.picture + "@").substr(1);
            if (!k.picture.empty() && k.picture.back() == '@') k.picture.pop_back();
        }
        w.setFormat(LISTCONTROL, format->text());
    }
    Long kolumna = 0;
    for (const char* pole : {"DOKUMENT", "TERMIN", "NALEZNOSC", "ZOBOWIAZANIE", "POZOSTAJE", "ROZGID"})
        ZarejestrujKolumne(++kolumna, pole);
    host::USTAWLISTE(f_.idProcedury, f_.v.id.listPayments, host::Grupa_konfiguracji().OperatorNumer, LISTCONTROL, &zebra,
                     &kolor1, &kolor2);
}

void ListaRozliczen::KolejkaZaladuj() {
    RELOAD = 0;
    KolejkaCzysc();
    ostatniaPlatnosc_ = Gid{};
    const Gid d = f_.identyfikator();
    if (d.Numer != 0) {
        for (const auto& v : host::erp::widokPlatnosci(d)) {
            widok_ = v;
            KolejkaWypelnij();
        }
    }
    PodsumowanieWyswietl();
    Posortuj();
    // The list opens on its first row, as the other lists do: "Zmień" needs no click first.
    const Long wybrany = f_.w.selection(LISTCONTROL);
    if (kolejka.records() > 0 && (wybrany < 1 || size_t(wybrany) > kolejka.records())) f_.w.setSelection(LISTCONTROL, 1);
    f_.DostepnoscPlatnosci();
}

void ListaRozliczen::dopiszWiersz(WierszRozliczenia& r, bool doSum) {
    r.ICON = poziom(r) > 1 ? 1 : 2;
    if (doSum) PodsumowanieDodaj();
    BrowseQueueClass::KolejkaWypelnij();
    kolejka.add(r);
    UstawWewnetrznyStatusWiersza();
}

void ListaRozliczen::KolejkaWypelnij() {
    const WidokPlatnosci& v = widok_;
    WierszRozliczenia r;
    r.DOKUMENT = host::cut(v.forma, 30);
    r.TERMIN = v.termin;
    r.POZOSTAJE = v.pozostaje;
    r.LEVEL = 1;
    r.IDENTYFIKATOR = host::gidToText(v.platnosc);
    const std::string_view kontekstPlatnosci = f_.v.kindData.paymentListContext;
    auto kwotyWgStrony = [&](Short strona, const Decimal& kwota, std::string_view kontekst) {
        r.NALEZNOSC = r.ZOBOWIAZANIE = Decimal{};
        if (strona == 1) r.ZOBOWIAZANIE = kwota;
        else if (strona == 2) r.NALEZNOSC = kwota;
        else host::NieoczekiwanaWartosc(kontekst, "TRP:Typ=" + std::to_string(strona));
    };
    kwotyWgStrony(v.typ, v.kwota, kontekstPlatnosci);
    if (v.drugaStrona.Numer != 0) {
        if (!(v.platnosc == ostatniaPlatnosc_)) {
            WierszRozliczenia platnosc = r;
            dopiszWiersz(platnosc, false);
            ostatniaPlatnosc_ = v.platnosc;
        }
        // A counter-document that cannot be read leaves the row with the payment's values, its
        // amount still to pay among them; one that is read owes nothing on this row.
        r.LEVEL = 2;
        r.ROZGID = host::gidToText(v.rozrachunek);
        const Gid& g = v.drugaStrona;
        if (g.Typ == host::erp::typ::Zapis) {
            // The entry came with the view's row.
            if (const auto& z = v.zapis) {
                r.DOKUMENT = host::cut(z->numer, 30);
                r.TERMIN = z->data;
                r.POZOSTAJE = Decimal{};
                r.NALEZNOSC = r.ZOBOWIAZANIE = Decimal{};
                if (z->rp == 1) r.NALEZNOSC = v.kwotaRozliczenia;
                else if (z->rp == 2) r.ZOBOWIAZANIE = v.kwotaRozliczenia;
                else host::NieoczekiwanaWartosc(KontekstListy, "KAZ:RP=" + std::to_string(z->rp));
            } else {
                host::HYKERR(120, "Zapisy", host::GID2NORM(g), std::string(kontekstPlatnosci) + " - Get");
            }
        } else {
            const TraPlat kopia = buf<TraPlat>();
            if (czytajPlatnoscVat7<TraPlat>(g) == 0) {
                const TraPlat druga = buf<TraPlat>();
                Short strona = druga.Typ;
                Decimal kwota = v.kwotaRozliczenia;
                r.DOKUMENT = host::cut(host::CLIP(druga.FormaNazwa), 30);
                const Short tabela = GIDTYP2TABELA(g.Typ);
                if (tabela == host::erp::tabela::TraNag) {
                    const TraNag kopiaNag = buf<TraNag>();
                    auto& n = buf<TraNag>();
                    n = TraNag{};
                    n.GIDTyp = g.Typ;
                    n.GIDFirma = g.Firma;
                    n.GIDNumer = g.Numer;
                    if (host::db::GET<TraNag>() == 0) r.DOKUMENT = host::cut(FORMATUJNUMERDOKUMENTU(n), 30);
                    buf<TraNag>() = kopiaNag;
                    if (CZYKOREKTA(g.Typ) && host::Grupa_konfiguracji().KorektyPrzeciwnie) {
                        kwota = -kwota;
                        strona = Short(3 - strona);
                    }
                } else if (tabela == host::erp::tabela::PodNag) {
                    const PodNag wlasny = buf<PodNag>();
                    if (czytajPlatnoscVat7<PodNag>(g) == 0) r.DOKUMENT = host::cut(FORMATUJNUMERDOKUMENTUDEKL(buf<PodNag>()), 30);
                    buf<PodNag>() = wlasny;
                } else {
                    std::string numer;
                    Long data = 0;
                    if (PARAMETRYDOKUMENTU(g.Typ, g.Numer, numer, data)) r.DOKUMENT = host::cut(numer, 30);
                }
                r.TERMIN = druga.Termin;
                r.POZOSTAJE = Decimal{};
                kwotyWgStrony(strona, kwota, KontekstListy);
            } else {
                host::HYKERR(120, "TraPlat", host::GID2NORM(g), "MenEdycja - Get");
            }
            buf<TraPlat>() = kopia;
        }
        r.IDENTYFIKATOR = host::gidToText(g);
    }
    dopiszWiersz(r);
}

void ListaRozliczen::Posortuj() {
    BrowseQueueClass::Posortuj();
    PomalujZebre();
}

// The stripes over the rows a user sees: the current colour starts at the second colour and flips
// before the first row, so the first row has none (the list's first colour) and the second the grey;
// the rows under a collapsed payment keep its colour.
void ListaRozliczen::PomalujZebre() {
    host::ui::PomalujDrzewo(kolejka, kolor1, kolor2, [](const WierszRozliczenia& r) { return r.LEVEL; });
}

const WierszRozliczenia* ListaRozliczen::biezacy() const {
    const Long n = selectedRow();
    if (n < 1 || size_t(n) > kolejka.records()) return nullptr;
    return &kolejka[size_t(n) - 1];
}

// ---- the add menu ----------------------------------------------------------------------------------

void PopupRozliczen::PopupTworz() {
    auto& w = f_.w;
    if (!(w.enabled(CHECKCONTROL) && !w.hidden(CHECKCONTROL)) && host::KEYCODE() == host::KEY::MouseRight) return;
    const bool czesciowe = host::Grupa_konfiguracji().RozliczeniaCzesciowe != 0;
    const std::string odstep(8, ' ');
    AddItem(f_.tlumacz("Dodaj rozliczenie") + odstep, "ROZ");
    if (czesciowe) AddItem(f_.tlumacz("Dodaj częściowe rozliczenie") + odstep, "ROZCZ");
    AddItem(f_.tlumacz("Dodaj kompensatę") + odstep, "KOMP");
    // A version may list the partial compensation always, enabled exactly with partial settlements.
    const bool zawszeKompcz = f_.v.kindData.compensationAlwaysListed;
    if (czesciowe || zawszeKompcz) AddItem(f_.tlumacz("Dodaj częściową kompensatę") + odstep, "KOMPCZ");
    const bool puste = f_.listaRozliczen.kolejka.records() == 0;
    for (auto n : {"ROZ", "ROZCZ", "KOMP"}) SetItemEnable(n, !puste);
    SetItemEnable("KOMPCZ", zawszeKompcz ? czesciowe : !puste);
    SDEFAULTITEM = "ROZ";
}

Long PopupFormularza::TakeControlEvent() {
    if (f_.wPrzebiegu()) return 0;
    return PopupButtonClass::TakeControlEvent();
}

void PopupRozliczen::PopupWykonaj(Long) {
    const std::string& p = SSELECTEDITEM;
    if (p == "ROZ") {
        (void)f_.DodajKaz();
    } else if (p == "ROZCZ") {
        f_.RozliczenieCzesciowe = 1;
        (void)f_.DodajKaz();
    } else if (p == "KOMP") {
        (void)f_.DodajKompensate();
    } else if (p == "KOMPCZ") {
        f_.RozliczenieCzesciowe = 1;
        (void)f_.DodajKompensate();
    }
    if (!f_.zamkniete && f_.stop) f_.postZamkniecie();
}

// ---- the form's routines ---------------------------------------------------------------------------

void Vat7Form::DostepnoscPlatnosci() {
    const auto* r = listaRozliczen.biezacy();
    auto ustaw = [&](std::string_view c, bool on) { on ? w.enable(c) : w.disable(c); };
    if (listaRozliczen.kolejka.records() == 0 || !r) {
        for (auto c : {"?Platnosc:Change", "?PopupButton", "?PopupCheck", "?Platnosc:Delete"}) w.disable(c);
        return;
    }
    w.enable("?Platnosc:Change");
    const Long p = poziom(*r);
    // A view or a locked window neither settles a payment nor deletes a settlement.
    const bool zapis = !tylkoDoOdczytu();
    const bool popup = zapis && (p == 1 ? !r->POZOSTAJE.isZero() : p != 2);
    ustaw("?PopupButton", popup);
    ustaw("?PopupCheck", popup);
    ustaw("?Platnosc:Delete", zapis && p == 2);
}

// The declaration saved before a settlement (save only); false when the settlement must not go on.
// Decision: a failed save ends the action on every version of the family, even where the window
// stays open: the settlement follows the saved declaration, so it never settles a payment of a
// declaration the database does not hold as shown.
bool Vat7Form::zapiszPrzedRozliczeniem(bool& wyjscie) {
    (void)d.OdczytajNaglowek();
    bool dalej = false;
    wyjscie = zapiszNajpierw(dalej);
    if (!dalej) return false;
    bezZmianOdZapisu = false;
    return true;
}

// The payment of the selected row read by its key after its derived amounts were refreshed; false
// (with the message) when it cannot be. The messages name the settlement or the compensation as
// the version does.
bool Vat7Form::czytajPlatnoscWiersza(Gid& platnosc, bool kompensata) {
    const auto& k = v.kindData;
    const auto* r = listaRozliczen.biezacy();
    platnosc = host::gidFromText(r->IDENTYFIKATOR);
    // The schema in lower case, as most forms give the statement (some write "HYK."): the database
    // takes either.
    try {
        host::db::execRaw(fmt::format("update hyk.traplat set trp_kwota=trp_kwota where trp_gidtyp={} and trp_gidnumer={} "
                                      "and trp_gidlp={}",
                                      platnosc.Typ, platnosc.Numer, platnosc.Lp));
    } catch (const host::db::DbError&) {
        const bool tlumaczone = k.refreshWord == RefreshWord::Translated ||
                                (kompensata && k.refreshWord == RefreshWord::TranslatedInCompensation);
        host::HYKERR(120, "TraPlat", host::GID2NORM(platnosc),
                     fmt::format("{} - DodajKaz - {} KwotaSys", k.settlementContext,
                                 tlumaczone ? tlumacz("aktualizuj") : std::string("aktualizuj")));
        return false;
    }
    if (czytajPlatnoscVat7<TraPlat>(platnosc) != 0) {
        host::HYKERR(120, "TraPlat", host::GID2NORM(platnosc),
                     fmt::format("{} - DodajKaz", kompensata ? k.settlementContext : k.messageContext));
        return false;
    }
    return true;
}

void Vat7Form::poRozliczeniu() {
    (void)d.Reget();
    if (WynikRozliczenia == 0) {
        listaRozliczen.KolejkaZaladuj();
        bezZmianOdZapisu = false;
    }
}

// The common start of a settlement: a payment row selected, the declaration saved, the payment
// read. False when the settlement does not go on (`wyjscie`: the form left).
bool Vat7Form::poczatekRozliczenia(Gid& platnosc, bool kompensata, bool& wyjscie) {
    wyjscie = false;
    const auto* r = listaRozliczen.biezacy();
    if (!r || poziom(*r) != 1 || tylkoDoOdczytu()) return false;
    if (!zapiszPrzedRozliczeniem(wyjscie)) return false;
    return czytajPlatnoscWiersza(platnosc, kompensata);
}

namespace {
// Partial settlement lasts from the menu choice to the end of the routine.
struct KoniecCzesciowego {
    Long& c;
    ~KoniecCzesciowego() { c = 0; }
};
}  // namespace

bool Vat7Form::DodajKaz() {
    KoniecCzesciowego koniec{RozliczenieCzesciowe};
    Gid platnosc;
    bool wyjscie = false;
    if (!poczatekRozliczenia(platnosc, false, wyjscie)) return wyjscie;
    if (!dostepna<KasaKontrahentaSig>("KASAKONTRAHENTA", "zapisy kasowe kontrahenta")) return false;
    const TraPlat t = buf<TraPlat>();
    // The entry is offered for what the payment still lacks, not its whole amount: a payment settled
    // in part would otherwise be offered more than remains, which the settlement then refuses.
    const Long wybrany = host::bind<KasaKontrahentaSig>("KASAKONTRAHENTA")(
        Gid{t.KntTyp, t.KntFirma, t.KntNumer, t.KntLp}, t.Typ, t.Waluta, 0, t.Pozostaje.toString(2),
        host::cut(FORMATUJNUMERDOKUMENTUDEKL(), 40), platnosc);
    if (wybrany == 0) {
        (void)d.Reget();
        return false;
    }
    const auto& z = buf<Zapisy>();
    const Gid zapis{z.GIDTyp ? z.GIDTyp : host::erp::typ::Zapis, z.GIDFirma, z.GIDNumer, z.GIDLp};
    if (RozliczenieCzesciowe == 1) {
        if (!dostepna<RozliczajCzesciowoSig>("RozliczajCzesciowo", "rozliczenia")) return false;
        WynikRozliczenia = host::bind<RozliczajCzesciowoSig>("RozliczajCzesciowo")(platnosc, zapis, "", 1);
    } else {
        if (!dostepna<RozliczajSig>("Rozliczaj", "rozliczenia")) return false;
        Decimal kwota;
        const auto& flagi = v.kindData.settlementFlags;
        WynikRozliczenia = host::bind<RozliczajSig>("Rozliczaj")(platnosc, zapis, "", kwota, flagi[0], flagi[1], flagi[2]);
    }
    poRozliczeniu();
    return false;
}

bool Vat7Form::DodajKompensate() {
    KoniecCzesciowego koniec{RozliczenieCzesciowe};
    Gid platnosc;
    bool wyjscie = false;
    if (!poczatekRozliczenia(platnosc, true, wyjscie)) return wyjscie;
    (void)d.OdczytajNaglowek();
    if (!dostepna<void()>("LISTAPLATNOSCIKONTRAHENTA_CALL", "płatności kontrahenta")) return false;
    auto& t = buf<TraPlat>();
    // The list is told what remains to settle (see DodajKaz), not the whole amount.
    const std::string waluta = host::CLIP(t.Waluta), pozostaje = t.Pozostaje.toString(2);
    t.Typ = Short(3 - t.Typ);
    t.Rozliczona = 0;
    host::GLOBALREQUEST() = RozliczenieCzesciowe == 1 ? host::request::Select : host::request::SelectMany;
    host::GLOBALTHREADS().objectText =
        host::cut(fmt::format("{:<3}{:<30} {:>19}", host::cut(waluta, 3), host::cut(FORMATUJNUMERDOKUMENTUDEKL(), 30), pozostaje),
                  260);
    host::bind<void()>("LISTAPLATNOSCIKONTRAHENTA_CALL")();
    host::GLOBALREQUEST() = 0;
    if (host::GLOBALRESPONSE() != host::response::Completed) {
        (void)d.Reget();
        return false;
    }
    const Gid wybrana = gidPlatnosci(buf<TraPlat>());
    if (RozliczenieCzesciowe == 1) {
        if (!dostepna<RozliczajCzesciowoSig>("RozliczajCzesciowo", "rozliczenia")) return false;
        WynikRozliczenia = host::bind<RozliczajCzesciowoSig>("RozliczajCzesciowo")(platnosc, wybrana, "", 1);
    } else {
        if (!dostepna<RozliczWieleSig>("ROZLICZWIELE", "rozliczenia")) return false;
        WynikRozliczenia = host::bind<RozliczWieleSig>("ROZLICZWIELE")(platnosc, wybrana, "");
    }
    poRozliczeniu();
    return false;
}

bool Vat7Form::KasujRozliczenie() {
    const auto* r = listaRozliczen.biezacy();
    if (!r || poziom(*r) != 2 || tylkoDoOdczytu()) return false;
    const Gid g = host::gidFromText(r->ROZGID);
    auto& roz = buf<Rozrachunki>();
    roz = Rozrachunki{};
    roz.GIDTyp = g.Typ;
    roz.GIDFirma = g.Firma;
    roz.GIDNumer = g.Numer;
    roz.GIDLp = g.Lp;
    if (host::HYKERR(932) != host::ButtonOk) return false;
    if (!dostepna<KasujRozliczenieSig>("KASUJROZLICZENIE", "usuwanie rozliczenia")) return false;
    if (host::bind<KasujRozliczenieSig>("KASUJROZLICZENIE")(0, 0, "") == 0) {
        bezZmianOdZapisu = false;
        listaRozliczen.KolejkaZaladuj();
    }
    return false;
}

// ---- drill-down ---------------------------------------------------------------------------------------

bool Vat7Form::LupaRoz() {
    const auto* r = listaRozliczen.biezacy();
    if (listaRozliczen.kolejka.records() == 0 || !r) return false;
    (void)d.OdczytajNaglowek();
    // A posted declaration's payment, or any in a view or a locked window, opens for view.
    const bool zaksiegowana = buf<PodNag>().Zaksiegowano != 0 || tylkoDoOdczytu();
    const Gid g = host::gidFromText(r->IDENTYFIKATOR);
    const Long level = r->LEVEL;
    ustawKlucz(buf<TraPlat>(), g);
    auto edytor = [](const char* nazwa) {
        if (dostepna<EdytorSig>(nazwa, "edycja dokumentu")) host::bind<EdytorSig>(nazwa)();
    };
    const std::string kontekst(v.kindData.drillContext.empty() ? v.kindData.messageContext : v.kindData.drillContext);
    auto nieOdczytano = [&](const char* tabela, const std::string& id) { host::HYKERR(120, tabela, id, kontekst + " - LupaRoz"); };
    if (level == 1 || level == -1) {
        if (czytajPlatnoscVat7<TraPlat>(g) != 0) {
            nieOdczytano("TraPlat", host::GID2NORM(g));
        } else if (dostepna<EdycjaPlatnosciSig>("TRPEDYCJA", "edycja płatności")) {
            auto trp = host::bind<EdycjaPlatnosciSig>("TRPEDYCJA");
            if (zaksiegowana) {
                host::GLOBALREQUEST() = host::request::View;
                trp(0, v.kindData.paymentViewFlag, "");
            } else {
                host::GLOBALREQUEST() = host::request::Change;
                trp(0, 0, "");
                if (host::GLOBALRESPONSE() == host::response::Completed) listaRozliczen.KolejkaZaladuj();
            }
        }
    } else {
        host::GLOBALREQUEST() = host::request::View;
        namespace tabela = host::erp::tabela;
        switch (GIDTYP2TABELA(g.Typ)) {
        case tabela::TraNag:
            if (czytajPlatnoscVat7<TraPlat>(g) != 0) {
                nieOdczytano("TraPlat", host::GID2NORM(g));
            } else {
                auto& n = buf<TraNag>();
                n = TraNag{};
                n.GIDTyp = g.Typ;
                n.GIDFirma = g.Firma;
                n.GIDNumer = g.Numer;
                if (host::db::GET<TraNag>() != 0) nieOdczytano("TraNag", host::GID2NORM(Gid{g.Typ, g.Firma, g.Numer, 0}));
                else edytor("TRNZEWEDYCJA_CALL");
            }
            break;
        case tabela::Zapisy:
            if (czytajPlatnoscVat7<Zapisy>(g, true) != 0) nieOdczytano("Zapisy", host::GID2NORM(g));
            // The configuration word is read at the drill, not once as the window opens: nothing
            // changes it while a form is open, so the answer is the same.
            else if (refusesDrill(v.policies.drillRefusal, buf<Zapisy>().Znacznik, host::Grupa_konfiguracji().SlowoPraw))
                host::HYKERR(30419);
            else edytor("KAZEDYCJA_CALL");
            break;
        case tabela::PikNag:
            if (czytajPlatnoscVat7<::PikNag>(g, true) != 0) nieOdczytano("PikNag", host::GID2NORM(g));
            else edytor("PINEDYCJA_CALL");
            break;
        case tabela::SadNag:
            if (czytajPlatnoscVat7<::SadNag>(g) != 0) nieOdczytano("SadNag", host::GID2NORM(g));
            else edytor("SANEDYCJA_CALL");
            break;
        case tabela::ImpNag:
            if (czytajPlatnoscVat7<::ImpNag>(g, true) != 0) nieOdczytano("ImpNag", host::GID2NORM(g));
            else edytor("IMNEDYCJA_CALL");
            break;
        case tabela::MemNag:
            if (czytajPlatnoscVat7<::MemNag>(g, true) != 0) nieOdczytano("MemNag", host::GID2NORM(g));
            else edytor("MENEDYCJA");
            break;
        case tabela::UpoNag:
            if (czytajPlatnoscVat7<::UpoNag>(g, true) != 0) nieOdczytano("UpoNag", host::GID2NORM(g));
            else edytor("UPNEDYCJA_CALL");
            break;
        case tabela::PozycjaBO:
            if (dostepna<PozycjaBoSig>("POKAZPOZYCJEBO", "pozycja bilansu otwarcia"))
                host::bind<PozycjaBoSig>("POKAZPOZYCJEBO")(g, host::request::View);
            break;
        case tabela::PodNag:
            if (czytajPlatnoscVat7<::PodNag>(g) != 0) nieOdczytano("PodNag", host::GID2NORM(g));
            // Decision: a declaration of the family's kinds opens for view through the dispatcher
            // on every version, the VAT-7D ones too (their older forms read it and opened nothing:
            // a settlement row that leads nowhere shows the user nothing of what settled it).
            else {
                const Short typ = buf<PodNag>().GIDTyp;
                edytor(typ == 7691 ? "PONEDYCJA" : host::erp::deklaracjaPlacowa(typ) ? "DEKLEDYCJA" : "VAT_7");
            }
            break;
        case tabela::KompNag:
            if (czytajPlatnoscVat7<::KompNag>(g, true) != 0) nieOdczytano("KompNag", std::to_string(g.Numer));
            else edytor("KMNEDYCJA_CALL");
            break;
        default: host::NieoczekiwanaWartosc(kontekst, "GIDTyp=" + std::to_string(g.Typ)); break;
        }
    }
    // The declaration is read back after every drill, one that found nothing too: a failed read
    // of a settling declaration leaves the header buffer on no row, and the form goes on with it.
    (void)d.Reget();
    return false;
}

}  // namespace vat7

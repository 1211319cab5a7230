// The control dispatch of the G20 window as data: control, events, whether the accept-all pass skips
// it, handler. Later versions patch this table (window_data.h); the handlers are the shell's routines.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "forms/okna/klawisze.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/header_fields.h"
#include "host/db/record.h"
#include "host/erp/attachments.h"
#include "host/erp/editors.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/clipboard.h"
#include "host/ui/driver.h"
#include "host/ui/menu.h"

namespace vat7 {
namespace {

using host::db::buf;
using namespace zdarzenie;
namespace EVENT = host::EVENT;

constexpr Byte AkcNowy = Akceptacja | NowyWybor;

// Leave when the step left, cycle when it refused, else go on.
Wynik k(Vat7Form& f, Step s) { return f.wynikKroku(s); }
Wynik w(Vat7Form& f, bool wyjscie) {
    (void)f;
    return wyjscie ? Wynik::Wyjscie : Wynik::Dalej;
}


// What a recalculation opens and closes: under Zwn box 55 with the sign of box 51 − box 41 it
// found (on a form whose recalculation only closes it, closed while that is negative); the refund and, where there is no refund kind to split by, its terms with the surplus it
// found, as the availability sets them at the opening. The computation and a period change end
// with a recalculation too.
void poPrzeliczeniu(Vat7Form& f) {
    if (f.v.policies.surplus == SurplusRule::Zwn) {
        if (f.v.kindData.recalcOpensBox55) f.DostepnoscPola55();
        else if (f.d.Liczba[73] - f.d.Liczba[70] < Decimal(0)) f.w.disable("?VAT7:Liczba_96");
    }
    f.BoksyEdytowalne() && f.d.Liczba[97] > Decimal(0) ? f.w.enable("?VAT7:Liczba_98") : f.w.disable("?VAT7:Liczba_98");
    if (refundPartsTyped(f.v.policies.refund)) obsluga::terminyZwrotuZNadwyzka(f);
    // A refund gone to 0 took its kind with it: the term's check box is cleared at once, not only
    // at the next availability pass, so that it never shows a term the boxes no longer hold.
    if (!f.d.RodzajZwrotu) f.ChkVAT7Liczba154 = 0;
}

Wynik przelicz(Vat7Form& f) {
    Wynik r = k(f, f.d.PrzeliczFormularz());
    if (r == Wynik::Dalej) poPrzeliczeniu(f);
    f.w.display();
    return r;
}
Wynik przeliczIDostepnosc(Vat7Form& f) {
    if (Wynik r = przelicz(f); r != Wynik::Dalej) return r;
    return w(f, f.UstawDostepnoscKontrolek());
}
Wynik dostepnosc(Vat7Form& f) { return w(f, f.UstawDostepnoscKontrolek()); }
Wynik nic(Vat7Form&) { return Wynik::Dalej; }

// A typed amount that the generation rounds when typed is brought to whole units first.
template <Short Pole>
Wynik zaokraglij(Vat7Form& f) {
    // A negative typed into a box the version's file takes only as 0 or more was refused before
    // this handler (Vat7Form::odmowZlegoZnaku).
    const auto& zaokraglane = f.d.generation().roundedOnTyping;
    if (std::find(zaokraglane.begin(), zaokraglane.end(), Pole) != zaokraglane.end()) f.ZaokraglijPole(Pole);
    f.w.display(f.w.id("?VAT7:Liczba_" + std::to_string(Pole)));
    // Recalculated also where a form only rounds (129, 130, 29, 93, 118 on some versions): these
    // boxes feed the totals, and neither the accept-all pass nor the save recalculates, so a
    // declaration saved after them would store a stale tax to pay and payment lines. Box 93 sets
    // the availability after it on every window, also where a version's table gives it the
    // recalculation alone: the boxes its change opens or closes are then right at once, not only
    // at the next availability.
    return Pole == 93 ? przeliczIDostepnosc(f) : przelicz(f);
}

Wynik drukuj(Vat7Form& f) {
    // The print button saved the draft (or failed to) a moment ago: one save per print.
    if (std::exchange(f.chrom.wydruk.zapisanoPrzedWydrukiem, false)) return Wynik::Dalej;
    if (f.d.sStatus == f.tlumaczStatus(StatusBufor)) return k(f, f.ZapiszDoWydruku());
    return Wynik::Dalej;
}

Wynik dekretWynikowy(Vat7Form& f) {
    if (dostepna<host::erp::DekretWynikowy>(host::erp::DekretWynikowyNazwa, "dekret wynikowy"))
        host::bind<host::erp::DekretWynikowy>(host::erp::DekretWynikowyNazwa)(host::gidToText(f.identyfikator()));
    return Wynik::Dalej;
}

Wynik pobierzUpo(Vat7Form& f) {
    if (PobierzUPO(f)) return Wynik::Wyjscie;
    if (f.stop) f.postZamkniecie();
    return dostepnosc(f);
}

// The terminal shows a tab whole, so there is no scroll position to put back to the top.
Wynik zakladka(Vat7Form& f) {
    if (f.w.selectedTab("?CurrentTab") == f.w.id("?VatZDTab")) f.w.post(EVENT::NewSelection, "?CurrentTabZD");
    f.w.select("?Cli_Zapisz");
    return Wynik::Cykl;
}

Wynik okres(Vat7Form& f) {
    if (f.ZmienOkres()) return Wynik::Wyjscie;
    if (f.stop) f.postZamkniecie();
    else poPrzeliczeniu(f);
    f.w.display();
    return Wynik::Dalej;
}

Wynik szacunkowy(Vat7Form& f) {
    if (buf<PodNag>().Szacunkowy == 0)
        if (Wynik r = k(f, f.d.ObliczStruktureSprzedazy()); r != Wynik::Dalej) return r;
    if (Wynik r = k(f, f.d.PobierzWskaznikStruktury()); r != Wynik::Dalej) return r;
    return przeliczIDostepnosc(f);
}

// The tip a window gives a control where it is built (empty: none).
std::string podpowiedzOkna(const WindowData& okno, std::string_view pole) {
    for (const auto& c : controlsOf(okno))
        if (c.label == pole) return c.tipText;
    return {};
}

// The typed ratio's entry says when the 2 %/98 % limits of the period's indicator set it to 100 or 0:
// its tip is its mark, back to the window's own tip for any other ratio. Its spin steps over what the
// limits would set back: from 100 by 2 (down to 98), from 0 by 3 (up to 3), else by 1.
// Decision: every version's entry shows the mark, also where the form only sets the spin step
// (VAT-7K (13)): it is only a tip, and it tells why a typed ratio became 100 or 0.
Wynik struktura(Vat7Form& f) {
    if (Wynik r = przelicz(f); r != Wynik::Dalej) return r;
    const Wynik r = k(f, f.d.UstawStanWspolczynnika());
    const std::string pole = labelOf(*f.v.window, "?PON:StrukturaSprzedazy");
    switch (f.d.StanWspolczynnika) {
    case 2: f.w.setTip(pole, "Współczynnik powyżej 98% - przyjęto 100%"); break;
    case 3: f.w.setTip(pole, "Współczynnik nie przekracza 2% - przyjęto 0%"); break;
    default: f.w.setTip(pole, podpowiedzOkna(*f.v.window, pole)); break;
    }
    if (f.v.policies.ratioSpinStep) {
        const Decimal& typed = buf<PodNag>().StrukturaSprzedazy;
        const bool indicator = f.d.WskaznikStruktury == 1;
        const int step = indicator && typed == Decimal(100) ? 2 : indicator && typed.isZero() ? 3 : 1;
        f.w.setProp(pole, "Krok", std::to_string(step));
    }
    f.w.display(f.w.id(pole));
    return r;
}

Wynik nip(Vat7Form& f) {
    Wynik r = k(f, f.d.WczytajOddzialyFirmy());
    f.w.display();
    return r;
}

Wynik rodzajPodatnika(Vat7Form& f) {
    f.UstawDostepnoscRodzajuPodatnika();
    return Wynik::Dalej;
}

Wynik podzialZwrotu(Vat7Form& f) {
    f.PodzialZwrotu();
    return przeliczIDostepnosc(f);
}

Wynik terminZwrotu(Vat7Form& f) {
    f.PrzelaczTerminZwrotu();
    return przeliczIDostepnosc(f);
}

Wynik poleVatZD(Vat7Form& f) {
    f.PoleVatZD();
    f.w.display(f.w.id("?sZDStatus"));
    return dostepnosc(f);
}

Wynik nieKsieguj(Vat7Form& f) {
    f.UstawDostepnoscKsiegowosci();
    return Wynik::Dalej;
}

Wynik powodZwrotu(Vat7Form& f) {
    f.d.VATZZ.LPOWODZWROTU = Byte(f.w.selection("?VatZZ:sPowodZwrotu"));
    return Wynik::Dalej;
}

StronaVatZd& strona(Vat7Form& f) { return f.d.StronaDluznika ? f.d.StronaD : f.d.StronaW; }

Wynik dataKorekty(Vat7Form& f) {
    strona(f).dDataKorekty = f.d.dZDNaDzien_Kor;
    return Wynik::Dalej;
}
Wynik dataPozycji(Vat7Form& f) {
    // Kept also where the positions are only edited: a date the user typed is saved with the annex,
    // not dropped without a word.
    strona(f).dDataPozycji = f.d.dZDNaDzien;
    return Wynik::Dalej;
}
Wynik rejestr(Vat7Form& f) {
    strona(f).sRejestr = host::CLIP(f.RejestrWierz);
    return Wynik::Dalej;
}
Wynik typKorekty(Vat7Form& f) {
    strona(f).bTypKorekt = Byte(f.w.selection("?ListZDTypKor") - 1);
    f.UstawListeStatusow();
    return Wynik::Dalej;
}
// Where the positions are only edited, the buttons that generate, add, delete or preview them do
// nothing of their own, and the side stays the creditor's.
bool tylkoEdycjaZD(const Vat7Form& f) { return f.v.features.vatZd == VatZdMode::Edited; }

Wynik stronaZD(Vat7Form& f) {
    // The side stays the creditor's: the tab change only brings the window up to date.
    if (tylkoEdycjaZD(f)) return w(f, f.OdswiezOkno());
    f.d.StronaDluznika = f.w.selectedTab("?CurrentTabZD") != f.w.id("?WierzycielTab");
    if (f.OdswiezOkno()) return Wynik::Wyjscie;
    f.UstawDatyOkresu();
    f.listaPozycjiZD.KolejkaZaladuj();
    f.UstawListeStatusow();
    f.WypelnijRejestryVatZD();
    return Wynik::Dalej;
}
Wynik statusZD(Vat7Form& f) {
    f.d.VATZD.STATUS = f.d.sZDStatus == f.tlumaczStatus(StatusZaakceptowana) ? 1 : 0;
    if (Wynik r = k(f, f.d.PoliczPozycjeVatZD()); r != Wynik::Dalej) return r;
    f.UstawListeStatusow();
    return Wynik::Dalej;
}

Wynik zapisz(Vat7Form& f) {
    f.ZapiszZmiany();
    return Wynik::Dalej;
}
Wynik anuluj(Vat7Form& f) {
    f.odpowiedz = host::response::Cancelled;
    f.postZamkniecie();
    return Wynik::Dalej;
}
Wynik oblicz(Vat7Form& f) {
    if (!f.BoksyEdytowalne()) return Wynik::Dalej;
    if (f.KartaFirmyBiezaca()) return Wynik::Wyjscie;
    Wynik r = k(f, f.d.ObliczFormularz());
    if (r == Wynik::Wyjscie) return r;
    if (r == Wynik::Dalej) poPrzeliczeniu(f);
    if (f.d.OkresZablokowany) f.DostepnoscOkresu(false);
    f.BlokadaPrzeniesionej();
    // A correction compared just now shows its new differences (the window's own last steps).
    if (f.v.features.differences && f.v.window->availability) f.v.window->availability(f);
    f.w.display();
    return r;
}
Wynik blokada(Vat7Form& f) { return w(f, f.BlokujZapis()); }
Wynik pinezka(Vat7Form& f) {
    f.zamknijPoZapisie = f.Pinezka == 0;
    return Wynik::Dalej;
}
Wynik status(Vat7Form& f) { return f.ZmianaStatusu(); }
Wynik wyborPlatnosci(Vat7Form& f) {
    f.DostepnoscPlatnosci();
    return Wynik::Dalej;
}
// The context keys of the payments list and of both VAT-ZD lists (forms/okna/klawisze): Shift+F10
// and the right button show the list's menu, its reports and then its layouts; on the payments a
// double click opens the selected row's document as "Zmień" does (a right click first sets the
// buttons for the row it selected).
template <std::size_t I>
Wynik menuListy(Vat7Form& f) {
    using namespace host::KEY;
    const Long k = host::KEYCODE();
    if (k != Shift + F10 && k != MouseRight) return Wynik::Dalej;
    if (I == 0) f.DostepnoscPlatnosci();
    MenuListy::Pokaz(f.chrom.listy.raporty[I], f.chrom.listy.formaty[I]);
    return Wynik::Dalej;
}
Wynik klawiszPlatnosci(Vat7Form& f) {
    if (host::KEYCODE() != host::KEY::MouseLeft2) return menuListy<0>(f);
    if (okna::klawiszeFormy(f.v.id.procedureName).dwuklikOtwieraPlatnosc && f.w.enabled("?Platnosc:Change"))
        f.w.post(EVENT::Accepted, "?Platnosc:Change");
    return Wynik::Dalej;
}
// The posting tab.
Wynik wyborPredekretu(Vat7Form& f) {
    f.listaPredekretow.WybierzBiezacy();
    return Wynik::Dalej;
}
Wynik przewinPredekrety(Vat7Form& f) {
    f.listaPredekretow.Przewin(f.w.event());
    return Wynik::Dalej;
}
// The list's keys: actions go through their buttons (and only while those are enabled).
Wynik klawiszPredekretow(Vat7Form& f) {
    using namespace host::KEY;
    const Long k = host::KEYCODE();
    auto akcja = [&](const char* przycisk) {
        if (f.w.enabled(przycisk) && !f.w.hidden(przycisk)) f.w.post(EVENT::Accepted, przycisk, k);
    };
    if (k == MouseLeft2) {
        if (f.listaPredekretow.maWiersze() && !otwartaDoWyboru(f.zadanie)) f.w.post(EVENT::Accepted, "?Change", k);
    } else if (k == Insert || k == Ctrl + Insert) {
        akcja("?Insert");
    } else if (k == Delete) {
        akcja("?Delete");
    } else if (k == Ctrl + Enter) {
        akcja("?Change");
    } else if (k == Ctrl + C) {
        // The forms' pre-posting lists put the one-character text "?" on the clipboard, through
        // the host's clipboard as the other lists copy.
        host::SETCLIPBOARD("?");
    } else if (k == Shift + F10) {
        f.chrom.menu.Pokaz();
    } else if (k == MouseRight) {
        // On the header (a row below 1 that is not -1) or below the rows the list shows: the layout
        // menu; anywhere else, an empty list's rows too: the list's context menu. Decision: the
        // older forms that open their context menu at once there get the layout menu too: this
        // list's report menu is never set up, so its context menu holds the same layout items.
        const auto* c = f.w.find("?List");
        if (c && !((c->mouseRow < 1 && c->mouseRow != -1) || c->mouseRow > c->items)) {
            f.chrom.menu.Pokaz();
        } else {
            auto& uklad = f.chrom.listy.formaty[3];
            if (const Long n = host::POPUP(uklad.VTCreateHeaderPopup()); n > 0) (void)uklad.VTExecuteHeaderPopup(n);
        }
    } else if (const Long pozycja = MenuPredekretow::pozycjaKlawisza(k)) {
        f.chrom.menu.WykonajPozycje(pozycja);
    } else {
        f.w.post(EVENT::NewSelection, "?List");
    }
    return Wynik::Dalej;
}
// Marking keys: the list marks nothing.
Wynik bezZaznaczania(Vat7Form&) {
    using namespace host::KEY;
    const Long k = host::KEYCODE();
    const bool znaczenie = k == Shift + Down || k == Ctrl + Shift + Down || k == Shift + Up || k == Ctrl + Shift + Up ||
                           k == Shift + Space;
    return znaczenie ? Wynik::Cykl : Wynik::Dalej;
}
Wynik schemat(Vat7Form& f) { return w(f, f.WybierzSchemat()); }
// A journal chosen or cleared opens or closes the posting controls at once where the version's
// posting gate waits for a journal: the button never offers a posting the journal does not allow.
Wynik dziennik(Vat7Form& f) {
    f.UstawDostepnoscKsiegowosci();
    return Wynik::Dalej;
}
Wynik ksieguj(Vat7Form& f) { return w(f, f.Ksieguj()); }
Wynik sumy(Vat7Form& f) {
    f.wymusOdswiezenie = true;
    f.listaPredekretow.przeladuj = true;
    return w(f, f.OdswiezOkno());
}
template <int Akcja>
Wynik predekret(Vat7Form& f) {
    const char* przycisk = Akcja == 1 ? "?Insert" : Akcja == 2 ? "?Change" : "?Delete";
    if (!f.w.enabled(przycisk) || f.w.hidden(przycisk)) return Wynik::Dalej;
    const Long k = host::KEYCODE();
    // Ctrl held copies the selected pre-posting: Ctrl with the left button (513), Ctrl+Insert (557)
    // and Ctrl alone (512), which stands here for the runtime's 529 (no key of this host's numbering).
    if (Akcja == 1) f.listaPredekretow.Dodaj(k == (host::KEY::Ctrl | host::KEY::MouseLeft) || k == host::KEY::Ctrl ||
                                             k == host::KEY::Ctrl + host::KEY::Insert);
    else if (Akcja == 2) f.listaPredekretow.Zmien();
    else f.listaPredekretow.Usun();
    if (Akcja != 2) f.UstawDostepnoscKsiegowosci();
    return w(f, f.OdswiezOkno());
}

// The VAT-ZD tab.
Wynik korektyZD(Vat7Form& f) { return w(f, f.PokazKorektyVatZD()); }
Wynik generujKorektyZD(Vat7Form& f) { return tylkoEdycjaZD(f) ? Wynik::Dalej : w(f, f.GenerujKorektyVatZD()); }
Wynik sumyZD(Vat7Form& f) {
    // Where the positions are only edited the totals' layout is set at loading alone.
    if (tylkoEdycjaZD(f)) return Wynik::Dalej;
    f.PrzelaczSumyVatZD();
    return Wynik::Dalej;
}
Wynik kalendarzKorekty(Vat7Form& f) {
    f.d.dZDNaDzien_Kor = host::KALENDARZ(f.d.dZDNaDzien_Kor);
    strona(f).dDataKorekty = f.d.dZDNaDzien_Kor;
    f.w.display(f.w.id("?dZDNaDzien_Kor"));
    return Wynik::Dalej;
}
Wynik kalendarzPozycji(Vat7Form& f) {
    if (tylkoEdycjaZD(f)) return Wynik::Dalej;
    f.d.dZDNaDzien = host::KALENDARZ(f.d.dZDNaDzien);
    strona(f).dDataPozycji = f.d.dZDNaDzien;
    f.w.display(f.w.id("?dZDNaDzien"));
    return Wynik::Dalej;
}
Wynik generujPozycjeZD(Vat7Form& f) { return tylkoEdycjaZD(f) ? Wynik::Dalej : w(f, f.GenerujPozycjeStrony()); }
Wynik dodajPozycjeZD(Vat7Form& f) { return tylkoEdycjaZD(f) ? Wynik::Dalej : w(f, f.DodajPozycjeZRejestru()); }
Wynik usunPozycjeZD(Vat7Form& f) { return tylkoEdycjaZD(f) ? Wynik::Dalej : w(f, f.UsunZaznaczonePozycjeVatZD()); }
template <bool Platnosc>
Wynik podgladZD(Vat7Form& f) {
    if (tylkoEdycjaZD(f)) return Wynik::Dalej;
    const char* przycisk = Platnosc ? "?btnWZDPodgladPlat" : "?btnWZDPodgladDok";
    if (f.w.enabled(przycisk)) f.PodgladPozycjiVatZD(Platnosc);
    return Wynik::Dalej;
}

// The attachments tab.
Wynik wyborZalacznika(Vat7Form& f) {
    f.WybranoZalacznik();
    return Wynik::Dalej;
}
Wynik klawiszZalacznikow(Vat7Form& f) {
    f.KlawiszZalacznikow();
    return Wynik::Dalej;
}
Wynik importZalacznika(Vat7Form& f) {
    f.ImportZalacznika();
    return Wynik::Dalej;
}
Wynik eksportZalacznika(Vat7Form& f) {
    f.EksportZalacznika();
    return Wynik::Dalej;
}
Wynik uruchomZalacznik(Vat7Form& f) {
    f.UruchomZalacznik();
    return Wynik::Dalej;
}
template <bool Usun>
Wynik zmienZalacznik(Vat7Form& f) {
    f.ZmienUsunZalacznik(Usun);
    return Wynik::Dalej;
}
template <int Kierunek>
Wynik strzalka(Vat7Form& f) {
    f.UstawKolejnoscZalacznikow(Kierunek);
    return Wynik::Cykl;
}

Wynik lupa(Vat7Form& f) { return w(f, f.LupaRoz()); }
Wynik kasujRozliczenie(Vat7Form& f) { return w(f, f.KasujRozliczenie()); }
Wynik nastepny(Vat7Form& f) { return w(f, f.PobierzNastepnyWiersz()); }
Wynik poprzedni(Vat7Form& f) { return w(f, f.PobierzPoprzedniWiersz()); }
Wynik urzad(Vat7Form& f) { return w(f, f.WybierzUrzad()); }
Wynik akronim(Vat7Form& f) {
    f.UrzadZAkronimu();
    return Wynik::Dalej;
}

// Decision: the selected pre-posting is read into its record where the record is used (a new
// selection or a scroll of the list, every refresh of the window, before its change and delete,
// and so before a copy), not again before each button of the window: no other button, nor the
// print, reads that record.
// Decision: the period, the typed ratio, the VAT-ZD register and the correction type sit out the
// save's accept-all pass on every window, also where a version's own table gives them no such
// mark: their acceptance did its work when the user chose the value, and the pass would only
// repeat it (the period change prepares the declaration for its period again: rounding, the new
// one's number and carried amount, the recalculation; the register and the type copy a choice
// already taken). No stored value differs.
const DispatchRow Dyspozycja[] = {
    {"?PrintButton", Akceptacja, false, drukuj},
    {"?MailButton", Akceptacja, false, nic},
    {"?GraphButton", Akceptacja, false, nic},
    {"?SqlButton", Akceptacja, false, nic},
    {"?PopupButton", Akceptacja, false, nic},
    {"?InsertImage", Akceptacja, false, nic},
    {"?Cli_GetPrev", Akceptacja, false, poprzedni},
    {"?Cli_GetNext", Akceptacja, false, nastepny},
    {"?DekretWynikowy", Akceptacja, false, dekretWynikowy},
    {"?HelpButton", Akceptacja, false, obsluga::pomocZeroJeden},
    {"?PobierzUPO", Akceptacja, false, pobierzUpo},
    {"?CurrentTab", NowyWybor, false, zakladka},
    // The period, the typed ratio (below) and the VAT-ZD register and correction type are passed
    // over in the save's accept-all pass: each was taken the moment the user chose it, and the
    // period routine would read the declaration in again over what the pass is about to save.
    {"?PON:Rok", AkcNowy, true, okres},
    {"?PON:Miesiac", AkcNowy, true, okres},
    {"?sStatus", Akceptacja, true, status},
    {"?PON:Szacunkowy", Akceptacja, true, szacunkowy},
    // Decision: the typed ratio keeps out of the save's accept-all pass, also where a form's table
    // lists it with the amounts recalculated there: the ratio recalculated the moment it was typed
    // or stepped, so the pass would only repeat it and no stored value differs.
    {"?PON:StrukturaSprzedazy", AkcNowy, true, struktura},
    {"?USButton", Akceptacja, false, urzad},
    {"?sUrzad", Akceptacja, true, akronim},
    {"?VAT7:Tekst_1", Akceptacja, true, nip},
    {"?VAT7:Liczba_137", Akceptacja, false, dostepnosc},
    {"?VAT7:Liczba_6", Akceptacja, false, rodzajPodatnika},
    {"?VAT7:Liczba_144", AkcNowy, true, przelicz},
    {"?VAT7:Liczba_145", AkcNowy, true, przelicz},
    {"?VAT7:Liczba_116", Akceptacja, true, zaokraglij<116>},
    {"?VAT7:Liczba_122", Akceptacja, true, zaokraglij<122>},
    {"?VAT7:Liczba_129", Akceptacja, true, zaokraglij<129>},
    {"?VAT7:Liczba_130", Akceptacja, true, zaokraglij<130>},
    {"?VAT7:Liczba_29", Akceptacja, true, zaokraglij<29>},
    {"?VAT7:Liczba_118", Akceptacja, true, zaokraglij<118>},
    {"?VAT7:Liczba_93", Akceptacja, true, zaokraglij<93>},
    {"?VAT7:Liczba_116", NowyWybor, false, przelicz},
    {"?VAT7:Liczba_122", NowyWybor, false, przelicz},
    {"?VAT7:Liczba_29", NowyWybor, false, przelicz},
    {"?VAT7:Liczba_118", NowyWybor, false, przelicz},
    {"?VAT7:Liczba_93", NowyWybor, false, przelicz},
    // Box 94 typed runs the availability, although not every form's table lists it: where box 96
    // (the cash registers refunded) opens only while box 94 is 0, it follows the typed tax at once.
    {"?VAT7:Liczba_94", Akceptacja, true, dostepnosc},
    // Item 96 typed (the cash-register refund; box 49 on VAT-7 (14)) sets the availability
    // after its recalculation, also on the windows whose table gives it the recalculation alone:
    // the refund boxes and requests it opens or closes follow the typed box at once.
    {"?VAT7:Liczba_96", Akceptacja, true, przeliczIDostepnosc},
    {"?VAT7:Liczba_96", NowyWybor, false, przelicz},
    {"?VAT7:Liczba_98", Akceptacja, true, podzialZwrotu},
    {"?VAT7:Liczba_98", NowyWybor, false, przelicz},
    {"?VAT7:Liczba_154", Akceptacja, true, podzialZwrotu},
    {"?ChkVAT7Liczba154", Akceptacja, true, terminZwrotu},
    {"?VAT7:Liczba_195", Akceptacja, true, poleVatZD},
    {"?PON:NieKsiegowac", Akceptacja, false, nieKsieguj},
    {"?VatZZ:sPowodZwrotu", Akceptacja, false, powodZwrotu},
    {"?dZDNaDzien_Kor", AkcNowy, false, dataKorekty},
    {"?RejestrWierz", Akceptacja, true, rejestr},
    {"?ListZDTypKor", Akceptacja, true, typKorekty},
    {"?dZDNaDzien", AkcNowy, false, dataPozycji},
    {"?CurrentTabZD", NowyWybor, false, stronaZD},
    {"?sZDStatus", Akceptacja, true, statusZD},
    {"?BrowseQueue", NowyWybor, false, wyborPlatnosci},
    {"?BrowseQueue", Klawisz, false, klawiszPlatnosci},
    {"?bqWierzyciel", Klawisz, false, menuListy<1>},
    {"?bqWierzycielSumy", Klawisz, false, menuListy<2>},
    {"?Platnosc:Change", Akceptacja, false, lupa},
    {"?Platnosc:Delete", Akceptacja, false, kasujRozliczenie},
    {"?List", NowyWybor, false, wyborPredekretu},
    {"?List", Przewijanie | Suwak, false, przewinPredekrety},
    {"?List", Klawisz, false, klawiszPredekretow},
    {"?List", PrzedKlawiszem, false, bezZaznaczania},
    {"?sSchemat", Akceptacja, false, schemat},
    {"?PON:Dziennik", Akceptacja, false, dziennik},
    {"?KsiegujButton", Akceptacja, false, ksieguj},
    {"?BRW13::TotalWorking", Akceptacja, false, sumy},
    {"?Insert", Akceptacja, false, predekret<1>},
    {"?Change", Akceptacja, false, predekret<2>},
    {"?Delete", Akceptacja, false, predekret<3>},
    {"?VatButton", Akceptacja, false, korektyZD},
    {"?btnWZDKorNaDzien", Akceptacja, false, kalendarzKorekty},
    {"?btnWZDGenerujKorVat", Akceptacja, false, generujKorektyZD},
    {"?bWZDSuma", Akceptacja, false, sumyZD},
    {"?btnWZDNaDzien", Akceptacja, false, kalendarzPozycji},
    {"?btnPrzelczVATZD", Akceptacja, false, generujPozycjeZD},
    {"?btnWZDPodgladDok", Akceptacja, false, podgladZD<false>},
    {"?btnWZDDodajPlatnosc", Akceptacja, false, dodajPozycjeZD},
    {"?btnWZDPodgladPlat", Akceptacja, false, podgladZD<true>},
    {"?btnWZDDelete", Akceptacja, false, usunPozycjeZD},
    {"?ImageBrowseQueue", NowyWybor, false, wyborZalacznika},
    {"?ImageBrowseQueue", Klawisz, false, klawiszZalacznikow},
    {"?ImportImage", Akceptacja, false, importZalacznika},
    {"?ExportImage", Akceptacja, false, eksportZalacznika},
    {"?RunImage", Akceptacja, false, uruchomZalacznik},
    {"?ChangeImage", Akceptacja, false, zmienZalacznik<false>},
    {"?DeleteImage", Akceptacja, false, zmienZalacznik<true>},
    {"?UpButtonDaneBinarne", Akceptacja, false, strzalka<1>},
    {"?DownButtonDaneBinarne", Akceptacja, false, strzalka<-1>},
    {"?Cli_Zapisz", Akceptacja, false, zapisz},
    {"?Cli_Anuluj", Akceptacja, false, anuluj},
    {"?PrzeliczButton", Akceptacja, false, oblicz},
    {"?ReadOnlyMode", Akceptacja, true, blokada},
    {"?Pinezka", Akceptacja, true, pinezka},
};

// Column formats of the lists (host list-format syntax).
const ListFormat Formaty[] = {
    {"?BrowseQueue",
     "56L(2)|MIT~Dokument/Forma pł.~@s40@*56L(2)|M~Termin/Data~@d17@*56R(2)|M~Należność~@n-18.2b@*"
     "56R(2)|M~Zobowiązanie~@n-18.2b@*56R(2)|M~Pozostaje~@n-18.2b@*"},
    // Every column of the pre-postings takes its cell colours ('*'), the amounts and the description
    // too: the row has colours after each of its fields, and the stripes paint every column.
    {"?List",
     "60L(2)|M*~Konto debet~@s30@60L(2)|M*~Konto credit~@s30@[60R(2)|M@n-21.2b@*]|M~Kwota debet~R(2)"
     "[60R(2)|M@n-21.2b@*]|M~Kwota credit~R(2)[160L(2)@s40@*]|M~Opis~L(2)"},
    // The VAT-ZD positions (columns in the positions' registration order) and the side's totals.
    {"?bqWierzyciel",
     "10R(2)I@n-14@*10R(2)|M~Lp.~L@n-7@*[55R(2)|M~Akronim~L@s20@*55R(2)|M~Miasto~L@s30@*]|M~Podatnik~"
     "40R(2)|M~NIP~C@s13@*50R(2)|M~Nr faktury~C@s50@*50R(2)|M~Data wystawienia~C@D17B@*49R(2)|M~Termin~C@D17B@*"
     "60R(2)|M~Korekta podst. opodatk.~C@n-21.2@*60R(2)|M~Korekta VAT~C@n-21.2@*"
     "[50R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*]"
     "[50R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~VAT 8%~C@n-21.2@/*]"
     "[50R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*]"
     "[50R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*]"
     "50R(2)|M~Netto 0%~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*"},
    {"?bqWierzycielSumy",
     "77R(2)|M~Korekta podst. opodat. (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*"
     "60R(2)|M~Korekta VAT (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*"
     "60R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*60R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~VAT 8%~C@n-21.2@/*"
     "60R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*60R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*"
     "60R(2)|M~Netto 0%~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*"},
    // The attached files: the attachment list of every form.
    {"?ImageBrowseQueue", host::erp::FormatListyZalacznikow},
};

}  // namespace

namespace obsluga {
Wynik przelicz(Vat7Form& f) { return vat7::przelicz(f); }
Wynik dostepnosc(Vat7Form& f) { return vat7::dostepnosc(f); }
Wynik przeliczIDostepnosc(Vat7Form& f) { return vat7::przeliczIDostepnosc(f); }
Wynik przeliczISprawdzPodzial(Vat7Form& f) { return terminZwrotuR3(f, vat7::przelicz); }
Wynik zawiadomienieZD(Vat7Form& f) {
    if (buf<PodNag>().Status != 0) {
        f.w.disable("?Group196");
    } else if (f.d.Liczba[195] != Decimal(1)) {
        f.d.Liczba[196] = Decimal{};
        f.w.disable("?Group196");
    } else {
        f.PoleVatZD();
    }
    f.w.display(f.w.id("?VAT7:Liczba_196"));
    f.w.display(f.w.id("?sZDStatus"));
    return dostepnosc(f);
}
Wynik zwrotR3(Vat7Form& f, Handler przelicz) {
    if (!f.wPrzebiegu()) {
        f.d.Liczba[147] = f.d.Liczba[98];
        f.d.Liczba[150] = Decimal{};
        f.d.Liczba[140] = Decimal{};
    }
    return przelicz(f);
}
Wynik terminZwrotuR3(Vat7Form& f, Handler przelicz) {
    if (Wynik r = przelicz(f); r != Wynik::Dalej) return r;
    f.bladSprawdzenia = 0;
    (void)f.SprawdzPodzialZwrotu(f.wPrzebiegu());
    return f.bladSprawdzenia ? Wynik::Cykl : Wynik::Dalej;
}
void terminyZwrotuZNadwyzka(Vat7Form& f) {
    const bool otwarte = f.BoksyEdytowalne() && f.d.Liczba[97] > Decimal(0);
    for (auto c : {"?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"}) otwarte ? f.w.enable(c) : f.w.disable(c);
}
Wynik struktura(Vat7Form& f) { return vat7::struktura(f); }
Wynik okres(Vat7Form& f) { return vat7::okres(f); }
Wynik oblicz(Vat7Form& f) { return vat7::oblicz(f); }
Wynik rejestrZD(Vat7Form& f) { return vat7::rejestr(f); }
Wynik typKorektyZD(Vat7Form& f) { return vat7::typKorekty(f); }
Wynik poleVatZD(Vat7Form& f) { return vat7::poleVatZD(f); }
Wynik klawiszPlatnosci(Vat7Form& f) { return vat7::klawiszPlatnosci(f); }
Wynik pomoc(Vat7Form&, std::string_view a, std::string_view b) {
    using Pomoc = void(std::string, std::string);
    if (dostepna<Pomoc>("POKAZPOMOC", "pomoc")) host::bind<Pomoc>("POKAZPOMOC")(std::string(a), std::string(b));
    return Wynik::Dalej;
}
Wynik pomocZeroJeden(Vat7Form& f) { return pomoc(f, "0", "1"); }
Wynik pomocJedenZero(Vat7Form& f) { return pomoc(f, "1", "0"); }
}  // namespace obsluga

// The ribbon tab's buttons, each mirroring a tool-bar control.
const RibbonItem Wstega[] = {
    {"?PrintButton", "Drukuj", "~R_Drukuj.ico", "POPCLS2", 4, 0, 2},
    {"?MailButton", "Wyślij", "~R_Wyslij.ico", "POPCLS4", 4, 0, 4},
    {"?GraphButton", "Rysuj wykres", "~R_Wykres.ico", "POPCLS6", 4, 0, 6},
    {"?SqlButton", "Wykonanie raportu", "~R_Wykonaj.ico", "8"},
    {"?Cli_GetPrev", "Poprzednia pozycja z listy", "~VCRrewind20.ico", "9"},
    {"?Cli_GetNext", "Następna pozycja z listy", "~VCRfastforward20.ico", "10"},
    {"?DekretWynikowy", "", "~R_Dekretuj.ico", "11"},
    {"?VatButton", "Korekty w rejestrze VAT", "~R_VAT.ico", "13"},
    {"?HelpButton", "Pomoc", "~R_Pomoc.ico", "12"},
};

using enum WindowObject;
// The order the window manager gets its control objects in; the split bar comes before the
// attachments' popup, the settlements' popup after the three lists.
constexpr WindowObject Obiekty[] = {Print,    Analysis, Graph,           Pin,         Settlements, ZdPositions,
                                    ZdTotals, SettlementPopup, Attachments, SplitBar, AttachmentPopup};

const WindowData G20Window{
    .controls = layoutG20,
    .dispatch = Dyspozycja,
    .listFormats = Formaty,
    .ribbon = Wstega,
    .icon = "KARTA20.ICO",
    .objects = Obiekty,
    // The list and the preview lie side by side: the bar moves along X.
    .splitOrientation = "X",
    .boxLabels = EtykietyPodatnika,  // the taxpayer's boxes with their captions
};

}  // namespace vat7

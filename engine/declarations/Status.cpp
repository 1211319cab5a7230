// The status of a declaration: the status list, the checks before it leaves "Bufor", the status
// transitions (each in one transaction), the availability of the header controls and the
// read-only lock.
#include "engine/declarations/PonEdycja.h"
#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "engine/okna/podwojna_ulga.h"
#include "engine/okna/przyjeta_przez_urzad.h"
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "engine/vatxml/UwagiPliku.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"

using namespace host;
using host::db::buf;

namespace deklaracje {

void EdytorDeklaracji::UstawListeStatusow() {
    const PodNag& n = buf<PodNag>();
    const bool usunieta = JPK() && n.TypPodatku != 606;
    const bool wysylka = Wysylka.Kod == 200 || (Wysylka.Kod >= 301 && Wysylka.Kod <= 399);
    std::vector<std::string> s;
    Long wybrany = 1;
    switch (n.Status) {
    case 0:
    case 1: {
        const bool utrwalona = n.Status == 1 && (n.Zaksiegowano || wysylka || Korekty.Korekta == 2);
        if (utrwalona) {
            s = {"Zaakceptowana"};
            if (Korekty.JestJeszczeZaakceptowana != 1) s.push_back("Zatwierdzona");
        } else {
            s = {"Bufor", "Zaakceptowana"};
            if (Korekty.JestJeszczeZaakceptowana != 1) s.push_back("Zatwierdzona");
            wybrany = n.Status == 1 ? 2 : 1;
        }
        break;
    }
    case 2: {
        const bool wyslanaV7 = n.TypPodatku == 606 && !trim(Wysylka.NrRef).empty() &&
                               (Wysylka.Kod == 0 || (Wysylka.Kod >= 200 && Wysylka.Kod <= 299));
        const bool anulowalna = !n.Zaksiegowano && Korekty.Korekta != 2 && !wyslanaV7;
        s = {"Zatwierdzona"};
        if (usunieta) s.push_back("Usunięta");
        if (anulowalna) s.push_back("Anulowana");
        break;
    }
    case 3:
        if (usunieta) s.push_back("Usunięta");
        s.push_back("Anulowana");
        wybrany = Long(s.size());
        break;
    default: s = {"Usunięta"}; break;
    }
    Statusy = s;
    Okno.setFrom("?sStatus", s);
    sStatus = s[std::size_t(wybrany - 1)];
    Okno.setSelection("?sStatus", wybrany);
    StatusWybrany = wybrany;
    StatusZapisany = n.Status;
}

void EdytorDeklaracji::ZglosPustaWymagana(const std::string& napis) {
    HYKERR(2861, "Nie wypełniono wymaganego pola \"" + napis + "\".",
           "Deklaracji nie można zaakceptować ani zapisać bez jego wartości.");
}

bool EdytorDeklaracji::SprawdzNaglowek() {
    NaglowekBledny = 0;
    const PodNag& n = buf<PodNag>();
    const bool bezUrzedu = (n.TypPodatku >= 501 && n.TypPodatku <= 509) || (n.TypPodatku == 602 && n.Wersja >= 3);
    if (!bezUrzedu) {
        if (trim(sUrzad).empty() || n.USNumer == 0) {
            HYKERR(8321);
            Okno.select("?sUrzad");
            NaglowekBledny = 1;
            return false;
        }
        if (trim(KodUrzeduOkna).empty()) {
            HYKERR(8321);
            Okno.select("?sKodUrzedu");
            NaglowekBledny = 1;
            return false;
        }
    }
    // The window marks no control required: what a declaration requires are the engine's positions,
    // which its lock below checks.
    // Without its definition the engine has no positions to check or lock: the refusal says why
    // (an empty required position is shown by the engine selecting it).
    if (!Silnik.CzyZainicjalizowany()) {
        HYKERR(2861, "Nie odczytano definicji deklaracji (DPN_ID=" + std::to_string(n.DPNID) +
                         "): deklaracji nie można zaakceptować ani zapisać.");
        NaglowekBledny = 1;
        return false;
    }
    if (!Silnik.BlokujPozycje(1)) {
        if (!Silnik.PustaWymagana().empty()) ZglosPustaWymagana(Silnik.PustaWymagana());
        NaglowekBledny = 1;
        return false;
    }
    if (JPK() && n.Status == 4 && trim(n.URL).empty()) {
        HYKERR(2861, "Przed usunięciem JPK należy wykonać jego eksport do pliku.");
        NaglowekBledny = 1;
        return false;
    }
    return true;
}

void EdytorDeklaracji::PrzywrocStatus() {
    PodNag& n = buf<PodNag>();
    n.Status = StatusZapisany;
    if (StatusWybrany >= 1 && std::size_t(StatusWybrany) <= Statusy.size()) {
        sStatus = Statusy[std::size_t(StatusWybrany - 1)];
        Okno.setSelection("?sStatus", StatusWybrany);
    }
    Silnik.BlokujPozycje(n.Status != 0 ? 1 : 0);
    Okno.display();
}

bool EdytorDeklaracji::UstawStatusZalacznikow() {
    const PodNag& n = buf<PodNag>();
    // Each attachment's count moves too: a window holding one elsewhere must not save its old status back.
    if (db::runSqlParams("UPDATE HYK.PodNag SET PON_Status=?, PON_LicznikZmian=PON_LicznikZmian+1 WHERE PON_Glowna=? AND "
                         "PON_GIDTyp=?",
                         {std::int64_t{n.Status}, std::int64_t{n.GIDNumer}, std::int64_t{GidTypDeklaracji}}) != 0) {
        HYKERR(120, "PodNag", std::to_string(n.GIDNumer), "Update " + FERROR());
        return false;
    }
    return true;
}

bool EdytorDeklaracji::PotwierdzUsuniecie() {
    const PodNag& n = buf<PodNag>();
    if (n.Status != 4 || (StatusZapisany != 2 && StatusZapisany != 3)) return true;
    if (HYKERR(3559) != ButtonYes) return false;
    if (Silnik.UsunZawartoscList(0) != 0) return false;
    BezZmian = 0;
    return true;
}

// One transition: the header with its new status, the payment lines deleted and generated where
// the status asks for them, the attachments' status, and the engine's values, in one transaction.
// A refusal anywhere leaves the stored row, its payments and its attachments as they were.
bool EdytorDeklaracji::ZmienStatus(const std::string& wybrany) {
    PodNag& n = buf<PodNag>();
    const int nowy = NumerStatusu(wybrany);
    const Byte stary = StatusZapisany;
    if (nowy < 0 || nowy == stary) return true;
    const PodNag przed = n;
    auto odmowa = [&] {
        n = przed;
        PrzywrocStatus();
        return false;
    };
    // An accepted or approved status is stored at once (with its payments); under the save lock
    // nothing is written, so the list goes back to the status in force.
    if (TylkoOdczyt != 0) return odmowa();
    if ((nowy == 1 || nowy == 2) && !SprawdzNaglowek()) return odmowa();
    // A JPK_V7 made before its period's return was filed is filed in that return's variant only.
    if ((nowy == 1 || nowy == 2) && stary == 0 && !SprawdzWariantJPKV7WgDeklaracjiVAT()) return odmowa();
    // A period that has not ended is filed only when the user says so.
    if ((nowy == 1 || nowy == 2) && (stary == 0 || stary == 3) && !AkceptacjaOkresuDeklaracji(n, trim(wybrany)))
        return odmowa();
    // A second filing of a PIT's year is the user's choice, asked about (its correction has the purpose 2).
    const Long celPIT = Long(Silnik.WartoscPozycji(6).toInt64());
    const bool zlozeniePIT = (nowy == 1 || nowy == 2) && (stary == 0 || stary == 3);
    std::vector<std::string> zapytanePIT;
    if (zlozeniePIT && !vatxml::AkceptacjaZlozeniaPIT(n, celPIT, &zapytanePIT)) return odmowa();
    if (nowy == 4 && stary != 2 && stary != 3) return odmowa();
    // The office keeps what it holds: back to "Bufor" only when the user says so.
    if (nowy == 0 && stary != 0 && !okna::PowrotDoBuforaPrzyjetej(n.GIDTyp, n.GIDNumer)) return odmowa();
    n.Status = Byte(nowy);
    if (nowy == 4 && !SprawdzNaglowek()) return odmowa();
    // The step writes the file as a save would: never with parameters it was not computed for.
    if ((nowy == 1 || nowy == 2 || nowy == 4) && JPK() && !OpcjeJPKDoZapisu()) return odmowa();
    if (nowy == 4 && !PotwierdzUsuniecie()) return odmowa();
    // A file computed before its month's register changed is asked about before its transaction
    // begins; the transaction holds the register against what the answer was given on.
    std::optional<long long> rejestr;
    if ((nowy == 1 || nowy == 2) && stary == 0 && JPK() && !akceptacjaWgRejestru(n, n.TStamp, TytulDeklaracji(n), rejestr))
        return odmowa();
    // A payment relieved twice enters the file's rows twice, as it enters a return's boxes.
    if ((nowy == 1 || nowy == 2) && stary == 0 && JPK()) {
        const MiesiaceRejestru m = miesiaceDeklaracji(n);
        if (m.rokOd > 0 && !okna::AkceptacjaMimoPodwojnejUlgi(m.rokOd, m.miesiacOd, m.miesiacDo, detail::okresTekst(n)))
            return odmowa();
    }
    const auto& cfg = Grupa_konfiguracji();
    if (nowy == 2 && (stary == 0 || stary == 1)) {
        const Gid o = cfg.Operator();
        n.OpeZatTyp = o.Typ, n.OpeZatFirma = o.Firma, n.OpeZatNumer = o.Numer, n.OpeZatLp = o.Lp;
    } else if (nowy != 4) {
        n.OpeZatTyp = 0, n.OpeZatFirma = 0, n.OpeZatNumer = 0, n.OpeZatLp = 0;
    }
    if (nowy == 0 || nowy == 3) {
        // Back to "Bufor" or cancelled: the header, the payment lines and the attachments change
        // with the next save. Whether the payments may go is known now: tried, and rolled back.
        bool mozna = false;
        {
            db::Transaction t("PonEdycja.ZmianaStatusu");
            mozna = ZapisRozpoczety(t) && KasujPlatnosci();
            t.rollback();
        }
        if (!mozna) return odmowa();
        StatusDoZapisu = 1;
        Silnik.BlokujPozycje(nowy == 0 ? 0 : 1);
        UstawListeStatusow();
        WczytajOperatorow();
        UstawDostepnoscKontrolek();
        Okno.display();
        return true;
    }
    {
        db::Transaction t("PonEdycja.ZmianaStatusu");
        bool ok = ZapisRozpoczety(t);
        // The period's accepted files read again under the write lock: two windows that took the
        // month as its filing never both file it.
        bool celNieaktualny = false;
        if (ok && (nowy == 1 || nowy == 2) && stary == 0 && !CelZlozeniaAktualny()) ok = false, celNieaktualny = true;
        if (ok && !rejestrBezZmian(n, rejestr, TytulDeklaracji(n))) ok = false;
        // The year's filed PITs read again under the write lock: the answer holds for those it named.
        if (ok && zlozeniePIT && !vatxml::ZlozeniaPITBezZmian(n, celPIT, zapytanePIT)) ok = false;
        // A file leaves "Bufor" with its header and taxpayer as the header and the company card are
        // now (a card mended after the computation counts without computing the rows again); an
        // accepted file keeps what it was accepted with.
        if (ok && JPK() && (nowy == 1 || nowy == 2) && stary == 0) {
            Silnik.CzytajDaneFirmyPonownie();
            Silnik.ObliczWTransakcji(TrybAccept);
        }
        ok = ok && ZapiszWTransakcji(nowy == 1 || nowy == 2 || nowy == 4);
        // Accepted only when the office would take its file (the rows just written).
        if (ok) ok = ODMOWAAKCEPTACJI(n.GIDNumer, Short(nowy), Short(stary)) == 0;
        if (ok && nowy != 4) ok = KasujPlatnosci();
        if (ok && (nowy == 1 || nowy == 2)) ok = GenerujPlatnosciDoUrzedu();
        if (ok) ok = UstawStatusZalacznikow();
        if (!ok || !ZapisZatwierdzony(t)) {
            t.rollback();
            (void)odmowa();
            // The file is what the month's files make it now (a correction), as a window opened
            // now would take it; the next save stores it.
            if (celNieaktualny) {
                (void)UstawKorekte();
                UstawListeStatusow();
                UstawDostepnoscKontrolek();
                Okno.display();
            }
            return false;
        }
    }
    Silnik.BlokujPozycje(1);
    StatusDoZapisu = 0;
    KopiaNaglowka = n;
    ++LiczbaZapisow;
    // The header, its values, payments and attachments are all stored by this transition: the
    // window has nothing left to save and closes without a question.
    BezZmian = 1;
    StatusOdRazu = 1;
    UstawListeStatusow();
    WczytajOperatorow();
    WczytajPlatnosci();
    WczytajZalaczniki();
    UstawDostepnoscKontrolek();
    Okno.display();
    return true;
}

bool EdytorDeklaracji::ZapiszPowrotDoBufora() {
    PodNag& n = buf<PodNag>();
    // The status list keeps the window's status as the one in force; the stored row's is the copy's.
    if (!StatusDoZapisu || n.Status != 0 || KopiaNaglowka.Status == 0 || TylkoOdczyt != 0) return true;
    const PodNag przed = n;
    const Gid o = Grupa_konfiguracji().Operator();
    n.OpeModTyp = o.Typ, n.OpeModFirma = o.Firma, n.OpeModNumer = o.Numer, n.OpeModLp = o.Lp;
    bool ok = false;
    {
        db::Transaction t("PonEdycja.PowrotDoBufora");
        ok = ZapisRozpoczety(t) && ZapiszWTransakcji(false) && KasujPlatnosci() && UstawStatusZalacznikow() &&
             ZapisZatwierdzony(t);
    }
    if (!ok) {
        n = przed;
        return false;
    }
    StatusDoZapisu = 0;
    KopiaNaglowka = n;
    ++LiczbaZapisow;
    WczytajPlatnosci();
    WczytajZalaczniki();
    Okno.display();
    return true;
}

void EdytorDeklaracji::UstawDostepnoscKontrolek() {
    const PodNag& n = buf<PodNag>();
    auto wl = [&](const char* c, bool on) { on ? Okno.enable(c) : Okno.disable(c); };
    auto pokaz = [&](const char* c, bool on) { on ? Okno.unhide(c) : Okno.hide(c); };
    if (n.Kwartal == 1) {
        Okno.setRange("?PON:Miesiac", 1, 4);
        Okno.find("?PON:Miesiac")->picture = "@n1";
        Okno.setCaption("?PromptMiesiac", "Kwartał:");
    }
    const bool kwartalV7 = n.TypPodatku == 606 && n.ParamL1 == 1;
    pokaz("?Kwartal", kwartalV7);
    pokaz("?PromptKwartal", kwartalV7);
    const bool bufor = n.Status == 0;
    const bool nowa = ZadaniePierwotne == request::Insert;
    // A sending the office has taken or may still take keeps the boxes as they went out, in
    // "Bufor" too, as in every sent form; a refused or failed one was never filed. (A JPK file's
    // sending is the JPK gateway's, whose drafts are recomputed before they are sent again.)
    const bool wyslana = !JPK() && vatxml::WysylkaBlokuje(Wysylka.NrRef, std::to_string(Wysylka.Kod));
    if (wyslana) Silnik.BlokujPozycje(1);
    wl("?PrzeliczButton", bufor && !TylkoOdczyt && !wyslana);
    wl("?USButton", bufor);
    wl("?sUrzad", bufor);
    wl("?sKodUrzedu", bufor && trim(KodUrzeduOkna).empty());
    const bool okres = bufor && (nowa || n.TypPodatku == 602 || n.TypPodatku == 606);
    wl("?PON:Numer", bufor && nowa);
    wl("?PON:Rok", okres);
    wl("?PON:Miesiac", okres);
    if (n.TypPodatku == 606 && bufor) {
        const bool zablokuj = Korekty.Zlozenie == 2 || Korekty.KorektaAkceptowana == 2 ||
                              ((Korekty.Zlozenie == 1 || Korekty.KorektaAkceptowana == 1) && n.Korekta != 1);
        wl("?sStatus", !zablokuj);
    } else {
        wl("?sStatus", true);
    }
    // The operator's configuration may take status changes away altogether.
    if (!Grupa_konfiguracji().ZmianaStatusu) Okno.disable("?sStatus");
    if (GUS()) {
        for (const char* c : {"?USButton", "?sUrzad", "?sKodUrzedu", "?PromptKodUrzedu"}) Okno.hide(c);
    }
    pokaz("?PON:Wersja", GUS() || JPK());
    pokaz("?PromptWersja", GUS() || JPK());
    Okno.disable("?PON:Wersja");
    const bool platnosci = n.Status == 1 || n.Status == 2;
    wl("?PlatnosciTab", platnosci);
    wl("?KsiegowoscTab", platnosci);
    // The ratio is entered by hand only while "Szacunkowy" is chosen.
    pokaz("?GrupaStruktura", StrukturaSprzedazy());
    wl("?PON:Szacunkowy", bufor && !TylkoOdczyt);
    wl("?PON:StrukturaSprzedazy", bufor && !TylkoOdczyt && n.Szacunkowy == 1);
    wl("?Walidacja:Button", JPK() && n.Status != 4);
    wl("?DokumentZrodlowyButton", n.Status != 4);
    // The generation options are fixed once the file left "Bufor" (their prompts keep their look).
    if (JPK())
        for (const char* c : {"?sKryterium1", "?sKryterium2", "?bCheckZapisyWBuforze", "?sWaluta", "?sRejestrBankowy",
                              "?KodMagSklad", "?BUTTONMagazyn", "?PopupCheckMAG", "?lUzgodnijVAT7", "?PON:DataOd",
                              "?PON:DataDo", "?BtnDataOd", "?BtnDataDo"})
            wl(c, bufor);
    // A JPK_V7 is a correction exactly when an accepted filing of its month exists: "korekta" is
    // never the user's choice, and "złożenie" only while no accepted filing or correction exists.
    const bool zlozenieWolne = n.TypPodatku != 606 || (Korekty.Zlozenie == 0 && Korekty.KorektaAkceptowana == 0);
    wl("?lUzgodnijVAT7:0", bufor && zlozenieWolne);
    wl("?lUzgodnijVAT7:1", bufor && n.TypPodatku != 606);
    const bool v7 = n.TypPodatku == 606;
    for (const char* c : {"?RejestryVAT:Button", "?UlgaZaZleDlugiFS:Button", "?UlgaZaZleDlugiFS:Popup",
                          "?UlgaZaZleDlugiFZ:Button", "?UlgaZaZleDlugiFZ:Popup"})
        wl(c, v7), pokaz(c, v7);
    pokaz("?Walidacja:Button", JPK());
    DostepnoscPlikow();
    // Then the posting controls, the attached declarations' buttons and the quarter, which the
    // status and the lock decide as well.
    UstawPrzyciskiKsiegowania();
    UstawPrzyciskiZalacznikow();
    UstawKwartal();
    Wstega.OdswiezStany();
}

void EdytorDeklaracji::BlokujZapis() {
    if (TylkoOdczyt == 0) {
        // The header is read again, the watch stays from the declaration's reading: its engine
        // values are not read again, so a save after another user's is refused and offers the
        // stored declaration instead of writing this window's older values over it.
        Okno.enable("?Cli_Zapisz");
        Okno.setIcon("?ReadOnlyMode", "~zapisO20.ico");
        Okno.setTip("?ReadOnlyMode", "Zablokuj możliwość zapisu zmian");
        const PodNag n = buf<PodNag>();
        if (db::GET<PodNag>() == 0) KopiaNaglowka = buf<PodNag>();
        else buf<PodNag>() = n;
    } else if (BezZmian == 1) {
        Okno.disable("?Cli_Zapisz");
        Okno.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
        Okno.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
        if (NaglowekRozni()) buf<PodNag>() = KopiaNaglowka;
    } else {
        TylkoOdczyt = 0;
        STANDARDWARNING(102);
    }
    UstawDostepnoscKontrolek();
    Okno.display();
}

}  // namespace deklaracje

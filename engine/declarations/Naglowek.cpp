// Header values and rules of the declaration editor: the new row with its sequence number, the
// period change, quarter, title, tax office, operators, and the JPK_V7 correction and variant
// rules; the delete of a declaration.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/SilnikDeklaracji/DefinicjeProgramu.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/Symbole.h"
#include "engine/vatxml/Eksport.h"
#include "engine/okna/okres_akceptacji.h"
#include "engine/okna/urzad.h"
#include "engine/declarations/PonEdycja.h"
#include "engine/vatcalc/StrukturaSprzedazy.h"
#include "host/db/record.h"
#include "host/db/schema/data_urodzenia.h"
#include "host/db/schema/declaration_changes.h"
#include "host/rt/text.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/offices.h"
#include "host/erp/okresy.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

using namespace host;
using host::db::buf;

namespace deklaracje {

namespace {

const QTDEFINICJE* definicja(Long id) {
    for (const auto& d : definicjeWatku())
        if (d.ID == id) return &d;
    return nullptr;
}

// MAX(PON_Numer)+1 of the kind and period; read inside the caller's write transaction, so that
// two users never get one number.
std::optional<Long> nastepnyNumer(const PodNag& n) {
    Long max = 0;
    int rc = db::runSqlParams("SELECT MAX(PON_Numer) FROM HYK.PodNag WHERE PON_TypPodatku=? AND PON_Rok=? AND PON_Miesiac=?",
                              {std::int64_t{n.TypPodatku}, std::int64_t{n.Rok}, std::int64_t{n.Miesiac}},
                              [&](const std::vector<Value>& r) { max = Long(valueInt(r[0])); });
    if (rc != 0) return std::nullopt;
    return max + 1;
}

void ustawOperatora(Short& typ, Long& firma, Long& numer, Short& lp, const Gid& g) {
    typ = g.Typ, firma = g.Firma, numer = g.Numer, lp = g.Lp;
}

// The operator's identifier from the card, as every declaration window shows its operators.
std::string identOperatora(Short typ, Long numer) {
    if (!typ || !numer) return {};
    db::BufferGuard<OpeKarty> g;
    buf<OpeKarty>() = OpeKarty{};
    buf<OpeKarty>().GIDTyp = typ;
    buf<OpeKarty>().GIDNumer = numer;
    if (db::GET<OpeKarty>() != 0) return {};
    return trim(buf<OpeKarty>().Ident);
}

}  // namespace

std::string NumerDeklaracji(const PodNag& n, std::string_view symbol, bool samRok) {
    if (!samRok && n.Kwartal == 1) return fmt::format("{}/{}/K{}/{}", symbol, n.Numer, n.Miesiac, n.Rok);
    if (samRok || n.Miesiac == 0) return fmt::format("{}/{}/{}", symbol, n.Numer, n.Rok);
    return fmt::format("{}/{}/{:02}/{}", symbol, n.Numer, n.Miesiac, n.Rok);
}

void OkresWgDefinicji(const PodNag& n, Byte poczatek, Byte koniec, Long& od, Long& doDnia) {
    if (n.Miesiac < 1 || n.Miesiac > 12) {
        od = dayNumber(n.Rok, 1, 1), doDnia = dayNumber(n.Rok, 12, 31);
        return;
    }
    const int kwartal = std::clamp<int>(n.Miesiac, 1, 4);
    const Long pierwszy = firstDayOfMonth(n.Rok, n.Miesiac);
    Long okresOd = 0, okresDo = 0;
    (void)POBIERZOO_NC(pierwszy, okresOd, okresDo);
    od = poczatek == 1 || poczatek == 3 ? pierwszy : poczatek == 4 ? firstDayOfQuarter(n.Rok, kwartal) : okresOd;
    doDnia = koniec == 1   ? dayNumber(n.Rok, 12, 31)
             : koniec == 2 ? okresDo
             : koniec == 4 ? lastDayOfQuarter(n.Rok, kwartal)
                           : lastDayOfMonth(n.Rok, n.Miesiac);
}

// The period is the one the list shows ("od", "do"): a JPK file of dates of its own ends on its
// last date, a statistical report with its year, any other declaration as its definition ends it.
bool AkceptacjaOkresuDeklaracji(const PodNag& n, const std::string& status) {
    Long od = 0, doDnia = 0;
    const QTDEFINICJE* d = definicja(n.DPNID);
    const Byte poczatek = d ? d->PoczatekOkresu : 3, koniec = d ? d->KoniecOkresu : 3;
    if (n.TypPodatku >= 601 && n.TypPodatku <= 605 && n.TypPodatku != 602)
        od = n.DataOd, doDnia = n.DataDo;
    else if (n.TypPodatku >= 501 && n.TypPodatku <= 503)
        SilnikDeklaracjiClass::PodajDatyOkresu(1, n.Rok, n.Miesiac, doDnia, od, koniec, poczatek);
    else
        OkresWgDefinicji(n, poczatek, koniec, od, doDnia);
    auto dzien = [](Long x) {
        const auto c = calendarDate(x);
        return fmt::format("{:02}.{:02}.{}", c.day, c.month, c.year);
    };
    const bool miesiac = n.Kwartal != 1 && n.Miesiac >= 1 && n.Miesiac <= 12 && od == firstDayOfMonth(n.Rok, n.Miesiac) &&
                         doDnia == lastDayOfMonth(n.Rok, n.Miesiac);
    const std::string tekst = miesiac          ? fmt::format("{:02}/{}", n.Miesiac, n.Rok)
                              : n.Kwartal == 1 ? fmt::format("kwartał {}/{}", n.Miesiac, n.Rok)
                              : od != 0        ? dzien(od) + " - " + dzien(doDnia)
                                               : dzien(doDnia);
    return okna::AkceptacjaDoDnia(doDnia, tekst, status);
}

// The number under the definition's symbol, not the host's number text of the declaration, which
// names its object type only: the title says which declaration of the register this is.
std::string TytulDeklaracji(const PodNag& n) {
    std::string symbol;
    const QTDEFINICJE* d = definicja(n.DPNID);
    if (d) symbol = d->sSymbol;
    const bool gus = n.TypPodatku >= 501 && n.TypPodatku <= 503;
    // An annual form (its period ends with the year: PIT-4R, PIT-8AR, CIT-8) is named by its year alone.
    const bool roczna = d && d->KoniecOkresu == 1;
    const std::string numer = NumerDeklaracji(n, symbol, gus || roczna);
    if (gus) return OTLUMACZ().TlumaczTekst("Sprawozdanie GUS") + "    " + numer;
    if (n.TypPodatku >= 601 && n.TypPodatku <= 606) return numer;
    return OTLUMACZ().TlumaczTekst("Deklaracja") + " " + numer;
}

namespace {

// A new PIT-4R or PIT-8AR of a definition the program ships proposes its boxes once, when it is made,
// as values the user may change (the definitions keep no formulas). Where its kind and year already
// have an accepted declaration, the new one is its correction, which the office takes as a whole
// form: it starts from the newest accepted one's values, purpose 2. A first one takes the payer's
// boxes from the company card, purpose 1. False when a row could not be stored.
bool ProponujPozycjePIT(const PodNag& n) {
    if (n.TypPodatku != vatxml::TypPodatkuPIT4R && n.TypPodatku != vatxml::TypPodatkuPIT8AR) return true;
    const auto wydane = DefinicjeProgramu();
    if (std::none_of(wydane.begin(), wydane.end(), [&](const DefinicjaProgramu& d) { return d.id == n.DPNID; })) return true;
    std::map<Short, PodElem> wiersze;
    Long poprzednia = 0;
    db::runSqlParams("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_TypPodatku = ? AND PON_Rok = ? AND "
                     "PON_Status IN (1, 2) AND PON_GIDNumer <> ? ORDER BY PON_GIDNumer DESC LIMIT 1",
                     {std::int64_t{n.GIDTyp}, std::int64_t{n.TypPodatku}, std::int64_t{n.Rok}, std::int64_t{n.GIDNumer}},
                     [&](const std::vector<Value>& r) { poprzednia = Long(valueInt(r[0])); });
    auto tekst = [&](Short lp, const std::string& t) {
        if (!CLIP(t).empty()) wiersze[lp].Opis = CLIP(t);
    };
    auto liczba = [&](Short lp, Long v) {
        if (v == 0) return;
        wiersze[lp].KwotaL = Decimal(long(v));
        wiersze[lp].KwotaM = Decimal(1);
    };
    if (poprzednia) {
        db::runSqlParams("SELECT POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM, POE_WyswietlajZero, POE_Flaga FROM HYK.PodElem "
                         "WHERE POE_GIDTyp = ? AND POE_GIDNumer = ?",
                         {std::int64_t{n.GIDTyp}, std::int64_t{poprzednia}}, [&](const std::vector<Value>& r) {
                             PodElem& e = wiersze[Short(valueInt(r[0]))];
                             e.Opis = valueText(r[1]);
                             e.KwotaL = valueDecimal(r[2]).value_or(Decimal{});
                             e.KwotaM = valueDecimal(r[3]).value_or(Decimal{});
                             e.WyswietlajZero = Byte(valueInt(r[4]));
                             e.Flaga = Short(valueInt(r[5]));
                         });
    } else {
        db::runSql("SELECT FRM_Nip, FRM_RodzajPodatnika, FRM_Nazwa, FRM_Regon, FRM_DataUrodzenia, "
                   "FRM_Kraj, FRM_Wojewodztwo, FRM_Powiat, FRM_Gmina, FRM_Ulica, FRM_NrDomu, FRM_NrLokalu, "
                   "FRM_Miejscowosc, FRM_KodPocztowy, FRM_Poczta FROM HYK.Firma WHERE FRM_DataArc = 0 ORDER BY FRM_Pozycja LIMIT 1",
                   [&](const std::vector<Value>& r) {
                       const Long rodzaj = Long(valueInt(r[1]));
                       tekst(1, valueText(r[0]));
                       liczba(7, rodzaj == 1 || rodzaj == 2 ? rodzaj : 0);
                       if (rodzaj == 2) {
                           // A natural person is named by the card's name, as the VAT forms and the JPK
                           // name them (FRM_PITNazwisko/FRM_PITImie are the preparer's, not the payer's).
                           const auto [nazwisko, imie] = NazwiskoIImieFirmy(valueText(r[2]));
                           tekst(702, nazwisko);
                           tekst(703, imie);
                           liczba(704, dataUrodzeniaKarty(Long(valueInt(r[4]))));
                       } else {
                           tekst(8, valueText(r[2]));
                           tekst(701, valueText(r[3]));
                       }
                       for (Short lp = 9; lp <= 18; ++lp) tekst(lp, valueText(r[std::size_t(lp - 4)]));
                   });
    }
    liczba(6, poprzednia ? 2 : 1);
    for (auto& wiersz : wiersze) {
        const Short lp = wiersz.first;
        PodElem& e = wiersz.second;
        e.GIDTyp = n.GIDTyp, e.GIDFirma = n.GIDFirma, e.GIDNumer = n.GIDNumer, e.GIDLp = lp;
        e.TypPodatku = n.TypPodatku, e.Rok = n.Rok, e.Miesiac = n.Miesiac, e.Pozycja = lp;
        db::runSqlParams("SELECT DPE_Nazwa FROM HYK.DefPodElem WHERE DPE_DPNID = ? AND DPE_ID = ?",
                         {std::int64_t{n.DPNID}, std::int64_t{lp}},
                         [&](const std::vector<Value>& r) { e.Nazwa = cut(valueText(r[0]), 255); });
        buf<PodElem>() = e;
        if (db::ADD<PodElem>() != 0) {
            HYKERR(1011, "PodElem", ERROR());
            return false;
        }
    }
    return true;
}

// A new CIT-8/O proposes its tax year (boxes 4 and 5, "Rok podatkowy od/do") from the CIT-8 it is
// attached to, stored before the attachment opens: the file's attachment carries the return's year.
// False when a row could not be stored.
bool ProponujOkresZalacznikaCIT(const PodNag& n) {
    constexpr Short CIT8O = 302;
    if (n.TypPodatku != CIT8O || n.Glowna == 0) return true;
    bool ok = true;
    db::runSqlParams("SELECT POE_GIDLp, POE_KwotaL, POE_KwotaM, POE_Nazwa FROM HYK.PodElem WHERE POE_GIDTyp = ? AND "
                     "POE_GIDNumer = ? AND POE_GIDLp IN (4, 5) AND POE_KwotaL > 0",
                     {std::int64_t{n.GIDTyp}, std::int64_t{n.Glowna}}, [&](const std::vector<Value>& r) {
                         if (!ok) return;
                         PodElem e;
                         e.GIDTyp = n.GIDTyp, e.GIDFirma = n.GIDFirma, e.GIDNumer = n.GIDNumer;
                         e.GIDLp = e.Pozycja = Short(valueInt(r[0]));
                         e.TypPodatku = n.TypPodatku, e.Rok = n.Rok, e.Miesiac = n.Miesiac;
                         e.KwotaL = valueDecimal(r[1]).value_or(Decimal{});
                         e.KwotaM = valueDecimal(r[2]).value_or(Decimal{1});
                         e.Nazwa = cut(valueText(r[3]), 255);
                         buf<PodElem>() = e;
                         if (db::ADD<PodElem>() != 0) {
                             HYKERR(1011, "PodElem", ERROR());
                             ok = false;
                         }
                     });
    return ok;
}

// The first period a JPK_V7 file is made for.
constexpr int PierwszyOkresJPKV7Rok = 2020, PierwszyOkresJPKV7Miesiac = 10;
}  // namespace

bool EdytorDeklaracji::PrzygotujNowa() {
    Odpowiedz = response::Cancelled;
    const Long id = DefinicjaNowejDeklaracji();
    const QTDEFINICJE* d = definicja(id);
    if (!d) {
        NieoczekiwanaWartosc("PonEdycja", "ID=" + std::to_string(id));
        return false;
    }
    PodNag& n = buf<PodNag>();
    const auto& cfg = Grupa_konfiguracji();
    n.GIDTyp = GidTypDeklaracji;
    n.GIDFirma = cfg.Firma;
    n.TypPodatku = d->lTypPodatku;
    n.DPNID = id;
    n.Wersja = d->lWersja;
    n.Glowna = KontekstGlownaDeklaracji();
    n.Status = 0;
    n.TStamp = TIMESTAMP();
    ustawOperatora(n.OpeWprTyp, n.OpeWprFirma, n.OpeWprNumer, n.OpeWprLp, cfg.Operator());
    if (d->KoniecOkresu == 4 && n.TypPodatku != 606) n.Kwartal = 1;
    if (n.Glowna != 0 && OkresNadrzednejDeklaracji() == 3 && d->KoniecOkresu == 4) n.Miesiac = Short((n.Miesiac + 2) / 3);
    if (n.TypPodatku >= 601 && n.TypPodatku <= 605 && n.TypPodatku != 602) {
        const Long dzis = TODAY();
        n.DataOd = dayNumber(YEAR(dzis), 1, 1);
        n.DataDo = lastDayOfMonth(YEAR(dzis), MONTH(dzis));
    }
    if (n.TypPodatku == 606 && !SprawdzWariantJPKV7()) return false;
    if (!CALLBACKBEFOREINIT(request::Insert, {}, ProceduraEdycji)) return false;
    {
        db::Transaction t("PonEdycja.NowaDeklaracja");
        if (!t.begun()) return false;
        auto numer = nastepnyNumer(n);
        if (!numer) return false;
        n.Numer = *numer;
        n.GIDNumer = 0;
        if (db::ADD<PodNag>() != 0) {
            HYKERR(1011, "PodNag", ERROR());
            return false;
        }
        {
            const PodNag nowa = n;
            if (!ProponujPozycjePIT(nowa) || !ProponujOkresZalacznikaCIT(nowa)) return false;
            buf<PodNag>() = nowa;
        }
        if (!t.commit()) return false;
    }
    CALLBACKAFTERINIT(request::Insert, GidDeklaracji(), ProceduraEdycji, 1);
    if (n.TypPodatku == 606) {
        OdczytajStanKorekt();
        if (!UstawKorekte()) {
            db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                             {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}});
            return false;
        }
        db::PUT<PodNag>();
    }
    return true;
}

// Delete: refused for a posted declaration and for one with payment lines, whoever asks for it
// (a list, an attachment's "Usuń"): its journal entry or its payment lines would be left pointing at
// nothing. Otherwise the row with its values, list rows and attachments goes in one transaction
// (the PodNag trigger).
void EdytorDeklaracji::UsunDeklaracje() {
    Odpowiedz = response::Cancelled;
    if (db::GET<PodNag>() != 0) return;
    const PodNag n = buf<PodNag>();
    Long platnosci = 0;
    db::runSqlParams("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp=? AND TRP_GIDNumer=?",
                     {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}},
                     [&](const std::vector<Value>& r) { platnosci = Long(valueInt(r[0])); });
    if (n.Zaksiegowano) {
        HYKERR(2861, "Operacja anulowana. Deklaracja jest zaksięgowana.");
        return;
    }
    if (platnosci > 0) {
        HYKERR(2861, "Operacja anulowana. Deklaracja posiada płatności.");
        return;
    }
    if (HYKERR(31023, "deklarację") != ButtonYes) return;
    if (!CALLBACKBEFORESAVE(request::Delete, GidDeklaracji(), ProceduraEdycji)) return;
    db::Transaction t("PonEdycja.Usun");
    bool ok = t.begun();
    // The attachments first: each with its own values and list rows through the same trigger.
    ok = ok && db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp=? AND PON_Glowna=?",
                                {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}}) == 0;
    ok = ok && db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                                {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}}) == 0;
    ok = ok && t.commit();
    if (!ok) HYKERR(120, "PodNag", std::to_string(n.GIDNumer), "Delete " + FERROR());
    CALLBACKAFTERSAVE(request::Delete, GidDeklaracji(), ProceduraEdycji, ok ? 1 : 0);
    if (ok) Odpowiedz = response::Completed;
}

// A period change renumbers the same row (its values, list rows and attachments stay) in one
// transaction; a refused JPK_V7 rule rolls it back and the previous period returns.
bool EdytorDeklaracji::ZmienOkres() {
    PodNag& n = buf<PodNag>();
    if (n.Rok == OkresRok && n.Miesiac == OkresMiesiac && n.Kwartal == OkresKwartal) return true;
    const Short quarterMax = n.Kwartal == 1 ? 4 : 12;
    auto przywroc = [&] {
        n.Rok = OkresRok, n.Miesiac = OkresMiesiac, n.Kwartal = OkresKwartal;
        Okno.display();
        return false;
    };
    if (n.Miesiac < 1 || n.Miesiac > quarterMax) return przywroc();
    // The engine starts the new period from empty positions: what the user typed goes only when
    // the user says so, else the period and the values stay.
    if (Silnik.MaWpisaneWartosci() && HYKERR(8106) != ButtonYes) return przywroc();
    // The period is stored at once: never under a status the declaration was given for another.
    {
        const PodNag wybrany = n;
        n.Rok = OkresRok, n.Miesiac = OkresMiesiac, n.Kwartal = OkresKwartal;
        const bool zapisany = ZapiszPowrotDoBufora();
        n.Rok = wybrany.Rok, n.Miesiac = wybrany.Miesiac, n.Kwartal = wybrany.Kwartal;
        if (!zapisany) return przywroc();
    }
    const PodNag przed = n;
    db::Transaction t("PonEdycja.ZmianaOkresu");
    if (!t.begun()) return przywroc();
    if (n.TypPodatku == 606 && !SprawdzWariantJPKV7()) {
        t.rollback();
        n = przed;
        return przywroc();
    }
    auto numer = nastepnyNumer(n);
    if (!numer) {
        t.rollback();
        return przywroc();
    }
    n.Numer = *numer;
    // A new period is a new declaration for the posting: no posting date or "do not post" of the old one.
    n.NieKsiegowac = 0;
    n.DataKsiegowania = 0;
    if (n.TypPodatku == 606) {
        OdczytajStanKorekt();
        if (!UstawKorekte()) {
            t.rollback();
            n = przed;
            n.Numer = KopiaNaglowka.Numer;
            (void)przywroc();
            // The row never left its period, so its stored correction flag holds; the state read
            // for the refused month must not decide the status list and the purpose option.
            OdczytajStanKorekt();
            UstawDostepnoscKontrolek();
            return false;
        }
    } else {
        n.Korekta = 0;
        Opcje.Uzgodnij = 0;
    }
    int rc = db::runSqlParams("UPDATE HYK.PodNag SET PON_Rok=?, PON_Miesiac=?, PON_Kwartal=?, PON_Numer=?, PON_Korekta=?, "
                              "PON_NieKsiegowac=0, PON_DataKsiegowania=0 WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                              {std::int64_t{n.Rok}, std::int64_t{n.Miesiac}, std::int64_t{n.Kwartal},
                               std::int64_t{n.Numer}, std::int64_t{n.Korekta}, std::int64_t{n.GIDTyp},
                               std::int64_t{n.GIDNumer}});
    // A window holding the declaration elsewhere must not save the old period back.
    if (rc == 0) rc = db::markDeclarationChanged(n.GIDNumer);
    if (rc != 0 || !t.commit()) {
        HYKERR(120, "PodNag", std::to_string(n.GIDNumer), "Update " + FERROR());
        n.Numer = przed.Numer;
        return przywroc();
    }
    PilnujNaglowka();  // our own write: the stored row is the one this editor holds
    // The kept copy follows the stored row, so that a cancel does not count the new period as unsaved.
    KopiaNaglowka.Rok = n.Rok, KopiaNaglowka.Miesiac = n.Miesiac, KopiaNaglowka.Kwartal = n.Kwartal;
    KopiaNaglowka.Numer = n.Numer, KopiaNaglowka.Korekta = n.Korekta;
    KopiaNaglowka.NieKsiegowac = 0, KopiaNaglowka.DataKsiegowania = 0;
    OkresRok = n.Rok, OkresMiesiac = n.Miesiac, OkresKwartal = n.Kwartal;
    // A new declaration's row counts as saved only once the user saves it.
    if (ZadaniePierwotne != request::Insert) ++LiczbaZapisow;
    // The new period's ratio first: the engine computes the positions with it.
    ObliczStruktureSprzedazy();
    OdswiezSilnik();
    UstawKwartal();
    UstawDostepnoscKontrolek();
    return true;
}

void EdytorDeklaracji::UstawKwartal() {
    const PodNag& n = buf<PodNag>();
    sKwartal = n.Kwartal == 1 ? std::to_string(n.Miesiac) : std::to_string((n.Miesiac + 2) / 3);
}

void EdytorDeklaracji::UstawTytul() { Okno.setTitle(TytulDeklaracji(buf<PodNag>())); }

namespace {
// The editor keeps the office's acronym and code (8 characters), no name; its reference carries
// the configuration's company, type 4304 and line 0; a cancelled list changes nothing.
constexpr okna::ZasadyUrzedu ZasadyUrzeduEdytora{.nazwa = okna::NazwaUrzedu::Brak, .dlugoscKodu = 8,
                                                 .odwolanieFirmy = true};
}  // namespace

void EdytorDeklaracji::WczytajUrzad() {
    const PodNag& n = buf<PodNag>();
    sUrzad.clear();
    const auto u = okna::urzadONumerze(n.USNumer);
    if (!u) return;
    sUrzad = u->Akronim;
    // A draft shows and files the office's own code: a code kept from before would file it with
    // another office. A filed one keeps the code it was accepted with (its stored item).
    KodUrzeduOkna = KodUrzeduDeklaracji(n.Status, n.USNumer, KodUrzeduOkna);
}

void EdytorDeklaracji::PrzekazUrzad() {
    Silnik.UstawUrzad(sUrzad, buf<PodNag>().USNumer);
    Silnik.UstawKodUrzedu(KodUrzeduOkna);
}

void EdytorDeklaracji::WybierzUrzad() {
    (void)okna::wybierzUrzad(erp::ListaUrzedowNazwa, 4, buf<PodNag>(), {sUrzad, &KodUrzeduOkna}, ZasadyUrzeduEdytora);
    PrzekazUrzad();
    UstawDostepnoscKontrolek();
}

void EdytorDeklaracji::UrzadZAkronimu() {
    (void)okna::urzadZAkronimu(erp::ListaUrzedowNazwa, 4, buf<PodNag>(), {sUrzad, &KodUrzeduOkna}, ZasadyUrzeduEdytora);
    PrzekazUrzad();
    UstawDostepnoscKontrolek();
}

void EdytorDeklaracji::WczytajOperatorow() {
    const PodNag& n = buf<PodNag>();
    sWprowadzil = identOperatora(n.OpeWprTyp, n.OpeWprNumer);
    sZmodyfikowal = identOperatora(n.OpeModTyp, n.OpeModNumer);
    sZatwierdzil = identOperatora(n.OpeZatTyp, n.OpeZatNumer);
}

bool EdytorDeklaracji::OdczytajStanKorekt() {
    Korekty = StanKorekt{};
    const PodNag& n = buf<PodNag>();
    if (n.TypPodatku != 606) return true;
    const std::string wspolne = fmt::format(" from hyk.PodNag where PON_GIDTyp = {} and PON_TypPodatku = {} and PON_Rok = {} "
                                            "and PON_Miesiac = {} and PON_GIDNumer<>{}",
                                            GidTypDeklaracji, n.TypPodatku, n.Rok, n.Miesiac, n.GIDNumer);
    auto kolumna = [&](const char* warunek, const char* nazwa) {
        return fmt::format("isnull((select top 1 case when PON_Numer>{} then 2 else 1 end{}{}) order by PON_Numer "
                           "desc),0) {}",
                           n.Numer, wspolne, warunek, nazwa);
    };
    const std::string sql =
        "select  " + kolumna(" and PON_Korekta=0 and PON_Status in (1,2", "Zlozenie") + ", " +
        kolumna(" and PON_Korekta=1 and PON_Status in (1,2", "KorektaAkceptowana") + ", " +
        kolumna(" and PON_Korekta=1 and PON_Status in (0", "KorektaWBuforze") + ", " +
        kolumna(" and PON_Korekta=1 and not PON_Status in (3", "Korekta") + ", " +
        fmt::format("isnull((select top 1 case when PON_Numer<{} then 1 else 0 end{} and PON_Status in (1) order by "
                    "PON_Numer),0) JestJeszczeZaakceptowana;",
                    n.Numer, wspolne);
    bool odczytano = false;
    int rc = db::runSql(sql, [&](const std::vector<Value>& r) {
        Korekty = StanKorekt{Long(valueInt(r[0])), Long(valueInt(r[1])), Long(valueInt(r[2])), Long(valueInt(r[3])),
                             Long(valueInt(r[4]))};
        odczytano = true;
    });
    if (rc != 0 || !odczytano) {
        HYKERR(1010, "PodNag", "Odczyt zaakceptowanych");
        Korekty = StanKorekt{};
        return false;
    }
    return true;
}

bool EdytorDeklaracji::UstawKorekte() {
    PodNag& n = buf<PodNag>();
    KorektaOdrzucona = 0;
    if (Korekty.Zlozenie != 0) {
        n.Korekta = 1;
        if (Korekty.Korekta != 0 && Korekty.KorektaWBuforze != 0) {
            HYKERR(2861, "Operacja anulowana. Nie można wystawić kolejnej korekty deklaracji gdy istnieje w danym okresie "
                         "korekta posiadająca status 'Bufor'");
            KorektaOdrzucona = 1;
            return false;
        }
    } else {
        n.Korekta = 0;
    }
    // The purpose option shows what the file now is; the save stores the option.
    Opcje.Uzgodnij = Byte(n.Korekta);
    return true;
}

bool EdytorDeklaracji::CelZlozeniaAktualny() {
    const PodNag& n = buf<PodNag>();
    if (n.TypPodatku != 606) return true;
    if (!OdczytajStanKorekt()) return false;
    const bool korekta = Korekty.Zlozenie != 0;
    if (korekta == (n.Korekta == 1)) return true;
    const std::string plik = n.ParamL1 == 1 ? "JPK_V7K" : "JPK_V7M";
    const std::string okres = fmt::format("{:02}/{}", n.Miesiac, n.Rok);
    if (!korekta) {
        HYKERR(2861, fmt::format("Plik jest korektą (cel złożenia 2), a za okres {} nie zaakceptowano pliku {}, który "
                                 "mógłby korygować: pierwszy plik za ten okres składa się z celem złożenia 1.",
                                 okres, plik));
        return false;
    }
    Long numer = 0, status = 0;
    db::runSqlParams("SELECT PON_Numer, PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_TypPodatku = 606 AND "
                     "PON_Rok = ? AND PON_Miesiac = ? AND PON_Korekta = 0 AND PON_Status IN (1, 2) AND PON_GIDNumer <> ? "
                     "ORDER BY PON_Numer LIMIT 1",
                     {std::int64_t{GidTypDeklaracji}, std::int64_t{n.Rok}, std::int64_t{n.Miesiac}, std::int64_t{n.GIDNumer}},
                     [&](const std::vector<Value>& r) {
                         numer = Long(valueInt(r[0]));
                         status = Long(valueInt(r[1]));
                     });
    HYKERR(2861, fmt::format("Za okres {} złożono już plik {} (numer {}, status \"{}\"). Drugiego pliku za ten okres nie "
                             "można złożyć: zmiany składa się korektą (cel złożenia 2).",
                             okres, plik, numer, status == 2 ? "Zatwierdzona" : "Zaakceptowana"));
    return false;
}

bool EdytorDeklaracji::SprawdzWariantJPKV7() {
    const PodNag& n = buf<PodNag>();
    // The JPK_V7 replaced the VAT return and the JPK_VAT from the period of October 2020 on.
    if (n.Rok * 12 + n.Miesiac < PierwszyOkresJPKV7Rok * 12 + PierwszyOkresJPKV7Miesiac) {
        HYKERR(2861, fmt::format("Operacja anulowana. Plik JPK_V7{} składa się za okresy od {:02}/{}: za okres {:02}/{} "
                                 "składa się plik JPK_VAT i deklarację {}. Pliku JPK_VAT program nie tworzy (nie dostarcza jego "
                                 "definicji), a deklarację {} tworzy lista deklaracji VAT.",
                                 n.ParamL1 == 1 ? "K" : "M", PierwszyOkresJPKV7Miesiac, PierwszyOkresJPKV7Rok, n.Miesiac,
                                 n.Rok, n.ParamL1 == 1 ? "VAT-7K" : "VAT-7", n.ParamL1 == 1 ? "VAT-7K" : "VAT-7"));
        return false;
    }
    Long jest = 0;
    db::EXECSQL_LONG(fmt::format("select isnull((select top 1 1 from hyk.PodNag where PON_GIDTyp = {} and PON_TypPodatku = "
                                 "{} and PON_Rok = {} and PON_Miesiac = {} and PON_ParamL1<>{} and not PON_Status in (3) "
                                 "and PON_GIDNumer<>{} ),0);",
                                 GidTypDeklaracji, 606, n.Rok, n.Miesiac, n.ParamL1, n.GIDNumer),
                     jest);
    const char* ten = n.ParamL1 == 1 ? "K" : "M";
    const char* inny = n.ParamL1 == 1 ? "M" : "K";
    if (jest == 1) {
        // The refusal names the way on: a filed file of the other variant is corrected in its own
        // variant (the JPK list offers that correction for the month), one in the buffer is edited.
        Long numer = 0, status = 0, wersja = 0;
        db::runSqlParams("SELECT PON_Numer, PON_Status, PON_Wersja FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_TypPodatku = 606 "
                         "AND PON_Rok = ? AND PON_Miesiac = ? AND PON_ParamL1 <> ? AND PON_Status <> 3 AND PON_GIDNumer <> ? "
                         "ORDER BY PON_Status IN (1, 2) DESC, PON_GIDNumer DESC LIMIT 1",
                         {std::int64_t{GidTypDeklaracji}, std::int64_t{n.Rok}, std::int64_t{n.Miesiac},
                          std::int64_t{n.ParamL1}, std::int64_t{n.GIDNumer}},
                         [&](const std::vector<Value>& r) {
                             numer = Long(valueInt(r[0]));
                             status = Long(valueInt(r[1]));
                             wersja = Long(valueInt(r[2]));
                         });
        const std::string okres = fmt::format("{:02}/{}", n.Miesiac, n.Rok);
        const std::string droga =
            status == 1 || status == 2
                ? fmt::format(" Za okres {} złożono plik JPK_V7{} (numer {}): zmiany tego okresu składa się jego korektą, "
                              "którą tworzy na liście plików JPK, przy okresie {}, pozycja \"JPK_V7{} wersja {}\" menu "
                              "przycisku \"Nowy\".",
                              okres, inny, numer, okres, inny, wersja)
                : fmt::format(" Plik JPK_V7{} za okres {} (numer {}) jest w buforze: popraw go (\"Karta\" na liście "
                              "plików JPK) albo usuń.",
                              inny, okres, numer);
        HYKERR(2861, fmt::format("Operacja anulowana. Nie można wystawić w danym miesiącu pliku JPK_V7{} gdy istnieje już "
                                 "JPK_V7{}.{}",
                                 ten, inny, droga));
        return false;
    }
    return SprawdzWariantJPKV7WgDeklaracjiVAT();
}

// The JPK_V7 variant of a month follows the return filed for it (accepted or approved): a month
// filed with a monthly VAT-7 takes a JPK_V7M, one of a quarter filed with a VAT-7K or VAT-7D a
// JPK_V7K, whatever the company's setting says now.
bool EdytorDeklaracji::SprawdzWariantJPKV7WgDeklaracjiVAT() const {
    const PodNag& n = buf<PodNag>();
    if (n.TypPodatku != 606 || n.Miesiac < 1 || n.Miesiac > 12) return true;
    const bool kwartalny = n.ParamL1 == 1;
    std::string zlozona;
    // A JPK_V7K is refused beside a monthly return of its month, a JPK_V7M beside a quarterly one of its quarter.
    db::runSqlParams(kwartalny ? "select top 1 PON_Numer, PON_GIDTyp from hyk.PodNag where PON_GIDTyp = 2768 and "
                                 "PON_Rok = ? and PON_Miesiac = ? and PON_Status in (1, 2) order by PON_GIDNumer desc"
                               : "select top 1 PON_Numer, PON_GIDTyp from hyk.PodNag where PON_GIDTyp in (7696, 7712) "
                                 "and PON_Rok = ? and PON_Miesiac = ? and PON_Status in (1, 2) order by PON_GIDNumer desc",
                     {std::int64_t{n.Rok}, std::int64_t{kwartalny ? n.Miesiac : (n.Miesiac + 2) / 3}},
                     [&](const std::vector<Value>& v) {
                         const auto gidTyp = valueInt(v[1]);
                         zlozona = fmt::format("{} numer {}", gidTyp == 2768 ? "VAT-7" : gidTyp == 7696 ? "VAT-7K" : "VAT-7D",
                                               valueInt(v[0]));
                     });
    if (zlozona.empty()) return true;
    HYKERR(2861, fmt::format("Operacja anulowana. Za okres {:02}/{} złożono deklarację {} ({}): plik JPK tego okresu "
                             "składa się jako JPK_V7{}, nie JPK_V7{}.",
                             n.Miesiac, n.Rok, kwartalny ? "miesięczną" : "kwartalną", zlozona, kwartalny ? "M" : "K",
                             kwartalny ? "K" : "M"));
    return false;
}

// ---- the sales-structure ratio ------------------------------------------------------------------

Decimal WskaznikStrukturySprzedazy(const Decimal& r, bool bezZaokraglen, Byte regula982) {
    Decimal w = r;
    if (!bezZaokraglen && w.truncate(0) < w) w = w.truncate(0) + Decimal(1);
    if (regula982 == 1) {
        if (w > Decimal(98)) w = Decimal(100);
        else if (w <= Decimal(2)) w = Decimal(0);
    }
    return w;
}

bool EdytorDeklaracji::StrukturaSprzedazy() const {
    const Short typ = buf<PodNag>().TypPodatku;
    return typ == 602 || typ == 606;
}

void EdytorDeklaracji::ObliczStruktureSprzedazy() {
    if (!StrukturaSprzedazy()) return;
    PodNag& n = buf<PodNag>();
    Regula982 = 0;
    if (VAT7_WSKAZNIKSTRSPRZEDAZY(n.Rok, n.Miesiac, 0, Regula982) != 0) Regula982 = 0;
    const Byte bezZaokraglen = Grupa_konfiguracji().NieZaokraglajWspolczynnika;
    // Below version 2 the ratio of the year before comes rounded as the register gives it.
    const double obliczona = STRUKTURASPRZEDAZY(Short(n.Rok - 1), n.Wersja < 2 ? Byte(0) : bezZaokraglen);
    StrukturaObliczona = obliczona < 0 ? Decimal{} : Decimal::fromDouble(obliczona, 2);
    const Decimal r = WskaznikStrukturySprzedazy(n.Szacunkowy == 1 ? n.StrukturaSprzedazy : StrukturaObliczona,
                                                 bezZaokraglen != 0, Regula982);
    if (n.Szacunkowy != 1) StrukturaObliczona = r;
    n.StrukturaSprzedazy = r;
    UstawKrokStruktury();
    UstawDostepnoscKontrolek();
    Okno.display();
}

// With the 98/2 rule no ratio lies above 98 and below 100, nor above 0 up to 2: one step down from
// 100 gives 98 and one step up from 0 gives 3.
void EdytorDeklaracji::UstawKrokStruktury() {
    const Decimal& r = buf<PodNag>().StrukturaSprzedazy;
    Long krok = 1;
    if (Regula982 != 0 && r == Decimal(100)) krok = 2;
    if (Regula982 != 0 && r.isZero()) krok = 3;
    Okno.setProp("?PON:StrukturaSprzedazy", "Krok", std::to_string(krok));
}

// The JPK_V7 is stored with its new ratio or purpose, then the engine takes the header again.
void EdytorDeklaracji::ZapiszIPrzelicz() {
    ZapisBezZamykania = 1;
    ZapiszDeklaracje();
    const bool odmowa = PozostanWOknie != 0 || ZamknijTeraz != 0;
    ZapisBezZamykania = 0;
    if (odmowa) {
        PozostanWOknie = 0;
        return;
    }
    OdswiezSilnik();
}

}  // namespace deklaracje

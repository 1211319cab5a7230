#pragma once
// The engine of a VAT-27 form without its window: the header of a new declaration and its number,
// the previous declaration and the period checks, the computation of a filing or a correction, the
// save of the header and every item in one transaction, and the load. The window (and the
// dispatcher's exports) drive one `Formularz` per open form; the record (a summary record of the
// VAT-27 family) says which of the three forms it is.
#include <array>
#include <string>
#include <vector>

#include "forms/okna/upo.h"
#include "forms/summary/correction_grouped.h"
#include "forms/summary/store.h"
#include "forms/vat27/record.h"
#include "forms/vat7/engine/form_data.h"
#include "host/db/record_lock.h"
#include "host/db/schema/declarations.h"

namespace vat27 {

// The positions and their corrections are the summary engine's.
using summary::eNazwaGrupy;
using summary::Grupa;
using summary::Grupy;
using summary::Pozycje;
using summary::PozycjeB;
using summary::przytnij;
using summary::SekcjaGrup;
using summary::Suma;
using summary::Sumy;
using summary::ZmianaBit;
using summary::ZmKwota;
using summary::ZmNazwa;
using summary::ZmNip;
using summary::ZmNowy;
using summary::GrupujKontrahentow;
using summary::GrupujWgNip;
using summary::PodzielNaArkusze;
using summary::PolaczZPoprzednia;
using summary::PrzygotujSekcje;
using summary::SumujGrupy;
using summary::SumujPozycje;
using summary::ZbudujKorekte;
using summary::ZbudujPary;

// The answer of a routine: go on, the action was refused (the window stays, `AkcjaPrzerwana`),
// or the form must end.
enum class Krok : Byte { Dalej, Odmowa, Koniec };

// The fields of the form that its header items hold, and its e-sending and receipt items.
struct DaneFormularza : summary::DaneWysylki {
    std::string NIP, UrzadSkarbowy, sKodUrzedu, sRegon, NazwaPelna;
    std::string sNazwisko, sImie, sDataUrodzenia;  // a natural person
    Byte RodzajPodatnika = 1;                      // 1 not a natural person, 2 a natural person
    std::string Imie, Nazwisko, TelefonKontaktowy;  // the signatory
    Long DataWypelnienia = 0;
    Long IloscKorekt = 0;  // the count of item 5 (version 1 only)
};

class Formularz {
public:
    Formularz(const Record& r, Short typPodatku) : rec(r), TypPodatku(typPodatku) {}

    const Record& rec;
    const Short TypPodatku;
    Short Rok = 0, Okres = 0;  // the form's year and period (a quarter for kind 24)
    DaneFormularza dane;

    // Positions: the plain form's queues, or the grouped form's sections (whose flat queues are
    // QDostawy/QUslugi of those forms).
    Pozycje QDostawy, QUslugi, QDostawyBylo, QUslugiBylo;
    SekcjaGrup GDostawy{{}, {}, {}, sekcjaDostaw(rec).sheetRule.perSheet}, GUslugi{{}, {}, {}, sekcjaUslug(rec).sheetRule.perSheet};
    PozycjeB QDostawyByloB, QUslugiByloB;
    Sumy sumy;

    // State of the form procedure used by these routines.
    Short Zadanie = 1;
    Byte StatusPrzyOtwarciu = 0;
    Long OkresZmieniony = 0;
    Long KorektaOdrzucona = 0;
    Long KorektaIstnieje = 0;
    // The purpose the position lists were last built for (load, computation): the sheet rows
    // keep its wording after a purpose switch until the lists are built again.
    Long KorektaList = 0;
    bool ZapisOdrzucony = false;
    bool Zmieniony = false;      // edited since the last save (a computation is an edit)
    Long LiczbaZapisow = 0;      // writes this window made
    Long NowyNaglowek = 0;       // id of the header inserted for a new declaration
    // Held while the form shows its new header: the declaration list's clean-up of headers left
    // by killed windows passes it by.
    host::db::BlokadaRekordu BlokadaNowego;
    Short OdpowiedzFormularza = 2;
    std::string sStatus;          // the status text shown
    Byte PoprzedniStatus = 0;     // the status in force
    std::string sZatwierdzil;     // the approving operator shown

    bool grupowany() const { return rec.correction == summary::Correction::GroupedPairs; }
    // Every position that is written with an amount names its buyer's NIP; else they are named
    // in one message (`akceptacja`: that the acceptance is refused). False when one lacks it.
    bool PozycjeMajaNip(bool akceptacja) const;
    bool korekta() const;

    // --- new declaration, period, numbers ---
    // Proposes the period from today, primes the header and inserts it at once with the next
    // number; OdpowiedzFormularza 1 when it exists, 2 when it could not be made.
    Krok PrzygotujRekord();
    void UstawNowyNaglowek();
    void UstawZakresOkresu();
    // A year before the form's first and a period below the lowest it serves are lifted to them.
    void PodniesOkres();
    // The lowest period the period spins take in the header's year: the first period the form
    // serves in its first year, 1 in any later year.
    Short NajnizszyOkres() const;
    void NastepnyNumer();
    // Empties what a declaration holds beside its header: positions, the previous declaration's
    // rows, groups and contractor rows, totals, the correction count and the sending data.
    void WyczyscPozycje();
    Krok ZmienOkres();
    // Deletes the header inserted for a new declaration (a new declaration abandoned); a failed
    // delete is reported (1013) and keeps it, so that closing can offer to try again. True when
    // none remains.
    bool UsunNowyNaglowek();

    // --- previous declaration and checks ---
    Krok ZnajdzPoprzedniaDeklaracje();
    Krok SprawdzDeklaracjeOkresu();
    Krok SprawdzPodstaweKorekty();
    Krok UstalNumerKorekty();
    Krok SprawdzPozniejszaKorekte();
    Long SumujKorektyOkresu() const;

    // --- computation ---
    Krok Przelicz();  // filing or correction by PON_Korekta; nothing on a declaration out of "Bufor"
    Krok ObliczZlozenie();
    Krok ObliczFormularz();
    void Sumuj();

    // --- storage ---
    // The items the save writes, in order.
    std::vector<PodElem> elementy() const;
    Krok ZapiszFormularz();
    Krok WczytajElementy();

    // --- history of operations (forms whose record keeps one) ---
    // The entry of a completed save: 11 of an insert, 12 of a change. A status chosen in the list
    // is written at once (`zmianaStatusu`); its entry waits for the next completion's, which
    // stands for both, or for the window to be left. A declaration an insert stored that way is a
    // stored one (leaving the window keeps it), so its waiting entry, the insert's 11, is written
    // when the window is left too, not only a change's 12.
    void HistoriaZapisu(bool zmianaStatusu);
    void ZapiszHistorie(Short kod);
    void ZapiszOczekujacaHistorie();
    Short HistoriaCzeka = 0;  // the entry a status change's write owes (0: none)

    // The taxpayer and signatory data from the company unit with the declaration's NIP (the first
    // unit, by FRM_Pozycja, while it has none) and the name of its VAT office; that office also
    // goes to the header of a new declaration.
    // `biezaca`: the card as it is now, for "Przelicz" (the first unit when none has the NIP any
    // more; the unit's VAT office).
    void DaneFirmy(bool biezaca = false);
    // A stored declaration whose tax office is gone from the office table is addressed to none:
    // its office reference and code are cleared, so that a save stores no dangling office.
    void SprawdzUrzad();

    // --- e-sending ---
    // The e-sending state text from the sending's code and receipt.
    void UstawStatusWysylki();
    // Takes over a downloaded receipt group: reference number (an empty one keeps the form's),
    // status code, description, receipt text and the receipt fields; then the state texts.
    void PrzepiszUPO(vat7::Grupo& g);
    // An accepted declaration whose sending was processed (code 200) becomes approved in the
    // buffer only; the next save stores it. True when it did.
    bool ZatwierdzPoUPO(const std::string& operatorAkronim);
    // The declaration's side of the receipt rule (forms/okna/upo.h), by the record's approval.
    class Odbior final : public okna::DaneOdbioru {
    public:
        explicit Odbior(Formularz& f) : f_(f) {}
        okna::ReceiptApproval zatwierdzanie() const override { return f_.rec.features.receiptApproval; }
        std::string numerReferencyjny() const override { return f_.dane.RefId; }
        vatxml::GRUPO& grupa() override { return f_.dane.PUPO; }
        void przejmij() override { f_.PrzepiszUPO(f_.dane.PUPO); }
        bool zaakceptowana() const override { return f_.sStatus == f_.tekst("Zaakceptowana"); }
        std::string kodStatusu() const override { return f_.dane.StatusKod; }
        bool mozeZatwierdzic() const override { return f_.Zadanie != 6; }
        void zatwierdz() override;
        okna::Zapis zapisz() override;
        void cofnij() override;

    private:
        Formularz& f_;
        Byte statusPrzed_ = 0;
        std::string tekstPrzed_;
        bool zmienionyPrzed_ = false;
    };
    // A fixed text as the form shows it (translated only by the form that translates).
    std::string tekst(std::string_view t) const;

    // The period text of the checks' messages ("miesiącu 2017/03", "kwartale 2017/2").
    std::string tekstOkresu() const;

    // Positions the save writes, supplies and services.
    std::pair<int, int> liczbaPozycji() const;
    // May "Przelicz deklarację" run for this period (the form's period rule)?
    bool okresObliczalny() const;

private:
    // The header values handed to the shared store routines, and taken back from a load.
    summary::WartosciNaglowka wartosciNaglowka() const;
    void przyjmijNaglowek(const summary::WartosciNaglowka& w);
    Krok oblicz(bool korekta);
    bool wierszBiezacy(size_t i) const;
    bool zapisywany(size_t i, const QTTRANSVAT27B& r) const;
};

using summary::dataD06;
using summary::dataZD06;
using summary::TekstZnacznikaCzasu;

}  // namespace vat27

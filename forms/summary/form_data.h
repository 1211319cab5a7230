#pragma once
// The data of one summary declaration (VAT-UE, VAT-UEK) as a form holds it, and the form's
// routines over it, named as the form's documents name them. No window type appears here: the
// window procedure of a version builds a SummaryData over its record and drives these routines;
// tests, the benchmark and the demo drive them headless.
//
// Every routine answers a Step: GoOn, Refused (the action did not happen; the window stays open
// with its edits and the stored rows stay as they were) or Leave (the window is to close).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/vatcalc/vatue_queues.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/summary/callofstock_text.h"
#include "forms/summary/rows.h"
#include "forms/summary/status.h"
#include "forms/summary/version.h"
#include "host/db/record.h"
#include "host/db/record_lock.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace summary {

// The form skeleton's step answer, the status texts and the receipt group are the ones the VAT-7
// family's forms use.
using vat7::Step;
using vat7::stops;
using vat7::StatusAnulowana;
using vat7::StatusBufor;
using vat7::StatusZaakceptowana;
using vat7::StatusZatwierdzona;
using GRUPO = vat7::Grupo;

struct WartosciNaglowka;

// One VAT-UE section position (a group of contractor rows).
struct QTGrupyNIP {
    Short IdGrupyNip = 0;
    std::string Kraj, Nip;
    Decimal Wartosc;
    Long Trojstronne = 0;
    Byte StatusWiersza = 0;
    static const host::Layout<QTGrupyNIP>& layout();
};

// One VAT-UEK section position: its was (B) and is (J) sides.
struct QTParyNIP {
    Short IdGrupyNip = 0;
    std::string KrajB, NipB;
    Decimal WartoscB;
    Long TrojstronneB = 0;
    Byte StatusWierszaB = 0;
    std::string KrajJ, NipJ;
    Decimal WartoscJ;
    Long TrojstronneJ = 0;
    Byte StatusWierszaJ = 0;
    static const host::Layout<QTParyNIP>& layout();
};

// One VAT-UEK call-off stock position: the was (B) and is (J) rows.
struct CallOffStockSide {
    Short GidLp = 0;
    Short SubPozycja = 0;
    CallOffStockText tekst;
    Long KntNumer = 0, KnaIdGrupy = 0, KnaId = 0;
    Byte PowrotnePrzem = 0;
};
struct QTParyCoS {
    Long Pozycja = 0;
    CallOffStockSide B, J;
};

struct Section {
    const SectionDef* def = nullptr;
    host::Queue<WierszSekcji> wyniki;     // computed state (also the rows read on load)
    host::Queue<WierszSekcji> poprzedni;  // previous state (VAT-UEK)
    host::Queue<WierszSekcji> detale;     // detail rows, what the save writes
    host::Queue<QTGrupyNIP> grupy;          // VAT-UE positions
    host::Queue<QTParyNIP> pary;            // VAT-UEK positions
    std::vector<WierszSekcji> listaPar;   // VAT-UEK pair list: was, is, was, is ...
                                            // (odd/even pairs: the rows are the detail rows, Jest set)
    Long arkusze = 0;                        // sheets the section's list needs
    // VAT-UE: sums of the non-triangular (N) and triangular (T) groups.
    // VAT-UEK: was and is sums and the corrections (is - was).
    Decimal sumaN, sumaT, byloN, byloT, jestN, jestT, korektaN, korektaT;
};

class SummaryData : public DaneWysylki {
public:
    SummaryData(const SummaryVersion& version, Short typPodatku);

    const SummaryVersion& version() const { return *v_; }
    // A correction of the period's declarations: with row statuses or with odd/even pairs.
    bool correction() const {
        return v_->correction == Correction::SeparatePairs || v_->correction == Correction::OddEvenPairs;
    }
    bool paryParzyste() const { return v_->correction == Correction::OddEvenPairs; }
    // The pair options the form works with: the record's column, or the one a hook chose.
    const PairOptions* OpcjePar = nullptr;

    // ---- header values (items 1-59) -------------------------------------------------------------
    std::string Nip, UrzadTekst, UrzadKod, Regon, NazwaPelna, Nazwisko, Imie, Pesel;
    std::array<std::string, AddressParts> Adres;  // the taxpayer's address, in the order of the sources
    Short RodzajPodatnika = 0;
    Long DataUrodzenia = 0;                 // day number
    std::string ImieSkladajacego, NazwiskoSkladajacego, Telefon;
    Long DataWypelnienia = 0;               // day number
    Long LicznikArkuszy = 0;                // VAT-UEK: item 6 as read
    Long ArkuszeOkresu = 0;                 // VAT-UEK: the period's sheet count shown
    Long IloscKorekt = 0;                   // VAT-UEK: the largest sheet count of this correction's sections

    // The e-sending and receipt items (161-164, 220-233) are the base's (DaneWysylki).

    // ---- switches -------------------------------------------------------------------------------
    Byte NieZaokraglaj = 0;                 // item 171
    Byte NieZaokraglajBylo = 0;             // item 172 (VAT-UEK)

    // ---- sections and call-off stock pairs --------------------------------------------------------
    std::array<Section, 3> sekcje;
    Section& sekcja(char code);
    host::Queue<QTParyCoS> paryCoS;         // VAT-UEK pairs as the list shows them
    host::Queue<QTParyCoS> paryCoSPrzeniesione;  // carried over by the previous-state read

    // ---- form state -------------------------------------------------------------------------------
    Short TypPodatku = 0;
    Short Wersja = 0;
    Short Rok = 0, Okres = 0;
    Short ZadanieWejsciowe = 2;             // request the form was opened with (1 insert, 2 change, 6 view)
    Short Zadanie = 2;
    bool NowaDeklaracja = false;
    Long NaglowekTymczasowy = 0;            // PON_GIDNumer of the provisional header, 0 when none
    // Held from the provisional header's insert on: the declaration list never takes a header
    // this form works on for one a killed window left behind.
    host::db::BlokadaRekordu BlokadaNaglowka;
    Byte StatusPrzyWczytaniu = 0;
    std::string sStatus = StatusBufor;
    bool Niezmieniony = true;               // no edit since the last load or save
    bool ZapisanoPozaZapisem = false;       // rows reached the database outside the save
    bool ParyCoSNiezapisane = false;        // call-off pairs a computation could not write (past the range)
    // The period was changed since the last computation: the rows are another period's, and the
    // save waits for a computation.
    bool OkresZmieniony = false;
    // The window opened a stored declaration to change, or saved one: a form that locks the period
    // of a stored declaration keeps it locked from then on.
    bool OkresZablokowany = false;
    bool BlokadaZapisu = false;
    bool Znaleziono = false;                // VAT-UEK: an accepted VAT-UE of the period exists
    bool HistoriaOczekuje = false;          // a save the program made owes its history entry 12
    Long IdPoprzedniej = 0;                 // VAT-UEK: the remembered (corrected) declaration
    // VAT-UEK: PON_Wersja of the last declaration of the period the previous-state read counted
    // (any status but cancelled; 0 none), for the record's working-version hook.
    Short WersjaOkresu = 0;
    // The kinds of the previous state, by the form's kind.
    KindPair rodzajePoprzedniej() const { return previousKinds(*v_, TypPodatku); }
    // The versions whose later corrections refuse a move back to "Bufor" (from, to).
    std::pair<Short, Short> wersjePozniejszychKorekt() const;

    // ---- period (header.cpp) -------------------------------------------------------------------------
    // The form's kind is its quarterly one: the period number is a quarter.
    bool kwartalna() const { return TypPodatku == v_->id.quarterlyKind; }
    // The computation reads the period as a quarter (the record computes quarters of its quarterly kind).
    Byte kwartalnieObliczenia() const { return v_->period.quarterlyCompute && kwartalna() ? 1 : 0; }
    // The form serves quarters (of its quarterly kind; a monthly declaration of one of their
    // months counts in its period checks).
    bool kwartalami() const { return v_->period.kind != PeriodKind::Monthly; }
    // The form serves declarations of its kind (a monthly form only shows a quarterly one, a
    // quarterly form a monthly one).
    bool obslugiwanyRodzaj() const {
        switch (v_->period.kind) {
        case PeriodKind::QuarterOrMonth: return true;
        case PeriodKind::Quarterly: return TypPodatku == v_->id.quarterlyKind;
        case PeriodKind::Monthly: break;
        }
        return TypPodatku == v_->id.monthlyKind;
    }
    // The period of the header buffer is closed for the form's kind (quarters after 2016, months
    // after June 2017), and the record lets that refuse `effect` (a Closed* bit).
    bool okresZamkniety(Byte effect) const;
    // The header was made by this window and never saved: every rule takes it as an insert.
    bool wstawiana() const;
    // A new declaration's period (`proponowanyOkres`): the period being filed, its quarter for a
    // quarterly kind of a form that serves quarters, else the month before today; an older version's
    // own last period where today's is later.
    void ProponujOkres(Short& rok, Short& okres) const;
    // The operation history of the declaration (when the record keeps one): 11, 12 or 13; the
    // entry a program-made save owes is written by ZapiszOczekujacaHistorie.
    void ZapiszHistorie(Short kod);
    void ZapiszOczekujacaHistorie();

    // ---- header record (header.cpp) ------------------------------------------------------------------
    Step UstawZnacznikCzasu();
    Step UstawDateWypelnienia();
    Step UtworzNaglowek();
    // In the save's transaction: a stored declaration whose period was changed takes its new
    // period's next number, its second period column following the month.
    Step NumerPrzeniesionej();
    Step UsunNaglowek();
    Step WczytajFormularz();
    Step UstawStatus();
    // `biezaca`: the card as it is now, for "Przelicz" (the unit of the form's NIP, the first one
    // when the card's NIP changed since; the company's VAT office).
    Step WczytajOddzialyFirmy(bool biezaca = false);

    // ---- storage (store.cpp) -------------------------------------------------------------------------
    // A closed period takes no new declaration and no accepted or approved one: message 2862 with
    // the record's text, true. The save asks it before anything else, an unchanged declaration too.
    bool OdmowaZapisuWOkresie() const;
    Step ZapiszFormularz();
    Step WczytajElementy();

    // ---- checks (checks.cpp) -------------------------------------------------------------------------
    Step SprawdzOkres();
    // Every position of a VAT-UE or VAT-UEK (of a correction, every is row) that names a contractor
    // has its country code; else each such position is named with its contractor and documents in
    // one message, whose hint says what to do before the computation is accepted (`akceptacja`:
    // that the acceptance is refused). False when one lacks it.
    bool PozycjeMajaKraj(bool akceptacja) const;
    // Every position of a VAT-27K (of a correction, every is row) with an amount names its buyer's
    // NIP; as PozycjeMajaKraj otherwise.
    bool PozycjeMajaNip(bool akceptacja) const;
    // Asked before a declaration leaves "Bufor": a VAT-UE with a position of a negative amount (a
    // correction of an earlier period's transaction, which belongs to that period's VAT-UEK) or a
    // VAT-UEK that corrects no position is accepted only when the user answers yes; the answer holds
    // until the status is chosen again. True when nothing needs asking or the answer is yes.
    bool PotwierdzAkceptacje(bool ponownie);
    // A VAT-UEK's positions change something: a section's was and is rows differ, or a call-off
    // pair's sides do.
    bool KorygujePozycje() const;
    bool AkceptacjaPotwierdzona = false;
    // The positions' identification by the form's family: what the computation, the acceptance
    // and the save out of "Bufor" ask.
    bool PozycjeKompletne(bool akceptacja) const {
        return v_->id.family == Family::Vat27 || v_->id.family == Family::Vat27K ? PozycjeMajaNip(akceptacja)
                                                                                   : PozycjeMajaKraj(akceptacja);
    }

    // ---- sending state (status.cpp) ------------------------------------------------------------------
    Step UstawStatusWysylki();
    // Items 161-164 read again from the stored declaration (a receipt download that stores them
    // itself); a save confined to its own rows takes them so before it writes them back.
    Step WczytajWysylke();
    Step FormatujDatyUPO();
    Step PrzejmijUPO();
    Step ZatwierdzPoUPO();
    // The declaration's side of the receipt rule (forms/okna/upo.h): the approval needs a window
    // that may save (not in view, not under the lock) and the right to change a status; a save at
    // once is the program's (zapisAutomatyczny_), and the step it ended with is kept. In a window
    // (its procedure id given) that save is a change the extensions hear of as of the user's.
    class Odbior final : public okna::DaneOdbioru {
    public:
        explicit Odbior(SummaryData& d, Long idProcedury = 0) : d_(d), idProcedury_(idProcedury) {}
        okna::ReceiptApproval zatwierdzanie() const override;
        std::string numerReferencyjny() const override { return d_.RefId; }
        vatxml::GRUPO& grupa() override { return d_.PUPO; }
        void przejmij() override;
        void wczytajZapisany() override;
        bool zaakceptowana() const override;
        std::string kodStatusu() const override { return d_.StatusKod; }
        bool mozeZatwierdzic() const override;
        void zatwierdz() override;
        okna::Zapis zapisz() override;
        void cofnij() override;
        Step krok() const { return krok_; }

    private:
        SummaryData& d_;
        Long idProcedury_ = 0;
        Byte statusPrzed_ = 0;
        Step krok_ = Step::GoOn;
    };

    // ---- sections (sections.cpp) ---------------------------------------------------------------------
    void GrupujPozycjeSekcji(Section& s);
    void SumujSekcje();
    void PoliczArkusze();

    // ---- correction (correction_rowstatus.cpp) -------------------------------------------------------
    Step ZnajdzPoprzedniaDeklaracje();
    void ZbudujKorekte(Section& s);
    void GrupujParyKorekty(Section& s);
    void SumujKorekty();
    // ---- odd/even pairs (correction_pairs.cpp) ---------------------------------------------------------
    void ZbudujParyParzyste(Section& s);
    void SumujParyParzyste();
    Step PoliczArkuszeOkresu();
    Step ZapiszPozycjeCoS();
    // The call-off pairs fit the section's item range; else refused with the pairs and the room.
    Step SprawdzZakresCoS() const;
    bool ParyCoSMieszczaSie() const;
    Step WczytajPozycjeCoS();

    // ---- computation (compute.cpp) -------------------------------------------------------------------
    Step ObliczFormularz();

    // Rounding at the two named points (group sums, totals).
    Decimal zaokraglij(const Decimal& d, Byte nieZaokraglaj) const;
    // The last failure's text, for the messages of a refused save or computation.
    const std::string& blad() const { return blad_; }

private:
    // One element row to write (`ZapiszElement`'s staging fields).
    struct Element {
        Short item = 0;
        Long ordinal = 0;
        Short sub = 0;
        std::string nazwa, opis;
        Decimal kwotaL;
        Decimal kwotaM = Decimal(1);
        Long knt = 0, knaGrupa = 0, kna = 0;
        Byte status = 0;
    };
    PodElem element(const Element& e) const;
    // `tabela`: the name a failure's message gives the row (a call-off stock pair names its side).
    [[nodiscard]] bool ZapiszElement(const Element& e, std::string_view tabela = "PodElem");
    // The delete of a save that keeps to its own rows (type and number bound): the rows it rewrites.
    std::string usuwaneElementy(bool przelacznik) const;
    Step szukajPoprzedniej();  // the found flag and the remembered declaration of the period
    // The header values handed to the shared store routines, and taken back from a load.
    WartosciNaglowka wartosciNaglowka() const;
    void przyjmijNaglowek(const WartosciNaglowka& w);
    bool naglowekDlaRodzaju(const HeaderItem& h) const;
    bool wersjaFormularza(Short ponWersja) const;  // a stored version this form takes as its own
    void wczytajWierszCoS(const PodElem& e);

    const SummaryVersion* v_;
    std::string blad_;
    host::db::BulkInsert<PodElem> wstaw_;
    Short typPoprzedniej_ = 0;
    bool zapisAutomatyczny_ = false;  // the save is the program's (the approval after a receipt)
};

// The operator references of a header.
enum class Operator : Byte { Wprowadzil, Zmodyfikowal, Zatwierdzil };
void ustawOperatora(PodNag& p, Operator o, const Gid& g);

// The heading rows a section list of n positions shows under a sheet rule: each with its row
// (from 1, heading rows counted) and text, in row order; none without headings or positions.
struct NaglowekArkusza {
    Long wiersz;
    std::string tekst;
};
std::vector<NaglowekArkusza> naglowkiArkuszy(const SheetRule& r, Long n);

// Numbers stored as text: plain decimal text, without a fraction when whole.
std::string liczbaJakoTekst(long long n);

// A stored position row as the engine's row, by the section's stored columns (texts as stored).
WierszSekcji wierszPozycji(const StoredColumns& c, const PodElem& e);

// Odd/even pairs: the key of a position, and a later correction's row laid over the previous state.
std::string kluczPary(const PairOptions& o, const WierszSekcji& r);
void nalozPare(const PairOptions& o, WierszSekcji& stan, const WierszSekcji& pozniejszy);

}  // namespace summary

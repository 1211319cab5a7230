#pragma once
// The VAT-ZD tab of the family form shell: the positions of the side shown with their totals by
// rate, the amounts edited in place through the engine's service, and the lists' objects. The
// generation, deletion and correction routines are the form's (vatzd_tab.cpp).
#include <array>
#include <string>

#include "forms/vat7/window/cells.h"
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/browse.h"
#include "host/ui/list_marks.h"

namespace vat7 {

class Vat7Form;

// One position of the side shown (`?bqWierzyciel`).
struct WierszPozycjiZD {
    VAT7_KOMORKA(Long, ZAZNACZONY, 0)
    Short ZAZNACZONYICON = Short(host::ui::MarkIconOff);
    VAT7_KOMORKA(Short, QBWLP, 0)
    VAT7_KOMORKA(std::string, QBWAKRONIM, {})
    VAT7_KOMORKA(std::string, QBWMIASTO, {})
    VAT7_KOMORKA(std::string, QBWNIP, {})
    VAT7_KOMORKA(std::string, QBWNRFAKTURY, {})
    VAT7_KOMORKA(Long, QBWDATAWYST, 0)
    VAT7_KOMORKA(Long, QBWTERMIN, 0)
    VAT7_KOMORKA(Decimal, QBWNETTO, {})
    VAT7_KOMORKA(Decimal, QBWVAT, {})
    VAT7_KOMORKA(Decimal, QBWNETTO23, {})
    VAT7_KOMORKA(Decimal, QBWVAT23, {})
    VAT7_KOMORKA(Decimal, QBWNETTO8, {})
    VAT7_KOMORKA(Decimal, QBWVAT8, {})
    VAT7_KOMORKA(Decimal, QBWNETTO7, {})
    VAT7_KOMORKA(Decimal, QBWVAT7, {})
    VAT7_KOMORKA(Decimal, QBWNETTO5, {})
    VAT7_KOMORKA(Decimal, QBWVAT5, {})
    VAT7_KOMORKA(Decimal, QBWNETTO0, {})
    VAT7_KOMORKA(Decimal, QBWNETTOZW, {})
    VAT7_KOMORKA(Decimal, QBWNETTONP, {})
    // The keys below are columns of the list that its format never shows: they carry no colours.
    Short QBWTRPTYP = 0;
    Long QBWTRPNUMER = 0;
    Short QBWTRPLP = 0;
    Long QBWPONNUMER = 0;
    Short QBWPEDLP = 0;
    Byte QBWZMODYFIKOWANO = 0;
    Long QBWPEVID = 0;
    std::string IDENTYFIKATOR;
    static const host::Layout<WierszPozycjiZD>& layout();
};

// The fields of the positions list's columns in registration order (the format is the window's data).
inline constexpr const char* PolaPozycjiZD[] = {
    "ZAZNACZONY",  "QBWLP",      "QBWAKRONIM", "QBWMIASTO",   "QBWNIP",     "QBWNRFAKTURY",     "QBWDATAWYST",
    "QBWTERMIN",   "QBWNETTO",   "QBWVAT",     "QBWNETTO23",  "QBWVAT23",   "QBWNETTO8",        "QBWVAT8",
    "QBWNETTO7",   "QBWVAT7",    "QBWNETTO5",  "QBWVAT5",     "QBWNETTO0",  "QBWNETTOZW",       "QBWNETTONP",
    "QBWTRPTYP",   "QBWTRPNUMER", "QBWTRPLP",  "QBWPONNUMER", "QBWPEDLP",   "QBWZMODYFIKOWANO", "QBWPEVID"};

// The totals of the side shown (`?bqWierzycielSumy`), one row.
struct WierszSumZD {
    VAT7_KOMORKA(Decimal, NETTOZ, {})
    VAT7_KOMORKA(Decimal, NETTONZ, {})
    VAT7_KOMORKA(Decimal, VATZ, {})
    VAT7_KOMORKA(Decimal, VATNZ, {})
    VAT7_KOMORKA(Decimal, NETTO23, {})
    VAT7_KOMORKA(Decimal, VAT23, {})
    VAT7_KOMORKA(Decimal, NETTO8, {})
    VAT7_KOMORKA(Decimal, VAT8, {})
    VAT7_KOMORKA(Decimal, NETTO7, {})
    VAT7_KOMORKA(Decimal, VAT7, {})
    VAT7_KOMORKA(Decimal, NETTO5, {})
    VAT7_KOMORKA(Decimal, VAT5, {})
    VAT7_KOMORKA(Decimal, NETTO0, {})
    VAT7_KOMORKA(Decimal, NETTOZW, {})
    VAT7_KOMORKA(Decimal, NETTONP, {})
    std::string IDENTYFIKATOR;
    static const host::Layout<WierszSumZD>& layout();
};

// The unrounded totals of the side (`WSumyZD`), by the names of the rate columns.
struct SumyZD {
    Decimal NETTONZ, VATNZ, NETTO23, VAT23, NETTO8, VAT8, NETTO7, VAT7, NETTO5, VAT5, NETTO0, NETTOZW, NETTONP;
    // The cell of an edited column (rate, VAT flag, kind); nullptr for a rate without a column.
    Decimal* pole(int stawka, Byte flaga, Byte rodzaj);
    void przelicz();  // the two totals from the rate cells
};

class ListaPozycjiVatZD : public host::BrowseQueueClass {
public:
    explicit ListaPozycjiVatZD(Vat7Form& f) : f_(f) {}
    void RefreshWindow(Long force = 0) override;
    void AfterWindowOpening() override;
    void KolejkaZaladuj() override;
    void Posortuj() override;
    host::Queue<WierszPozycjiZD> kolejka;
    SumyZD sumy;
    Long zebra = 0, kolor1 = 16316664, kolor2 = -1;

private:
    Vat7Form& f_;
};

class ListaSumVatZD : public host::BrowseQueueClass {
public:
    explicit ListaSumVatZD(Vat7Form& f) : f_(f) {}
    void AfterWindowOpening() override;
    void KolejkaZaladuj() override;
    host::Queue<WierszSumZD> kolejka;
    Long zebra = 0, kolor1 = -1, kolor2 = 16316664;  // the list's stripes, from its settings (window opening)

private:
    Vat7Form& f_;
};

// Edit in place of the eleven rate cells: the edited amount goes to the engine's service.
class EdycjaPozycjiVatZD : public host::EIPManagerClass {
public:
    explicit EdycjaPozycjiVatZD(Vat7Form& f) : f_(f) {}
    void Ustaw();
    void WlaczEdycjeKolumny(Long column) override;
    void WylaczEdycjeKolumny(Long column) override;
    Byte CzyKolumnaEdytowalna(Long column) override;
    std::array<host::HYKEditSpinClass, 11> edytory;

private:
    Vat7Form& f_;
    int stawka_ = 0;
    Byte flaga_ = 1, rodzaj_ = 0;
    bool czytelna_ = false;   // the edited column's header was read
};

}  // namespace vat7

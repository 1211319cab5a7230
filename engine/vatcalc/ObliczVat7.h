#pragma once
// The VAT-7 computation from the VAT register: five aggregate queries over the VAT lines of a
// period, each aggregated line classified by a rule table into a key (box-group code, VAT flag,
// rate) whose sums the VAT-7, VAT-7K and VAT-7D forms read.
#include <string>

#include "engine/vatcalc/vat_queue.h"

// Exported. Fills `kolejka` (emptied first) for year `rok` and month or quarter `miesiac`; the
// period arithmetic follows PON_GIDTyp of the thread's PodNag buffer (2768 monthly, 7696 and 7712
// quarterly), or is monthly when `cichy` is non-zero. `poziomRegul` is the rule level of the form
// (0, 16, 17 or its internal version minus one). Returns 0, or non-zero when the computation was
// refused or a query failed (a kind-4 line in the thread's system log names the query).
Short OBLICZVAT7(Short rok, Byte miesiac, VatQueue& kolejka, Byte cichy, Byte poziomRegul);

namespace vat7 {

inline constexpr Short TypVat7 = 2768;    // monthly
inline constexpr Short TypVat7K = 7696;   // quarterly
inline constexpr Short TypVat7D = 7712;   // quarterly with advances

// Results of OBLICZVAT7 besides 0.
inline constexpr Short WynikOdmowa = 1;           // refused by the procedure manager or a table did not open
inline constexpr Short WynikBladZapytania = 2;    // a query failed
inline constexpr Short WynikNieznanyTyp = 3;      // PON_GIDTyp is no VAT-7 type

// The declaration period: a month, or a quarter (months 3P-2 to 3P).
struct Okres {
    Short rok = 0;
    int p = 0;
    bool kwartalny = false;

    int pierwszyMiesiac() const { return kwartalny ? 3 * p - 2 : p; }
    int ostatniMiesiac() const { return kwartalny ? 3 * p : p; }
    // The six declaration months ending with the period's last month, as 100*year+month.
    long oknoOd() const;
    long oknoDo() const { return 100L * rok + ostatniMiesiac(); }
};

// What a computation reads besides the period.
struct Ustawienia {
    bool tylkoZaksiegowane = false;   // company identifier 110339: posted documents only
    bool flagaVat2 = false;           // lines of flag 2 count in the six-month total and are reclassified
    bool zakupyStawkaZero = false;    // purchase queries also read lines of rate 0
    bool rodzaj23 = false;            // a taxable zero-rate line of kind 23 goes to (0,1,0)
    Byte poziom = 0;                  // rule level
};

// The configuration switches as they are now, with the rule level of the call.
Ustawienia ustawieniaZKonfiguracji(Byte poziom);

// The query texts (T-SQL of the host database), one per pass.
std::string zapytanieSprzedazSzesciuMiesiecy(const Okres& o, const Ustawienia& u);   // 7 columns
std::string zapytanieZakupy(const Okres& o, const Ustawienia& u);                     // 18 columns
std::string zapytanieZakupySAD(const Okres& o, const Ustawienia& u);                  // 17 columns
std::string zapytanieSprzedaz(const Okres& o, const Ustawienia& u);                   // 20 columns
std::string zapytanieSprzedazSAD(const Okres& o, const Ustawienia& u);                // 14 columns

}  // namespace vat7

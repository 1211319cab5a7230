#pragma once
// Routines of the register's filter panel that need no window: the check of the user's filter
// line, the transaction-kind check after a fill and the bad-debt availability flag.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"
#include "host/svc/org_units.h"
#include "host/ui/list_companions.h"
#include "host/ui/paged_list.h"

namespace vatregister {

// The user's filter (filter line, wizard, saved filters) checked as one read-only condition over
// the register query's tables (TraNag, SadNag, TraVat, TraSVat, TraPlat, KNA, KNT, KNATRV, KNTTRV,
// Urzedy) and the `ttv_` columns of the union `u1`. The result's `sql` is the text as it runs.
host::ui::ListCheck SprawdzFiltrUzytkownika(std::string_view tekst);
// Stores a checked filter in `filtr` ("" clears it). A refused text shows message 1002 with the
// reason, leaves `filtr` as it was and returns false.
bool UstawFiltrUzytkownika(std::string& filtr, std::string_view tekst);

// The quick search of the typed text over the register's eleven columns: `sql` with one LIKE
// per column on the text as an SQL literal (apostrophes doubled by VTQUOTE; the text's own
// wildcards escaped, ESCAPE '\\', so it matches as typed), `isam` the record-filter form. The
// condition is complete text: the list, its prints and graphs take it as the user's filter.
// Empty text: both empty.
struct SzybkieWyszukiwanie {
    std::string sql;
    std::string isam;
};
SzybkieWyszukiwanie ZbudujFiltrLokatora(std::string_view tekst);

// The register's filter panel object: the host's panel over the saved filters "RejestryVat", the
// wizard over the register's tables, and the quick search of a typed text that names no saved
// filter, handed over as the list's filter.
class FiltrRejestru : public host::PanelFiltruListy {
public:
    FiltrRejestru(host::ui::Window& w, host::VTProcedureManagerClass& pm, std::string procedura)
        : PanelFiltruListy(w, pm, std::move(procedura), "RejestryVat", "TraVat,TraNag,SadNag,KntAdresy,Urzedy", {}) {}
    void ZbudujFiltrLokatora() override;
};

// Adjusts the transaction kind (`lKrajoweZagraniczne`) and the domestic sub-kind to the code of
// the VAT-7 range the list stands on.
void SprawdzRodzajTransakcji(Byte kod, Byte& rodzajTransakcji, Byte& podrodzajKrajowy);

// 1 when bad-debt relief corrections may be generated: payments filtered, term plus 90 days,
// "not corrected", and the end of the month (quarter) in which the term plus days falls on or
// after 1 October 2020.
struct StanZD {
    Byte Platnosc = 0;
    Byte TerminPlusLiczbaDni = 0;  // 1: 90 days
    Byte Skorygowane = 0;          // 3: "Nie"
    bool Kwartalnie = false;       // the radio "kwartale"
    Short Rok = 0;
    Byte Miesiac = 0, Kwartal = 0;
};
Byte CzyMoznaGenerowacZD(const StanZD& s);

struct StanFiltru;

// The qualification period starts as the register period (the month-or-quarter choice back to
// the month).
void KopiujOkresDoKwalifikacji(StanFiltru& f);

// The layout of the qualification option: a day range (from, to), or a declaration period (month
// or quarter, year) under the caption of the "Data" radio. The range serves the tax-obligation
// tab of a sales register and the deduction tab of a purchase register while the chosen "Ujęto na
// zakładce" value is 0, and the VAT-7 tab.
struct UkladKwalifikacji {
    bool zakres = false;
    const char* etykieta = "";
};
UkladKwalifikacji WybierzUkladKwalifikacji(const StanFiltru& f);

// An entry of the owner list: the unit's name, id and its LONG value.
struct PozycjaWlasciciela {
    std::string Nazwa;
    Long Id = 0;
    Long Wartosc = 0;
    bool operator==(const PozycjaWlasciciela&) const = default;
};
// The owners the operator may choose: the operator's unit first, then every subordinate unit of
// kind 1 at any depth and, unless the window was opened with request 1 and only for an operator
// with a unit, the unit with id 0 (when listed), these sorted by name. Units missing from the
// queue are skipped.
std::vector<PozycjaWlasciciela> WypelnijListeWlascicieli(const std::vector<host::Centrum>& centra, Long centrumOperatora,
                                                         bool zadanieWstaw);
// The series without a branch, in the queue's order.
std::vector<host::Seria> DodajSerieBezOddzialu(const std::vector<host::Seria>& serie);
// The unit ids of an owner's shared-documents text (blanks and anything not a number dropped).
std::vector<Long> CentraWspolne(std::string_view tekst);

}  // namespace vatregister

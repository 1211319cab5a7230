#pragma once
// The form dispatcher of the VAT declarations (`VAT_7`): deletes a declaration, or opens it (or a
// new one) in the form procedure of its type code and internal version, proposing the period of a
// new declaration and reopening the declaration in another version while the form asks for it.
//
// The forms live in the forms library and are called by name with these signatures:
//   VAT-7, VAT-7K, VAT-7D forms        Short(Short& rok, Short& miesiacLubKwartal)
//   VAT-UE/UEK (from version 2), VAT-27 forms   Short(Short typPodatku)   (result not used)
//   VAT_UE, VAT_UEK                    Short()                              (result not used)
// and the payment lines of a deleted declaration go through
//   KASUJPLATNOSCIVAT7                 Short(std::string gid12)  1 deleted (or none), 0 refused
// A form that is not registered yet is not an error of the list: the user is told that the form is
// not available and the answer is "cancelled".
#include <optional>
#include <span>
#include <string>

#include "host/rt/types.h"

// --- exports ---------------------------------------------------------------------------------

// The dispatcher of the newer declaration list. Request in GLOBALREQUEST (1 insert, 3 delete, other
// values open the declaration of the PodNag buffer), answer in GLOBALRESPONSE (1 completed, 2 cancelled).
void VAT_7();
// The dispatcher of the older declaration list: the same, with the older column of the table.
void VAT_7_NOWA_VAT7KOR();

// The host predicate: the company uses the grouped VAT-27 forms (a value above 0 is true).
Short CZYVAT27GRUPOWANA();

// --- per-thread module variables (written by the new-declaration menu, read for an insert) ---------

// PON_Wersja (internal form version) of the next new declaration.
Short& NowaDeklaracjaWersja();
// PON_TypPodatku of the next new VAT-UE, VAT-UEK or VAT-27 declaration.
Short& NowaDeklaracjaTypPodatku();

struct PodNag;

namespace vatlist {

// The refusals of a delete, shown as they apply: a declaration out of the buffer status (8254), one
// with an accepted VAT-ZD attachment (2862). The lists and the forms called with the delete request
// ask the same, on the row as stored. False when refused.
bool MoznaUsunac(const PodNag& naglowek);

// Signatures of the procedures bound by name.
using FormularzOkresowy = Short(Short&, Short&);
using FormularzTypuPodatku = Short(Short);
using FormularzBezArgumentow = Short();
using KasujPlatnosci = Short(std::string);
inline constexpr const char* KasujPlatnosciNazwa = "KASUJPLATNOSCIVAT7";

// Message of our own catalog: a form (or another procedure of the module) is not built yet.
inline constexpr Long KomunikatBrakProcedury = 8090;

// The reopen loop of the dispatcher gives up after this many reopenings (message 8089).
inline constexpr int MaksymalnieOtwarc = 10;

// Type codes (PON_GIDTyp) of the declarations the dispatcher knows.
namespace typ {
inline constexpr Short VAT7 = 2768;
inline constexpr Short VATUE = 7686;
inline constexpr Short VATUEA = 7687;
inline constexpr Short VATUEB = 7688;
inline constexpr Short VATUEK = 7689;
inline constexpr Short Typ7692 = 7692;
inline constexpr Short Typ7693 = 7693;
inline constexpr Short VAT7K = 7696;
inline constexpr Short VAT27 = 7697;
inline constexpr Short VAT27K = 7698;
inline constexpr Short VAT7D = 7712;
inline constexpr Short VATZD = 7714;
}  // namespace typ

// The two declaration lists, each with its column of the dispatch table.
enum class Lista : Byte { Nowsza, Starsza };

// What a form procedure takes.
enum class Argumenty : Byte {
    Okres,       // year and month (VAT-7) or year and quarter (VAT-7K, VAT-7D), by reference
    TypPodatku,  // the tax kind by value
    Brak,        // nothing
};

// One row of the dispatch table.
struct FormularzDeklaracji {
    Short gidTyp;
    Short wersjaOd, wersjaDo;         // internal versions, both included
    const char* procedura;            // nullptr: nothing is opened and nothing is shown
    Argumenty argumenty;
    bool nowsza;                      // the newer list's dispatcher has the row
    bool starsza;                     // the older list's dispatcher has the row
    bool tylkoVat27Grupowana = false; // only while CZYVAT27GRUPOWANA is true
    bool odpowiedzZakonczona = false; // after the form the response is 1 (completed)
};

// The whole table, in the order of the tests.
std::span<const FormularzDeklaracji> TabelaFormularzy();

// The declaration name message 8089 shows for a type code ("VAT-7", ...); empty for other codes.
std::string NazwaDeklaracji(Short gidTyp);
// True for the types whose forms take a period (VAT-7, VAT-7K, VAT-7D); quarterly for the last two.
bool DeklaracjaOkresowa(Short gidTyp);
bool DeklaracjaKwartalna(Short gidTyp);

// The choice of the form for a type and version.
struct WyborFormularza {
    enum class Rodzaj : Byte {
        Formularz,             // `wiersz` names the form
        Nic,                   // nothing is opened, nothing is shown
        NieobslugiwanaWersja,  // message 8089 with the declaration name and the version
    };
    Rodzaj rodzaj = Rodzaj::Nic;
    const FormularzDeklaracji* wiersz = nullptr;
};
WyborFormularza WybierzFormularz(Short gidTyp, Short wersja, Lista lista, bool vat27Grupowana);

// The procedure that opens a VAT-7, VAT-7K or VAT-7D declaration of a version: the record of the
// form-version directory (registered by the forms library) when there is one, else the dispatch
// table. A directory record does not open in a list whose table row for that version excludes it.
struct ProceduraOkresowa {
    WyborFormularza::Rodzaj rodzaj = WyborFormularza::Rodzaj::Nic;
    std::string procedura;
    bool zKatalogu = false;
    bool odpowiedzZakonczona = false;
};
ProceduraOkresowa WybierzProcedureOkresowa(Short gidTyp, Short wersja, Lista lista);

// The period proposed for a new declaration made on `dzis`: the previous month (January gives
// December of the previous year) and that month's quarter.
struct OkresNowejDeklaracji {
    Short rok = 0;
    Short miesiac = 0;
    Short kwartal = 0;
};
OkresNowejDeklaracji ProponowanyOkres(Long dzis);
// The last year a VAT-7D is filed for.
inline constexpr Short OstatniRokVAT7D = 2016;
// A monthly filer that filed quarterly before (the company files neither the VAT-7K nor the VAT-7D
// now): a month proposed that a VAT-7K (accepted or approved) filed moves to the month after that
// quarter, the first the company files monthly after the switch. Any other company: as given.
OkresNowejDeklaracji PierwszyMiesiacPoKwartalnych(OkresNowejDeklaracji okres);
// The same company's new VAT-7K: the last quarter it filed quarterly (a VAT-7K accepted or
// approved), the one a correction is made of; nullopt for a company that files quarterly or never did.
std::optional<OkresNowejDeklaracji> OstatniKwartalPoZmianie();
// A quarterly filer that filed monthly before: a new quarterly declaration proposed for the quarter
// `okres` moves to the quarter after it where a month of it was filed with a monthly return
// (accepted or approved), the first quarter the company files quarterly after the switch.
OkresNowejDeklaracji PierwszyKwartalPoMiesiecznych(OkresNowejDeklaracji okres);

// The dispatcher itself, for either list (`nazwaProcedury` is the name it registers under).
void Dyspozytor(Lista lista, const char* nazwaProcedury);

}  // namespace vatlist

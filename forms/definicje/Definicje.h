#pragma once
// The definition designer's rules that are not a window: period codes and their texts, the
// element types, the caption style word, list-column types and pictures, the numbering of a new
// kind, of a new field and of a new column, the link checks, and the writes that must stay
// whole: copying a definition, deleting a definition or a field, moving a field and signing the
// definition again after its fields changed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SilnikDeklaracji/Symbole.h"
#include "host/db/schema/declarations.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace definicje {

inline constexpr Long ProceduraListy = 8639;       // DPNLista
inline constexpr Long ProceduraEdytora = 8640;     // DPNEdycja
inline constexpr Long ProceduraPola = 8641;        // DPEEdycja and DPKEdycja
inline constexpr Long NumerListyDefinicji = 19;    // the host's number of the definition list
inline constexpr Long NumerListyPol = 20;          // and of the editor's field list
inline constexpr const char* NazwaListy = "DPNLista";
inline constexpr const char* NazwaEdytora = "DPNEdycja";
inline constexpr const char* NazwaEdytoraPola = "DPEEdycja";
inline constexpr const char* NazwaEdytoraKolumny = "DPKEdycja";
// The host asks a window of the designer to join its list of banned procedures.
inline constexpr Long ZdarzenieBlokadyProcedury = 0x50D;
// A designer's list rebuilt anew on the record in its buffer (a page that could not be read).
inline constexpr Long ZdarzenieWymuszoneOdswiezenie = 0x501;

// Colours as the host's lists take them (red + 256 * green + 65536 * blue).
constexpr Long Kolor(Long r, Long g, Long b) { return r + 256 * g + 65536 * b; }
inline constexpr Long Niebieski = Kolor(0, 0, 255), Turkusowy = Kolor(0, 255, 255), Zielony = Kolor(0, 128, 0);

// ---- period codes ---------------------------------------------------------------------------
// The drop lists show "okresu|roku|miesiąca|kwartału"; the code is 1 roku, 2 okresu, 3 miesiąca,
// 4 kwartału, mapped by text (the first characters), never by position.
inline const std::vector<std::string>& TekstyOkresow() {
    static const std::vector<std::string> t{"okresu", "roku", "miesiąca", "kwartału"};
    return t;
}
std::optional<Byte> KodOkresu(std::string_view tekst);       // nullopt: the column stays as it was
std::optional<std::string> TekstOkresu(Byte kod);            // nullopt: the text stays as it was

// ---- element types --------------------------------------------------------------------------
struct TypElementu {
    const char* tekst;
    Byte kod;
};
// In the order of the "Typ:" drop list.
const std::vector<TypElementu>& TypyElementow();
std::optional<Byte> KodTypu(std::string_view tekst);
std::string TekstTypu(Byte kod);  // "" for an unknown code

// ---- caption style ----------------------------------------------------------------------------
inline constexpr Long StylBold = 700, StylItalic = 4096, StylUnderline = 8192;
Long SlowoStylu(bool bold, bool italic, bool underline);
void RozlozStyl(Long slowo, bool& bold, bool& italic, bool& underline);

// ---- list columns -----------------------------------------------------------------------------
// The "Typ:" items of the column editor and what each sets: the type and, but for "Flaga", the picture.
struct TypKolumny {
    const char* tekst;
    Short kod;
    const char* picture;  // nullptr: unchanged
};
const std::vector<TypKolumny>& TypyKolumn();
const TypKolumny* TypKolumnyZTekstu(std::string_view tekst);
// The text shown for a stored column type; nullopt leaves the shown text.
std::optional<std::string> TekstTypuKolumny(Short kod);

// ---- numbering --------------------------------------------------------------------------------
// The kinds that carry a meaning in the system; a new kind never takes them.
bool RodzajZastrzezony(Long rodzaj);
// The kind of a new definition: the highest kind of the list + 1, at least 200, past the kinds
// above; nullopt above 999 (the user must give one).
std::optional<Short> NadajNumeracje(const host::Queue<QTDEFINICJE>& definicje);
// The field ids the declaration values keep for the system: 751 and 801..834.
bool IdPolaZastrzezone(Long id);
// The id, number and row key of a new field of a definition: the highest + 1 (ids past the
// reserved ones). The id and the number are proposals: `obecne`, the value the field has, when
// the query fails.
Long NastepneIdPola(Long dpnId, Long obecne = 0);
Long NastepnyNumerPola(Long dpnId, Long obecne = 0);
Long NastepneLpPola(Long dpnId);
// Why a field may not be saved with this id ("" when it may): a reserved id, or one that another
// field of the definition has.
std::string BladIdPola(Long dpnId, Long lp, Long id);
// Why a field's formula may not be saved ("" when it may): it cannot be read as a formula, or it
// names a field (pN, ppN) that the definition does not have.
std::string BladWyrazeniaPola(const DefPodElem& pole);
// The same for a formula given to the stored field `poleId` of the definition.
std::string BladWyrazeniaPola(Long dpnId, Long poleId, const std::string& wyrazenie);
// The next column number and column id of a list field; -1 when the query fails.
Long NastepnyNumerKolumny(Long dpnId, Long dpeLp);
Long NastepneIdKolumny(Long dpnId, Long dpeLp);

// ---- links ------------------------------------------------------------------------------------
// True when a column of the definition names this list field as its parent list.
bool ListaMaPodrzedne(Long dpnId, Long dpeLp);
// True when a column of the definition names this column as its parent column.
bool KolumnaMaPodrzedne(Long dpnId, Long dpeLp, Long dpkId);

// ---- lists calling editors ------------------------------------------------------------------
// What a list's button asks of its editor: 1 insert (a copy of the selected row when Ctrl is held
// and the list has rows), 2 change, 3 delete, with the usage logger's action 5, 6 or 7.
struct AkcjaListy {
    Long zadanie = 2, akcja = 6;
    bool kopia = false;
};
AkcjaListy AkcjaPrzycisku(bool wstaw, bool usun, bool wiersze);
// Logs the action and calls the editor with the request (6 when the caller only views); true
// when the editor answered completed. The global request and response are cleared after.
bool WywolajEdytor(void (*edytor)(), const AkcjaListy& a, Long kontrolka, bool podglad);

// ---- whole writes -----------------------------------------------------------------------------
// Copies the fields of definition `zrodlo` with their list columns to `cel`, in one transaction
// level: all or nothing. 1 when done; 0 after a failure, reported with 1011 naming the field.
Long PrzepiszDefinicjeDeklaracji(Long zrodlo, Long cel);
// Deletes a definition with its fields and columns in one transaction. Refused (2861, naming how
// many declarations use it) while declarations refer to it. True when deleted.
bool UsunDefinicje(Long dpnId);
// Deletes a field and its columns in one transaction; true when done.
bool UsunPole(Long dpnId, Long dpeLp);
// Renumbers the calculation order and stores a new checksum computed over the stored header and
// fields, in one transaction level; the new checksum ("" after a failure, reported with 2861).
std::string PodpiszDefinicje(Long dpnId);
// The order of the list: 1 by position, 2 by position descending, 3 by the XML order.
struct KolejnoscElementow {
    int numer = 1;
    std::string porzadek;  // "DPE:Lp", "-DPE:Lp", "DPE:XMLLp, DPE:Lp"
    std::string filtr;     // SQL over DefPodElem
};
KolejnoscElementow kolejnoscElementow(Long dpnId, bool zakladkaXml, bool malejaco, bool tylkoXml);
// Moves a field one place up or down in the field list as it is shown in order `k`, its list
// columns' links moving with it, and signs the definition again; true when it moved.
bool PrzesunPole(Long dpnId, Long dpeLp, bool wGore, const KolejnoscElementow& k);

}  // namespace definicje

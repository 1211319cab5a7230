#pragma once
// The host's posting of documents, as far as the declaration forms use it: posting schemes (per
// object type, each line naming its accounts, a description and the declaration item whose amount
// it posts), the pre-postings (`Predekrety`) a scheme writes for a document, their editor, the
// posting of a declaration into the accounting journal, and the list of journals.
//
// Registered under the host's names:
//   WYPELNIJKOLEJKESCHEMATOW   void(Queue<QSchemat>&, Short typObiektu, Byte opcja)
//       entry 1 "<nieokreślony>" (no scheme), then the object type's schemes by name.
//   PREDEKRETACJADOKUMENTU     Long(Byte tryb, Gid dokument, Gid schemat)
//       tryb 0 writes the document's pre-postings from the scheme and the document's stored
//       items, replacing the earlier ones; tryb 1 removes them. Non-zero = done; refused (a posted
//       declaration, an unknown scheme or one of another object type) with message 2861 and 0.
//   PDTEDYCJA                  void()
//       the editor of one pre-posting in the Predekrety buffer under the global request (1 insert
//       into the buffer's document, 2 change, 3 delete, 6 view; a posted declaration's rows are
//       only shown). Response 1 when it wrote, else 2 and the buffer as it was.
//   KSIEGUJDEKL                Long(Byte tryb, Long opcja1, Long opcja2)
//       posts the declaration as the PodNag buffer holds it (its journal, status and flags, saved
//       or not): an accepted or approved declaration (any payroll declaration, which has no
//       status), not yet posted (nor stored posted) nor marked not to post, with pre-postings and
//       a journal. One transaction: a Dziennik
//       entry with its accounting identifier "<journal>/<year>/<number>", its Zrodla link to the
//       declaration, PON_Zaksiegowano, the journal posted into, the scheme the buffer names and
//       the posting date (the declaration's own PON_DataKsiegowania, else today; for a payroll
//       declaration its month's last day once that has come) and operator. 0 = posted, else the
//       reason was shown (message 2861) and nothing changed. A payroll declaration that owes only
//       its difference to the earlier ones of its kind and period (a correction, a PPK) is
//       pre-posted with that difference; an earlier one is not posted once such a later one has
//       pre-postings or is posted.
// KSIEGUJDEKL posts the amounts the declaration holds: pre-postings its scheme made from older
// amounts are made again first, and refused (naming the lines) where they were changed by hand.
// The journals: `ODZIENNIKI().QUEUE.GetQCopy(q)` copies the journal definitions.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/decimal.h"

#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/row_colours.h"

struct PodNag;

namespace host::ui {
class Window;
}

namespace host::erp {

inline constexpr Short TypSchematu = 432;         // posting scheme
inline constexpr Short TypZapisuDziennika = 2560; // journal entry

// One entry of a scheme list (the form's `QSCHEMATY`).
struct QSchemat {
    std::string NAZWASCHEMATU;  // STRING(20)
    Short GIDTYP = 0;
    Long GIDFIRMA = 0;
    Long GIDNUMER = 0;
    Short GIDLP = 0;
    std::string SCHDZIENNIK;    // the scheme's journal
    static const Layout<QSchemat>& layout();
};
inline constexpr const char* BrakSchematu = "<nieokreślony>";

// One journal of the journal list.
struct QDziennik {
    std::string SYMBOL;  // STRING(5)
    std::string NAZWA;   // STRING(40)
    static const Layout<QDziennik>& layout();
};

class KolejkaDziennikow {
public:
    // Copies the journals, in their order, into `cel` (emptied first).
    void GetQCopy(Queue<QDziennik>& cel) const;
};
struct DziennikiKsiegowe {
    KolejkaDziennikow QUEUE;
};
DziennikiKsiegowe& ODZIENNIKI();

// How a document's pre-postings made by its posting scheme stand against its items now.
struct UzgodnieniePredekretow {
    enum Stan : Byte { Zgodne, Przeliczone, Reczne, Blad } stan = Zgodne;
    // Reczne: the scheme's lines that no longer match, each with what the items make of it now.
    std::vector<std::string> linie;
};
// At a document's save, once its items are written (inside the save's transaction, which a
// failure fails): pre-postings that a scheme made and nobody changed since are made again from
// the items when these changed (Przeliczone); changed by hand, they stay and the scheme's lines
// that no longer match are named (Reczne). A posted document, one whose pre-postings no scheme
// made (typed, or made before the scheme's lines were kept) and one whose items still give them:
// Zgodne.
UzgodnieniePredekretow uzgodnijPredekrety(const Gid& dokument);
// The reason to show for Reczne (after "Nie można zaksięgować deklaracji:" or a save's heading).
std::string niezgodnePredekrety(const std::vector<std::string>& linie);

// The day a declaration without a posting date of its own is posted on, and the date its editor
// proposes: a payroll declaration goes into the books of its month (its last day once that day has
// come: a December payroll posted in January stays in its year's journal), any other today.
Long domyslnyDzienKsiegowania(const PodNag& deklaracja);

// The accounting identifier of a posted document: its journal entry's identifier through the
// entry's source link ("" when there is none).
std::string identyfikatorKsiegowy(Short gidTyp, Long gidNumer);
// The identifier of a declaration for its window: the prompt "?IdKsiegowePrompt" and the field
// "?DZKIdentyfikator" are hidden when the configuration shows no accounting identifiers (the
// answer is then ""), shown otherwise; "" for a declaration not posted.
std::string pokazIdentyfikatorKsiegowy(ui::Window& w, const PodNag& deklaracja);

// The totals of a document's pre-postings: an amount counts on each side whose account is filled.
struct SumyPredekretow {
    Decimal debet, credit;
    bool wiersze = false;  // the document has pre-postings
};
// nullopt when the rows cannot be read.
std::optional<SumyPredekretow> sumyPredekretow(Short gidTyp, Long gidNumer);
// The headers of the debit, credit and description columns in a picture: the two totals, and
// the word ("Różnica" or its translation), ": " and the difference (debit minus credit) when they
// differ.
std::array<std::string, 3> naglowkiSumPredekretow(const SumyPredekretow& s, std::string_view obraz,
                                                  std::string_view roznica = "Różnica");
// Those headers into columns 3 to 5 of a pre-posting list; false when the list has fewer columns.
bool pokazSumyPredekretow(ui::Window& w, std::string_view lista, const std::array<std::string, 3>& naglowki);

// One row of a document's pre-posting list: the five shown columns with their colours (the
// accounts, the amount on each side whose account is filled, the description), then the record's
// values, and the marking columns and the totals' identifier of the lists that use them.
struct WierszPredekretu {
    LISTA_KOMORKA(std::string, KONTODT, {})
    LISTA_KOMORKA(std::string, KONTOCT, {})
    LISTA_KOMORKA(Decimal, KWOTADT, {})
    LISTA_KOMORKA(Decimal, KWOTACT, {})
    LISTA_KOMORKA(std::string, OPIS, {})
    Decimal KWOTA, KWOTAWAL;
    std::string KONTODEBET, KONTOCREDIT;
    Byte ZALOZKONTODEBET = 0, ZALOZKONTOCREDIT = 0;
    Short GIDTYP = 0;
    Long GIDFIRMA = 0, GIDNUMER = 0;
    Short GIDLP = 0;
    Byte MARK = 0, CANNOTMARK = 0;
    std::string POSITION;
    std::string IDENTYFIKATORSUM;
    static const Layout<WierszPredekretu>& layout();
};
// The view's columns a row is built from (table alias A), in the order `wierszPredekretu` reads them.
inline constexpr const char* KolumnyPredekretu =
    "A.PDT_KontoDebet, A.PDT_KontoCredit, A.PDT_Kwota, A.PDT_KwotaWal, A.PDT_Opis, A.PDT_ZalozKontoDebet, "
    "A.PDT_ZalozKontoCredit, A.PDT_GIDTyp, A.PDT_GIDFirma, A.PDT_GIDNumer, A.PDT_GIDLp";
// A row of the view as a list shows it (the paged list's row builder).
bool wierszPredekretu(const std::vector<Value>& v, WierszPredekretu& r);
// An account the posting is to create is drawn green (again after a stripe reset the colours).
void kolorujKontaDoZalozenia(WierszPredekretu& r);
// The row read again by its key into the Predekrety record (the row may have changed since its
// page was read); the row's own values when it is gone.
void predekretDoRekordu(const WierszPredekretu& r);
// One read of a pre-posting page (`czytaj` answers the paged list's code): a view that is not open
// (37) or whose order changed (38) is opened again by `otworz` and the read repeated; running out
// of rows is no failure; any other failure shows message 120 ("Predekrety", the list's name with
// ":", "Next/Previous") and answers false, after which the caller closes its window.
bool czytajStronePredekretow(const std::function<int()>& czytaj, const std::function<bool()>& otworz,
                             std::string_view lista);

// One recorded call of the posting services: name, request, identifiers, numbers and result.
struct PostingCall {
    std::string name;
    Long request = 0;
    std::vector<Gid> ids;
    std::vector<Long> numbers;
    Long result = 0;
};
std::vector<PostingCall> postingCalls();
void resetPosting();

}  // namespace host::erp

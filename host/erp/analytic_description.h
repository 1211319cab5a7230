#pragma once
// The analytic description of a document: how its amount is split over the elements of up to
// twenty dimensions (cost centres, projects...), one described row per split with its percent and
// value. The rows live in `QOPIS` while a window shows them and are stored per document (its GID)
// in `OpisNag`, `OpisElem` and `OpisElemWymiary`; the dimensions and their elements come from
// `Wymiary` and `WymElementy`. An approved description can no longer be changed.
#include <array>
#include <string>
#include <string_view>

#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/browse.h"
#include "host/ui/row_colours.h"

namespace host::ui {
class Window;
}

namespace host {

inline constexpr int IloscKolumnWymiarow = 20;  // dimension columns of a described row

#define HYK_WYMIAR_KOMORKI(n) LISTA_KOMORKA(std::string, SWYMIAR##n, {})

// One described row (a row of `QOPIS`).
struct QOpisWiersz {
    LISTA_KOMORKA(std::string, SNAZWA, {})
    HYK_WYMIAR_KOMORKI(1) HYK_WYMIAR_KOMORKI(2) HYK_WYMIAR_KOMORKI(3) HYK_WYMIAR_KOMORKI(4)
    HYK_WYMIAR_KOMORKI(5) HYK_WYMIAR_KOMORKI(6) HYK_WYMIAR_KOMORKI(7) HYK_WYMIAR_KOMORKI(8)
    HYK_WYMIAR_KOMORKI(9) HYK_WYMIAR_KOMORKI(10) HYK_WYMIAR_KOMORKI(11) HYK_WYMIAR_KOMORKI(12)
    HYK_WYMIAR_KOMORKI(13) HYK_WYMIAR_KOMORKI(14) HYK_WYMIAR_KOMORKI(15) HYK_WYMIAR_KOMORKI(16)
    HYK_WYMIAR_KOMORKI(17) HYK_WYMIAR_KOMORKI(18) HYK_WYMIAR_KOMORKI(19) HYK_WYMIAR_KOMORKI(20)
    LISTA_KOMORKA(Decimal, NPROCENT, {})
    LISTA_KOMORKA(Decimal, NWARTOSC, {})
    std::string STYPKWOTY;
    LISTA_KOMORKA(std::string, SKONTRAHENTDOC, {})
    std::array<Long, IloscKolumnWymiarow> ID{};
    std::array<Short, IloscKolumnWymiarow> TYPWYMIARU{};
    std::array<std::string, IloscKolumnWymiarow> SELEMENT{};
    Short LP = 0, GIDLP = 0, KIERUNEK = 0, LTYPKWOTY = 0;
    std::string PRCGID;
    std::string IDENTYFIKATOR;

    // The element text of dimension n (1 to 20).
    std::string& wymiar(int n);
    const std::string& wymiar(int n) const { return const_cast<QOpisWiersz*>(this)->wymiar(n); }
    static const Layout<QOpisWiersz>& layout();
};
#undef HYK_WYMIAR_KOMORKI

// A position of the document that can be described, with its amount.
struct QPozycjaOpisu {
    std::string SNAZWA, SOPIS;
    Short POZYCJA = 0, GIDLP = 0, KIERUNEK = 0, LTYPKWOTY = 0;
    std::string GID;
    Decimal NKWOTA;
    static const Layout<QPozycjaOpisu>& layout();
};

// The element list of one dimension column.
struct QDropListWym {
    std::string SELEMENT, SOPIS;
    Long ID = 0;
    static const Layout<QDropListWym>& layout();
};

// A template a description may follow; WYMAGANY 1 lets its rows be changed and deleted by hand.
struct QWzorzecOpisu {
    std::string NAZWA;
    Long ID = 0;
    Byte WYMAGANY = 0;
    static const Layout<QWzorzecOpisu>& layout();
};

// A financial category or an analytic date the description may take.
struct QKategoriaOpisu {
    std::string NAZWA;
    Long ID = 0;
    static const Layout<QKategoriaOpisu>& layout();
};
struct QDataOpisu {
    std::string NAZWA;
    Long DATA = 0;
    static const Layout<QDataOpisu>& layout();
};

// The description's rows and totals.
class WymiaryClass {
public:
    virtual ~WymiaryClass() = default;

    // The amount to describe (also the amount of the document's one position).
    void UstawKwote(const Decimal& kwota);
    // Something was changed since the description was read or saved.
    bool ZapisWymagany() const { return zmieniono_; }
    void Zmieniono() { zmieniono_ = true; }
    // Writes the description of the document: 1 written (or nothing to write), 0 failed (the
    // error slots say why; nothing of it is written). Inside a caller's transaction it is part
    // of that unit.
    Byte Save();
    // Adds a row's value to the amount split so far.
    void Sumuj(const QOpisWiersz& w) { NROZBITO += w.NWARTOSC; }
    // The rows' stripes.
    void PomalujZebre();
    // Dimension n can be edited: it is in use.
    Byte KolumnaEdytowalna(Long n);
    // Fills the element list of dimension n.
    void WypelnijKolejke(Long n);
    // The totals again from the rows, and the panel's fields.
    void Refresh();
    // The approval switch was changed: the approving operator and day follow it.
    void WpiszZatwierdzajacego();

    Queue<QDropListWym>& elementy(Long n) { return elementy_[std::size_t(n - 1)]; }

    Byte LZATWIERDZONO = 0;
    Decimal NKWOTA, NROZBITO, NPOZOSTAJE;
    Long ILOSCWYMIAROW = 0;
    Long DATAANALITYCZNA = 0, KATEGORIA = 0, OPEZATW = 0, DATAZATW = 0;
    Long KontrolkaZatwierdzenia = 0, KontrolkaOpisu = 0, KontrolkaWypelnij = 0;
    Byte TYLKOODCZYT = 0;                 // the window does not allow changes (view, saving locked)
    Long ZEBRA = 0, KOLOR1 = -1, KOLOR2 = 16316664;
    Queue<QOpisWiersz> QOPIS;
    Queue<QPozycjaOpisu> QPOZYCJE;
    Queue<QKategoriaOpisu> QDOSTEPNEKATEGORIE;
    Queue<QDataOpisu> QDOSTEPNEDATY;
    Queue<QWzorzecOpisu> QDOSTEPNEWZORCE;

protected:
    Gid dokument_;
    std::string nazwaDokumentu_;
    ui::Window* okno_ = nullptr;
    Long lista_ = 0;
    bool zmieniono_ = false;
    size_t wzorzec_ = 1;  // the template entry the description follows
    std::array<Queue<QDropListWym>, IloscKolumnWymiarow> elementy_;
};

// Templates of descriptions.
class WymZWzorcemClass : public WymiaryClass {
public:
    // The template chosen in the window (QDOSTEPNEWZORCE's pointer): 0 when the choice changed
    // the description, 1 when it stays as it was.
    Byte ZmienWzorzec();
    // A template made of the current description: this host keeps none (0).
    Byte GenerujWzorzec() { return 0; }
};

// The analytic description object of a window.
class WymDekretacjaClass : public WymZWzorcemClass {
public:
    // The window and its list of described rows; the dimensions, templates and categories are read.
    void Init(ui::Window& w, Long listControl);
    // Reads the description of a document (`nazwa` names its one position).
    void Wczytaj(const Gid& dokument, std::string nazwa);
    void Kill();
    // The positions that can be described: the document itself, with the amount to describe.
    void WypelnijPozycje();
    // The percent and value a new row is offered: what is left of the amount.
    void PodpowiedzKwote(QOpisWiersz& w);
    // A field of a row: a dimension's element (by its id; `tekst` gets the detail text, up to 30
    // characters), the position, the percent, the value or the contractor. 1 accepted.
    Byte AcceptField(std::string_view pole, Long id, std::string& tekst);
    // Rows may be added, changed and deleted.
    Byte WolnoOpisywac() const { return LZATWIERDZONO == 0 && TYLKOODCZYT == 0; }
    // Approves the description of the document at once (stored); 1 done.
    Byte ZatwierdzRecznieOpisAnalityczny(const Gid& dokument);
    void ZmienDate() { Zmieniono(); }
    void ZmienKategorie() { Zmieniono(); }
    // "Wypełnij": one row per position, for its whole amount.
    void Wypelnij();
};

// Asks what to delete of a description: 1 the current row, 2 all rows, 0 nothing.
Long KASOWANIEOPISU();
// Approves the stored description of a posted document; 1 done, 0 failed.
Long ZATWIERDZAUTOMATYCZNIEOPISANALITYCZNY(const Gid& dokument);
// Deletes the stored description of a document (with the document); 0 on success.
int KasujOpisAnalityczny(const Gid& dokument);

// The column editors of a description list: a dimension's element list, and the contractor.
class WymDropListClass : public HYKEditDropListClass {
public:
    using HYKEditDropListClass::Init;
    void Init(WymDekretacjaClass& opis, Long wymiar) { opis_ = &opis, wymiar_ = wymiar; }
    void PrepareEdit() override;

private:
    WymDekretacjaClass* opis_ = nullptr;
    Long wymiar_ = 0;
};
class WymComboClass : public HYKEditSpinClass {};

}  // namespace host

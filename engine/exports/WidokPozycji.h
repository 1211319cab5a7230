#pragma once
// The exporter's view of one stored declaration: the rows of the definition positions joined with
// their stored values and list cells, in the order "DPE_XMLLp, DPE_Lp, PEL_PENID, DPK_XMLLp,
// DPK_NrKolumny". A position without columns comes once (with its PodElem row or none); a list
// comes once per stored cell of each stored row, its cells in column order; a list without
// rows comes once per column, with no row.
//
// It streams: the definition (positions, columns) and the few header values are read at once,
// and each list is read by cursors over its stored rows and cells in key order, so a list of a
// million rows is never held or sorted whole. A nested walk (attachments, related rows) opens a view of its own.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

struct KolumnaWidoku {
    Short Id = 0;
    Byte XMLLp = 0;
    Byte NrKolumny = 0;
    std::string NazwaPola, NazwaNaglowka, XMLTagNazwa, XMLTagAtrybuty;
    Short Typ = 0;
    Byte PusteGdy0 = 0;
    Byte PominKolumne = 0;
};

struct PozycjaWidoku {
    Long ID = 0;
    Long Lp = 0;
    Byte XMLLp = 0;
    Byte Typ = 0;
    std::string Nazwa;
    Long Numer = 0;
    Byte OpisNrPodpoziomu = 0;
    std::string Czcionka;
    std::string XMLTagNazwa, XMLTagAtrybuty, XMLParTagNazwa, XMLRekordTagNazwa, XMLRekordTagAtrybuty;
    Byte XMLPominGdyPuste = 0;
    Byte XMLPusteGdyBrakRownoleglychElem = 0;
    std::vector<KolumnaWidoku> kolumny;  // in DPK_XMLLp, DPK_NrKolumny order
};

struct WartoscPozycji {
    std::string Opis;
    Decimal KwotaL;
    Decimal KwotaM;
    Long Pozycja = 0;
};

// One row of the view.
struct WierszWidoku {
    const PozycjaWidoku* pozycja = nullptr;
    const KolumnaWidoku* kolumna = nullptr;     // null: the position has no columns
    const WartoscPozycji* wartosc = nullptr;    // null: nothing stored for the position
    Long PENID = 0;                             // 0: no stored list row
    std::string WartoscString;
    Short ObiTyp = 0;
    Long ObiNumer = 0;
    Short ObiLp = 0;
    Short ObiLp1 = 0;
};

// Restricts a view to the rows of one position that belong to one source object (the related
// rows of a JPK_FA invoice).
struct FiltrRelacji {
    Long lp = 0;
    Short obiTyp = 0;
    Long obiNumer = 0;
};

class WidokPozycji {
public:
    // Reads the declaration's definition and values; throws host::db::DbError when it cannot.
    WidokPozycji(Long ponGidNumer, std::optional<FiltrRelacji> filtr = {});
    ~WidokPozycji();
    // The next row; false at the end. Throws host::db::DbError when a list cannot be read.
    bool next(WierszWidoku& w);

    Long dpnId() const { return dpnId_; }
    Short ponTyp() const { return ponTyp_; }

private:
    bool otworzListe();
    // One stored cell of the current list's row, from columns `kolumnaId` (PEL_DPKId) and
    // `kolumnaWartosci` (PEL_WartoscString) of `h`, gathered at its column's place.
    void dodajKomorke(sqlite3_stmt* h, int kolumnaId, int kolumnaWartosci);

    Long ponGidNumer_ = 0;
    Short ponTyp_ = 0;
    Long ponFirma_ = 0;
    Long dpnId_ = 0;
    std::optional<FiltrRelacji> filtr_;
    std::vector<PozycjaWidoku> pozycje_;
    std::map<Long, WartoscPozycji> wartosci_;

    // Walk state.
    std::size_t nrPozycji_ = 0;
    bool wPozycji_ = false;           // the current position has been started
    std::unique_ptr<host::db::Statement> kursor_;
    bool wierszCzeka_ = false;        // the cursor holds a row not consumed yet
    std::unique_ptr<host::db::Statement> komorkiKursor_;   // a whole list's cells, by row and column id
    bool komorkaCzeka_ = false;       // that cursor holds a cell not consumed yet
    bool listaMaWiersze_ = false;
    std::size_t pustaKolumna_ = 0;    // next column of an empty list
    // Cells of the current stored row, in column order.
    struct Komorka {
        const KolumnaWidoku* kolumna;
        std::string wartosc;
    };
    std::vector<Komorka> komorki_;
    std::size_t nrKomorki_ = 0;
    // Of the current list: a column's place in its position's columns by its ID (-1: none), and
    // the cells of a row as they are gathered, by that place.
    std::vector<int> miejsceKolumny_;
    std::vector<std::pair<std::size_t, std::string>> poKolumnie_;
    WierszWidoku rekord_;
};

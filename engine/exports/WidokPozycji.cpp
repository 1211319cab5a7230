#include "engine/exports/WidokPozycji.h"

#include <algorithm>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/rt/layout.h"

namespace db = host::db;
using host::Value;
using host::valueDecimal;
using host::valueInt;
using host::valueText;

WidokPozycji::WidokPozycji(Long ponGidNumer, std::optional<FiltrRelacji> filtr)
    : ponGidNumer_(ponGidNumer), filtr_(filtr) {
    {
        db::Statement s("SELECT PON_DPNID, PON_GIDTyp, PON_GIDFirma FROM HYK.PodNag WHERE PON_GIDNumer=?");
        s.bind(1, std::int64_t(ponGidNumer));
        if (s.step()) {
            dpnId_ = Long(valueInt(s.column(0)));
            ponTyp_ = Short(valueInt(s.column(1)));
            ponFirma_ = Long(valueInt(s.column(2)));
        }
    }
    {
        db::Statement s(
            "SELECT DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Typ, DPE_Nazwa, DPE_Numer, DPE_OpisNrPodpoziomu, DPE_Czcionka, "
            "DPE_XMLTagNazwa, DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, "
            "DPE_XMLPominGdyPuste, DPE_XMLPusteGdyBrakRownoleglychElem FROM HYK.DefPodElem WHERE DPE_DPNID=? "
            "ORDER BY DPE_XMLLp, DPE_Lp");
        s.bind(1, std::int64_t(dpnId_));
        while (s.step()) {
            PozycjaWidoku p;
            p.ID = Long(valueInt(s.column(0)));
            p.Lp = Long(valueInt(s.column(1)));
            p.XMLLp = Byte(valueInt(s.column(2)));
            p.Typ = Byte(valueInt(s.column(3)));
            p.Nazwa = valueText(s.column(4));
            p.Numer = Long(valueInt(s.column(5)));
            p.OpisNrPodpoziomu = Byte(valueInt(s.column(6)));
            p.Czcionka = valueText(s.column(7));
            p.XMLTagNazwa = valueText(s.column(8));
            p.XMLTagAtrybuty = valueText(s.column(9));
            p.XMLParTagNazwa = valueText(s.column(10));
            p.XMLRekordTagNazwa = valueText(s.column(11));
            p.XMLRekordTagAtrybuty = valueText(s.column(12));
            p.XMLPominGdyPuste = Byte(valueInt(s.column(13)));
            p.XMLPusteGdyBrakRownoleglychElem = Byte(valueInt(s.column(14)));
            if (filtr_ && p.Lp != filtr_->lp) continue;
            pozycje_.push_back(std::move(p));
        }
    }
    {
        std::map<Long, std::vector<KolumnaWidoku>> kolumny;
        db::Statement s(
            "SELECT DPK_DPELp, DPK_Id, DPK_XMLLp, DPK_NrKolumny, DPK_NazwaPola, DPK_NazwaNaglowka, DPK_XMLTagNazwa, "
            "DPK_XMLTagAtrybuty, DPK_Typ, DPK_PusteGdy0, DPK_PominKolumne FROM HYK.DefPodElemKolumny WHERE DPK_DPNId=? "
            "ORDER BY DPK_DPELp, DPK_XMLLp, DPK_NrKolumny");
        s.bind(1, std::int64_t(dpnId_));
        while (s.step()) {
            KolumnaWidoku k;
            k.Id = Short(valueInt(s.column(1)));
            k.XMLLp = Byte(valueInt(s.column(2)));
            k.NrKolumny = Byte(valueInt(s.column(3)));
            k.NazwaPola = valueText(s.column(4));
            k.NazwaNaglowka = valueText(s.column(5));
            k.XMLTagNazwa = valueText(s.column(6));
            k.XMLTagAtrybuty = valueText(s.column(7));
            k.Typ = Short(valueInt(s.column(8)));
            k.PusteGdy0 = Byte(valueInt(s.column(9)));
            k.PominKolumne = Byte(valueInt(s.column(10)));
            kolumny[Long(valueInt(s.column(0)))].push_back(std::move(k));
        }
        // A drop-down's columns describe the entries it offers; its value is the one text chosen,
        // so it is written as a field, never as a list.
        for (auto& p : pozycje_) {
            auto it = kolumny.find(p.Lp);
            if (it != kolumny.end() && p.Typ != TypListaDrop) p.kolumny = it->second;
        }
    }
    {
        db::Statement s(
            "SELECT POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM, POE_Pozycja FROM HYK.PodElem WHERE POE_GIDTyp=? "
            "AND POE_GIDFirma=? AND POE_GIDNumer=? ORDER BY POE_GIDLp, POE_SubPozycja");
        s.bind(1, std::int64_t(ponTyp_)).bind(2, std::int64_t(ponFirma_)).bind(3, std::int64_t(ponGidNumer));
        while (s.step()) {
            Long lp = Long(valueInt(s.column(0)));
            if (wartosci_.count(lp)) continue;
            WartoscPozycji w;
            w.Opis = valueText(s.column(1));
            w.KwotaL = valueDecimal(s.column(2)).value_or(Decimal{});
            w.KwotaM = valueDecimal(s.column(3)).value_or(Decimal{});
            w.Pozycja = Long(valueInt(s.column(4)));
            wartosci_.emplace(lp, std::move(w));
        }
    }
}

WidokPozycji::~WidokPozycji() = default;

bool WidokPozycji::otworzListe() {
    const PozycjaWidoku& p = pozycje_[nrPozycji_];
    // A whole list is read as two cursors in the same key order, its rows and its cells, walked
    // side by side: a join repeats a row's columns with each of its cells (some forty), and those
    // repeats cost more than reading the cells. The rows of one source object are few: their
    // cells come joined with them.
    std::string sql = "SELECT PEN_ID, PEN_ObiTyp, PEN_ObiNumer, PEN_ObiLp, PEN_ObiLp1";
    if (filtr_)
        sql += ", PEL_DPKId, PEL_WartoscString FROM HYK.PodElemNagListy LEFT JOIN HYK.PodElemListy ON "
               "PEL_PONTyp=PEN_PONTyp AND PEL_PONNumer=PEN_PONNumer AND PEL_POELp=PEN_POELp AND PEL_PENId=PEN_ID";
    else
        sql += " FROM HYK.PodElemNagListy";
    sql += " WHERE PEN_PONTyp=? AND PEN_PONNumer=? AND PEN_POELp=?";
    if (filtr_) sql += " AND PEN_ObiTyp=? AND PEN_ObiNumer=?";
    sql += " ORDER BY PEN_ID";
    kursor_ = std::make_unique<db::Statement>(sql);
    kursor_->bind(1, std::int64_t(ponTyp_)).bind(2, std::int64_t(ponGidNumer_)).bind(3, std::int64_t(p.ID));
    if (filtr_) kursor_->bind(4, std::int64_t(filtr_->obiTyp)).bind(5, std::int64_t(filtr_->obiNumer));
    miejsceKolumny_.clear();
    for (std::size_t k = 0; k < p.kolumny.size(); ++k) {
        const auto id = std::size_t(std::max<Short>(p.kolumny[k].Id, 0));
        if (id >= miejsceKolumny_.size()) miejsceKolumny_.resize(id + 1, -1);
        if (miejsceKolumny_[id] < 0) miejsceKolumny_[id] = int(k);   // the first of an ID, as a search finds it
    }
    wierszCzeka_ = kursor_->step();
    komorkaCzeka_ = false;
    if (wierszCzeka_ && !filtr_) {
        komorkiKursor_ = std::make_unique<db::Statement>(
            "SELECT PEL_PENId, PEL_DPKId, PEL_WartoscString FROM HYK.PodElemListy WHERE PEL_PONTyp=? AND PEL_PONNumer=? "
            "AND PEL_POELp=? ORDER BY PEL_PENId, PEL_DPKId");
        komorkiKursor_->bind(1, std::int64_t(ponTyp_)).bind(2, std::int64_t(ponGidNumer_)).bind(3, std::int64_t(p.ID));
        komorkaCzeka_ = komorkiKursor_->step();
    }
    return wierszCzeka_;
}

void WidokPozycji::dodajKomorke(sqlite3_stmt* h, int kolumnaId, int kolumnaWartosci) {
    if (sqlite3_column_type(h, kolumnaId) == SQLITE_NULL) return;
    const Short id = Short(sqlite3_column_int64(h, kolumnaId));
    if (id < 0 || std::size_t(id) >= miejsceKolumny_.size() || miejsceKolumny_[std::size_t(id)] < 0) return;
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(h, kolumnaWartosci));
    poKolumnie_.emplace_back(std::size_t(miejsceKolumny_[std::size_t(id)]),
                             std::string(t ? t : "", std::size_t(sqlite3_column_bytes(h, kolumnaWartosci))));
}

bool WidokPozycji::next(WierszWidoku& w) {
    for (;;) {
        if (nrPozycji_ >= pozycje_.size()) return false;
        const PozycjaWidoku& p = pozycje_[nrPozycji_];
        if (p.kolumny.empty()) {
            w = {};
            w.pozycja = &p;
            auto it = wartosci_.find(p.ID);
            if (it != wartosci_.end()) w.wartosc = &it->second;
            ++nrPozycji_;
            return true;
        }
        if (!wPozycji_) {
            wPozycji_ = true;
            listaMaWiersze_ = otworzListe();
            pustaKolumna_ = 0;
            komorki_.clear();
            nrKomorki_ = 0;
        }
        if (!listaMaWiersze_) {
            if (pustaKolumna_ < p.kolumny.size()) {
                w = {};
                w.pozycja = &p;
                w.kolumna = &p.kolumny[pustaKolumna_++];
                return true;
            }
        } else {
            if (nrKomorki_ < komorki_.size()) {
                w = rekord_;
                w.kolumna = komorki_[nrKomorki_].kolumna;
                w.WartoscString = std::move(komorki_[nrKomorki_].wartosc);
                ++nrKomorki_;
                return true;
            }
            if (wierszCzeka_) {
                // Gather the cells of the next stored row and put them in column order.
                // Read straight from the cursor: a million rows of some forty cells each.
                sqlite3_stmt* h = kursor_->handle();
                rekord_ = {};
                rekord_.pozycja = &p;
                rekord_.PENID = Long(sqlite3_column_int64(h, 0));
                rekord_.ObiTyp = Short(sqlite3_column_int64(h, 1));
                rekord_.ObiNumer = Long(sqlite3_column_int64(h, 2));
                rekord_.ObiLp = Short(sqlite3_column_int64(h, 3));
                rekord_.ObiLp1 = Short(sqlite3_column_int64(h, 4));
                komorki_.clear();
                nrKomorki_ = 0;
                poKolumnie_.clear();
                if (filtr_) {
                    do {
                        if (Long(sqlite3_column_int64(h, 0)) != rekord_.PENID) break;
                        dodajKomorke(h, 5, 6);
                        wierszCzeka_ = kursor_->step();
                    } while (wierszCzeka_);
                } else {
                    // The cells of a row that is not stored are passed over, as the join leaves them.
                    sqlite3_stmt* c = komorkiKursor_->handle();
                    while (komorkaCzeka_ && Long(sqlite3_column_int64(c, 0)) < rekord_.PENID)
                        komorkaCzeka_ = komorkiKursor_->step();
                    while (komorkaCzeka_ && Long(sqlite3_column_int64(c, 0)) == rekord_.PENID) {
                        dodajKomorke(c, 1, 2);
                        komorkaCzeka_ = komorkiKursor_->step();
                    }
                    wierszCzeka_ = kursor_->step();
                }
                std::stable_sort(poKolumnie_.begin(), poKolumnie_.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                for (auto& [k, v] : poKolumnie_) komorki_.push_back({&p.kolumny[k], std::move(v)});
                continue;
            }
        }
        kursor_.reset();
        komorkiKursor_.reset();
        wPozycji_ = false;
        ++nrPozycji_;
    }
}

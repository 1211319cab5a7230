// List positions: the stored row format (head rows in PodElemNagListy, cells in PodElemListy),
// the recalculation of a list, page loading with its row filter, and the two database procedures
// HYK.DPEListaPrzestaw and HYK.DPEListaPrzywroc.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/SledzenieList.h"
#include "engine/SilnikDeklaracji/ZapytaniaDefinicji.h"
#include "host/db/change_stamp.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/expr/expr.h"
#include "host/rt/text.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"
#include "host/ui/window.h"

using namespace host;

std::string PodajWartoscKolumny(const Queue<WierszListy>& q, Long wiersz, Short kolumna) {
    if (wiersz == 0 || kolumna == 0) return "0";
    if (wiersz < 0 || std::size_t(wiersz) > q.records() || kolumna < 0 || kolumna > 80) return {};
    return q[std::size_t(wiersz) - 1].sPole[std::size_t(kolumna) - 1];
}

namespace {

constexpr Long StronaListy = 300;

// The 19 generation parameters of DPEListaPrzestaw, in call order; true for a text parameter.
const std::pair<const char*, bool> ParametryPrzestaw[] = {
    {"@PONGIDNumer", false}, {"@POEGIDLp", false}, {"@PONDataOd", false}, {"@PONDataDo", false},
    {"@PONRok", false}, {"@PONMiesiac", false}, {"@PONKwartal", false}, {"@FAKryteriumDatSprzedazy", true},
    {"@FAKryteriumDatZakupu", true}, {"@KRKryteriumDat", true}, {"@KRZapisyWBuforze", false},
    {"@VATWskStrukturySpr", false}, {"@VATWskSzacunkowy", false}, {"@MAGKryteriumDatSprzedazy", true},
    {"@MAGKryteriumDatZakupu", true}, {"@MAGTyp", false}, {"@MAGMagazyn", false}, {"@WBRejestr", false},
    {"@Waluta", true},
};

// The definition of a list: its position's formula and columns.
struct DefinicjaListy {
    Long dpnId = 0;
    Long lp = 0;
    std::string nazwa;
    std::string wyrazenie;
    std::vector<QTKOLUMNYLISTY> kolumny;
};

bool wczytajDefinicjeListy(Long ponGidNumer, Long poeId, DefinicjaListy& d) {
    bool jest = false;
    db::runSqlParams("SELECT DPE_DPNID, DPE_Lp, DPE_Nazwa, DPE_Wyrazenie FROM HYK.PodNag JOIN HYK.DefPodElem ON "
                     "DPE_DPNID=PON_DPNID WHERE PON_GIDNumer=? AND DPE_ID=?",
                     {std::int64_t(ponGidNumer), std::int64_t(poeId)}, [&](const std::vector<Value>& r) {
                         d.dpnId = Long(valueInt(r[0]));
                         d.lp = Long(valueInt(r[1]));
                         d.nazwa = valueText(r[2]);
                         d.wyrazenie = valueText(r[3]);
                         jest = true;
                     });
    if (!jest) return false;
    db::runSqlParams("SELECT DPK_Id, DPK_KluczGlowny, DPK_PominKolumne, DPK_PrezentujWartoscWyr FROM HYK.DefPodElemKolumny "
                     "WHERE DPK_DPNId=? AND DPK_DPELp=? ORDER BY DPK_DPNId, DPK_DPELp, DPK_Id",
                     {std::int64_t(d.dpnId), std::int64_t(d.lp)}, [&](const std::vector<Value>& r) {
                         QTKOLUMNYLISTY k;
                         k.ID = Short(valueInt(r[0]));
                         k.KluczGlowny = Byte(valueInt(r[1]));
                         k.PominKolumne = Byte(valueInt(r[2]));
                         k.PrezentujWart = valueText(r[3]);
                         d.kolumny.push_back(k);
                     });
    return true;
}

// Stores rows read from a query (cells by result position) as head rows and cells: the common
// body of the engine's ZapiszWierszeListy and of DPEListaPrzestaw. The rows go in batches of
// many rows to one INSERT each (the statements prepared once), so a list of a million rows is not
// a statement per cell; `zakoncz` stores what is left. Throws on a failed insert, with `naglowek`
// and `dpkId` naming the record that failed, as a row-by-row store would.
struct ZapisWierszy {
    static constexpr std::size_t GlowWPartii = 100;
    static constexpr std::size_t KomorekWPartii = 500;

    Long ponNumer;
    Short poeLp;
    const std::vector<QTKOLUMNYLISTY>& kolumny;
    std::array<Short, 4> kluczNrKol{};
    Long id = 0;
    // What was being added when an insert failed: the head row, or the cell of column `dpkId`.
    bool naglowek = true;
    Short dpkId = 0;
    // Shown each cell as it is added; the records the batches stored, and whether a failed batch
    // was stored again one by one (what it then stored is not counted).
    SledzenieListy* sledzenie = nullptr;
    std::int64_t zapisanych = 0;
    bool pojedynczoZapisane = false;

    ZapisWierszy(Long pon, Short lp, const std::vector<QTKOLUMNYLISTY>& k) : ponNumer(pon), poeLp(lp), kolumny(k) {
        for (const auto& c : kolumny) {
            if (c.KluczGlowny >= 1 && c.KluczGlowny <= 4) kluczNrKol[c.KluczGlowny - 1] = c.ID;
            else if (!c.PominKolumne) kolumnyKomorek_.push_back(c.ID);
            zWyrazeniem_.push_back(!CLIP(LEFT(c.PrezentujWart)).empty());
        }
        // A batch of cells is of whole rows: every row has a cell of each of these columns.
        if (!kolumnyKomorek_.empty())
            komorekWPartii_ = std::max<std::size_t>(1, KomorekWPartii / kolumnyKomorek_.size()) * kolumnyKomorek_.size();
        glowy_.reserve(GlowWPartii);
        komorki_.reserve(komorekWPartii_);
    }
    // `pole(n)` gives the row's field n (1-based).
    template <class Pole>
    void dodaj(Pole pole) {
        ++id;
        // While the stored rows are being matched, nothing waits but this row.
        const bool porownywany = zapisane_.has_value();
        Glowa g{id, {}};
        for (std::size_t r = 0; r < 4 && kluczNrKol[r] != 0; ++r) {
            Decimal d;
            try {
                d = expr::parseNumberText(pole(std::size_t(kluczNrKol[r]))).value_or(Decimal{});
            } catch (const expr::RangeError&) {
            }
            g.klucz[r] = d.truncateWhole().toInt64();
        }
        glowy_.push_back(g);
        for (std::size_t k = 0; k < kolumny.size(); ++k) {
            const auto& c = kolumny[k];
            if ((c.KluczGlowny >= 1 && c.KluczGlowny <= 4) || c.PominKolumne) continue;
            std::string tekst = pole(k + 1);
            if (zWyrazeniem_[k]) {
                std::string wynik;
                if (OBLICZWYRAZENIE(c.PrezentujWart, wynik, 511) == 0) tekst = wynik;
            }
            // No text of up to 511 bytes has more characters.
            komorki_.push_back({id, c.ID, tekst.size() <= 511 ? std::move(tekst) : cut(tekst, 511)});
            if (sledzenie) sledzenie->komorka(id, c.ID, komorki_.back().tekst);
            if (!porownywany && komorki_.size() == komorekWPartii_) zapiszPartie(false);
        }
        if (porownywany) {
            if (zapisany(g)) {
                glowy_.clear();
                komorki_.clear();
                return;
            }
            // This row and all after it are written; the stored ones from here on go first.
            zapisane_.reset();
            usun(id);
        }
        if (glowy_.size() == GlowWPartii) zapiszPartie(false);
    }
    // Stores the rows still waiting; with the stored rows matched so far, those past the last new
    // row go (when there are any).
    void zakoncz() {
        if (zapisane_) {
            const bool dalsze = zapisane_->glowa() || zapisane_->komorka();
            zapisane_.reset();
            if (dalsze) usun(id + 1);
            return;
        }
        zapiszPartie(true);
    }
    // The deletion of the list's old rows but those of ids below `od`: run once, before the first
    // record is stored (at the end when there is none). Deleted before the query, they would leave
    // a transaction's log of changed pages that every page the query then reads is looked up in
    // first.
    std::function<void(Long od)> usunOd;
    // The list's stored rows read beside the new ones, in their order: a stored row equal to its
    // new one (the head row and every cell) stays as it is, and only from the first row that
    // differs are the old rows deleted and the new ones written. A list made again of an unchanged
    // month writes nothing. Called before the first record, with `usunOd` set.
    void porownajZZapisanymi() {
        zapisane_.emplace(ponNumer, poeLp);
    }

private:
    struct Glowa {
        Long id;
        std::array<std::int64_t, 4> klucz;
    };
    struct Komorka {
        Long pen;
        Short dpk;
        std::string tekst;
    };
    std::vector<Glowa> glowy_;
    std::vector<Komorka> komorki_;
    std::vector<Short> kolumnyKomorek_;   // the columns of a row's cells, in their order
    std::size_t komorekWPartii_ = KomorekWPartii;
    std::vector<bool> zWyrazeniem_;   // by column: its stored text is its presentation expression's
    // The stored rows in their order, each read once and held until the new row it is compared with.
    class Zapisane {
    public:
        Zapisane(Long pon, Short lp)
            : glowy_("SELECT PEN_ID, PEN_ObiTyp, PEN_ObiNumer, PEN_ObiLp, PEN_ObiLp1 FROM HYK.PodElemNagListy WHERE "
                     "PEN_PONTyp=? AND PEN_PONNumer=? AND PEN_POELp=? ORDER BY PEN_ID"),
              komorki_("SELECT PEL_PENId, PEL_DPKId, PEL_LpKolumny, PEL_WartoscString FROM HYK.PodElemListy WHERE "
                       "PEL_PONTyp=? AND PEL_PONNumer=? AND PEL_POELp=? ORDER BY PEL_PENId, PEL_DPKId") {
            for (db::Statement* st : {&glowy_, &komorki_})
                st->bindAll({std::int64_t(GidTypDeklaracji), std::int64_t(pon), std::int64_t(lp)});
        }
        // The next stored head row or cell, read when asked for (null at the end).
        sqlite3_stmt* glowa() { return nastepny(glowy_, jestGlowa_, koniecGlow_); }
        sqlite3_stmt* komorka() { return nastepny(komorki_, jestKomorka_, koniecKomorek_); }
        void wzietaGlowa() { jestGlowa_ = false; }
        void wzietaKomorka() { jestKomorka_ = false; }

    private:
        static sqlite3_stmt* nastepny(db::Statement& st, bool& jest, bool& koniec) {
            if (!jest && !koniec) (st.step() ? jest : koniec) = true;
            return jest ? st.handle() : nullptr;
        }
        db::Statement glowy_, komorki_;
        bool jestGlowa_ = false, koniecGlow_ = false, jestKomorka_ = false, koniecKomorek_ = false;
    };
    std::optional<Zapisane> zapisane_;
    bool usuniete_ = false;

    void usun(Long od) {
        usuniete_ = true;
        if (usunOd) usunOd(od);
    }
    // Whether the stored rows go on with row `g` and its cells (those waiting) exactly, byte for
    // byte, and no other cell of its id; what matched is taken.
    bool zapisany(const Glowa& g) {
        sqlite3_stmt* h = zapisane_->glowa();
        if (!h || sqlite3_column_int64(h, 0) != g.id) return false;
        for (int k = 0; k < 4; ++k)
            if (sqlite3_column_int64(h, k + 1) != g.klucz[std::size_t(k)]) return false;
        zapisane_->wzietaGlowa();
        std::vector<const Komorka*> wgKolumn;
        wgKolumn.reserve(komorki_.size());
        for (const Komorka& c : komorki_) wgKolumn.push_back(&c);
        std::sort(wgKolumn.begin(), wgKolumn.end(), [](const Komorka* a, const Komorka* b) { return a->dpk < b->dpk; });
        for (const Komorka* c : wgKolumn) {
            sqlite3_stmt* k = zapisane_->komorka();
            if (!k || sqlite3_column_int64(k, 0) != c->pen || sqlite3_column_int64(k, 1) != c->dpk ||
                sqlite3_column_int64(k, 2) != c->dpk)
                return false;
            const auto* tekst = static_cast<const char*>(sqlite3_column_blob(k, 3));
            const auto dlugosc = std::size_t(sqlite3_column_bytes(k, 3));
            if (sqlite3_column_type(k, 3) != SQLITE_TEXT || dlugosc != c->tekst.size() ||
                (dlugosc && std::memcmp(tekst, c->tekst.data(), dlugosc) != 0))
                return false;
            zapisane_->wzietaKomorka();
        }
        sqlite3_stmt* k = zapisane_->komorka();
        return !k || sqlite3_column_int64(k, 0) != g.id;
    }
    // The statements of a full batch, prepared at its first use; those of the last batch per call.
    // Cells go by whole rows (`wstawWiersze`), else each with its row and column (the general one).
    std::optional<db::Statement> pelneGlowy_, pelneKomorki_, pelneKomorkiOgolne_;

    // INSERT of n head rows or cells: the list's own key bound once (?1..?3), then each record's
    // values by plain "?" (numbered in turn from ?4): the library looks each numbered parameter it
    // met before up among all the numbered ones, so a batch of them cost its square to prepare.
    static constexpr const char* WstawKomorki = "INSERT INTO HYK.PodElemListy (PEL_PONTyp, PEL_PONNumer, PEL_POELp, "
                                                "PEL_PENId, PEL_DPKId, PEL_LpKolumny, PEL_WartoscString) VALUES ";
    db::Statement wstaw(bool glowy, std::size_t n) const {
        std::string sql = glowy ? "INSERT INTO HYK.PodElemNagListy (PEN_PONTyp, PEN_PONNumer, PEN_POELp, PEN_ID, PEN_ObiTyp, "
                                  "PEN_ObiNumer, PEN_ObiLp, PEN_ObiLp1) VALUES "
                                : WstawKomorki;
        for (std::size_t i = 0; i < n; ++i) {
            if (i) sql += ',';
            sql += glowy ? "(?1,?2,?3,?,?,?,?,?)" : "(?1,?2,?3,?,?,?,?)";
        }
        return zKluczem(sql);
    }
    // The statement with the list's own key bound (?1..?3).
    db::Statement zKluczem(const std::string& sql) const {
        db::Statement st(sql);
        sqlite3_bind_int64(st.handle(), 1, GidTypDeklaracji);
        sqlite3_bind_int64(st.handle(), 2, ponNumer);
        sqlite3_bind_int64(st.handle(), 3, poeLp);
        return st;
    }
    // INSERT of the cells of n whole rows: a cell's column is a constant of the statement and its
    // row's id one parameter of the row, so a cell binds its text alone. The parameters are numbered
    // (a row's id is named by each of its cells), the statement made once per batch's size.
    db::Statement wstawWiersze(std::size_t n) const {
        std::string sql = WstawKomorki;
        const std::size_t naWiersz = kolumnyKomorek_.size() + 1;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < kolumnyKomorek_.size(); ++j) {
                if (i || j) sql += ',';
                const std::size_t p = 4 + i * naWiersz;
                // The column's number is its place too.
                sql += fmt::format("(?1,?2,?3,?{},{},{},?{})", p, kolumnyKomorek_[j], kolumnyKomorek_[j], p + 1 + j);
            }
        return zKluczem(sql);
    }
    // Whether the waiting cells are whole rows, each of every cell column in order (as `dodaj`
    // adds them): they then go by `wstawWiersze`.
    bool caleWiersze() const {
        const std::size_t k = kolumnyKomorek_.size();
        if (k == 0 || komorki_.size() % k != 0) return false;
        for (std::size_t i = 0; i < komorki_.size(); ++i)
            if (komorki_[i].dpk != kolumnyKomorek_[i % k] || komorki_[i].pen != komorki_[i - i % k].pen) return false;
        return true;
    }
    void wstawWierszeKomorek(db::Statement& st) {
        sqlite3_stmt* h = st.handle();
        const std::size_t k = kolumnyKomorek_.size();
        int p = 4;
        for (std::size_t i = 0; i < komorki_.size(); ++i) {
            const Komorka& c = komorki_[i];
            if (i % k == 0) sqlite3_bind_int64(h, p++, c.pen);
            sqlite3_bind_text(h, p++, c.tekst.data(), int(c.tekst.size()), SQLITE_STATIC);
        }
        krok(st);
        zapisanych += std::int64_t(komorki_.size());
    }
    // One run of an insert; its bindings stay (the list's key is bound once).
    static void krok(db::Statement& st) {
        try {
            st.step();
        } catch (...) {
            sqlite3_reset(st.handle());
            throw;
        }
        sqlite3_reset(st.handle());
    }
    void wstawGlowy(db::Statement& st, std::size_t od, std::size_t ile) {
        sqlite3_stmt* h = st.handle();
        int p = 4;
        for (std::size_t i = od; i < od + ile; ++i) {
            sqlite3_bind_int64(h, p++, glowy_[i].id);
            for (std::int64_t k : glowy_[i].klucz) sqlite3_bind_int64(h, p++, k);
        }
        krok(st);
        zapisanych += std::int64_t(ile);
    }
    void wstawKomorki(db::Statement& st, std::size_t od, std::size_t ile) {
        sqlite3_stmt* h = st.handle();
        int p = 4;
        for (std::size_t i = od; i < od + ile; ++i) {
            const Komorka& c = komorki_[i];
            sqlite3_bind_int64(h, p++, c.pen);
            sqlite3_bind_int64(h, p++, c.dpk);
            sqlite3_bind_int64(h, p++, c.dpk);   // the column's number is its place too
            sqlite3_bind_text(h, p++, c.tekst.data(), int(c.tekst.size()), SQLITE_STATIC);
        }
        krok(st);
        zapisanych += std::int64_t(ile);
    }
    // Full batches only, or (at the end) everything. A failed batch stored none of its records:
    // those still waiting are added again one by one, in the order they came, to name the first
    // that fails.
    void zapiszPartie(bool wszystko) {
        if (!usuniete_) usun(1);
        try {
            if (glowy_.size() == GlowWPartii || (wszystko && !glowy_.empty())) {
                if (glowy_.size() == GlowWPartii) {
                    if (!pelneGlowy_) pelneGlowy_.emplace(wstaw(true, GlowWPartii));
                    wstawGlowy(*pelneGlowy_, 0, glowy_.size());
                } else {
                    db::Statement st = wstaw(true, glowy_.size());
                    wstawGlowy(st, 0, glowy_.size());
                }
                glowy_.clear();
            }
            if (komorki_.size() == komorekWPartii_ || (wszystko && !komorki_.empty())) {
                if (caleWiersze()) {
                    if (komorki_.size() == komorekWPartii_) {
                        if (!pelneKomorki_) pelneKomorki_.emplace(wstawWiersze(komorekWPartii_ / kolumnyKomorek_.size()));
                        wstawWierszeKomorek(*pelneKomorki_);
                    } else {
                        db::Statement st = wstawWiersze(komorki_.size() / kolumnyKomorek_.size());
                        wstawWierszeKomorek(st);
                    }
                } else if (komorki_.size() == KomorekWPartii) {
                    if (!pelneKomorkiOgolne_) pelneKomorkiOgolne_.emplace(wstaw(false, KomorekWPartii));
                    wstawKomorki(*pelneKomorkiOgolne_, 0, komorki_.size());
                } else {
                    db::Statement st = wstaw(false, komorki_.size());
                    wstawKomorki(st, 0, komorki_.size());
                }
                komorki_.clear();
            }
        } catch (const std::exception&) {
            pojedynczo();   // throws at the record that fails
            glowy_.clear();
            komorki_.clear();
        }
    }
    void pojedynczo() {
        pojedynczoZapisane = true;
        db::Statement glowa = wstaw(true, 1), komorka = wstaw(false, 1);
        std::size_t g = 0, k = 0;
        while (g < glowy_.size() || k < komorki_.size()) {
            // A row's head goes before its cells.
            if (g < glowy_.size() && (k == komorki_.size() || glowy_[g].id <= komorki_[k].pen)) {
                naglowek = true;
                dpkId = 0;
                wstawGlowy(glowa, g++, 1);
            } else {
                naglowek = false;
                dpkId = komorki_[k].dpk;
                wstawKomorki(komorka, k++, 1);
            }
        }
    }
};

// The lists whose writes are shown to whoever asked (SledzListe), on this thread, and the database
// as the last write they can vouch for left it. Since then the connection's update hook watches
// every row it writes: what a write showed stands while no other connection has committed, this one
// has written no row of a list (a head row or a cell), and every row it wrote is one the hook saw
// (a table emptied at once or one without rowids is not seen, so it counts as a list's).
struct SledzonaLista {
    std::function<std::unique_ptr<SledzenieListy>()> nowe;
    std::unique_ptr<SledzenieListy> ostatnia;
    std::int64_t wierszy = 0;
};
// What the hook saw since the stamp: rows of other tables written, and whether a list's row was.
// Plain values, which no thread's end destroys before its connection closes.
thread_local long long inneWierszeOdStanu = 0;
thread_local bool wierszeListOdStanu = false;
void zmianaWiersza(void*, int, const char*, const char* tabela, sqlite3_int64) {
    if (tabela && (sqlite3_stricmp(tabela, "PodElemListy") == 0 || sqlite3_stricmp(tabela, "PodElemNagListy") == 0))
        wierszeListOdStanu = true;
    else
        ++inneWierszeOdStanu;
}
struct SledzoneListy {
    std::map<std::pair<Long, Long>, SledzonaLista> listy;
    std::optional<db::ChangeStamp> stan;
    sqlite3* polaczenie = nullptr;   // where the hook is set, of the stamp's opening

    // The database as the stamp `teraz` finds it is still the one the last write left.
    bool bezZmian(const std::optional<db::ChangeStamp>& teraz) const {
        return stan && teraz && teraz->connection == stan->connection && teraz->database == stan->database &&
               teraz->dataVersion == stan->dataVersion && teraz->schemaVersion == stan->schemaVersion && !wierszeListOdStanu &&
               teraz->changes - stan->changes == inneWierszeOdStanu;
    }
    // The hook goes with the stamp; `teraz` says whether the connection it was set on is still open.
    void zapomnij(const std::optional<db::ChangeStamp>& teraz) {
        for (auto& [klucz, l] : listy) l.ostatnia.reset();
        if (polaczenie && stan && teraz && teraz->connection == stan->connection && teraz->database == stan->database)
            sqlite3_update_hook(polaczenie, nullptr, nullptr);
        polaczenie = nullptr;
        stan.reset();
    }
    void pilnuj(sqlite3* db, const db::ChangeStamp& po) {
        stan = po;
        polaczenie = db;
        inneWierszeOdStanu = 0;
        wierszeListOdStanu = false;
        sqlite3_update_hook(db, zmianaWiersza, nullptr);
    }
};
SledzoneListy& sledzoneListy() {
    thread_local SledzoneListy s;
    return s;
}
// The lists followed in every declaration, by their position (SledzListyPozycji).
std::map<Long, std::function<std::unique_ptr<SledzenieListy>()>>& sledzonePozycje() {
    static std::map<Long, std::function<std::unique_ptr<SledzenieListy>()>> p;
    return p;
}

// Deletes the stored rows of a list but those of ids 1 to `od` - 1: its cells by their key's range
// first (the head rows' trigger then finds none to delete one row at a time), then its head rows.
// Returns 0 or the error code, as runSql reports it.
int usunWierszeListy(Long ponTyp, Long ponNumer, Long poeLp, Long od = 1) {
    const std::vector<Value> lista = {std::int64_t(ponTyp), std::int64_t(ponNumer), std::int64_t(poeLp)};
    std::vector<Value> zakres = lista;
    zakres.push_back(std::int64_t(od));
    const char* const zapytania[] = {
        "DELETE FROM HYK.PodElemListy WHERE PEL_PONTyp=? AND PEL_PONNumer=? AND PEL_POELp=?",
        "DELETE FROM HYK.PodElemNagListy WHERE PEN_PONTyp=? AND PEN_PONNumer=? AND PEN_POELp=?",
    };
    const char* const poczatku[] = {" AND PEL_PENId>=?", " AND PEN_ID>=?"};
    const char* const ponizej[] = {" AND PEL_PENId<1", " AND PEN_ID<1"};
    for (int i = 0; i < 2; ++i) {
        if (od <= 1) {
            if (const int rc = db::runSqlParams(zapytania[i], lista)) return rc;
            continue;
        }
        // Two ranges of the key, each its own search: ids from `od` on, and any below the first.
        if (const int rc = db::runSqlParams(std::string(zapytania[i]) + poczatku[i], zakres)) return rc;
        if (const int rc = db::runSqlParams(std::string(zapytania[i]) + ponizej[i], lista)) return rc;
    }
    return 0;
}

// HYK.DPEListaPrzestaw: rebuilds the stored rows of a list position from its formula, run with the
// generation parameters, in one transaction.
db::ResultSet DPEListaPrzestaw(const std::vector<db::ProcArg>& args) {
    std::map<std::string, const db::ProcArg*> wartosci;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string nazwa = args[i].name.empty() ? (i < std::size(ParametryPrzestaw) ? ParametryPrzestaw[i].first : "")
                                                 : "@" + args[i].name;
        if (!nazwa.empty()) wartosci[LOWER(nazwa)] = &args[i];
    }
    auto liczba = [&](const char* n) -> Long {
        auto it = wartosci.find(LOWER(n));
        return it == wartosci.end() ? 0 : Long(std::strtol(it->second->text.c_str(), nullptr, 10));
    };
    Long pon = liczba("@PONGIDNumer"), poe = liczba("@POEGIDLp");
    DefinicjaListy d;
    if (!wczytajDefinicjeListy(pon, poe, d)) throw std::runtime_error(fmt::format("brak pozycji listy ID={}", poe));
    std::string sql = d.wyrazenie;
    // Longest names first, so that no name is replaced inside a longer one.
    std::vector<std::pair<const char*, bool>> nazwy(std::begin(ParametryPrzestaw), std::end(ParametryPrzestaw));
    std::sort(nazwy.begin(), nazwy.end(), [](auto& a, auto& b) { return std::strlen(a.first) > std::strlen(b.first); });
    for (auto& [nazwa, tekstowy] : nazwy) {
        auto it = wartosci.find(LOWER(nazwa));
        std::string w;
        if (it == wartosci.end()) w = tekstowy ? "''" : "0";
        else if (it->second->quoted || tekstowy) w = VTQUOTE(it->second->text);
        else if (expr::parseNumberText(it->second->text)) w = it->second->text;
        else throw std::runtime_error(fmt::format("parametr {} nie jest liczbą", nazwa));
        sql = SSTRINGREPLACE(sql, nazwa, w);
    }
    std::string blad = SprawdzZapytanieDefinicji(sql);
    if (!blad.empty()) throw std::runtime_error(fmt::format("zapytanie pola ID={}: {}", poe, blad));
    db::Transaction t("DPEListaPrzestaw");
    if (!t.begun()) throw std::runtime_error("nie można rozpocząć transakcji");
    if (usunWierszeListy(GidTypDeklaracji, pon, poe) != 0) throw std::runtime_error(ERROR());
    ZapisWierszy zapis(pon, Short(poe), d.kolumny);
    std::string bladZapisu;
    int rc = WykonajZapytanieDefinicji(sql, [&](const std::vector<Value>& row) {
        if (!bladZapisu.empty()) return;
        try {
            zapis.dodaj([&](std::size_t n) { return n >= 1 && n <= row.size() ? valueText(row[n - 1]) : std::string(); });
        } catch (const std::exception& e) {
            bladZapisu = e.what();
        }
    }, blad);
    if (rc != 0) throw std::runtime_error(fmt::format("zapytanie pola ID={}: {}", poe, blad));
    if (!bladZapisu.empty()) throw std::runtime_error(bladZapisu);
    zapis.zakoncz();
    if (!t.commit()) throw std::runtime_error("zatwierdzenie transakcji nie powiodło się");
    return {};
}

// HYK.DPEListaPrzywroc: one page of stored rows of a list position, PEN_Id and then the values in
// column-ID order (key columns from the head row), filtered by @Filtr over alias pen.
db::ResultSet DPEListaPrzywroc(const std::vector<db::ProcArg>& args) {
    std::map<std::string, std::string> a;
    const char* pozycyjne[] = {"pongidnumer", "poegidlp", "penidmin", "recordscount", "filtr"};
    for (std::size_t i = 0; i < args.size(); ++i)
        a[args[i].name.empty() ? (i < 5 ? pozycyjne[i] : "") : LOWER(args[i].name)] = args[i].text;
    auto liczba = [&](const char* n) { return std::strtoll(a[n].c_str(), nullptr, 10); };
    std::int64_t pon = liczba("pongidnumer"), poe = liczba("poegidlp"), od = liczba("penidmin"),
                 ile = std::clamp<std::int64_t>(liczba("recordscount"), 0, 100000);
    DefinicjaListy d;
    if (!wczytajDefinicjeListy(Long(pon), Long(poe), d)) throw std::runtime_error(fmt::format("brak pozycji listy ID={}", poe));
    std::string filtr = CLIP(LEFT(a["filtr"]));
    filtr = SSTRINGREPLACE(filtr, "@PONGIDNumer", std::to_string(pon));
    filtr = SSTRINGREPLACE(filtr, "@POEGIDLp", std::to_string(poe));
    filtr = SSTRINGREPLACE(filtr, "@PONDPNID", std::to_string(d.dpnId));
    filtr = SSTRINGREPLACE(filtr, "@DPELp", std::to_string(d.lp));
    std::string sql = fmt::format(
        "SELECT TOP {} pen.PEN_ID, pen.PEN_ObiTyp, pen.PEN_ObiNumer, pen.PEN_ObiLp, pen.PEN_ObiLp1 FROM HYK.PodElemNagListy pen "
        "WHERE pen.PEN_PONTyp={} AND pen.PEN_PONNumer={} AND pen.PEN_POELp={} AND pen.PEN_ID>{}{} ORDER BY pen.PEN_ID",
        ile, GidTypDeklaracji, pon, poe, od, filtr.empty() ? "" : " AND (" + filtr + ")");
    db::ResultSet glowy;
    std::string blad;
    if (WykonajZapytanieDefinicji(sql, glowy, blad) != 0) throw std::runtime_error(blad);
    Short maxId = 0;
    for (const auto& k : d.kolumny) maxId = std::max(maxId, k.ID);
    db::ResultSet wynik;
    wynik.columns.push_back("PEN_Id");
    for (Short c = 1; c <= maxId; ++c) wynik.columns.push_back("K" + std::to_string(c));
    if (glowy.rows.empty()) return wynik;
    std::map<std::int64_t, std::size_t> indeks;
    for (const auto& g : glowy.rows) {
        std::vector<Value> w(std::size_t(maxId) + 1, std::string());
        w[0] = g[0];
        for (const auto& k : d.kolumny)
            if (k.KluczGlowny >= 1 && k.KluczGlowny <= 4) w[std::size_t(k.ID)] = g[k.KluczGlowny];
        indeks[valueInt(g[0])] = wynik.rows.size();
        wynik.rows.push_back(std::move(w));
    }
    db::runSqlParams("SELECT PEL_PENId, PEL_DPKId, PEL_WartoscString FROM HYK.PodElemListy WHERE PEL_PONTyp=? AND "
                     "PEL_PONNumer=? AND PEL_POELp=? AND PEL_PENId>=? AND PEL_PENId<=?",
                     {std::int64_t(GidTypDeklaracji), pon, poe, valueInt(glowy.rows.front()[0]), valueInt(glowy.rows.back()[0])},
                     [&](const std::vector<Value>& r) {
                         auto it = indeks.find(valueInt(r[0]));
                         std::int64_t c = valueInt(r[1]);
                         if (it != indeks.end() && c >= 1 && c <= maxId) wynik.rows[it->second][std::size_t(c)] = r[2];
                     });
    return wynik;
}

const bool listyZarejestrowane = (db::registerProcedure("DPEListaPrzestaw", DPEListaPrzestaw),
                             db::registerProcedure("DPEListaPrzywroc", DPEListaPrzywroc), true);

}  // namespace

void SledzListe(Long pon, Long poeLp, std::function<std::unique_ptr<SledzenieListy>()> nowe) {
    sledzoneListy().listy[{pon, poeLp}].nowe = std::move(nowe);
}

void SledzListyPozycji(Long poeLp, std::function<std::unique_ptr<SledzenieListy>()> nowe) {
    sledzonePozycje()[poeLp] = std::move(nowe);
}

const SledzenieListy* ListaBezZmian(Long pon, Long poeLp, std::int64_t& wierszy) {
    SledzoneListy& s = sledzoneListy();
    const auto it = s.listy.find({pon, poeLp});
    if (it == s.listy.end() || !it->second.ostatnia || !s.stan) return nullptr;
    const std::optional<db::ChangeStamp> teraz = db::changeStamp();
    if (!s.bezZmian(teraz)) {
        s.zapomnij(teraz);
        return nullptr;
    }
    wierszy = it->second.wierszy;
    return it->second.ostatnia.get();
}

std::shared_ptr<Queue<WierszListy>> SilnikDeklaracjiClass::WierszeListy(Long id) {
    std::size_t pos = qListyDisp.find([id](const ListaDisp& l) { return l.POELp == Short(id); });
    return pos ? qListyDisp[pos - 1].QLista : nullptr;
}

Long SilnikDeklaracjiClass::CzyListaZapisana() {
    Long wynik = 0;
    db::EXECSQL_LONG(fmt::format("select case when exists (select 1 from hyk.PodElemNagListy where PEN_PONNumer = {} and "
                                 "PEN_POELp = {}) then 1 else 0 end; ",
                                 db::buf<PodNag>().GIDNumer, qDefinicja->buf.ID),
                     wynik);
    return wynik;
}

bool SilnikDeklaracjiClass::UsunWierszeListy(const std::string& nazwa, Long ponNumer, Long poeLp, Long ponTyp, Long od) {
    if (usunWierszeListy(ponTyp, ponNumer, poeLp, od) != 0) {
        std::string blad = FERROR().empty() ? ERROR() : FERROR();
        HYKERR(2861, "Przeliczanie listy - wystąpił błąd podczas usuwania elementów z listy " + nazwa + ". - " + blad);
        return true;
    }
    return false;
}

// The row as the list holds it: the first 80 fields, each cut to 511 characters.
namespace {
std::string poleListy(const std::vector<Value>& row, std::size_t n) {
    if (n < 1 || n > row.size() || n > std::tuple_size_v<decltype(WierszListy::sPole)>) return {};
    std::string t = valueText(row[n - 1]);
    return t.size() <= 511 ? t : cut(t, 511);
}
}  // namespace

void SilnikDeklaracjiClass::ZglosBladZapisuListy(const std::exception& e, bool naglowek, Short dpkId) {
    const auto& p = qDefinicja->buf;
    setError(ErrFileSystem, e.what());
    HYKERR(1011,
           fmt::format("{} {} : {} - POE:GID ({}) POE:Pozycja={}, POE:SubPozycja=0, POE:Nazwa={} PEL:DPKId={}",
                       naglowek ? "Pozycja nagłówka listy" : "Pozycja listy",
                       PodajNumerPozycji(NrPozIloscPodpoziomow, p.Numer), naglowek ? "PodElemNagListy" : "PodElemListy",
                       GID2NORM(Gid{GidTypDeklaracji, 0, GIDNumer, Short(p.ID)}), p.Numer, p.Nazwa, dpkId),
           e.what());
}

Byte SilnikDeklaracjiClass::ZapiszWierszeListy() {
    const auto p = qDefinicja->buf;
    auto q = WierszeListy(p.ID);
    if (!q || !p.QListaKolumn) return 0;
    std::vector<QTKOLUMNYLISTY> kolumny(p.QListaKolumn->begin(), p.QListaKolumn->end());
    std::optional<ZapisWierszy> zapis;
    try {
        zapis.emplace(GIDNumer, Short(p.ID), kolumny);
        for (Long j = 1; std::size_t(j) <= q->records(); ++j)
            zapis->dodaj([&](std::size_t n) { return PodajWartoscKolumny(*q, j, Short(n)); });
        zapis->zakoncz();
    } catch (const std::exception& e) {
        ZglosBladZapisuListy(e, !zapis || zapis->naglowek, zapis ? zapis->dpkId : Short(0));
        return 0;
    }
    return 1;
}

Byte SilnikDeklaracjiClass::PrzeliczZawartoscListy(Byte tryb) {
    const auto p = qDefinicja->buf;
    auto q = WierszeListy(p.ID);
    if (!q) return 0;
    q->free();
    const PodNag& n = db::buf<PodNag>();
    // A list whose write is to be shown: the database before it, outside any write of this
    // connection's (else its cells are not vouched for).
    SledzoneListy& sledzone = sledzoneListy();
    auto sledzona = sledzone.listy.find({GIDNumer, Long(p.ID)});
    if (sledzona == sledzone.listy.end())
        if (const auto d = sledzonePozycje().find(Long(p.ID)); d != sledzonePozycje().end())
            sledzona = sledzone.listy.emplace(std::make_pair(GIDNumer, Long(p.ID)), SledzonaLista{d->second, nullptr, 0}).first;
    std::optional<db::ChangeStamp> stanPrzed;
    std::unique_ptr<SledzenieListy> widziane;
    if (sledzona != sledzone.listy.end()) {
        sledzona->second.ostatnia.reset();
        stanPrzed = db::changeStamp();
        // The other lists' writes stand through this one only if nothing else wrote a row since
        // them; the hook is off while the list's own rows are written.
        if (sledzone.bezZmian(stanPrzed)) {
            sqlite3_update_hook(sledzone.polaczenie, nullptr, nullptr);
            sledzone.polaczenie = nullptr;
        } else {
            sledzone.zapomnij(stanPrzed);
        }
        if (stanPrzed && sledzona->second.nowe) widziane = sledzona->second.nowe();
    }
    db::Transaction t("SilnikDeklaracjiClass.PrzeliczZawartoscListy");
    if (!t.begun()) return 0;
    auto bladListy = [&](const char* co, const std::string& blad) {
        HYKERR(2861, std::string("Przeliczanie listy - wystąpił błąd podczas ") + co + " " + p.Nazwa + ". - " + blad);
    };
    if (LOWER(p.Wyrazenie).find("exec") != std::string::npos || (p.Agreguj == 1 && tryb == 0)) {
        std::string sql = cut(p.Wyrazenie, 5000);
        if (!PodstawPolaSQL(sql)) return 0;
        PodstawParametrySQL(sql);
        if (p.Agreguj != 1) {
            // Stored rows go from the query to the store as they come, none held: the window
            // reads them back a page at a time. The old ones go just before the first new ones
            // are stored (a query of the month has read its lines by then), in the same
            // transaction, which a failed query or store rolls back.
            if (!p.QListaKolumn) return 0;
            const std::vector<QTKOLUMNYLISTY> kolumny(p.QListaKolumn->begin(), p.QListaKolumn->end());
            std::optional<ZapisWierszy> zapis;
            std::optional<std::runtime_error> bladZapisu;
            bool bladUsuwania = false;   // reported where it happened
            std::string blad;
            // This connection's count of written rows before the query, and the rows the deletion
            // of the old ones changed (its cells' trigger's too). The deletion leaves no cell of
            // the list outside the rows kept.
            sqlite3* polaczenie = db::connection();
            const long long zmianyPrzed = sqlite3_total_changes64(polaczenie);
            long long zmianyUsuniecia = 0;
            try {
                zapis.emplace(GIDNumer, Short(p.ID), kolumny);
                zapis->sledzenie = widziane.get();
                zapis->usunOd = [&](Long od) {
                    const long long przed = sqlite3_total_changes64(polaczenie);
                    if (UsunWierszeListy(p.Nazwa, GIDNumer, p.ID, n.GIDTyp ? n.GIDTyp : GidTypDeklaracji, od)) {
                        bladUsuwania = true;
                        throw std::runtime_error("");
                    }
                    zmianyUsuniecia = sqlite3_total_changes64(polaczenie) - przed;
                };
                // Only a list of the declaration's own type is matched: the deletion above is of
                // its rows.
                if (!n.GIDTyp || n.GIDTyp == GidTypDeklaracji) zapis->porownajZZapisanymi();
            } catch (const std::exception& e) {
                bladZapisu.emplace(e.what());
            }
            const int rc = WykonajZapytanieDefinicji(sql, [&](const std::vector<Value>& row) {
                if (bladZapisu) return;
                try {
                    zapis->dodaj([&](std::size_t k) { return poleListy(row, k); });
                } catch (const std::exception& e) {
                    bladZapisu.emplace(e.what());
                }
            }, blad);
            if (rc != 0) {
                bladListy("przeliczania zawartości listy", blad);
                return 0;
            }
            if (!bladZapisu) {
                try {
                    zapis->zakoncz();
                } catch (const std::exception& e) {
                    bladZapisu.emplace(e.what());
                }
            }
            if (bladUsuwania) return 0;
            if (bladZapisu) {
                ZglosBladZapisuListy(*bladZapisu, !zapis || zapis->naglowek, zapis ? zapis->dpkId : Short(0));
                return 0;
            }
            const long long zmianyPoZapisie = sqlite3_total_changes64(polaczenie);
            if (!t.commit()) return 0;
            // What the write showed stands for the stored rows when nothing but it wrote a row since
            // the stamp before it: no other connection's commit, nothing else of this one's (the
            // month's query, a trigger), none stored again one by one. The rows it kept are those
            // it showed, compared byte for byte.
            if (sledzona != sledzone.listy.end()) {
                const std::optional<db::ChangeStamp> stanPo = db::changeStamp();
                const bool tylkoZapis = widziane && stanPo && stanPo->connection == stanPrzed->connection &&
                                        stanPo->database == stanPrzed->database &&
                                        stanPo->dataVersion == stanPrzed->dataVersion &&
                                        stanPo->schemaVersion == stanPrzed->schemaVersion &&
                                        stanPo->changes - stanPrzed->changes == zmianyPoZapisie - zmianyPrzed &&
                                        zmianyPoZapisie - zmianyPrzed - zmianyUsuniecia == zapis->zapisanych &&
                                        !zapis->pojedynczoZapisane;
                if (tylkoZapis) {
                    sledzona->second.ostatnia = std::move(widziane);
                    sledzona->second.wierszy = zapis->id;
                    if (!sledzone.stan) {
                        // Only this list stands: the others' writes were not vouched for through it.
                        for (auto& [klucz, l] : sledzone.listy)
                            if (&l != &sledzona->second) l.ostatnia.reset();
                    }
                    sledzone.pilnuj(polaczenie, *stanPo);
                } else {
                    sledzone.zapomnij(stanPo);
                }
            }
            PrzywrocStroneListy(0, p.Lp, 0);
            return 1;
        }
        db::ResultSet rs;
        std::string blad;
        if (WykonajZapytanieDefinicji(sql, rs, blad) != 0) {
            bladListy("przeliczania zawartości listy", blad);
            return 0;
        }
        // A list summed in the window only: its rows are held, none stored.
        for (const auto& row : rs.rows) {
            WierszListy w;
            w.POELp = Short(p.ID);
            for (std::size_t c = 0; c < row.size() && c < w.sPole.size(); ++c) w.sPole[c] = cut(valueText(row[c]), 511);
            q->add(w);
        }
        return t.commit() ? 1 : 0;
    }
    std::string sql =
        "exec HYK.DPEListaPrzestaw @PONGIDNumer, @POEGIDLp, @PONDataOd, @PONDataDo, @PONRok, @PONMiesiac, @PONKwartal "
        ",@FAKryteriumDatSprzedazy, @FAKryteriumDatZakupu, @KRKryteriumDat, @KRZapisyWBuforze, @VATWskStrukturySpr, "
        "@VATWskSzacunkowy ,@MAGKryteriumDatSprzedazy, @MAGKryteriumDatZakupu, @MAGTyp, @MAGMagazyn, @WBRejestr, @Waluta";
    PodstawParametrySQL(sql);
    // Parameters that the declaration's kind leaves unset are passed as neutral values.
    for (auto& [nazwa, tekstowy] : ParametryPrzestaw) sql = SSTRINGREPLACE(sql, nazwa, tekstowy ? "''" : "0");
    if (UsunWierszeListy(p.Nazwa, GIDNumer, p.ID, n.GIDTyp ? n.GIDTyp : GidTypDeklaracji)) return 0;
    if (db::EXECSQL(sql) != 0) {
        bladListy("przeliczania zawartości listy", FERROR().empty() ? ERROR() : FERROR());
        return 0;
    }
    if (!t.commit()) return 0;
    // A detail list as well: its rows were emptied above, and an expanded one would show none.
    PrzywrocStroneListy(0, p.Lp, 0);
    return 1;
}

Byte SilnikDeklaracjiClass::ObliczListe(Byte poOdswiezeniu) {
    auto& p = qDefinicja->buf;
    if (p.Agreguj == 0 || poOdswiezeniu == 1 || CzyListaZapisana()) {
        if (!CzyZainicjalizowany()) return 0;
        if (ZapiszPozycjeListy() != WynikZapisuListy::Zapisano) return 0;
        if (!PrzeliczZawartoscListy(poOdswiezeniu)) return 0;
        ZmienionoWartosc = 0;
        return 1;
    }
    return PrzeliczZawartoscListy(poOdswiezeniu);
}

// The filter and each parent column's chain are kept whole: cut to a fixed length they would end
// inside a condition and the page could not be read at all.
std::string SilnikDeklaracjiClass::FiltrListy(Long lp) {
    std::string filtr;
    qRelPozostalePolaParent.free();
    Short typPodatku = db::buf<PodNag>().TypPodatku;
    for (const auto& r : qListyRelacje) {
        if (r.ChDPELp != lp || r.ParDPKId == 0) continue;
        std::string wartosc = CLIP(LEFT(r.ParWartosc));
        if (typPodatku == 602 || typPodatku == 606) {
            filtr = CLIP(LEFT(filtr)) +
                    fmt::format(" AND exists( select 1 from hyk.PodElemListy l1 join hyk.DefPodElemKolumny k1 on l1.PEL_DPKId = "
                                "k1.DPK_Id and k1.DPK_DPNId = {} and k1.DPK_DPELp = {} where l1.PEL_PONTyp={} and "
                                "l1.PEL_PONNumer=@PONGIDNumer and l1.PEL_POELp=@POEGIDLp  and k1.DPK_NazwaPola = {}  and (case "
                                "when k1.DPK_Typ = 2 then convert(decimal(15,2), l1.PEL_WartoscString) else 0.00 end <> 0.00 ) "
                                " and l1.PEL_PENId=pen.PEN_Id ) ",
                                ID, lp, GidTypDeklaracji, VTQUOTE("K_" + wartosc));
            break;
        }
        if (r.KluczGlowny >= 1 && r.KluczGlowny <= 4) {
            static const char* const kol[] = {" AND PEN_ObiTyp= ", " AND PEN_ObiNumer= ", " AND PEN_ObiLp= ", " AND PEN_ObiLp1= "};
            // A key value enters the filter only as an integer; anything else matches no row.
            bool calkowita = !wartosc.empty();
            std::size_t start = wartosc[0] == '-' ? 1 : 0;
            for (std::size_t i = start; i < wartosc.size(); ++i) calkowita = calkowita && std::isdigit((unsigned char)wartosc[i]);
            calkowita = calkowita && wartosc.size() > start && wartosc.size() - start <= 18;
            filtr += kol[r.KluczGlowny - 1] + (calkowita ? wartosc : std::string("NULL"));
            continue;
        }
        if (r.KluczGlowny > 4) continue;
        std::string warunek = fmt::format(
            " exists( select 1 from hyk.PodElemListy l join hyk.DefPodElemKolumny dk on l.PEL_LpKolumny=dk.DPK_NrKolumny and "
            "dk.DPK_DPNId = @PONDPNID and dk.DPK_DPELp = @DPELp join hyk.PodElemNagListy n on l.PEL_PONTyp=n.PEN_PONTyp and "
            "l.PEL_PONNumer=n.PEN_PONNumer and l.PEL_POELp=n.PEN_POELp and l.PEL_PENId=n.PEN_Id  where n.PEN_PONTyp={} and "
            "n.PEN_PONNumer=@PONGIDNumer and n.PEN_POELp=@POEGIDLp and n.PEN_ID=pen.PEN_ID and dk.DPK_Id = {} and "
            "l.PEL_WartoscString={}) ",
            GidTypDeklaracji, r.ChDPKId, VTQUOTE(r.ParWartosc, 1, 0, 1));
        std::size_t pos = qRelPozostalePolaParent.find([&](const RelacjaParent& x) { return x.ParDPKId == r.ParDPKId; });
        if (pos) {
            auto& x = qRelPozostalePolaParent[pos - 1];
            x.sFiltrSQL = CLIP(LEFT(x.sFiltrSQL)) + " OR " + warunek;
        } else {
            qRelPozostalePolaParent.add(RelacjaParent{r.ParDPKId, 0, warunek});
        }
    }
    for (const auto& x : qRelPozostalePolaParent)
        if (!CLIP(x.sFiltrSQL).empty()) filtr += " AND (" + x.sFiltrSQL + ") ";
    return filtr;
}

void SilnikDeklaracjiClass::PrzywrocStroneListy(Byte dopisz, Long lp, Long penIdMin) {
    std::size_t pos = qDefinicja->find([lp](const QTDEFINICJADEKLARACJI& p) { return p.Lp == lp && p.Typ == TypLista; });
    if (!pos) return;
    qDefinicja->get(pos);
    const auto& p = qDefinicja->buf;
    // A collapsed list loads nothing: expanding it loads its first page.
    if (Okno && p.Kontrolka)
        if (const ui::Control* c = Okno->find(p.Kontrolka); c && c->hidden) return;
    auto q = WierszeListy(p.ID);
    if (!q) return;
    if (!dopisz) q->free();
    std::string filtr = fmt::format(" PEN_PONTyp= {} AND PEN_PONNumer= @PONGIDNumer AND PEN_POELp= @POEGIDLp", GidTypDeklaracji);
    Short typPodatku = db::buf<PodNag>().TypPodatku;
    bool wszystkie = (typPodatku == 602 || typPodatku == 606) && p.Agreguj == 0 &&
                     std::find(PokazWszystkieZaznaczone.begin(), PokazWszystkieZaznaczone.end(), p.ID) !=
                         PokazWszystkieZaznaczone.end();
    if (!wszystkie) filtr += FiltrListy(lp);
    std::string sql = fmt::format("exec HYK.DPEListaPrzywroc @PONGIDNumer= {}, @POEGIDLp= {}, @PENIDMin= {}, @RecordsCount= {}, "
                                  "@Filtr= {}",
                                  db::buf<PodNag>().GIDNumer, p.ID, penIdMin, StronaListy, VTQUOTE(CLIP(LEFT(filtr)), 1, 0, 1));
    db::runSql(sql, [&](const std::vector<Value>& row) {
        WierszListy w;
        w.POELp = Short(p.ID);
        for (std::size_t c = 0; c < row.size() && c < w.sPole.size(); ++c) w.sPole[c] = valueText(row[c]);
        w.ID = Long(valueInt(row[0]));
        q->add(w);
    });
}

Byte SilnikDeklaracjiClass::UsunZawartoscList(Byte tryb) {
    if (!CzyZainicjalizowany()) return 1;
    const char* tytul = "Usuwanie zawartości list JPK";
    Short przechwytywanie = OGE().GetCaptureMode();
    OGE().SetCaptureMode(1);
    SystemLogClass& log = OGE().SystemLog();
    bool zaczety = log.Start(0, 0, tytul) != 0;
    Long poziomStartowy = log.PodajPoziom();
    log.UstawMozliwoscPrzerwania(1);
    log.OtworzPoziom(tytul);
    log.OtworzProgres();
    bool blad = false;
    const PodNag& n = db::buf<PodNag>();
    if (tryb == 0) {
        log.OtworzPoziom("Sprawdzanie pozycji dla listy agregatów");
        for (std::size_t k = 1; k <= qDefinicja->records(); ++k) {
            qDefinicja->get(k);
            if (qDefinicja->buf.Typ != TypLista || qDefinicja->buf.Agreguj != 1) continue;
            log.OtworzPoziom("Lista " + qDefinicja->buf.Nazwa);
            if (!CzyListaZapisana()) {
                log.OtworzPoziom("Przelicz i zapisz pozycji dla listy");
                if (!ObliczListe(1)) {
                    log.Dopisz(LogBlad, "Podczas przeliczania listy wystąpił bład");
                    blad = true;
                }
                log.ZamknijPoziom();
            }
            log.ZamknijPoziom();
        }
        log.ZamknijPoziom();
    }
    log.OtworzPoziom("Usuwanie pozycji list");
    for (std::size_t k = 1; k <= qDefinicja->records(); ++k) {
        qDefinicja->get(k);
        const auto& p = qDefinicja->buf;
        if (p.Typ != TypLista) continue;
        if (!((tryb == 0 && p.Agreguj == 0) || (tryb == 1 && p.Agreguj == 1) || tryb == 2)) continue;
        log.OtworzPoziom("Lista " + p.Nazwa);
        if (UsunWierszeListy(p.Nazwa, n.GIDNumer, p.ID, n.GIDTyp ? n.GIDTyp : GidTypDeklaracji)) blad = true;
        log.ZamknijPoziom();
    }
    log.ZamknijPoziom();
    log.ZamknijPoziom();
    if (zaczety && log.PodajPoziom() <= poziomStartowy) {
        log.ZamknijProgres();
        log.Stop();
        log.Przeglad();
        log.Czysc();
    }
    OGE().SetCaptureMode(przechwytywanie);
    return blad ? 1 : 0;
}

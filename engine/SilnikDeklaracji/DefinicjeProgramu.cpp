// The shipped definitions in a database made by an older build. The program keeps, per definition
// it ships, the digest of the rows it wrote (DefPodProgramu): a definition whose rows are still
// those it wrote, or (in a database older than that record) those of any text it ever shipped,
// takes the current text when the database opens; one the user changed stays as the user left it,
// and the user is told once, per newer text, how to take it.
#include "engine/SilnikDeklaracji/DefinicjeProgramu.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>
#include <mutex>
#include <set>

#include "engine/SilnikDeklaracji/DefinicjeWydane.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/sql_functions.h"
#include "host/db/table.h"
#include "host/rt/digest.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

using host::db::DbError;
using host::db::SeedPart;
using host::db::Statement;

namespace {

struct Skrypt {
    int kolejnosc;
    host::db::SeedSql sql;
    SeedPart czesc;
};
std::mutex skryptyMutex;
std::vector<Skrypt>& skrypty() {
    static std::vector<Skrypt> v;
    return v;
}
// The check of a declaration's stored sums against the definition's text the database holds.
SprawdzenieSum& sprawdzenieSum() {
    static SprawdzenieSum s;
    return s;
}
// The modules (their load addresses) whose code registered those scripts.
std::set<const void*>& modulySkryptow() {
    static std::set<const void*> m;
    return m;
}

// The tables of a definition: the column naming its definition and the table's key.
struct Tabela {
    const char* nazwa;
    const char* definicja;
    const char* klucz;
};
constexpr Tabela Tabele[] = {{"DefPodNag", "DPN_ID", "DPN_ID"},
                             {"DefPodElem", "DPE_DPNID", "DPE_DPNID, DPE_Lp"},
                             {"DefPodElemKolumny", "DPK_DPNId", "DPK_DPNId, DPK_DPELp, DPK_Id"}};

std::string wiersze(const Tabela& t) {
    return std::string("SELECT * FROM HYK.") + t.nazwa + " WHERE " + t.definicja + " = ? ORDER BY " + t.klucz;
}

// The program's current text of every shipped definition, in a database of its own in memory
// (the definitions' tables alone, as the program declares them), where the seed scripts run as in
// a new database.
class Wzor {
public:
    Wzor() {
        if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            throw DbError(SQLITE_CANTOPEN, "cannot open a database in memory");
        host::db::strictNames(db_);
        host::db::registerSqlFunctions(db_);
        host::db::execRaw(db_, "ATTACH DATABASE ':memory:' AS HYK");
        for (const auto& t : Tabele) {
            const auto* info = host::db::findTable(t.nazwa);
            if (!info) throw DbError(SQLITE_ERROR, std::string("no table ") + t.nazwa);
            host::db::execRaw(db_, info->createSql());
            for (const auto& s : info->indexSql()) host::db::execRaw(db_, s);
        }
        std::vector<Skrypt> lista;
        {
            std::lock_guard lock(skryptyMutex);
            lista = skrypty();
        }
        std::stable_sort(lista.begin(), lista.end(), [](auto& a, auto& b) { return a.kolejnosc < b.kolejnosc; });
        for (const auto& s : lista) {
            const std::set<Long> przed = idDefinicji();
            host::db::execRaw(db_, s.sql.text());
            for (Long id : idDefinicji())
                if (!przed.count(id)) definicje_.push_back(opis(id, s.czesc));
        }
    }
    ~Wzor() { sqlite3_close_v2(db_); }
    Wzor(const Wzor&) = delete;
    Wzor& operator=(const Wzor&) = delete;
    sqlite3* db() const { return db_; }
    const std::vector<DefinicjaProgramu>& definicje() const { return definicje_; }

private:
    std::set<Long> idDefinicji() const {
        std::set<Long> ids;
        Statement st(db_, "SELECT DPN_ID FROM HYK.DefPodNag");
        while (st.step()) ids.insert(Long(host::valueInt(st.column(0))));
        return ids;
    }
    DefinicjaProgramu opis(Long id, SeedPart czesc) const {
        Statement st(db_, "SELECT DPN_Symbol, DPN_Wersja FROM HYK.DefPodNag WHERE DPN_ID = ?");
        st.bind(1, std::int64_t{id});
        st.step();
        return {id, host::CLIP(host::valueText(st.column(0))), Short(host::valueInt(st.column(1))), czesc,
                SkrotDefinicji(db_, id)};
    }
    sqlite3* db_ = nullptr;
    std::vector<DefinicjaProgramu> definicje_;
};

std::string nazwa(const DefinicjaProgramu& d) { return d.symbol + " (" + std::to_string(d.wersja) + ")"; }

// Each row of `sql` (the declaration's number bound first, then `dalsze`) as a line of `tekst`, its
// columns' texts joined by "|".
void dopiszWiersze(sqlite3* db, const char* sql, Long ponNumer, std::initializer_list<Long> dalsze, std::string& tekst) {
    Statement st(db, sql);
    st.bind(1, std::int64_t{ponNumer});
    int i = 2;
    for (const Long v : dalsze) st.bind(i++, std::int64_t{v});
    while (st.step()) {
        for (int k = 0; k < st.columnCount(); ++k) tekst += (k ? "|" : "") + host::CLIP(host::valueText(st.column(k)));
        tekst += "\n";
    }
}

// The digest an earlier build sealed a declaration with: its items alone, the system items included.
std::string skrotSamychPozycji(sqlite3* db, Long ponNumer) {
    std::string tekst;
    dopiszWiersze(db,
                  "SELECT e.POE_GIDLp, e.POE_Opis, e.POE_KwotaL, e.POE_KwotaM, e.POE_Flaga FROM HYK.PodElem e JOIN "
                  "HYK.PodNag n ON n.PON_GIDTyp = e.POE_GIDTyp AND n.PON_GIDNumer = e.POE_GIDNumer WHERE n.PON_GIDNumer = ? "
                  "ORDER BY e.POE_GIDLp",
                  ponNumer, {}, tekst);
    return host::MD5String(tekst);
}

SprawdzenieSum zarejestrowaneSprawdzenie() {
    std::lock_guard lock(skryptyMutex);
    return sprawdzenieSum();
}

// The seals an earlier build wrote (by the digest of the items alone) whose items are still as sealed.
std::vector<Long> pieczecieWczesniejsze(sqlite3* db) {
    std::vector<std::pair<Long, std::string>> wszystkie;
    Statement st(db, "SELECT PWT_PONNumer, PWT_Skrot FROM HYK.PodNagWczesniejszaTresc ORDER BY PWT_PONNumer");
    while (st.step())
        wszystkie.emplace_back(Long(host::valueInt(st.column(0))), host::CLIP(host::valueText(st.column(1))));
    std::vector<Long> out;
    for (const auto& [n, skrot] : wszystkie)
        if (skrot == skrotSamychPozycji(db, n)) out.push_back(n);
    return out;
}

// Such a seal did not cover the lists' rows: it takes the digest of all the file is made of where
// the rows agree with the control sums; where they do not, it ends.
void odnowPieczecie(sqlite3* db, const std::vector<Long>& numery) {
    const SprawdzenieSum sprawdz = zarejestrowaneSprawdzenie();
    Statement zmien(db, "UPDATE HYK.PodNagWczesniejszaTresc SET PWT_Skrot = ? WHERE PWT_PONNumer = ?");
    Statement usun(db, "DELETE FROM HYK.PodNagWczesniejszaTresc WHERE PWT_PONNumer = ?");
    for (const Long n : numery) {
        if (sprawdz && !sprawdz(n, false).empty()) {
            usun.bind(1, std::int64_t{n});
            usun.step();
            usun.reset();
        } else {
            zmien.bind(1, SkrotPozycjiDeklaracji(db, n)).bind(2, std::int64_t{n});
            zmien.step();
            zmien.reset();
        }
    }
}

// The database's rows of definition `d` replaced by the program's current text. The declarations
// filed with the text it replaces keep what they were filed with: their items are noted first.
void kopiuj(const Wzor& w, sqlite3* db, const DefinicjaProgramu& d) {
    // A text that does not change leaves the declarations as they are judged now; a declaration
    // whose stored sums its own text does not give was never a sound filing to keep.
    if (SkrotDefinicji(db, d.id) != d.skrot) {
        const SprawdzenieSum sprawdz = zarejestrowaneSprawdzenie();
        std::vector<Long> zlozone;
        Statement st(db, "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_DPNID = ? AND PON_Status IN (1, 2) AND "
                         "PON_GIDNumer NOT IN (SELECT PWT_PONNumer FROM HYK.PodNagWczesniejszaTresc)");
        st.bind(1, std::int64_t{d.id});
        while (st.step()) zlozone.push_back(Long(host::valueInt(st.column(0))));
        Statement do_(db, "INSERT INTO HYK.PodNagWczesniejszaTresc (PWT_PONNumer, PWT_Skrot) VALUES (?, ?)");
        for (const Long n : zlozone) {
            if (sprawdz && !sprawdz(n, true).empty()) continue;
            do_.bind(1, std::int64_t{n}).bind(2, SkrotPozycjiDeklaracji(db, n));
            do_.step();
            do_.reset();
        }
    }
    for (const auto& t : Tabele) {
        Statement usun(db, std::string("DELETE FROM HYK.") + t.nazwa + " WHERE " + t.definicja + " = ?");
        usun.bind(1, std::int64_t{d.id});
        usun.step();
    }
    for (const auto& t : Tabele) {
        Statement z(w.db(), wiersze(t));
        z.bind(1, std::int64_t{d.id});
        std::string kolumny, miejsca;
        for (int i = 0; i < z.columnCount(); ++i) {
            kolumny += (i ? ", \"" : "\"") + z.columnName(i) + "\"";
            miejsca += i ? ", ?" : "?";
        }
        Statement do_(db, std::string("INSERT INTO HYK.") + t.nazwa + " (" + kolumny + ") VALUES (" + miejsca + ")");
        while (z.step()) {
            for (int i = 0; i < z.columnCount(); ++i) do_.bind(i + 1, z.column(i));
            do_.step();
            do_.reset();
        }
    }
}

struct Zapis {
    std::string skrot, zgloszono;
};

// The record of id 0 (no definition's) holds the stamp of the state the database was last
// brought to: the digest of this build's shipped texts (the seed scripts, the definitions' tables
// and the texts earlier builds shipped) with what of the database the decisions read besides the
// definitions' rows (whether it has a company; which definition holds which id, symbol and
// version). While it holds, every decision below is already taken: opening skips the texts'
// digests. Another build, a definition added or removed, changes it.
constexpr Long IdZnacznika = 0;

// The build ids of the modules whose code makes the shipped texts (those that registered a script,
// this one with the earlier texts' list, the host's with the tables' layout), or empty when one has
// none: the same ids give the same texts, so a process that opens a database need not make them to
// know it. Every program of one build (the terminal, the tests, the bench) loads the same modules.
std::string idModulowProgramu() {
    std::set<const void*> moduly;
    {
        std::lock_guard lock(skryptyMutex);
        moduly = modulySkryptow();
    }
    for (const void* adres : {reinterpret_cast<const void*>(&idModulowProgramu), reinterpret_cast<const void*>(&host::db::findTable)}) {
        Dl_info info{};
        if (!dladdr(adres, &info) || !info.dli_fbase) return {};
        moduly.insert(info.dli_fbase);
    }
    struct Stan {
        const std::set<const void*>* moduly;
        std::string id;
        std::size_t znalezione = 0;
    } stan{&moduly, {}, 0};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* dane) {
            auto& st = *static_cast<Stan*>(dane);
            // A module's base is the page where its first loaded segment lies.
            const void* baza = nullptr;
            for (int i = 0; i < info->dlpi_phnum && !baza; ++i)
                if (info->dlpi_phdr[i].p_type == PT_LOAD)
                    baza = reinterpret_cast<const void*>((info->dlpi_addr + info->dlpi_phdr[i].p_vaddr) & ~ElfW(Addr){4095});
            if (!st.moduly->count(baza)) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
                const char* koniec = p + ph.p_memsz;
                auto wyrownaj = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
                while (p + sizeof(ElfW(Nhdr)) <= koniec) {
                    const auto* n = reinterpret_cast<const ElfW(Nhdr)*>(p);
                    const char* nazwa = p + sizeof(ElfW(Nhdr));
                    const unsigned char* opis = reinterpret_cast<const unsigned char*>(nazwa + wyrownaj(n->n_namesz));
                    if (reinterpret_cast<const char*>(opis) + n->n_descsz > koniec) break;
                    if (n->n_type == NT_GNU_BUILD_ID && n->n_namesz == 4 && std::string_view(nazwa, 3) == "GNU") {
                        static const char hex[] = "0123456789abcdef";
                        for (unsigned k = 0; k < n->n_descsz; ++k) (st.id += hex[opis[k] >> 4]) += hex[opis[k] & 15];
                        st.id += "\n";
                        ++st.znalezione;
                        return 0;
                    }
                    p = reinterpret_cast<const char*>(opis) + wyrownaj(n->n_descsz);
                }
            }
            return 0;
        },
        &stan);
    return stan.znalezione == moduly.size() ? stan.id : std::string();
}

const std::string& skrotWydania() {
    static const std::string skrot = [] {
        if (std::string idy = idModulowProgramu(); !idy.empty()) {
            for (const auto& w : DefinicjeWydane) idy += std::to_string(w.dpnId) + " " + w.skrot + "\n";
            return host::MD5String("moduly\n" + idy);
        }
        std::vector<Skrypt> lista;
        {
            std::lock_guard lock(skryptyMutex);
            lista = skrypty();
        }
        std::stable_sort(lista.begin(), lista.end(), [](auto& a, auto& b) { return a.kolejnosc < b.kolejnosc; });
        std::string tekst;
        for (const auto& s : lista)
            tekst += std::to_string(s.kolejnosc) + (s.czesc == SeedPart::Company ? "C\n" : "S\n") + s.sql.text() + "\n\x1f";
        for (const auto& t : Tabele)
            if (const auto* info = host::db::findTable(t.nazwa)) {
                tekst += info->createSql() + "\n";
                for (const auto& s : info->indexSql()) tekst += s + "\n";
            }
        for (const auto& w : DefinicjeWydane) tekst += std::to_string(w.dpnId) + " " + w.skrot + "\n";
        return host::MD5String(tekst);
    }();
    return skrot;
}

std::string znacznik(sqlite3* db) {
    Statement st(db, "SELECT EXISTS (SELECT 1 FROM HYK.Firma), (SELECT group_concat(DPN_ID || ' ' || DPN_Symbol || ' ' || "
                     "DPN_Wersja, '|') FROM (SELECT DPN_ID, DPN_Symbol, DPN_Wersja FROM HYK.DefPodNag ORDER BY DPN_ID))");
    st.step();
    return host::MD5String(skrotWydania() + (host::valueInt(st.column(0)) ? "F" : "-") + host::valueText(st.column(1)));
}

std::string zapisanyZnacznik(sqlite3* db) {
    Statement st(db, "SELECT DPP_Skrot FROM HYK.DefPodProgramu WHERE DPP_DPNID = ?");
    st.bind(1, std::int64_t{IdZnacznika});
    return st.step() ? host::CLIP(host::valueText(st.column(0))) : std::string();
}

std::map<Long, Zapis> zapisy(sqlite3* db) {
    std::map<Long, Zapis> z;
    Statement st(db, "SELECT DPP_DPNID, DPP_Skrot, DPP_Zgloszono FROM HYK.DefPodProgramu");
    while (st.step())
        z[Long(host::valueInt(st.column(0)))] = {host::CLIP(host::valueText(st.column(1))),
                                                  host::CLIP(host::valueText(st.column(2)))};
    return z;
}

void zapisz(sqlite3* db, Long id, const std::string& skrot, const std::string& zgloszono) {
    Statement usun(db, "DELETE FROM HYK.DefPodProgramu WHERE DPP_DPNID = ?");
    usun.bind(1, std::int64_t{id});
    usun.step();
    Statement st(db, "INSERT INTO HYK.DefPodProgramu (DPP_DPNID, DPP_Skrot, DPP_Zgloszono) VALUES (?, ?, ?)");
    st.bind(1, std::int64_t{id}).bind(2, skrot).bind(3, zgloszono);
    st.step();
}

// Runs `krok` whole or not at all: in a transaction of its own that takes the write lock first
// (what it read stays true while it writes), or in a savepoint of the one open.
// `czekaj` false: a write lock another program holds is not waited for; nothing runs (false).
template <class F>
bool wCalosci(sqlite3* db, F&& krok, bool czekaj = true) {
    const bool wlasna = sqlite3_get_autocommit(db) != 0;
    if (wlasna && !czekaj) {
        Statement czekanie(db, "PRAGMA busy_timeout");
        const int ms = czekanie.step() ? int(host::valueInt(czekanie.column(0))) : 0;
        sqlite3_busy_timeout(db, 0);
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(db, ms);
        if (rc == SQLITE_BUSY) return false;
        if (rc != SQLITE_OK) throw DbError(rc, sqlite3_errmsg(db));
    } else {
        host::db::execRaw(db, wlasna ? "BEGIN IMMEDIATE" : "SAVEPOINT definicje_programu");
    }
    try {
        krok();
        host::db::execRaw(db, wlasna ? "COMMIT" : "RELEASE definicje_programu");
    } catch (...) {
        (void)sqlite3_exec(db, wlasna ? "ROLLBACK" : "ROLLBACK TO definicje_programu; RELEASE definicje_programu",
                           nullptr, nullptr, nullptr);
        throw;
    }
    return true;
}

// Another definition that holds the symbol and version of `d` (a unique key) under another id.
bool zajetaPodInnymId(sqlite3* db, const DefinicjaProgramu& d) {
    Statement st(db, "SELECT 1 FROM HYK.DefPodNag WHERE DPN_Symbol = ? AND DPN_Wersja = ? AND DPN_ID <> ?");
    st.bind(1, d.symbol).bind(2, std::int64_t{d.wersja}).bind(3, std::int64_t{d.id});
    return st.step();
}

// The command as the user types it in a shell (a path of other characters in quotes).
std::string polecenie(const DefinicjaProgramu& d) {
    std::string plik = host::db::databasePath();
    if (plik.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._/-") != std::string::npos) {
        std::string q = "'";
        for (char c : plik) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        plik = q + "'";
    }
    return "hyk --db " + plik + " PrzyjmijDefinicje " + d.symbol + " " + std::to_string(d.wersja);
}

// What opening does with each shipped definition the database holds (or lacks).
enum class Krok { Kopiuj, Dodaj, Zapisz, Zglos };
struct Decyzja {
    const DefinicjaProgramu* d;
    Krok krok;
    Zapis zapis;
};
std::vector<Decyzja> decyzje(sqlite3* db, const Wzor& w) {
    std::vector<Decyzja> out;
    const auto z = zapisy(db);
    const bool firma = Statement(db, "SELECT 1 FROM HYK.Firma").step();
    for (const auto& d : w.definicje()) {
        const auto it = z.find(d.id);
        const Zapis zapis = it == z.end() ? Zapis{} : it->second;
        Statement n(db, "SELECT DPN_Symbol, DPN_Wersja FROM HYK.DefPodNag WHERE DPN_ID = ?");
        n.bind(1, std::int64_t{d.id});
        if (!n.step()) {
            // Absent: a company's database older than the definition gets it, and the user is told
            // (with no record of what the program wrote, one the user deleted looks the same); one
            // the user removed after the program wrote it, the sample's outside the sample, and any
            // in a database without a company (no seed) stay away.
            if (it == z.end() && d.czesc == SeedPart::Company && firma && !zajetaPodInnymId(db, d))
                out.push_back({&d, Krok::Dodaj, zapis});
            continue;
        }
        // Another definition under the id is the user's own.
        if (host::CLIP(host::valueText(n.column(0))) != d.symbol || host::valueInt(n.column(1)) != d.wersja) continue;
        const std::string skrot = SkrotDefinicji(db, d.id);
        if (skrot == d.skrot) {
            if (zapis.skrot != d.skrot || !zapis.zgloszono.empty()) out.push_back({&d, Krok::Zapisz, zapis});
        } else if (zapis.skrot == d.skrot) {
            // The user changed the current text the program wrote: the changes are the user's.
        } else if (skrot == zapis.skrot || WydanaTrescDefinicji(d.id, skrot)) {
            out.push_back({&d, Krok::Kopiuj, zapis});
        } else if (zapis.zgloszono != d.skrot) {
            out.push_back({&d, Krok::Zglos, zapis});
        }
    }
    return out;
}

const bool przyOtwarciu = (host::db::registerOpeningStep([](sqlite3* db) {
                               try {
                                   OdswiezDefinicjeProgramu(db);
                               } catch (const std::exception& e) {
                                   host::HYKERR(8103, std::string("Definicji dostarczanych z programem nie "
                                                                  "uaktualniono: ") + e.what());
                               }
                           }),
                           true);

}  // namespace

void RejestrujDefinicjeProgramu(int kolejnosc, std::string nazwa, host::db::SeedSql sql, SeedPart czesc) {
    // The caller's module makes the script: its build id stands for the text in the stamp.
    Dl_info info{};
    const bool znany = dladdr(__builtin_return_address(0), &info) && info.dli_fbase;
    host::db::registerSeed(kolejnosc, std::move(nazwa), sql, czesc);
    std::lock_guard lock(skryptyMutex);
    skrypty().push_back({kolejnosc, std::move(sql), czesc});
    // An unknown module (nullptr) has no build id: the stamp is then made of the texts.
    modulySkryptow().insert(znany ? info.dli_fbase : nullptr);
}

std::string SkrotDefinicji(sqlite3* db, Long dpnId) {
    std::string tekst;
    for (const auto& t : Tabele) {
        tekst += std::string("#") + t.nazwa + "\n";
        Statement st(db, wiersze(t));
        st.bind(1, std::int64_t{dpnId});
        std::vector<std::string> nazwy;
        for (int i = 0; i < st.columnCount(); ++i) nazwy.push_back(host::LOWER(st.columnName(i)));
        std::vector<std::pair<std::string, std::string>> pary;
        while (st.step()) {
            pary.clear();
            sqlite3_stmt* h = st.handle();
            for (int i = 0; i < st.columnCount(); ++i) {
                std::string w;
                switch (sqlite3_column_type(h, i)) {
                case SQLITE_NULL: w = "n"; break;
                case SQLITE_INTEGER:
                    if (sqlite3_column_int64(h, i) == 0) continue;
                    w = "i" + std::to_string(sqlite3_column_int64(h, i));
                    break;
                case SQLITE_FLOAT: {
                    const double x = sqlite3_column_double(h, i);
                    if (x == 0) continue;
                    char b[32];
                    w = "r" + std::string(b, std::to_chars(b, b + sizeof b, x).ptr);
                    break;
                }
                default: {
                    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(h, i));
                    const int n = sqlite3_column_bytes(h, i);
                    if (n == 0) continue;
                    w = "t" + std::string(p, std::size_t(n));
                }
                }
                pary.emplace_back(nazwy[std::size_t(i)], std::move(w));
            }
            std::sort(pary.begin(), pary.end());
            for (std::size_t i = 0; i < pary.size(); ++i) tekst += (i ? ";" : "") + pary[i].first + "=" + pary[i].second;
            tekst += "\n";
        }
    }
    return host::MD5String(tekst);
}

std::string SkrotPozycjiDeklaracji(sqlite3* db, Long ponNumer) {
    std::string tekst;
    // What the program itself stores after filing (the sending's reference and status, the
    // receipt: the system items) is no part of what was filed.
    dopiszWiersze(db,
                  "SELECT e.POE_GIDLp, e.POE_Opis, e.POE_KwotaL, e.POE_KwotaM, e.POE_Flaga FROM HYK.PodElem e JOIN "
                  "HYK.PodNag n ON n.PON_GIDTyp = e.POE_GIDTyp AND n.PON_GIDNumer = e.POE_GIDNumer WHERE n.PON_GIDNumer = ? "
                  "AND e.POE_GIDLp NOT BETWEEN ? AND ? ORDER BY e.POE_GIDLp",
                  ponNumer, {PierwszaPozycjaSystemowa, OstatniaPozycjaSystemowa}, tekst);
    tekst += "#\n";
    dopiszWiersze(db,
                  "SELECT l.PEN_POELp, l.PEN_ID, l.PEN_ObiTyp, l.PEN_ObiNumer, l.PEN_ObiLp, l.PEN_ObiLp1 FROM "
                  "HYK.PodElemNagListy l JOIN HYK.PodNag n ON n.PON_GIDTyp = l.PEN_PONTyp AND n.PON_GIDNumer = "
                  "l.PEN_PONNumer WHERE n.PON_GIDNumer = ? ORDER BY l.PEN_POELp, l.PEN_ID",
                  ponNumer, {}, tekst);
    tekst += "#\n";
    dopiszWiersze(db,
                  "SELECT k.PEL_POELp, k.PEL_PENId, k.PEL_DPKId, k.PEL_LpKolumny, k.PEL_WartoscString FROM HYK.PodElemListy "
                  "k JOIN HYK.PodNag n ON n.PON_GIDTyp = k.PEL_PONTyp AND n.PON_GIDNumer = k.PEL_PONNumer WHERE "
                  "n.PON_GIDNumer = ? ORDER BY k.PEL_POELp, k.PEL_PENId, k.PEL_DPKId",
                  ponNumer, {}, tekst);
    tekst += "#\n";
    return host::MD5String(tekst);
}

bool ZlozonaWedlugWczesniejszejTresci(Long ponNumer) {
    sqlite3* db = host::db::connection();
    // Taken back to "Bufor", it is a draft again: its next acceptance is judged by the current text.
    Statement st(db, "SELECT PWT_Skrot FROM HYK.PodNagWczesniejszaTresc JOIN HYK.PodNag ON PON_GIDNumer = PWT_PONNumer "
                     "WHERE PWT_PONNumer = ? AND PON_Status IN (1, 2)");
    st.bind(1, std::int64_t{ponNumer});
    return st.step() && host::CLIP(host::valueText(st.column(0))) == SkrotPozycjiDeklaracji(db, ponNumer);
}

void RejestrujSprawdzenieSum(SprawdzenieSum sprawdz) {
    std::lock_guard lock(skryptyMutex);
    sprawdzenieSum() = sprawdz;
}

std::vector<DefinicjaProgramu> DefinicjeProgramu() { return Wzor().definicje(); }

bool WydanaTrescDefinicji(Long dpnId, const std::string& skrot) {
    return std::any_of(std::begin(DefinicjeWydane), std::end(DefinicjeWydane),
                       [&](const WydanaDefinicja& w) { return w.dpnId == dpnId && skrot == w.skrot; });
}

void OdswiezDefinicjeProgramu(sqlite3* db) {
    if (zapisanyZnacznik(db) == znacznik(db)) return;
    const Wzor w;
    // Nothing to write takes no write lock: another session may hold it while this one opens. The
    // stamp alone is written only when the lock is free at once; a later opening writes it else.
    if (decyzje(db, w).empty() && pieczecieWczesniejsze(db).empty()) {
        (void)wCalosci(db, [&] {
            if (decyzje(db, w).empty() && pieczecieWczesniejsze(db).empty()) zapisz(db, IdZnacznika, znacznik(db), "");
        }, false);
        return;
    }
    struct Zgloszenie {
        Long numer;
        std::string definicja, komenda;
    };
    std::vector<Zgloszenie> zgloszenia;
    // Decided again under the write lock: another program may have done it meanwhile.
    wCalosci(db, [&] {
        odnowPieczecie(db, pieczecieWczesniejsze(db));
        zgloszenia.clear();
        for (const auto& [d, krok, zapis] : decyzje(db, w)) {
            switch (krok) {
            case Krok::Kopiuj:
            case Krok::Dodaj:
                kopiuj(w, db, *d);
                zapisz(db, d->id, d->skrot, "");
                if (krok == Krok::Dodaj) zgloszenia.push_back({8120, nazwa(*d), {}});
                break;
            case Krok::Zapisz: zapisz(db, d->id, d->skrot, ""); break;
            case Krok::Zglos:
                zapisz(db, d->id, zapis.skrot, d->skrot);
                zgloszenia.push_back({8102, nazwa(*d), polecenie(*d)});
                break;
            }
        }
        zapisz(db, IdZnacznika, znacznik(db), "");
    });
    for (const auto& z : zgloszenia) host::HYKERR(z.numer, z.definicja, z.komenda);
}

Long PrzyjmijDefinicje(std::string Symbol, Short Wersja) {
    const std::string szukana = host::CLIP(Symbol) + " (" + std::to_string(Wersja) + ")";
    // A refusal is shown and ends the command with status 1.
    const auto odmowa = [&](const std::string& tekst) {
        host::HYKERR(8103, tekst);
        host::svc::noteFailedOperation("PrzyjmijDefinicje", tekst);
        return Long{1};
    };
    try {
        const Wzor w;
        const auto& lista = w.definicje();
        const auto d = std::find_if(lista.begin(), lista.end(), [&](const DefinicjaProgramu& x) {
            return host::iequals(x.symbol, host::CLIP(Symbol)) && x.wersja == Wersja;
        });
        if (d == lista.end()) {
            std::string znane;
            for (const auto& x : lista) znane += (znane.empty() ? "" : ", ") + nazwa(x);
            return odmowa("Program nie dostarcza definicji " + szukana + "; dostarcza: " + znane + ".");
        }
        sqlite3* db = host::db::connection();
        Statement n(db, "SELECT DPN_Symbol FROM HYK.DefPodNag WHERE DPN_ID = ?");
        n.bind(1, std::int64_t{d->id});
        if ((n.step() && !host::iequals(host::CLIP(host::valueText(n.column(0))), d->symbol)) || zajetaPodInnymId(db, *d))
            return odmowa("Definicji " + nazwa(*d) + " nie przyjęto: baza ma pod jej numerem " + std::to_string(d->id) +
                          " albo pod jej symbolem i wersją inną definicję.");
        wCalosci(db, [&] {
            // The stamp the opening wrote stays true of the definitions this one leaves as they are.
            const bool biezacy = zapisanyZnacznik(db) == znacznik(db);
            kopiuj(w, db, *d);
            zapisz(db, d->id, d->skrot, "");
            if (biezacy) zapisz(db, IdZnacznika, znacznik(db), "");
        });
        host::HYKERR(8104, nazwa(*d));
        return 0;
    } catch (const DbError& e) {
        return odmowa("Definicji " + szukana + " nie przyjęto: " + e.what());
    }
}
HOST_EXPORT(PrzyjmijDefinicje, "Symbol", "Wersja")

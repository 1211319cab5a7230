#include "host/erp/payroll_transfer.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <variant>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/payroll.h"
#include "host/db/sql.h"
#include "host/erp/transfer_key.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

namespace host::erp {
namespace {

std::string hex(const unsigned char* p, std::size_t n) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

bool unhex(std::string_view s, std::vector<unsigned char>& out) {
    if (s.size() % 2) return false;
    out.clear();
    for (std::size_t i = 0; i < s.size(); i += 2) {
        auto v = [](char c) { return std::isdigit((unsigned char)c) ? c - '0' : std::tolower((unsigned char)c) - 'a' + 10; };
        if (!std::isxdigit((unsigned char)s[i]) || !std::isxdigit((unsigned char)s[i + 1])) return false;
        out.push_back((unsigned char)(v(s[i]) * 16 + v(s[i + 1])));
    }
    return true;
}

std::string base64(const std::vector<unsigned char>& b) {
    std::string out(4 * ((b.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), b.data(), int(b.size()));
    out.resize(std::size_t(n));
    return out;
}

bool unbase64(std::string_view s, std::vector<unsigned char>& out) {
    if (s.empty() || s.size() % 4) return false;
    out.assign(s.size() / 4 * 3 + 1, 0);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(s.data()), int(s.size()));
    if (n < 0) return false;
    std::size_t len = std::size_t(n);
    if (s.size() >= 1 && s[s.size() - 1] == '=') --len;
    if (s.size() >= 2 && s[s.size() - 2] == '=') --len;
    out.resize(len);
    return true;
}

constexpr int Nonce = 12, Tag = 16;

using Szyfr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string szyfruj(const KluczTransferu& k, std::string_view jawny) {
    std::vector<unsigned char> out(Nonce + jawny.size() + Tag);
    if (RAND_bytes(out.data(), Nonce) != 1) return {};
    Szyfr ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int n = 0, m = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data() + Nonce, &n, reinterpret_cast<const unsigned char*>(jawny.data()),
                          int(jawny.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + Nonce + n, &m) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, Tag, out.data() + Nonce + jawny.size()) != 1)
        return {};
    return base64(out);
}

// False when the text is no cipher text or was not made with this key (the tag does not match).
bool odszyfruj(const KluczTransferu& k, std::string_view szyfr, std::string& jawny) {
    jawny.clear();
    std::vector<unsigned char> b;
    if (!unbase64(host::CLIP(std::string(szyfr)), b) || b.size() < std::size_t(Nonce + Tag)) return false;
    const std::size_t len = b.size() - Nonce - Tag;
    std::string out(len, '\0');
    Szyfr ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int n = 0, m = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k.data(), b.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n, b.data() + Nonce, int(len)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, Tag, b.data() + Nonce + len) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &m) != 1)
        return false;
    jawny = out;
    return true;
}

// Where an older database kept the key: a setting of the configuration group.
constexpr const char* WarunekStaregoKlucza =
    "USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'KluczDTS'";

// The passwords stored under a key: the sets' SourcePWD and the settings' transfer password.
struct ZapisaneHaslo {
    std::string tabela, kolumna, warunek;
};
const ZapisaneHaslo ZapisaneHasla[] = {
    {"DTSZmienne", "DZM_WartoscParametru", "DZM_NazwaParametru = 'SourcePWD'"},
    {"UstawieniaUzytkownika", "USU_Wartosc",
     "USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'HasloTransferu'"},
};

struct Rejestr {
    std::mutex m;
    std::map<std::string, LinkedServer> serwery;
    std::map<std::string, std::string> hasla;  // in memory only
};
Rejestr& rejestr() {
    static Rejestr r;
    return r;
}

std::string upper(std::string s) {
    for (auto& c : s) c = char(std::toupper((unsigned char)c));
    return s;
}

std::string parametr(Long zestaw, const char* nazwa) {
    std::string v;
    try {
        auto val = host::db::scalar("SELECT DZM_WartoscParametru FROM HYK.DTSZmienne WHERE DZM_NazwaParametru = ? AND "
                                    "DZM_DZEID = ?",
                                    {std::string(nazwa), std::int64_t{zestaw}});
        v = host::valueText(val);
    } catch (const host::db::DbError&) {
    }
    return host::CLIP(v);
}

struct PlikPrzelewu {
    sqlite3* db = nullptr;
    ~PlikPrzelewu() {
        if (db) sqlite3_close(db);
    }
};

// HYK.ImportListPlacLumeno set id, program id: stages the declarations of the set's payroll
// database that are not staged yet.
host::db::ResultSet importListPlac(const std::vector<host::db::ProcArg>& args) {
    using host::db::DbError;
    if (args.size() < 2) throw DbError(SQLITE_ERROR, "HYK.ImportListPlacLumeno: oczekiwano dwóch argumentów");
    const Long zestaw = std::atol(args[0].text.c_str());
    const Long program = std::atol(args[1].text.c_str());
    const std::string nazwa = parametr(zestaw, "SourceName") + "_Place";
    LinkedServer serwer;
    std::string haslo;
    {
        auto& r = rejestr();
        std::lock_guard lock(r.m);
        auto it = r.serwery.find(upper(nazwa));
        if (it == r.serwery.end()) throw DbError(SQLITE_ERROR, "Nie znaleziono serwera połączonego " + nazwa);
        serwer = it->second;
        haslo = r.hasla[upper(nazwa)];
    }
    if (!poprawneZrodlo(serwer.zrodlo)) throw DbError(SQLITE_ERROR, "Niepoprawne źródło danych: " + serwer.zrodlo);
    std::string folder = host::Grupa_konfiguracji().FolderPlace;
    if (folder.empty()) folder = ".";
    const std::string sciezka = folder + "/" + serwer.zrodlo + ".db";
    PlikPrzelewu plik;
    if (sqlite3_open_v2(sciezka.c_str(), &plik.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw DbError(SQLITE_CANTOPEN, "Nie można połączyć się z bazą płac " + serwer.zrodlo);
    host::db::strictNames(plik.db);
    {
        host::db::Statement u(plik.db, "SELECT Sol, Skrot FROM Uzytkownicy WHERE Login = ?");
        u.bind(1, serwer.login);
        if (!u.step() || host::valueText(u.column(1)) != skrotHasla(host::valueText(u.column(0)), haslo))
            throw DbError(SQLITE_AUTH, "Logowanie użytkownika '" + serwer.login + "' nie powiodło się.");
    }
    host::db::BufferGuard<DtsDeklaracjeNag> keepNag;
    host::db::BufferGuard<DtsDeklaracjeElem> keepElem;
    host::db::execRaw("SAVEPOINT ImportListPlac");
    std::string odrzucone;  // the declarations left out, each with its reason
    try {
        host::db::Statement d(plik.db, "SELECT DkNid, TypDeklar, Okres, Identyfikator, Wersja FROM Deklaracje ORDER BY DkNid");
        while (d.step()) {
            const Long dkNid = Long(host::valueInt(d.column(0)));
            const auto juz = host::db::scalar("SELECT COUNT(*) FROM HYK.DtsDeklaracjeNag WHERE DDN_DkNid = ? AND "
                                              "DDN_ProgramId = ?",
                                              {std::int64_t{dkNid}, std::int64_t{program}});
            if (host::valueInt(juz) > 0) continue;
            // The values are read and checked first: a declaration with one that is no number the
            // staging table can hold stays out whole (a text would otherwise be staged as 0).
            struct Wartosc {
                Long pozycja;
                Decimal kwota, ilosc;
                std::string nazwa, opis;
            };
            std::vector<Wartosc> wartosci;
            std::string blad;
            host::db::Statement w(plik.db, "SELECT Pozycja, Kwota, Ilosc, Nazwa, Opis FROM Wartosci WHERE DkNid = ? "
                                           "ORDER BY rowid");
            w.bind(1, std::int64_t{dkNid});
            while (blad.empty() && w.step()) {
                const host::Value pozycja = w.column(0), kwota = w.column(1), ilosc = w.column(2);
                auto zla = [&](const char* pole, const host::Value& v) {
                    blad = "deklaracja " + std::to_string(dkNid) + " (typ " + host::valueText(d.column(1)) + ", okres " +
                           host::valueText(d.column(2)) + "), pozycja " + host::valueText(pozycja) + ": pole " + pole +
                           " = '" + host::valueText(v) + "' nie jest liczbą, którą to pole mieści";
                };
                // The payroll database's INTEGER column holds any whole number as one.
                const auto* p = std::get_if<std::int64_t>(&pozycja);
                const auto k = liczbaKolumny(kwota, 15, 2), i = liczbaKolumny(ilosc, 5, 0);
                if (!p || *p < std::numeric_limits<Long>::min() || *p > std::numeric_limits<Long>::max())
                    zla("Pozycja", pozycja);
                else if (!host::valueIsNull(kwota) && !k) zla("Kwota", kwota);
                else if (!host::valueIsNull(ilosc) && !i) zla("Ilosc", ilosc);
                else
                    wartosci.push_back({Long(*p), k.value_or(Decimal{}), i.value_or(Decimal{1}), host::valueText(w.column(3)),
                                        host::valueText(w.column(4))});
            }
            if (!blad.empty()) {
                odrzucone += (odrzucone.empty() ? "" : "; ") + blad;
                continue;
            }
            host::db::CLEAR<DtsDeklaracjeNag>();
            auto& n = host::db::buf<DtsDeklaracjeNag>();
            n.DkNid = dkNid;
            n.TypDeklar = Short(host::valueInt(d.column(1)));
            n.Okres = Long(host::valueInt(d.column(2)));
            n.Identyfikator = Long(host::valueInt(d.column(3)));
            n.Wersja = Byte(host::valueInt(d.column(4)));
            n.ProgramId = program;
            if (host::db::ADD<DtsDeklaracjeNag>() != 0) throw DbError(SQLITE_ERROR, host::ERROR());
            const Long id = n.Id;
            for (auto& x : wartosci) {
                host::db::CLEAR<DtsDeklaracjeElem>();
                auto& e = host::db::buf<DtsDeklaracjeElem>();
                e.DDNID = id;
                e.Pozycja = x.pozycja;
                e.Kwota = x.kwota;
                e.Ilosc = x.ilosc;
                e.Nazwa = std::move(x.nazwa);
                e.Opis = std::move(x.opis);
                if (host::db::ADD<DtsDeklaracjeElem>() != 0) throw DbError(SQLITE_ERROR, host::ERROR());
            }
        }
        host::db::execRaw("RELEASE ImportListPlac");
    } catch (...) {
        host::db::execRaw("ROLLBACK TO ImportListPlac");
        host::db::execRaw("RELEASE ImportListPlac");
        throw;
    }
    // The others stay staged; the ones left out are the procedure's error, as the host database
    // raises one after its inserts.
    if (!odrzucone.empty())
        throw DbError(SQLITE_MISMATCH, "Nie przeniesiono deklaracji z wartością, która nie jest liczbą: " + odrzucone +
                                           ". Popraw je w bazie płac i przenieś dane ponownie.");
    return {};
}

const bool payrollTransferRegistered = [] {
    host::db::registerProcedure("ImportListPlacLumeno", importListPlac);
    return true;
}();

}  // namespace

std::optional<Decimal> liczbaKolumny(const host::Value& v, int precyzja, int skala) {
    try {
        const auto d = host::valueDecimal(v);
        if (d && d->fits(precyzja, skala)) return d->round(skala);
    } catch (const std::overflow_error&) {
    }
    return std::nullopt;
}

bool przeniesKluczZBazy(sqlite3* db, std::string& blad) {
    blad.clear();
    // The key's row, if any: nothing (no row) costs one look-up per opening.
    auto staryKlucz = [&]() -> std::optional<std::string> {
        std::optional<std::string> k;
        host::db::Statement st(db, std::string("SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE ") +
                                       WarunekStaregoKlucza);
        while (st.step()) k = host::CLIP(host::valueText(st.column(0)));
        return k;
    };
    try {
        if (!staryKlucz()) return true;
    } catch (const host::db::DbError& e) {
        blad = e.what();
        return false;
    }
    // Standing alone the move takes the write lock first, so no other station writes in between.
    const bool sam = sqlite3_get_autocommit(db) != 0;
    try {
        host::db::execRaw(db, sam ? "BEGIN IMMEDIATE" : "SAVEPOINT PrzeniesienieKlucza");
    } catch (const host::db::DbError& e) {
        blad = e.what();
        return false;
    }
    try {
        std::vector<unsigned char> bajty;
        KluczTransferu stary{};
        // A key that is not whole never enciphered anything that could be read back.
        const bool jest = unhex(staryKlucz().value_or(""), bajty) && bajty.size() == stary.size();
        if (jest) {
            std::copy(bajty.begin(), bajty.end(), stary.begin());
            auto plik = kluczTransferu(true, blad, &stary);
            if (!plik) throw host::db::DbError(SQLITE_ERROR, blad);
            // The user's file holds another database's key already: what this one stored is
            // enciphered again under it.
            if (*plik != stary)
                for (const auto& h : ZapisaneHasla) {
                    std::vector<std::pair<std::int64_t, std::string>> nowe;
                    host::db::Statement st(db, "SELECT rowid, " + h.kolumna + " FROM HYK." + h.tabela + " WHERE " +
                                                   h.warunek);
                    std::string jawny;
                    while (st.step())
                        if (odszyfruj(stary, host::valueText(st.column(1)), jawny))
                            nowe.emplace_back(host::valueInt(st.column(0)), szyfruj(*plik, jawny));
                    for (const auto& [id, szyfr] : nowe) {
                        if (szyfr.empty()) throw host::db::DbError(SQLITE_ERROR, "szyfrowanie hasła nie powiodło się");
                        host::db::Statement u(db, "UPDATE HYK." + h.tabela + " SET " + h.kolumna + " = ? WHERE rowid = ?");
                        u.bindAll({szyfr, id});
                        u.step();
                    }
                }
        }
        host::db::execRaw(db, std::string("DELETE FROM HYK.UstawieniaUzytkownika WHERE ") + WarunekStaregoKlucza);
        host::db::execRaw(db, sam ? "COMMIT" : "RELEASE PrzeniesienieKlucza");
        return true;
    } catch (const std::exception& e) {
        if (blad.empty()) blad = e.what();
        sqlite3_exec(db, sam ? "ROLLBACK" : "ROLLBACK TO PrzeniesienieKlucza; RELEASE PrzeniesienieKlucza", nullptr,
                     nullptr, nullptr);
        blad = "klucza haseł nie przeniesiono z bazy do pliku: " + blad;
        return false;
    }
}

namespace {
// On opening: a failed move leaves the database as it was and is tried again when a password
// is needed, where its reason is shown.
const bool przenoszenie = [] {
    host::db::registerOpeningStep([](sqlite3* db) {
        std::string blad;
        (void)przeniesKluczZBazy(db, blad);
    });
    return true;
}();

// The key for a password: the database's own key moved out first, when it still holds one.
std::optional<KluczTransferu> kluczPrzelewu(bool utworz, std::string& blad) {
    if (!przeniesKluczZBazy(host::db::connection(), blad)) return std::nullopt;
    return kluczTransferu(utworz, blad);
}
}  // namespace

std::string SzyfrowanieDTSClass::SzyfrujDTS(std::string_view jawny) const {
    const auto k = kluczPrzelewu(true, blad_);
    if (!k) return {};
    std::string s = szyfruj(*k, jawny);
    if (s.empty()) blad_ = "szyfrowanie hasła nie powiodło się";
    return s;
}

bool SzyfrowanieDTSClass::OdszyfrujDTS(std::string_view szyfr, std::string& jawny) const {
    jawny.clear();
    const auto k = kluczPrzelewu(false, blad_);
    if (!k) return false;
    if (odszyfruj(*k, szyfr, jawny)) return true;
    blad_ = "hasła nie można odszyfrować kluczem z pliku " + plikKluczaTransferu() +
            " (zapisano je innym kluczem albo zapis jest uszkodzony)";
    return false;
}

void AKTUALIZUJLINKSERVERS(std::string_view nazwa, std::string_view zrodlo, std::string_view login,
                           std::string_view haslo) {
    auto& r = rejestr();
    std::lock_guard lock(r.m);
    const std::string k = upper(std::string(nazwa));
    r.serwery[k] = LinkedServer{std::string(nazwa), std::string(zrodlo), std::string(login)};
    r.hasla[k] = std::string(haslo);
}

std::vector<LinkedServer> linkedServers() {
    auto& r = rejestr();
    std::lock_guard lock(r.m);
    std::vector<LinkedServer> out;
    for (auto& [k, s] : r.serwery) out.push_back(s);
    return out;
}

void resetLinkedServers() {
    auto& r = rejestr();
    std::lock_guard lock(r.m);
    r.serwery.clear();
    r.hasla.clear();
}

std::string skrotHasla(std::string_view sol, std::string_view haslo) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    const std::string s = std::string(sol) + std::string(haslo);
    EVP_Digest(s.data(), s.size(), md, &n, EVP_sha256(), nullptr);
    return hex(md, n);
}

bool poprawneZrodlo(std::string_view zrodlo) {
    if (zrodlo.empty() || zrodlo.find("..") != std::string_view::npos) return false;
    for (char c : zrodlo)
        if (!std::isalnum((unsigned char)c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace host::erp

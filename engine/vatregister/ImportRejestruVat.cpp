#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "engine/vatregister/ImportRejestruVat.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/vatcalc/ObliczVatUE.h"
#include "engine/vatregister/RekordImportu.h"
#include "host/db/change_stamp.h"
#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/schema/schema.h"
#include "host/db/schema/vatregister.h"
#include "host/db/transaction.h"
#include "host/erp/contractor_api.h"
#include "host/erp/document_api.h"
#include "host/erp/numbers.h"
#include "host/erp/register_lines.h"
#include "host/erp/settlements.h"
#include "host/erp/vat_codes.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/system_log.h"
#include "host/ui/driver.h"

namespace vatregister {
namespace {

using host::Decimal;
using host::db::buf;

constexpr Long FirmaWyszukujacaPoNip = 1293569;
constexpr std::size_t PamiecLoguImportu = 4u << 20;
constexpr Long KntTypKarty = 32;  // a document's contractor that is a card, as the interface links it

std::string bezKoncowychImportu(std::string_view s) { return host::CLIP(s); }

// Characters from..to (1-based, inclusive) of a UTF-8 text.
std::string znaki(const std::string& s, std::size_t od, std::size_t doZnaku) {
    std::size_t znak = 0;
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = 1;
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b >= 0xF0) len = 4;
        else if (b >= 0xE0) len = 3;
        else if (b >= 0xC0) len = 2;
        ++znak;
        if (znak >= od && znak <= doZnaku) out.append(s, i, len);
        i += len;
    }
    return out;
}

// The NIP as compared between a record and a card: no dashes or blanks, letters upper-case.

// The output side of a purchase whose tax the buyer accounts for (its transaction kind): what it is,
// the internal document that declares it (that document's transaction kind, the register kind of
// its lines: the VAT-7 computation puts such lines in `pola`) and the boxes. nullopt for the other
// kinds (the supplier accounts for their tax).
struct StronaNalezna {
    const char* co;      // what the purchase is
    const char* czego;   // whose output VAT
    Byte rodzajDokumentu = 0;
    Byte rodzajLinii = 0;
    const char* pola;
};
std::optional<StronaNalezna> stronaNalezna(Long expo, bool zeStawka) {
    const Byte nabycie = zeStawka ? 11 : 10;  // an acquisition's kind, as the import derives it
    switch (expo) {
        case 10: case 11: case 12: case 13:
            return StronaNalezna{"wewnątrzwspólnotowe nabycie", "nabycia", Byte(expo), 1, "23/24"};
        case 21: return StronaNalezna{"import usług z UE", "importu usług", nabycie, 8, "29/30"};
        case 23: return StronaNalezna{"import usług spoza UE", "importu usług", nabycie, 5, "27/28"};
        default: return std::nullopt;
    }
}

// The header's type: a purchase, a sale or an internal sale, each an invoice or its correction.
Long typDokumentu(const RekordBRV& b) {
    if (b.LTYP == 1) return b.LKOREKTA ? 1529 : 1521;
    if (b.LFIN & 0x02) return b.LKOREKTA ? 2044 : 2036;
    return b.LKOREKTA ? 2041 : 2033;
}

// The rows of a statement of this module with bound parameters (none when it fails).
std::vector<std::vector<host::Value>> wierszeZapytania(std::string_view sql, const std::vector<host::Value>& parametry) {
    std::vector<std::vector<host::Value>> out;
    (void)host::db::runSqlParams(sql, parametry, [&](const std::vector<host::Value>& w) { out.push_back(w); });
    return out;
}

// One line of the file, read and checked.
struct Rekord {
    long nrWiersza = 0;
    RekordBRV brv;
    Long dataTr = 0, dataWyst = 0, termin = 0;
    bool wgStawek = false;  // the line layout (NNETTO_1 not 0), else the fixed one
    int grup = 0;           // groups the line layout builds
    std::vector<ObcietaNazwa> zaDlugieNazwy;  // name lines cut to their fields by the reader
    std::vector<Rekord> dalsze;  // the further records of its document (its lines of other kinds)
};

// The VAT lines the record's layout builds, with the field each comes from and its record's kind
// (field 10) and bits of field 11.
struct LiniaVat {
    std::string pole;
    Byte flaga = 0;
    Decimal stawka, zrodlowa, netto, vat;
    Byte lzakup = 0, odliczenia = 0;
};

// The side of the document whose kinds field 10 gives.
StronaBRV stronaBRV(const RekordBRV& b, Long typ) {
    if (b.LTYP == 1) return StronaBRV::Zakup;
    return typ == 2036 ? StronaBRV::SprzedazWewnetrzna : StronaBRV::Sprzedaz;
}

// The log's lines of a batch in work (a record's level, its lines, the level's end), held until the
// batch is stored: no record of a batch that is lost or written again is said to be imported. A
// batch of many thousands of records holds two or three lines each: they are packed one after
// another in one buffer (what each is, its kind, its length, its text), not a string apiece.
enum class Zdarzenie : char { Poziom, Linia, KoniecPoziomu };
class WstrzymaneLinie {
public:
    void dodaj(Zdarzenie co, Short rodzaj, std::string_view tekst) {
        const auto dlugosc = std::uint32_t(tekst.size());
        char naglowek[Naglowek];
        naglowek[0] = char(co);
        std::memcpy(naglowek + 1, &rodzaj, sizeof rodzaj);
        std::memcpy(naglowek + 1 + sizeof rodzaj, &dlugosc, sizeof dlugosc);
        bufor_.append(naglowek, Naglowek).append(tekst);
    }
    template <class F>
    void kazde(F&& f) const {
        for (std::size_t i = 0; i < bufor_.size();) {
            Short rodzaj;
            std::uint32_t dlugosc;
            std::memcpy(&rodzaj, bufor_.data() + i + 1, sizeof rodzaj);
            std::memcpy(&dlugosc, bufor_.data() + i + 1 + sizeof rodzaj, sizeof dlugosc);
            f(Zdarzenie(bufor_[i]), rodzaj, std::string_view(bufor_).substr(i + Naglowek, dlugosc));
            i += Naglowek + dlugosc;
        }
    }
    // Where the next line goes: the lines from there on are `od` it.
    std::size_t rozmiar() const { return bufor_.size(); }
    WstrzymaneLinie od(std::size_t poczatek) const {
        WstrzymaneLinie w;
        w.bufor_.assign(bufor_, poczatek);
        return w;
    }
    void dolacz(const WstrzymaneLinie& w) { bufor_ += w.bufor_; }
    void clear() { bufor_.clear(); }

private:
    static constexpr std::size_t Naglowek = 1 + sizeof(Short) + sizeof(std::uint32_t);
    std::string bufor_;
};

// Whether line `nastepny` is a further record of the document of line `pierwszy` and its further
// records `dalsze`: of the same document (TenSamDokumentBRV), its lines of a kind and deduction
// none of them has (a record of one already there is another document, which the register's
// test of numbers skips). Only a line of the same identifier (its first field) is read for it.
bool dalszyRekord(const std::string& pierwszy, const std::vector<std::string>& dalsze, const std::string& nastepny) {
    const auto identyfikator = [](std::string_view w) { return w.substr(0, w.find(',')); };
    const std::string_view id = identyfikator(pierwszy);
    if (identyfikator(nastepny) != id || id.find_first_not_of(" 0") == std::string_view::npos) return false;
    const WynikOdczytu n = OdczytajWiersz(nastepny), d = OdczytajWiersz(pierwszy);
    if (!n.ok() || !d.ok() || !TenSamDokumentBRV(d.rekord, n.rekord)) return false;
    const auto rodzaj = [](const RekordBRV& b) { return std::pair(b.LZAKUP, Byte(b.LODLICZENIA & BityLiniiBRV)); };
    if (rodzaj(d.rekord) == rodzaj(n.rekord)) return false;
    for (const std::string& w : dalsze) {
        const WynikOdczytu x = OdczytajWiersz(w);
        if (!x.ok() || rodzaj(x.rekord) == rodzaj(n.rekord)) return false;
    }
    return true;
}

// The batch's lines, to write again when the database undoes the whole batch: where the batch
// begins in the file and how many lines it has, read again from there when needed, through the
// import's own stream (the file it is importing, whatever has become of its name since), rather
// than held, a batch being many thousands of lines.
class LiniePartii {
public:
    explicit LiniePartii(std::ifstream& in) : in_(in) {}
    // Line `nr`, which begins at byte `bajt`, was read: a new batch begins with it when none holds a line.
    void dodaj(long nr, std::streamoff bajt) {
        if (ile_ == 0) {
            odWiersza_ = nr;
            odBajtu_ = bajt;
        }
        ++ile_;
    }
    void clear() { ile_ = 0; }
    // Only the lines before line `nr` stay.
    void przed(long nr) { ile_ = std::clamp(nr - odWiersza_, 0L, ile_); }
    // Each document's line with its number and the further records of its document (as the
    // import read them: a batch holds whole documents), while `f` says true; the stream goes on
    // where it was. False, with the reason set, when a line could not be read again.
    template <class F>
    bool kazda(F&& f) {
        const std::ios::iostate stan = in_.rdstate();
        in_.clear();
        const std::streampos dalej = in_.tellg();
        in_.seekg(odBajtu_);
        std::string wiersz, pierwszy;
        std::vector<std::string> dalsze;
        long nrPierwszego = 0;
        bool przeczytane = true, dalszeWiersze = true;
        for (long i = 0; i < ile_; ++i) {
            if (!std::getline(in_, wiersz)) {
                przeczytane = false;
                host::setFileError(host::ErrFileSystem, {}, {}, "nie można ponownie odczytać wierszy partii z pliku");
                break;
            }
            if (nrPierwszego != 0 && dalszyRekord(pierwszy, dalsze, wiersz)) {
                dalsze.push_back(wiersz);
                continue;
            }
            if (nrPierwszego != 0 && !(dalszeWiersze = f(nrPierwszego, pierwszy, dalsze))) break;
            pierwszy.swap(wiersz);
            dalsze.clear();
            nrPierwszego = odWiersza_ + i;
        }
        if (przeczytane && dalszeWiersze && nrPierwszego != 0) (void)f(nrPierwszego, pierwszy, dalsze);
        in_.clear();
        in_.seekg(dalej);
        in_.setstate(stan);
        return przeczytane;
    }

private:
    std::ifstream& in_;
    long odWiersza_ = 0, ile_ = 0;
    std::streamoff odBajtu_ = 0;
};

// How many records the next batch takes. A batch holds the database's write lock from its begin to
// its commit, and another program's write waits for that lock 10 s (the connection's busy timeout)
// before it fails, while a record costs more the larger the register is; and the more records a
// batch has, the fewer times the pages they share are written at its commit. So the first batch
// takes `PierwszaPartia` records and each next as many as fit in `CzasPartii` at the time the last
// took per record, at least `NajmniejNaPartie` and at most the caller's `najwiecej`.
class RozmiarPartii {
public:
    static constexpr Long PierwszaPartia = 5000, NajmniejNaPartie = 1000;
    static constexpr std::chrono::milliseconds CzasPartii{4000};
    explicit RozmiarPartii(Long najwiecej) : najwiecej_(najwiecej), rekordow_(std::min(najwiecej, PierwszaPartia)) {}
    Long rekordow() const { return rekordow_; }
    void poczatek() { od_ = Zegar::now(); }
    // The batch of `rekordow` records that began at `poczatek` is stored.
    void zapisana(Long rekordow) {
        const double ms = std::chrono::duration<double, std::milli>(Zegar::now() - od_).count();
        const double miesci = double(CzasPartii.count()) * double(std::max<Long>(rekordow, 1)) / std::max(ms, 1.0);
        rekordow_ = Long(std::clamp(miesci, double(std::min(najwiecej_, NajmniejNaPartie)), double(najwiecej_)));
    }

private:
    using Zegar = std::chrono::steady_clock;
    Long najwiecej_, rekordow_;
    Zegar::time_point od_ = Zegar::now();
};

// The database has ended the batch's transaction on its own (the connection is back in autocommit):
// what was written since the batch began is gone.
bool transakcjaUtracona() { return sqlite3_get_autocommit(host::db::connection()) != 0; }

// Documents of another period named in the import's warning; the rest only counted.
constexpr Long PierwszePozaOkresem = 5;

class Import {
public:
    Import(host::SystemLogClass& log, std::optional<OkresImportu> okres) : log_(log), okres_(std::move(okres)) {}

    WynikImportu wynik;

    // The record of line `nr` and the lines after it that are further records of its document
    // (`dalsze`, lines nr + 1 on): one document, refused whole when one of them is.
    bool rekord(const std::string& tekst, long nr, const std::vector<std::string>& dalsze = {}) {
        if (tekst.find_first_not_of(' ') == std::string::npos) return true;  // blank lines (a trailing one) are no records
        wierszWToku_ = nr + long(dalsze.size());
        Rekord r;
        r.nrWiersza = nr;
        std::string blad = sprawdz(tekst, r);
        long wiersz = nr;
        for (std::size_t i = 0; blad.empty() && i < dalsze.size(); ++i) {
            Rekord& d = r.dalsze.emplace_back();
            d.nrWiersza = wiersz = nr + 1 + long(i);
            blad = sprawdz(dalsze[i], d);
        }
        if (!blad.empty()) {
            ++wynik.odrzucone;
            if (zaDlugiNumer_) ++wynik.zaDlugieNumery;
            const std::string reszta =
                dalsze.empty() ? std::string()
                               : fmt::format(" (z rekordami wierszy {}-{} tego samego dokumentu)", nr, nr + long(dalsze.size()));
            return dopisz(host::LogBlad, fmt::format("Wiersz {}: {}; rekord pominięty{}.", wiersz, blad, reszta));
        }
        return ImportujDokument(r);
    }

    bool stop() const { return stop_; }
    // The last line of the record in work when the user broke the import off.
    long wierszPrzerwania() const { return wierszPrzerwania_; }
    // The batch's documents go in with no triggers coded in their inserts: every trigger on their
    // tables skips this writer's rows (their keys are made at the batch's end, their counts by
    // the batch), yet SQLite would set up each one's workspace for every row. A record that makes
    // its own keys is written with them, and so is a new contractor's card where its address's
    // trigger may find key rows to name. Each change prepares the statements again.
    void wyzwalacze(bool z) {
        if (z) bezWyzwalaczy_.reset();
        else if (!bezWyzwalaczy_) bezWyzwalaczy_.emplace();
    }
    // The database refused a record's write as a whole (full): no later record can be stored.
    bool bladBazy() const { return wierszBledu_ != 0; }
    long wierszBledu() const { return wierszBledu_; }
    // Each record of the batch makes its own keys (the batch is written again record by record).
    bool kluczeRekordami() const { return !kluczeNaKoniec_; }
    // The batch was stored: its counts stand, and its lines go to the log.
    void partiaZapisana() {
        symbole_.reset();
        zapisane_ = wynik;
        wstrzymane_.kazde([&](Zdarzenie co, Short rodzaj, std::string_view tekst) {
            if (co == Zdarzenie::Poziom) log_.OtworzPoziom(tekst);
            else if (co == Zdarzenie::Linia) log_.Dopisz(rodzaj, tekst);
            else log_.ZamknijPoziom();
        });
        wstrzymane_.clear();
        kluczeNaKoniec_ = true;
    }
    // The batch was lost: the counts go back to what was stored, the cards it made are gone, and
    // none of its lines is said.
    void partiaUtracona() {
        symbole_.reset();
        wynik = zapisane_;
        zapomnijKarty();
        wstrzymane_.clear();
    }
    // The batch is written again from its start, each record with its own keys (where the
    // database refused the batch's keys or one of its records, so that the record it cannot hold
    // is the one named).
    void partiaPoRekordzie() {
        partiaUtracona();
        liniePartii_.reset();
        wierszBledu_ = 0;
        odmowa_.clear();
        kluczeNaKoniec_ = false;
    }
    // The keys of the batch's documents, when the batch makes them at its end; false when the
    // database refuses them.
    bool kluczePartii() {
        if (!kluczeNaKoniec_) return true;
        try {
            if (bladLinii_) throw *bladLinii_;
            if (liniePartii_) {
                BezWyzwalaczy bez;
                liniePartii_->move();
                liniePartii_.reset();
            }
            KluczeRejestruWPartii::dopiszPartie(wierszPartii_);
            return true;
        } catch (const host::db::DbError& e) {
            host::setFileError(host::ErrFileSystem, e.what(), std::to_string(e.code), e.what());
            return false;
        }
    }
    // The batch's records `wiersze` written again, after the database undid the whole batch where
    // it refused one record (a statement it could not undo alone): their lines are said as this
    // pass writes them, and the refused record's after them. False when it refused one of them
    // (or the lines could not be read again: `nieczytelne`).
    bool zapiszPonownie(LiniePartii& wiersze, bool& nieczytelne) {
        const long odrzucony = std::exchange(wierszBledu_, 0);
        WstrzymaneLinie odmowa = std::move(odmowa_);
        wynik = zapisane_;
        zapomnijKarty();
        wstrzymane_.clear();
        powtorka_ = true;
        nieczytelne = !wiersze.kazda([&](long nr, const std::string& tekst, const std::vector<std::string>& dalsze) {
            return rekord(tekst, nr, dalsze) || !bladBazy();
        });
        powtorka_ = false;
        if (bladBazy() || nieczytelne) return false;
        wstrzymane_.dolacz(odmowa);
        wierszBledu_ = odrzucony;
        return true;
    }

private:
    host::SystemLogClass& log_;
    std::optional<OkresImportu> okres_;
    bool stop_ = false;
    Long status_ = 0;
    Long idDokumentu_ = 0;
    bool s_ = false;
    std::vector<std::string> poZapisie_;  // information lines shown only when the record is saved
    std::string ostrzezenieWnt_;          // a purchase's missing output VAT, said when it is saved
    std::string ostrzezenieKraju_;        // an intra-EU document's contractor without its EU country code
    std::string ostrzezenieKorekty_;      // an intra-EU correction whose corrected document is not found
    std::vector<std::string> ostrzezeniaNazwy_;  // a new card's name lines the file's fields cut
    std::optional<StronaNalezna> strona_; // the output side of the record's purchase, when it has one
    bool wRejestrze_ = false;             // the record's document is in the register already
    std::string slowaBazy_;               // the database's words when it refused a write as a whole
    long wierszBledu_ = 0;                // the line whose write the database refused so
    bool powtorka_ = false;               // records written again: no progress of their own
    bool zaDlugiNumer_ = false;           // the line read was refused for its document number's length
    WynikImportu zapisane_;               // the counts as of the last stored batch
    long long poWierszu_ = 0;             // TraNag's last row before the record
    long long wierszPartii_ = 0;          // ... and before the batch
    bool kluczeNaKoniec_ = true;          // the batch's keys made at its end, else by each record
    std::optional<WstawioneDokumenty> wstawione_;  // the documents' rows as the batch began
    std::optional<BezWyzwalaczy> bezWyzwalaczy_;   // while the batch's rows are written without triggers
    // The batch's lines, splits and payments, staged while it makes its keys at its end: nothing
    // of the batch reads them (its checks read headers and cards only). They are moved a slice of
    // records at a time, between records, so that few wait in the temporary store (in memory); a
    // refused move loses the batch, which is written again record by record at its end.
    std::optional<host::db::StagedInserts> liniePartii_;
    // The document types' symbols of the log's numbers, read once in the batch's transaction.
    std::optional<SymboleWTransakcji> symbole_;
    static constexpr Long RekordowLiniiNaRaz = 1000;
    Long rekordowLinii_ = 0;
    std::optional<host::db::DbError> bladLinii_;
    void przeniesLinie() {
        if (!liniePartii_ || ++rekordowLinii_ < RekordowLiniiNaRaz) return;
        rekordowLinii_ = 0;
        try {
            BezWyzwalaczy bez;
            liniePartii_->move();
        } catch (const host::db::DbError& e) {
            bladLinii_ = e;
            liniePartii_.reset();
        }
    }
    bool noweAdresyBezKluczy_ = false;    // no key row waits for the number a new address takes
    std::optional<host::db::DbError> bladWstawionych_;  // ... when the database could not say them
    WstrzymaneLinie wstrzymane_;          // the log's lines of the batch in work
    WstrzymaneLinie odmowa_;              // the lines of the record the database refused

    bool dopisz(Short rodzaj, const std::string& tekst) {
        wstrzymane_.dodaj(Zdarzenie::Linia, rodzaj, tekst);
        if (!log_.Dalej() && !stop_) {
            stop_ = true;
            wierszPrzerwania_ = wierszWToku_;
        }
        return !stop_;
    }
    long wierszWToku_ = 0;       // the last line of the record in work
    long wierszPrzerwania_ = 0;  // ... when the user broke the import off

    // The line read into the record and checked; "" when it may be imported, else the reason.
    std::string sprawdz(const std::string& tekst, Rekord& r) {
        WynikOdczytu w = OdczytajWiersz(tekst);
        zaDlugiNumer_ = w.zaDlugiNumer;
        if (!w.ok()) return w.blad;
        r.brv = std::move(w.rekord);
        r.zaDlugieNazwy = std::move(w.zaDlugieNazwy);
        const RekordBRV& b = r.brv;
        if (b.LTYP != 1 && b.LTYP != 2) return fmt::format("pole BRV:LTYP: {} (dozwolone 1 zakup, 2 sprzedaż)", int(b.LTYP));
        auto data = [&](const std::string& t, const char* pole, Long& cel, bool puste) -> std::string {
            if (puste && host::CLIP(t).empty()) return {};
            auto d = DataBRV(t);
            if (!d) return fmt::format("pole BRV:{}: \"{}\" nie jest datą rr/mm/dd", pole, t);
            cel = *d;
            return {};
        };
        if (auto e = data(b.SDATA_TR, "SDATA_TR", r.dataTr, false); !e.empty()) return e;
        if (auto e = data(b.SDATA_WYST, "SDATA_WYST", r.dataWyst, false); !e.empty()) return e;
        if (auto e = data(b.STERMIN, "STERMIN", r.termin, true); !e.empty()) return e;
        // What was paid is a part of the gross, of its sign (a correction's refund is negative).
        if (!b.NZAPLATA.isZero()) {
            if (b.NZAPLATA.sign() != b.NBRUTTO.sign() || (b.NZAPLATA.sign() > 0 ? b.NBRUTTO < b.NZAPLATA : b.NZAPLATA < b.NBRUTTO))
                return fmt::format("pole BRV:NZAPLATA: zapłacono {}, a brutto dokumentu (BRV:NBRUTTO) wynosi {}",
                                   b.NZAPLATA.toString(2), b.NBRUTTO.toString(2));
            if (b.LTYP == 2 && (b.LFIN & 0x02))
                return fmt::format("pole BRV:NZAPLATA: zapłacono {}, a dokument wewnętrzny (BRV:LFIN) nie ma płatności",
                                   b.NZAPLATA.toString(2));
        }
        r.wgStawek = !grupaBRV(b, 1).netto.isZero();
        if (r.wgStawek) {
            // Lines after the first empty group are not built: amounts there would be lost.
            int pierwszaPusta = 0;
            for (int n = 2; n <= GrupyBRV; ++n) {
                const GrupaBRV g = grupaBRV(b, n);
                if (pierwszaPusta == 0 && g.netto.isZero()) pierwszaPusta = n;
                if (pierwszaPusta != 0 && (!g.netto.isZero() || !g.vat.isZero()))
                    return fmt::format("grupa {} (BRV:NNETTO_{}) ma kwoty po pustej grupie {}", n, n, pierwszaPusta);
            }
            r.grup = pierwszaPusta == 0 ? GrupyBRV : pierwszaPusta - 1;
            for (int n = 1; n <= r.grup; ++n) {
                host::GrupaVatExp g{grupaBRV(b, n).flaga, grupaBRV(b, n).stawka, {}};
                if (!host::KONWERTUJWARTOSCIVATEXP(g))
                    return fmt::format("pole BRV:LFLAGA_{}: nieznana flaga VAT {}", n, int(g.LFLAGA));
            }
        } else if (!b.NNETTO5.isZero()) {
            auto st = Decimal::parsePlain(host::CLIP(b.SST5));
            if (!st || st->sign() < 0) return fmt::format("pole BRV:SST5: \"{}\" nie jest stawką", b.SST5);
        }
        return {};
    }

    // The lines of the record being written, as zapisz built them (its warnings read them again).
    std::vector<LiniaVat> linieVat_;

    // What the record holds that may be right but usually is a slip, said by its row and imported
    // as it stands (a document of another period than the window's counted for one warning at the
    // end): a purchase received before it
    // was issued (it would be deducted before it exists, and the JPK's DataZakupu would follow its
    // DataWplywu), a line whose net and VAT have opposite signs.
    std::vector<std::string> ostrzezeniaDanych(const Rekord& r) {
        std::vector<std::string> out;
        const RekordBRV& b = r.brv;
        const std::string dokument = bezKoncowychImportu(b.SDOKUMENT);
        if (okres_ && ((okres_->od != 0 && r.dataTr < okres_->od) || (okres_->do_ != 0 && r.dataTr > okres_->do_)) &&
            ++wynik.pozaOkresem <= PierwszePozaOkresem)
            wynik.pierwszePozaOkresem.push_back(
                fmt::format("wiersz {} {} z {}", r.nrWiersza, dokument, host::formatIsoDate(r.dataTr)));
        if (b.LTYP == 1 && r.dataWyst > r.dataTr)
            out.push_back(fmt::format("Wiersz {}: zakup {} otrzymano (BRV:SDATA_TR {}) przed jego wystawieniem "
                                      "(BRV:SDATA_WYST {}); sprawdź daty dokumentu.",
                                      r.nrWiersza, dokument, host::formatIsoDate(r.dataTr), host::formatIsoDate(r.dataWyst)));
        // The line checks a scanned invoice's lines get too; a part of the VAT deducted is a record
        // of its own in the file.
        for (const LiniaVat& l : linieVat_)
            for (const host::erp::UwagaLiniiVat& u : host::erp::uwagiLiniiVat(l.flaga, l.stawka, l.netto, l.vat))
                out.push_back(fmt::format("Wiersz {}: dokument {}, {}: {}{}", r.nrWiersza, dokument, l.pole, u.tekst,
                                          u.stawki ? " (część VAT do odliczenia to osobna pozycja dokumentu: osobny rekord "
                                                     "z bitem odliczenia)."
                                                   : "."));
        return out;
    }

    // The lines of the document's records' layouts, in order (those with a net of 0 left out).
    std::vector<LiniaVat> linie(const Rekord& r) {
        std::vector<LiniaVat> out;
        linieRekordu(r, {}, out);
        for (const Rekord& d : r.dalsze) linieRekordu(d, fmt::format(" (wiersz {})", d.nrWiersza), out);
        return out;
    }
    // The lines of one record's layout, each named by its field and `wiersz`.
    void linieRekordu(const Rekord& r, const std::string& wiersz, std::vector<LiniaVat>& out) {
        const RekordBRV& b = r.brv;
        const Byte bity = b.LODLICZENIA;
        if (r.wgStawek) {
            for (int n = 1; n <= r.grup; ++n) {
                const GrupaBRV g = grupaBRV(b, n);
                host::GrupaVatExp e{g.flaga, g.stawka, {}};
                (void)host::KONWERTUJWARTOSCIVATEXP(e);
                out.push_back({"BRV:NNETTO_" + std::to_string(n) + wiersz, e.LFLAGA, e.NSTAWKA, e.NZRODLOWA, g.netto,
                               g.vat, b.LZAKUP, bity});
            }
            return;
        }
        Decimal st5 = Decimal::parsePlain(host::CLIP(b.SST5)).value_or(Decimal{});
        Decimal zr5;
        for (const host::GrpPod& g : host::QueueGrpPod())
            if (g.Flaga == 1 && g.Stawka == st5) {
                zr5 = g.Zrodlowa;
                break;
            }
        const LiniaVat stale[] = {
            {"BRV:NNETTO1", 0, {}, {}, b.NNETTO1, {}},
            {"BRV:NNETTO2", 1, {}, {}, b.NNETTO2, {}},
            {"BRV:NNETTO3", 1, Decimal(7), {}, b.NNETTO3, b.NVAT3},
            {"BRV:NNETTO4", 1, Decimal(22), {}, b.NNETTO4, b.NVAT4},
            {"BRV:NNETTO5", 1, st5, zr5, b.NNETTO5, b.NVAT5},
            {"BRV:NNETTO6", 1, Decimal(12), {}, b.NNETTO6, b.NVAT6},
            {"BRV:NNETTO7", 1, Decimal(17), {}, b.NNETTO7, b.NVAT7},
        };
        for (const LiniaVat& l : stale)
            if (!l.netto.isZero()) {
                out.push_back(l);
                out.back().pole += wiersz;
                out.back().lzakup = b.LZAKUP;
                out.back().odliczenia = bity;
            }
    }

    std::string blad(const Rekord& r, const std::string& tekst, const std::string& pole) const {
        return fmt::format("{} (wiersz {}, {})", tekst, r.nrWiersza, pole);
    }

    bool ImportujDokument(const Rekord& r) {
        const RekordBRV& b = r.brv;
        const std::size_t odRekordu = wstrzymane_.rozmiar();
        const std::string poziom = "Dokument: " + bezKoncowychImportu(b.SDOKUMENT) + " " + b.SDATA_WYST;
        wstrzymane_.dodaj(Zdarzenie::Poziom, 0, poziom);
        if (!powtorka_) log_.UstawWToku(poziom);  // the record in work, as its level would show it
        krokRekordu(0);
        poZapisie_.clear();
        ostrzezenieWnt_.clear();
        ostrzezenieKraju_.clear();
        ostrzezenieKorekty_.clear();
        ostrzezeniaNazwy_.clear();
        noweKarty_.clear();
        idDokumentu_ = 0;
        nowyKontrahent_ = false;
        bezOdliczenia_ = 0;
        wRejestrze_ = false;
        slowaBazy_.clear();
        bool zapisany = false;
        przeniesLinie();
        {
            host::db::Transaction jednostka("rekord importu", host::db::Transaction::Granica{});
            zapisany = jednostka.begun() && zapisz(r) && jednostka.commit();
            if (!zapisany) {
                if (idDokumentu_ != 0) {
                    host::GIDDokumentuAPI gid;
                    (void)host::ZAMKNIJDOKUMENT(idDokumentu_, gid, -1);
                }
                jednostka.rollback();
                for (const std::string& a : noweKarty_) karty_.erase(a);
                // Whatever the error, where it ended the batch's transaction (the database undoes
                // it whole after an I/O error, a file-size limit or no memory, as after some refusals
                // of a full disk) the batch is lost: no later record may be written outside it.
                if (slowaBazy_.empty() && !wRejestrze_ && transakcjaUtracona()) slowaBazy_ = slowaUtraconej();
            }
        }
        if (zapisany) {
            ++wynik.zaimportowane;
            if (nowyKontrahent_) ++wynik.nowiKontrahenci;
            wynik.bezOdliczenia += bezOdliczenia_;
            for (const std::string& t : poZapisie_) dopisz(host::LogInformacja, t);
            if (!ostrzezenieWnt_.empty()) dopisz(host::LogOstrzezenie, ostrzezenieWnt_);
            if (!ostrzezenieKraju_.empty()) dopisz(host::LogOstrzezenie, ostrzezenieKraju_);
            if (!ostrzezenieKorekty_.empty()) dopisz(host::LogOstrzezenie, ostrzezenieKorekty_);
            for (const std::string& t : ostrzezeniaNazwy_) dopisz(host::LogOstrzezenie, t);
            for (const std::string& t : ostrzezeniaDanych(r)) dopisz(host::LogOstrzezenie, t);
        } else if (wRejestrze_) {
            ++wynik.wRejestrze;
            dopisz(host::LogInformacja, fmt::format("Wiersz {}: dokument {} jest już w rejestrze; pominięty.",
                                                    r.nrWiersza, bezKoncowychImportu(b.SDOKUMENT)));
        } else if (!slowaBazy_.empty()) {
            wierszBledu_ = r.nrWiersza;
            dopisz(host::LogBlad, fmt::format("Wiersz {}: baza danych nie przyjmuje zapisu ({}); import przerwany.",
                                              r.nrWiersza, slowaBazy_));
        } else {
            ++wynik.odrzucone;
            dopisz(host::LogBlad, fmt::format("Wiersz {}: dokument nie został zaimportowany; nic z rekordu nie "
                                              "zapisano.", r.nrWiersza));
        }
        wstrzymane_.dodaj(Zdarzenie::KoniecPoziomu, 0, {});
        log_.UstawWToku({});
        if (wierszBledu_ == r.nrWiersza)
            odmowa_ = wstrzymane_.od(odRekordu);
        return !stop_ && !bladBazy();
    }

    // Contractor, header, payment, lines and close of one record; false at the first failure, and
    // when the document is in the register already.
    bool zapisz(const Rekord& r) {
        wyzwalacze(!kluczeNaKoniec_);
        if (!kluczeNaKoniec_ && !wBazie(r, [&] { poWierszu_ = ostatniDokument(); })) return false;
        std::string akronim;
        if (!ImportujKontrahenta(r, akronim)) return false;
        if (!nowyKontrahent_ && dokumentWRejestrze(r, akronim)) {
            wRejestrze_ = true;
            return false;
        }
        linieVat_ = linie(r);
        const std::vector<LiniaVat>& linieVat = linieVat_;
        s_ = false;
        for (const LiniaVat& l : linieVat)
            if (!l.stawka.isZero()) s_ = true;
        if (!UtworzNaglowek(r, akronim)) return false;
        krokRekordu(1);
        const Long typ = naglowek_.TYP;
        if (typ != 2036 && typ != 2044 && !DodajPlatnoscImportu(r)) return false;
        krokRekordu(2);
        Decimal suma;
        for (const LiniaVat& l : linieVat) {
            if (!DodajLinieVat(r, l)) return false;
            suma += l.netto + l.vat;
        }
        if (!DodajLinieWyrownania(r, suma)) return false;
        krokRekordu(3);
        if (!ZamknijDokumentImportu(r)) return false;
        if (typ != 2036 && typ != 2044 && !ZaplataImportu(r)) return false;
        if (strona_ && !host::CLIP(host::Grupa_konfiguracji().RejestrWewnetrznychImportu).empty() &&
            !DodajDokumentWewnetrzny(r, linieVat, *strona_))
            return false;
        // The key rows of the register list of the documents the record wrote, in its unit, when
        // the batch does not make them at its end.
        if (!kluczeNaKoniec_ && !wBazie(r, [&] { KluczeRejestruWPartii::dopiszHandlowe(poWierszu_); })) return false;
        krokRekordu(4);
        return true;
    }

    // A statement of the record's own; one the database refuses fails the record with its words,
    // and a full database is noted as the interfaces' refusals are.
    template <class Krok>
    bool wBazie(const Rekord& r, Krok&& krok) {
        try {
            krok();
            return true;
        } catch (const host::db::DbError& e) {
            host::setFileError(host::ErrFileSystem, e.what(), std::to_string(e.code), e.what());
            if ((e.code & 0xff) == SQLITE_FULL) slowaBazy_ = e.what();
            else dopisz(host::LogBlad, blad(r, std::string("Błąd bazy danych: ") + e.what(), "BRV:SDOKUMENT"));
            return false;
        }
    }

    // The internal document that declares a purchase's output VAT: of the purchase's contractor,
    // number and VAT date, in the configured register, its lines the purchase's lines (their
    // VAT as output VAT) of the register kind that puts them in the purchase's boxes; left out of
    // the EU summaries (the purchase is in them). In the record's unit: when it fails, nothing of
    // the record is stored.
    bool DodajDokumentWewnetrzny(const Rekord& r, const std::vector<LiniaVat>& linieVat, const StronaNalezna& s) {
        const host::NagDokumentuAPI zakup = naglowek_;
        const std::string rejestr = host::CLIP(host::Grupa_konfiguracji().RejestrWewnetrznychImportu);
        naglowek_ = host::NagDokumentuAPI{};
        auto& h = naglowek_;
        h.TYP = 2036;
        h.DOKUMENTOBCY = zakup.DOKUMENTOBCY;
        h.AVISTA = 1;
        // The invoice's issue date, as its purchase row has it (the JPK's DataWystawienia beside the
        // purchase's DataZakupu); its VAT date the purchase's, so both rows are of one period.
        h.DATA = h.DATASPR = zakup.DATASPR;
        h.DATAVAT = zakup.DATAVAT;
        h.FORMA = zakup.FORMA;
        h.EXPONORM = s.rodzajDokumentu;
        if (host::CZYVATWEWNATRZUNIJNY(h.EXPONORM)) h.KRAJ = zakup.KRAJ;
        h.AKRONIM = zakup.AKRONIM;
        h.KNTNUMER = zakup.KNTNUMER;
        h.ADRNUMER = zakup.ADRNUMER;
        h.REJESTR = rejestr;
        h.WALUTA = zakup.WALUTA;
        h.CECHA = zakup.CECHA;
        h.IGNORUJRODZAJKNT = 1;
        h.TRYB = 2;
        status_ = host::NOWYDOKUMENT(host::Grupa_konfiguracji().DostepAPI, idDokumentu_, h);
        if (status_ != 0) {
            zauwazBladBazy(status_);
            idDokumentu_ = 0;
            dopisz(host::LogBlad, blad(r, fmt::format("Nie wygenerowano dokumentu wewnętrznego VAT należnego {} w "
                                                      "rejestrze {}, błąd API: {}",
                                                      s.czego, rejestr,
                                                      host::HYKAPIKOMUNIKATY(host::FnNowyDokument, status_, h.FLAGI)),
                                       "BRV:SDOKUMENT"));
            return false;
        }
        for (const LiniaVat& l : linieVat) {
            host::VatDokumentuAPI v;
            v.FLAGAVAT = l.flaga;
            v.STAWKAPOD = Long((l.stawka * Decimal(100)).round(0).toInt64());
            v.ZRODLOWA = Long((l.zrodlowa * Decimal(100)).round(0).toInt64());
            v.WARTOSC = l.netto.toString(2);
            v.WARTOSCVAT = l.vat.toString(2);
            v.DEKLROK = v.DEKLMIESIAC = v.ODLICZENIAVAT = v.ROZLICZAC = v.STRUKTURA = -1;
            v.RODZAJZAKUPU = s.rodzajLinii;
            v.ROZLICZACP = 0;
            v.IGNORUJVAT = 1;
            if (!dodajVat(r, v, l.pole)) return false;
        }
        host::GIDDokumentuAPI gid;
        status_ = host::ZAMKNIJDOKUMENT(idDokumentu_, gid, 0, 1);
        if (status_ != 0) {
            zauwazBladBazy(status_);
            dopisz(host::LogBlad, blad(r, "Nie zamknięto dokumentu wewnętrznego, błąd API: " +
                                              host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, status_),
                                       "BRV:SDOKUMENT"));
            return false;
        }
        idDokumentu_ = 0;
        poZapisie_.push_back(fmt::format("Wiersz {}: zakup {} to {} (rodzaj transakcji {}); VAT należny {} (VAT-7 pola "
                                         "{}) zapisano dokumentem wewnętrznym {} w rejestrze {}.",
                                         r.nrWiersza, zakup.DOKUMENTOBCY, s.co, int(zakup.EXPONORM), s.czego, s.pola,
                                         ::FORMATUJNUMERDOKUMENTU(buf<TraNag>()), rejestr));
        return true;
    }

    // The record's bar; records written again after an undone batch show no progress of their own.
    void krokRekordu(Long krok) {
        if (!powtorka_) log_.setRecordStep(krok);
    }

    // TraNag's last row (its rowid).
    static long long ostatniDokument() {
        host::db::KeptStatement st("SELECT coalesce(max(rowid), 0) FROM HYK.TraNag");
        return st->step() ? host::valueInt(st->column(0)) : 0;
    }

    // Whether the record's document is in the register already: one of the same type, contractor,
    // date and external number (one seek of the contractor's key, which holds all five: a file of
    // one contractor on one day costs no more a record than a spread one). A record without a
    // number has no key; a contractor made by this record has no documents yet (the caller does
    // not ask).
    bool dokumentWRejestrze(const Rekord& r, const std::string& akronim) {
        const std::string numer = bezKoncowychImportu(r.brv.SDOKUMENT);
        if (numer.empty()) return false;
        const Long numerKarty = akronim.empty() ? 0 : buf<KntKarty>().GIDNumer;
        if (!akronim.empty() && numerKarty == 0) return false;
        const Long typ = typDokumentu(r.brv);
        return host::erp::documentInRegister(typ, Short(numerKarty != 0 ? KntTypKarty : 0), numerKarty,
                                             dataDokumentu(r, typ), numer);
    }

    // The header's date: the issue date for sales, the transaction date for purchases.
    static Long dataDokumentu(const Rekord& r, Long typ) { return host::CZYPRZYCHOD(typ) ? r.dataWyst : r.dataTr; }

    // The database's words for the error that ended the batch's transaction.
    static std::string slowaUtraconej() {
        if (host::ERRORCODE() == host::ErrFileSystem && !host::FERROR().empty()) return host::FERROR();
        return "baza danych wycofała transakcję partii";
    }

    // Notes an interface's failure that was the database refusing the write as a whole (the disk
    // or the database full): then no later record can be stored either.
    void zauwazBladBazy(Long status) {
        if (status == host::ApiDatabaseError && host::ERRORCODE() == host::ErrFileSystem &&
            (std::atoi(host::FERRORCODE().c_str()) & 0xff) == SQLITE_FULL)
            slowaBazy_ = host::FERROR();
    }

    bool ImportujKontrahenta(const Rekord& r, std::string& akronim) {
        const RekordBRV& b = r.brv;
        akronim = bezKoncowychImportu(b.SKON);
        std::string prefiks, nip = bezKoncowychImportu(b.SNIP);
        UstawPrefiksNip(prefiks, nip);
        // The company number (the company part of the identifiers), as the register's other
        // company switches read it.
        if (host::Grupa_konfiguracji().Firma == FirmaWyszukujacaPoNip && !nip.empty()) {
            auto wiersze = wierszeZapytania("select knt_akronim from HYK.kntkarty where knt_nip=?", {bezKoncowychImportu(b.SNIP)});
            if (wiersze.size() > 1) {
                std::string lista;
                for (auto& w : wiersze) lista += (lista.empty() ? "" : ", ") + host::valueText(w[0]);
                dopisz(host::LogBlad, blad(r, "NIP " + bezKoncowychImportu(b.SNIP) + " ma kilku kontrahentów: " + lista,
                                           "BRV:SNIP"));
                return false;
            }
            if (wiersze.size() == 1) {
                akronim = bezKoncowychImportu(host::valueText(wiersze[0][0]));
                (void)zaladujKarte(akronim);
                return true;
            }
        }
        // No acronym: a document without a contractor (an internal one); the document interface
        // refuses the types that need one.
        if (akronim.empty()) {
            host::db::CLEAR<KntKarty>();
            return true;
        }
        if (zaladujKarte(akronim)) {
            const std::string nipKarty = host::NumerVatKarty(buf<KntKarty>().NipE);
            if (!nip.empty() && !nipKarty.empty() && nipKarty != host::NumerVatKarty(nip)) {
                dopisz(host::LogBlad, blad(r, fmt::format("Kontrahent {} ma NIP {}, a rekord {}.", akronim,
                                                          bezKoncowychImportu(buf<KntKarty>().NipE), bezKoncowychImportu(b.SNIP)),
                                           "BRV:SNIP"));
                return false;
            }
            return true;
        }
        host::KontrahentAPI k;
        k.TRYB = 2;
        k.AKRONIM = akronim;
        // A field 14 the reader cut to its width (the file gave more) was not cut by the other
        // program at a word's middle: field 15 begins a word of its own.
        const bool obciety14 = std::any_of(r.zaDlugieNazwy.begin(), r.zaDlugieNazwy.end(),
                                           [](const ObcietaNazwa& o) { return o.pole == "BRV:SK_NAZWA1"; });
        std::string nazwa2;
        k.NAZWA1 = PierwszaLiniaNazwy(b.SK_NAZWA1, obciety14 ? " " + b.SK_NAZWA2 : b.SK_NAZWA2, nazwa2);
        // Characters 1..50 make the second line and 51.. the third. A word that spans character 50
        // goes whole to the third line: every writer joins the lines with a blank, so a cut inside
        // a word would come out as two words ("SPÓŁKA KO MANDYTOWO-AKCYJNA").
        std::size_t ciecie = 50;
        if (const std::string dalej = znaki(nazwa2, 50, 51); host::charLength(dalej) == 2 && dalej.find(' ') == std::string::npos) {
            const std::string poczatek = znaki(nazwa2, 1, 50);
            if (const auto spacja = poczatek.rfind(' '); spacja != std::string::npos)
                ciecie = host::charLength(std::string_view(poczatek).substr(0, spacja + 1));
        }
        k.NAZWA2 = bezKoncowychImportu(znaki(nazwa2, 1, ciecie));
        std::string n3 = bezKoncowychImportu(znaki(nazwa2, ciecie + 1, 250));
        if (!n3.empty() && n3.front() == ' ') n3.erase(0, 1);
        k.NAZWA3 = n3;
        k.ULICA = b.SK_ADRES1;
        k.KODP = b.SK_KODP;
        k.MIASTO = b.SK_MIASTO;
        k.NIPPREFIKS = prefiks;
        k.NIPE = nip;
        if (b.LEXPORT == 0) k.EXPOKRAJ = 1;
        else if (b.LEXPORT == 1) k.EXPOKRAJ = 3;
        else if (b.LEXPORT == 3) k.EXPOKRAJ = 2;
        Long id = 0;
        if (!noweAdresyBezKluczy_) wyzwalacze(true);
        Long st = host::NOWYKONTRAHENT(host::Grupa_konfiguracji().DostepAPI, id, k);
        if (st != 0) {
            zauwazBladBazy(st);
            dopisz(host::LogBlad, blad(r, "Nie wygenerowano kontrahenta, błąd API: " +
                                              host::HYKAPIKOMUNIKATY(host::FnNowyKontrahent, st, k.FLAGI),
                                       "BRV:SKON"));
            return false;
        }
        host::GIDKontrahentaAPI gid;
        st = host::ZAMKNIJKONTRAHENT(id, gid, 0, 1);
        if (st != 0) {
            zauwazBladBazy(st);
            dopisz(host::LogBlad, blad(r, "Nie zamknięto kontrahenta, błąd API: " +
                                              host::HYKAPIKOMUNIKATY(host::FnZamknijKontrahent, st),
                                       "BRV:SKON"));
            (void)host::ZAMKNIJKONTRAHENT(id, gid, -1);
            return false;
        }
        wyzwalacze(!kluczeNaKoniec_);
        nowyKontrahent_ = true;
        // The file's name fields hold 40 and 200 characters: what a record gave past them is not
        // on the card, and the user completes the name there.
        for (const ObcietaNazwa& o : r.zaDlugieNazwy)
            ostrzezeniaNazwy_.push_back(fmt::format(
                "Wiersz {}: nazwa kontrahenta {} w polu {} ma {} znaków, a pole mieści {}; na karcie zapisano "
                "pierwsze {}, resztę nazwy trzeba dopisać na karcie kontrahenta.",
                r.nrWiersza, akronim, o.pole, o.dlugosc, o.szerokosc, o.szerokosc));
        karty_[akronim] = buf<KntKarty>();
        noweKarty_.push_back(akronim);
        poZapisie_.push_back("Dodano kontrahenta: " + bezKoncowychImportu(buf<KntKarty>().Akronim));
        return true;
    }

    bool nowyKontrahent_ = false;
    Long bezOdliczenia_ = 0;  // the record's purchase lines taken as not deductible

    // Cards found or made by this import, by the acronym the record gives. A card made by a record
    // that is rolled back leaves with it (noweKarty_); and the cards are read again once another
    // connection may have written (wersjaBazy_, checked as each batch begins: within a batch the
    // import holds the write lock).
    std::unordered_map<std::string, KntKarty> karty_;
    std::vector<std::string> noweKarty_;
    long long wersjaBazy_ = -1;
    // EU country codes of the country table, asked once per code.
    std::unordered_map<std::string, bool> krajeUE_;

    // The card of the acronym into the thread's buffer; false (buffer cleared) when there is none.
    bool zaladujKarte(const std::string& akronim) {
        if (auto it = karty_.find(akronim); it != karty_.end()) {
            buf<KntKarty>() = it->second;
            return true;
        }
        host::db::CLEAR<KntKarty>();
        buf<KntKarty>().Akronim = akronim;
        if (host::db::GET<KntKarty>("KeyAkronim") != 0) {
            host::db::CLEAR<KntKarty>();
            return false;
        }
        karty_.emplace(akronim, buf<KntKarty>());
        return true;
    }

    // The NIP as the card keeps it (blanks and hyphens out, upper case), its EU VAT prefix split off.
    void UstawPrefiksNip(std::string& prefiks, std::string& nip) {
        nip = host::NumerVatKarty(nip);
        if (nip.size() < 2) return;
        const std::string kod = nip.substr(0, 2);
        auto it = krajeUE_.find(kod);
        if (it == krajeUE_.end()) it = krajeUE_.emplace(kod, host::PrefiksVatUE(kod)).first;
        if (it->second) {
            prefiks = kod;
            nip = nip.substr(2);
        }
    }

public:
    // A batch's transaction has begun: the cards kept stand unless another connection has
    // committed since the last batch began (SQLite's data version counts only others' commits).
    void nowaPartia() {
        long long wersja = -1;
        try {
            host::db::KeptStatement st("PRAGMA HYK.data_version");
            if (st->step()) wersja = host::valueInt(st->column(0));
        } catch (const host::db::DbError&) {
        }
        if (wersja < 0 || wersja != wersjaBazy_) zapomnijKarty();
        wersjaBazy_ = wersja;
        try {
            wierszPartii_ = ostatniDokument();
        } catch (const host::db::DbError&) {
            kluczeNaKoniec_ = false;  // each record reads it, and fails with the database's words
        }
        wstawione_.reset();
        bladWstawionych_.reset();
        try {
            wstawione_.emplace();
        } catch (const host::db::DbError& e) {
            bladWstawionych_ = e;  // the batch cannot count its rows: it is lost at its end
        }
        // A new card's address takes the number after the last one; its insert trigger names the
        // key rows of that number, which only a key left by a removed address can hold.
        noweAdresyBezKluczy_ = false;
        try {
            host::db::KeptStatement st("SELECT NOT EXISTS (SELECT 1 FROM HYK.KluczeRejestruVat WHERE KRV_KnANumer > "
                                       "(SELECT coalesce(max(KNA_GIDNumer), 0) FROM HYK.KntAdresy))");
            noweAdresyBezKluczy_ = st->step() && host::valueInt(st->column(0)) != 0;
        } catch (const host::db::DbError&) {
        }
        liniePartii_.reset();
        rekordowLinii_ = 0;
        bladLinii_.reset();
        symbole_.reset();
        symbole_.emplace();
        if (kluczeNaKoniec_) {
            try {
                liniePartii_.emplace(std::initializer_list<const host::db::TableInfo*>{&TraVat::table(), &TraSVat::table(),
                                                                                       &TraPlat::table()});
            } catch (const host::db::DbError&) {
                // the batch's rows go in one by one
            }
        }
    }
    // The changes of the batch's documents counted, before its commit; false when the database
    // refuses them (with its words).
    bool licznikiPartii() {
        try {
            if (bladWstawionych_) throw *bladWstawionych_;
            wstawione_->policz();
            return true;
        } catch (const host::db::DbError& e) {
            host::setFileError(host::ErrFileSystem, e.what(), std::to_string(e.code), e.what());
            return false;
        }
    }
    // A batch was lost: the cards it made are gone.
    void zapomnijKarty() {
        karty_.clear();
        krajeUE_.clear();
    }

private:

    host::NagDokumentuAPI naglowek_;

    Byte exponorm(const RekordBRV& b, Long typ) const {
        const Byte e = b.LEXPORT, o = b.LODLICZENIA;
        const bool p = host::CZYPRZYJECIE(typ);
        const bool b08 = o & 0x08, b10 = o & 0x10, b20 = o & 0x20, b80 = o & 0x80;
        const bool fs = typ == 2033 || typ == 2041;
        switch (e) {
            case 0: return (b10 || b80) && !p ? 20 : 1;
            case 1:
                if (b10 && !p) return fs ? (s_ ? 1 : 2) : 25;
                return b20 ? 23 : b80 ? 20 : 3;
            case 2: return b10 ? 24 : 22;
            case 3: {
                if (b20) return 21;
                if (b10 && !p) return fs ? (s_ ? 1 : 6) : 24;
                Byte baza = p ? ((b08 || b80) ? 12 : 10) : ((b08 || b80) ? 8 : 6);
                return Byte(baza + (s_ ? 1 : 0));
            }
            default: return 0;
        }
    }

    bool UtworzNaglowek(const Rekord& r, const std::string& akronim) {
        const RekordBRV& b = r.brv;
        naglowek_ = host::NagDokumentuAPI{};
        auto& h = naglowek_;
        h.TYP = typDokumentu(b);
        if (b.LTYP != 1) UstawNumerSerie(b.SDOKUMENT);
        h.DOKUMENTOBCY = bezKoncowychImportu(b.SDOKUMENT);
        h.NRKOREKTY = bezKoncowychImportu(b.SKOREKTA_DO);
        h.AVISTA = 1;
        h.DATA = dataDokumentu(r, h.TYP);
        if (host::CZYPRZYCHOD(h.TYP)) {
            h.DATASPR = h.DATA;
            h.DATAVAT = r.dataTr;
        } else {
            h.DATASPR = r.dataWyst;
            h.DATAVAT = h.DATA;
        }
        bool nieznanaForma = false;
        h.FORMA = host::KONWERTUJFORMEPLATNOSCIEXPIMP(b.LPLATNOSC, &nieznanaForma);
        if (nieznanaForma)
            dopisz(host::LogOstrzezenie, blad(r, fmt::format("Nieznana forma płatności {}; przyjęto przelew.",
                                                             int(b.LPLATNOSC)),
                                              "BRV:LPLATNOSC"));
        h.EXPONORM = exponorm(b, h.TYP);
        // A purchase whose tax the buyer accounts for (an intra-EU acquisition, a service bought
        // abroad) brings its input VAT only; its output VAT is an internal document, which no
        // record of the file gives (an internal sale of territory 3 is a supply): made beside it
        // when the configuration names the register for it, else said, not left to the return.
        strona_ = host::CZYPRZYJECIE(h.TYP) ? stronaNalezna(h.EXPONORM, s_) : std::nullopt;
        if (strona_ && host::CLIP(host::Grupa_konfiguracji().RejestrWewnetrznychImportu).empty())
            ostrzezenieWnt_ = fmt::format("Wiersz {}: zakup {} to {} (rodzaj transakcji {}); plik daje jego VAT "
                                          "naliczony, VAT należny {} (VAT-7 pola {}) trzeba wprowadzić osobno "
                                          "dokumentem wewnętrznym.",
                                          r.nrWiersza, bezKoncowychImportu(b.SDOKUMENT), strona_->co, int(h.EXPONORM),
                                          strona_->czego, strona_->pola);
        // An intra-EU document's position in the EU summaries is its contractor's country code and
        // NIP, read from the address the document names: a card without the code gives the new
        // documents an address without it, a position the office refuses.
        const KntKarty& karta = buf<KntKarty>();
        if (!akronim.empty() && vatcalc::rules::euSummaryKind(h.EXPONORM) && host::CLIP(karta.NipPrefiks).empty()) {
            const std::string nip = bezKoncowychImportu(karta.NipE);
            ostrzezenieKraju_ = fmt::format(
                "Wiersz {}: {} {} to transakcja wewnątrzwspólnotowa (rodzaj transakcji {}), a kontrahent {} nie ma "
                "kodu kraju UE ({}); informacja VAT-UE nie przyjmie jego pozycji bez kodu kraju: trzeba go podać w "
                "adresie kontrahenta, który wskazują jego dokumenty (KnA_NipPrefiks w HYK.KntAdresy, nie tylko na "
                "karcie).",
                r.nrWiersza, b.LTYP == 1 ? "zakup" : "sprzedaż", bezKoncowychImportu(b.SDOKUMENT), int(h.EXPONORM),
                akronim, nip.empty() ? std::string("brak NIP") : "NIP " + nip + " bez prefiksu kraju");
        }
        if (host::CZYVATWEWNATRZUNIJNY(h.EXPONORM)) h.KRAJ = karta.Kraj;
        h.AKRONIM = akronim;
        // The card is in hand: the interface need not look it up by the acronym again.
        if (!akronim.empty() && buf<KntKarty>().GIDNumer != 0) {
            h.KNTNUMER = buf<KntKarty>().GIDNumer;
            h.ADRNUMER = buf<KntKarty>().KnANumer;
        }
        if (b.LKOREKTA != 0) DokumentKorygowany(r, h);
        h.REJESTR = bezKoncowychImportu(b.SGRUPA);
        h.WALUTA = host::Grupa_konfiguracji().Waluta;
        h.CECHA = bezKoncowychImportu(b.SOPIS);
        h.IGNORUJRODZAJKNT = 1;
        h.TRYB = 2;
        status_ = host::NOWYDOKUMENT(host::Grupa_konfiguracji().DostepAPI, idDokumentu_, h);
        if (status_ != 0) {
            zauwazBladBazy(status_);
            idDokumentu_ = 0;
            const std::string tekst = status_ == host::ApiNumberExists
                                          ? std::string("Dokument o takim numerze już istnieje.")
                                          : host::HYKAPIKOMUNIKATY(host::FnNowyDokument, status_, h.FLAGI);
            dopisz(host::LogBlad, blad(r, "Nie wygenerowano nagłówka, błąd API: " + tekst, "BRV:SDOKUMENT"));
            return false;
        }
        const Byte e = b.LEXPORT, o = b.LODLICZENIA;
        const bool p = host::CZYPRZYJECIE(h.TYP);
        const bool fs = h.TYP == 2033 || h.TYP == 2041;
        // An export of goods outside the EU (a sale of territory 1 with the bit, its lines at 0 %) is
        // stored as kind 2, the kind the bit means: no mismatch to warn of.
        const bool eksportTowarow = fs && e == 1 && h.EXPONORM == 2;
        const bool niezgodna = !eksportTowarow &&
                               ((e == 1 && (o & 0x10) && (p || fs)) || (e == 0 && (o & 0x90) && p) ||
                                (e == 3 && (o & 0x10) && (h.TYP == 1521 || h.TYP == 1529 || fs)));
        if (niezgodna)
            dopisz(host::LogBlad, "Uwaga! Niezgodnosć transakcji. Na dokumencie: " +
                                      bezKoncowychImportu(host::TYPDOKUMENTU(h.TYP)) +
                                      " Nie jest obsługiwany typ transakcji: Podatnikiem jest nabywca");
        return true;
    }

    // A correction's corrected document: the one of field 7's number, of the same contractor and
    // register side, dated on or before the correction (the latest of them); a correction named there
    // stands for the document it corrects. Linked, the EU summaries take the correction in the period
    // of that document, the return and the JPK in its own. An intra-EU correction left unlinked is
    // said by its line: the summaries take it in its own period.
    void DokumentKorygowany(const Rekord& r, host::NagDokumentuAPI& h) {
        const std::string numer = bezKoncowychImportu(r.brv.SKOREKTA_DO);
        if (!numer.empty() && h.KNTNUMER != 0) {
            host::db::KeptStatement st(
                "SELECT TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_ZwrTyp, TRN_ZwrFirma, TRN_ZwrNumer FROM HYK.TraNag "
                "WHERE TRN_KntTyp = ? AND TRN_KntNumer = ? AND TRN_DokumentObcy = ? AND TRN_VatTyp = ? AND TRN_Data2 <= ? "
                "ORDER BY TRN_Data2 DESC, TRN_GIDNumer DESC LIMIT 1");
            st->bindAll({std::int64_t(KntTypKarty), std::int64_t(h.KNTNUMER), numer,
                         std::int64_t(host::CZYPRZYJECIE(h.TYP) ? 1 : 2), std::int64_t(h.DATA)});
            bool jest = st->step();
            // A document this company made itself has no number of the other program: its record
            // names it by its own number ("22/FS/" for a sale, the document's id for a purchase), as
            // the register file writes it, and is found so.
            std::optional<host::db::KeptStatement> wlasny;
            if (!jest) {
                wlasny.emplace(
                    "SELECT TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_ZwrTyp, TRN_ZwrFirma, TRN_ZwrNumer FROM HYK.TraNag "
                    "WHERE TRN_KntTyp = ? AND TRN_KntNumer = ? AND TRN_DokumentObcy = '' AND TRN_VatTyp = ? AND TRN_Data2 <= ? "
                    "AND CASE WHEN TRN_VatTyp = 2 THEN TRN_TrNNumer || '/' || CASE WHEN TRN_GIDTyp IN (2036, 2044) THEN 'FW' "
                    "ELSE 'FS' END || '/' || TRN_TrNSeria ELSE CAST(TRN_GIDNumer AS TEXT) END = ? "
                    "ORDER BY TRN_Data2 DESC, TRN_GIDNumer DESC LIMIT 1");
                (*wlasny)->bindAll({std::int64_t(KntTypKarty), std::int64_t(h.KNTNUMER),
                                    std::int64_t(host::CZYPRZYJECIE(h.TYP) ? 1 : 2), std::int64_t(h.DATA), numer});
                jest = (*wlasny)->step();
            }
            if (jest) {
                auto& wynik = wlasny ? *wlasny : st;
                const bool korekta = host::valueInt(wynik->column(5)) != 0 && (host::valueInt(wynik->column(0)) & 8) != 0;
                const int o = korekta ? 3 : 0;
                h.ZWRTYP = Long(host::valueInt(wynik->column(o)));
                h.ZWRFIRMA = Long(host::valueInt(wynik->column(o + 1)));
                h.ZWRNUMER = Long(host::valueInt(wynik->column(o + 2)));
                h.ZWRLP = 0;
                return;
            }
        }
        if (!vatcalc::rules::euSummaryKind(h.EXPONORM)) return;
        const std::string dokument = bezKoncowychImportu(r.brv.SDOKUMENT);
        ostrzezenieKorekty_ =
            numer.empty()
                ? fmt::format("Wiersz {}: korekta {} nie wskazuje korygowanego dokumentu (pole BRV:SKOREKTA_DO jest "
                              "puste); informacje podsumowujące (VAT-UE, VAT-UEK) ujmą ją w okresie jej daty VAT, "
                              "nie w okresie korygowanej transakcji.",
                              r.nrWiersza, dokument)
                : fmt::format("Wiersz {}: korekta {} wskazuje w polu BRV:SKOREKTA_DO dokument {}, którego rejestr nie "
                              "ma (o tym numerze, kontrahencie {} i dacie nie późniejszej niż korekty); informacje "
                              "podsumowujące (VAT-UE, VAT-UEK) ujmą ją w okresie jej daty VAT, nie w okresie "
                              "korygowanej transakcji.",
                              r.nrWiersza, dokument, numer, h.AKRONIM);
    }

    void UstawNumerSerie(const std::string& dokument) {
        const std::string t = bezKoncowychImportu(dokument);
        const auto p1 = t.find('/');
        if (p1 == std::string::npos) return;
        const auto p2 = t.find('/', p1 + 1);
        const std::string numer = t.substr(0, p1);
        bool cyfry = !numer.empty();
        for (char c : numer) cyfry = cyfry && c >= '0' && c <= '9' ;
        if (cyfry && numer.size() <= 9) naglowek_.NUMER = Long(std::stol(numer));
        if (p2 != std::string::npos) naglowek_.SERIA = znaki(bezKoncowychImportu(t.substr(p2 + 1)), 1, 5);
    }

    bool DodajPlatnoscImportu(const Rekord& r) {
        host::PlatnoscDokumentuAPI p;
        p.FORMA = host::KONWERTUJFORMEPLATNOSCIEXPIMP(r.brv.LPLATNOSC);
        p.DATA = r.termin;
        p.KWOTA = r.brv.NBRUTTO.toString(2);
        status_ = host::DODAJPLATNOSC(idDokumentu_, p, 1);
        if (status_ != 0) {
            dopisz(host::LogBlad, blad(r, "Nie wygenerowano płatności, błąd API: " +
                                              host::HYKAPIKOMUNIKATY(host::FnDodajPlatnosc, status_, p.FLAGI),
                                       "BRV:NBRUTTO"));
            return false;
        }
        return true;
    }

    // What the record says was paid (field 41), settled against the document's payment as a
    // payment recorded in the register window is (host::erp::zaplacPlatnosc), taken as paid on the
    // payment's due date: the file gives no day of its own.
    bool ZaplataImportu(const Rekord& r) {
        if (r.brv.NZAPLATA.isZero()) return true;
        const TraNag& n = buf<TraNag>();
        Gid platnosc;
        Long termin = 0;
        // The batch's payment lines wait in its staged rows: the settlement needs its own in its table.
        if (liniePartii_ && !wBazie(r, [&] {
                BezWyzwalaczy bez;
                liniePartii_->move();
            }))
            return false;
        if (!wBazie(r, [&] {
                host::db::Statement st("SELECT TRP_GIDFirma, TRP_GIDLp, TRP_Termin FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND "
                                       "TRP_GIDNumer = ? ORDER BY TRP_GIDLp LIMIT 1");
                st.bindAll({std::int64_t(n.GIDTyp), std::int64_t(n.GIDNumer)});
                if (!st.step()) return;
                platnosc = Gid{n.GIDTyp, Long(host::valueInt(st.column(0))), n.GIDNumer, Short(host::valueInt(st.column(1)))};
                termin = Long(host::valueInt(st.column(2)));
            }))
            return false;
        // The line's amounts in the system currency follow what remains through the table's
        // trigger, which the batch's own writes go without.
        const bool bezWyzwalaczy = bezWyzwalaczy_.has_value();
        wyzwalacze(true);
        const Long wynik = host::erp::zaplacPlatnosc(platnosc, r.brv.NZAPLATA, termin, "Zapłata z pliku rejestru");
        if (bezWyzwalaczy) wyzwalacze(false);
        if (wynik != 0) {
            dopisz(host::LogBlad, blad(r, "Nie zapisano zapłaty " + r.brv.NZAPLATA.toString(2) + " dokumentu", "BRV:NZAPLATA"));
            return false;
        }
        return true;
    }

    bool DodajLinieVat(const Rekord& r, const LiniaVat& l) {
        const RekordBRV& b = r.brv;
        host::VatDokumentuAPI v;
        v.FLAGAVAT = l.flaga;
        v.STAWKAPOD = Long((l.stawka * Decimal(100)).round(0).toInt64());
        v.ZRODLOWA = Long((l.zrodlowa * Decimal(100)).round(0).toInt64());
        v.WARTOSC = l.netto.toString(2);
        v.WARTOSCVAT = l.vat.toString(2);
        v.DEKLROK = v.DEKLMIESIAC = v.RODZAJZAKUPU = v.ODLICZENIAVAT = v.ROZLICZAC = v.STRUKTURA = v.ROZLICZACP = -1;
        v.IGNORUJVAT = 1;
        // The line's own record gives its kind and deduction (a document of several is one record a
        // kind), as the register file writes them.
        v.RODZAJZAKUPU = RodzajZakupuBRV(stronaBRV(b, naglowek_.TYP), l.lzakup);
        if (b.LTYP == 1) {
            v.ROZLICZACP = (l.odliczenia & 0x40) ? 1 : 0;
            v.ODLICZENIAVAT = (l.odliczenia & 0x02) ? 3 : (l.odliczenia & 0x01) ? 1 : 2;
        } else {
            v.STRUKTURA = (l.odliczenia & 0x02) ? 2 : (l.odliczenia & 0x01) ? 0 : 1;
        }
        if (!dodajVat(r, v, l.pole)) return false;
        if (b.LTYP == 1 && v.ODLICZENIAVAT == 2) ++bezOdliczenia_;
        if (v.FLAGI & 0x10000)
            dopisz(host::LogOstrzezenie, "Brak stawki: " + Decimal::raw(v.STAWKAPOD, 2).toPlainString() +
                                             "% w konfiguracji dla dokumentu: " + ::FORMATUJNUMERDOKUMENTU());
        return true;
    }

    // The difference between the gross total and the lines actually added.
    bool DodajLinieWyrownania(const Rekord& r, const Decimal& suma) {
        const Decimal d = (r.brv.NBRUTTO - suma).rescale(2);
        if (d.isZero()) return true;
        host::VatDokumentuAPI v;
        v.DEKLROK = v.DEKLMIESIAC = v.RODZAJZAKUPU = v.ODLICZENIAVAT = v.ROZLICZAC = -1;
        v.FLAGAVAT = 2;
        v.STAWKAPOD = 0;
        v.WARTOSC = d.toString(2);
        v.IGNORUJVAT = 1;
        return dodajVat(r, v, "BRV:NBRUTTO");
    }

    bool dodajVat(const Rekord& r, host::VatDokumentuAPI& v, const std::string& pole) {
        status_ = host::DODAJVAT(idDokumentu_, v, 1);
        if (status_ == 0) return true;
        dopisz(host::LogBlad,
               blad(r, "Nie wygenerowano Vat, błąd API: " + host::HYKAPIKOMUNIKATY(host::FnDodajVat, status_, v.FLAGI),
                    pole));
        return false;
    }

    bool ZamknijDokumentImportu(const Rekord& r) {
        host::GIDDokumentuAPI gid;
        status_ = host::ZAMKNIJDOKUMENT(idDokumentu_, gid, 0, 1);
        if (status_ != 0) {
            zauwazBladBazy(status_);
            dopisz(host::LogBlad, blad(r, "Nie zamknięto nagłówka, błąd API: " +
                                              host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, status_),
                                       "BRV:SDOKUMENT"));
            return false;  // the caller drops the open document
        }
        idDokumentu_ = 0;
        poZapisie_.push_back("Zaimportowano: " + ::FORMATUJNUMERDOKUMENTU(buf<TraNag>()));
        return true;
    }
};

}  // namespace

// The connection's page cache, set to the import's work for its run, and its temporary store kept
// in memory; both put back after it. Each record writes into six tables and about twenty indexes
// (the register list's keys some thirty more), several of them in random places (contractor, due
// date, name): what a batch touches grows with the database, far past any cache worth holding.
// What the cache cannot hold of a batch's dirty pages goes to the write-ahead log before the
// commit and is read back from there when touched again, most of all by the batch's keys at its
// end: at 10^5 records 16 MB took a twentieth off the time of 8 MB and 32 MB an eighth more, each
// doubling for its own size more of heap (48 MB no more than 32); the heap's room for it (the
// import may hold 64 MB) comes from the batch's keys written without a copy of the pages they change. Each record's unit (a savepoint)
// and each statement copy the pages they are first to change into a journal of their own; in a
// temporary file that journal costs a write per page beyond its first 64 KiB, in memory a copy
// (it lives no longer than its record). Changing the temporary store drops the connection's
// temporary tables: the import has none.
PamiecStronImportu::PamiecStronImportu() {
    try {
        poprzednia_ = pragma("HYK.cache_size");
        host::db::execRaw("PRAGMA HYK.cache_size=-" + std::to_string(KiB));
        magazyn_ = pragma("temp_store");
        host::db::execRaw("PRAGMA temp_store=MEMORY");
    } catch (const host::db::DbError&) {
        // the import runs with what was set
    }
}

PamiecStronImportu::~PamiecStronImportu() {
    try {
        if (magazyn_) host::db::execRaw("PRAGMA temp_store=" + std::to_string(*magazyn_));
        if (poprzednia_) host::db::execRaw("PRAGMA HYK.cache_size=" + std::to_string(*poprzednia_));
    } catch (const host::db::DbError&) {
    }
}

std::optional<long long> PamiecStronImportu::pragma(const std::string& nazwa) {
    host::db::KeptStatement st("PRAGMA " + nazwa);
    if (!st->step()) return std::nullopt;
    return host::valueInt(st->column(0));
}

std::string DomyslnyPlikImportu() {
    std::string folder = host::CLIP(host::Grupa_konfiguracji().FolderImportu);
    if (folder.empty()) return "vat_r.txt";
    for (char& c : folder)
        if (c == '\\') c = '/';
    return (std::filesystem::path(folder) / "vat_r.txt").lexically_normal().string();
}

WynikImportu ImportujPlikRejestru(const std::string& plik, Long rekordowNaPartie, const std::optional<OkresImportu>& okres) {
    WynikImportu wynik;
    host::Procedura procedura("ImportRejestruVat");
    if (!procedura.dziala()) return wynik;
    host::SystemLogClass& log = host::OGE().SystemLog();
    const bool zaczal = log.Start(0, 0, "Import rejestru VAT.") != 0;
    // A line or two per record: the log of a long file goes to its file as it grows.
    if (zaczal) log.PiszNaBiezaco(PamiecLoguImportu);
    log.setProgressSteps(3);
    log.setRecordSteps(4);
    log.OtworzProgres();
    log.UstawMozliwoscPrzerwania(1);
    auto zakoncz = [&] {
        if (zaczal) {
            log.ZamknijProgres();
            log.Stop();
            log.Przeglad();
            log.Czysc();
        }
    };
    log.setProgressStep(1);
    log.OtworzPoziom("Przygotowanie importu.");
    std::ifstream in;
    std::error_code ec;
    const auto rodzaj = std::filesystem::status(plik, ec).type();
    std::string powod;
    if (rodzaj == std::filesystem::file_type::not_found) powod = "nie ma takiego pliku";
    else if (ec) powod = ec.message();
    else if (rodzaj != std::filesystem::file_type::regular) powod = "to nie jest zwykły plik";
    else {
        errno = 0;
        in.open(plik, std::ios::binary);
        if (!in.is_open()) powod = errno ? std::strerror(errno) : "nie można otworzyć pliku";
    }
    if (!in.is_open()) {
        // The user's file is named, with why it cannot be read; the session that ran the import ends failed.
        log.Dopisz(host::LogBlad, "Wystąpił błąd przy otwarciu pliku z danymi. Plik " + plik + ": " + powod + ".");
        host::OznaczNieudanyPrzebieg();
        log.ZamknijPoziom();
        zakoncz();
        return wynik;
    }
    // The register of the internal documents the import makes is a register symbol: a longer
    // setting names no register, and cut it could name another; nothing is imported until it is
    // mended.
    if (const std::string rejestr = host::CLIP(host::Grupa_konfiguracji().RejestrWewnetrznychImportu);
        host::charLength(rejestr) > std::size_t(DlugoscSymboluRejestru)) {
        log.Dopisz(host::LogBlad, fmt::format("Ustawienie RejestrWewnetrznychImportu (Grupa_konfiguracji) \"{}\" ma {} "
                                              "znaków, a symbol rejestru VAT mieści {}; podaj symbol rejestru. Nic "
                                              "nie zaimportowano.",
                                              rejestr, host::charLength(rejestr), DlugoscSymboluRejestru));
        host::OznaczNieudanyPrzebieg();
        log.ZamknijPoziom();
        zakoncz();
        return wynik;
    }
    wynik.otwarty = true;
    log.ZamknijPoziom();
    log.setProgressStep(2);
    log.OtworzPoziom("Importowanie.");
    // A document entering a period whose declarations are filed is said once, at the end.
    host::erp::ZbiorkaDokumentow zapisane;
    // So are the drafts computed from the months it writes, which their acceptance then asks about.
    const deklaracje::ZmianyRejestruOdTeraz zmianyRejestru;
    Import imp(log, okres);
    long niezapisaneOd = 0;
    {
        PamiecStronImportu pamiec;
        // A record's document and its lines would make its key row of the register list again at
        // every line: the record makes it once, its documents whole.
        KluczeRejestruWPartii klucze;
        // Nor count the changes of each row it inserts: each batch counts its rows once.
        host::db::InsertsCountedByWriter liczniki;
        std::unique_ptr<host::db::Transaction> transakcja;
        std::string wiersz;
        long nr = 0, poczatekPartii = 1;
        Long wPartii = 0;
        // Every batch is one transaction: one that does not begin (another program holds the
        // write lock) stops the import with the database's reason, before a record of it is
        // written outside any batch.
        // The batch from poczatekPartii is not stored: said with the database's reason.
        auto utracona = [&] {
            log.Dopisz(host::LogBlad, "Zapis partii importu nie powiódł się: " + host::FERROR());
            imp.partiaUtracona();
            niezapisaneOd = poczatekPartii;
            return false;
        };
        RozmiarPartii rozmiar(rekordowNaPartie);
        auto nowaPartia = [&] {
            transakcja.reset();  // the lost level goes first: the new one is the outer level again
            transakcja = std::make_unique<host::db::Transaction>("ImportRejestruVat");
            if (!transakcja->begun()) return utracona();
            rozmiar.poczatek();
            imp.nowaPartia();
            return true;
        };
        bool dalej = nowaPartia();
        LiniePartii partia(in);
        std::streamoff bajt = 0;  // where the next line begins
        // A refused write may end the batch's transaction as a whole (SQLite undoes only a statement
        // that keeps a journal of its own; a full database refusing another undoes everything): the
        // records before the refused one are written again in a new transaction, until one is
        // refused in a transaction that stays.
        auto zachowajPrzedBledem = [&] {
            while (imp.bladBazy() && sqlite3_get_autocommit(host::db::connection()) != 0) {
                partia.przed(imp.wierszBledu());
                if (!nowaPartia()) return false;
                bool nieczytelne = false;
                if (imp.zapiszPonownie(partia, nieczytelne)) break;
                if (nieczytelne) return utracona();
            }
            return true;
        };
        // The batch makes its documents' keys at its end, in one statement: when the database
        // refuses those keys or a record, it cannot say which record it cannot hold, so the batch
        // is undone and written again record by record, each with its keys. False when the
        // transaction is lost.
        auto poRekordzie = [&] {
            if (!nowaPartia()) return false;
            imp.partiaPoRekordzie();
            bool odmowa = false;
            if (!partia.kazda([&](long n, const std::string& tekst, const std::vector<std::string>& dalsze) {
                    odmowa = !imp.rekord(tekst, n, dalsze);
                    return !odmowa;
                }))
                return utracona();
            return odmowa ? zachowajPrzedBledem() : true;
        };
        // A failed commit has lost the whole batch (the transaction is rolled back): the import
        // stops there, as every later batch would fail the same way. True when the import goes on.
        auto zatwierdz = [&] {
            // A batch whose transaction the database ended is lost as a whole: its keys and
            // counts are not written outside it.
            if (transakcjaUtracona()) {
                if (host::ERRORCODE() != host::ErrFileSystem || host::FERROR().empty())
                    host::setFileError(host::ErrFileSystem, {}, {}, "baza danych wycofała transakcję partii");
                return utracona();
            }
            if (!imp.kluczePartii() && !poRekordzie()) return false;
            if (!imp.licznikiPartii() || !transakcja->commit()) return utracona();
            imp.partiaZapisana();
            poczatekPartii = nr + 1;
            if (imp.bladBazy()) niezapisaneOd = imp.wierszBledu();
            return !imp.bladBazy() && !imp.stop();
        };
        // A line read ahead (whether it goes on with the document before it), and its bytes.
        std::string zapas, kolejny;
        std::streamoff bajtyZapasu = -1;
        const auto czytaj = [&](std::string& w) -> std::streamoff {
            if (bajtyZapasu >= 0) {
                w.swap(zapas);
                return std::exchange(bajtyZapasu, -1);
            }
            if (!std::getline(in, w)) return -1;
            return std::streamoff(w.size()) + (in.eof() ? 0 : 1);
        };
        std::vector<std::string> dalsze;  // the further records of the line's document
        for (std::streamoff bajty; dalej && (bajty = czytaj(wiersz)) >= 0;) {
            ++nr;
            partia.dodaj(nr, bajt);
            bajt += bajty;
            const long nrDokumentu = nr;
            dalsze.clear();
            for (std::streamoff b; (b = czytaj(kolejny)) >= 0;) {
                if (!dalszyRekord(wiersz, dalsze, kolejny)) {
                    zapas.swap(kolejny);
                    bajtyZapasu = b;
                    break;
                }
                ++nr;
                partia.dodaj(nr, bajt);
                bajt += b;
                dalsze.push_back(kolejny);
            }
            if (!imp.rekord(wiersz, nrDokumentu, dalsze)) {
                dalej = imp.bladBazy() ? (imp.kluczeRekordami() ? zachowajPrzedBledem() : poRekordzie()) : true;
                if (imp.bladBazy() || imp.stop()) break;
            }
            if (++wPartii >= rozmiar.rekordow()) {
                if (!(dalej = zatwierdz())) break;
                rozmiar.zapisana(wPartii);
                if (!(dalej = nowaPartia())) break;
                wPartii = 0;
                partia.clear();
            }
        }
        // What the batch holds before a refused write (or the user's stop) is stored when the
        // database still takes it.
        if (dalej) (void)zatwierdz();
        imp.wyzwalacze(true);
    }
    wynik = imp.wynik;
    wynik.otwarty = true;
    wynik.przerwany = imp.stop();
    wynik.niezapisaneOd = niezapisaneOd;
    log.ZamknijPoziom();
    log.setProgressStep(3);
    log.OtworzPoziom("Zakończenie importu.");
    const std::string podsumowanie =
        fmt::format("Zaimportowano dokumentów: {}. Pominięto rekordów: {}. Pominięto dokumentów już zapisanych w "
                    "rejestrze: {}.",
                    wynik.zaimportowane, wynik.odrzucone, wynik.wRejestrze);
    if (niezapisaneOd != 0)
        log.Dopisz(host::LogBlad, podsumowanie + fmt::format(" Import przerwany: od wiersza {} nic nie zapisano.",
                                                             niezapisaneOd));
    else
        log.Dopisz(host::LogInformacja, podsumowanie);
    // Broken off by the user (Esc, Ctrl+C): the counts are those of the records read, and the run
    // fails, as the rest of the file is not imported.
    if (wynik.przerwany) {
        log.Dopisz(host::LogBlad, fmt::format("Import przerwany przez użytkownika po rekordzie z wiersza {}: dalszych "
                                              "wierszy pliku nie zaimportowano.",
                                              imp.wierszPrzerwania()));
        host::OznaczNieudanyPrzebieg();
    }
    if (wynik.zaDlugieNumery != 0)
        log.Dopisz(host::LogBlad, fmt::format("Pominięto rekordów z numerem dokumentu dłuższym niż {} znaków (pole 6 "
                                              "BRV:SDOKUMENT): {}.",
                                              DlugoscNumeruBRV, wynik.zaDlugieNumery));
    if (wynik.pozaOkresem != 0 && okres)
        log.Dopisz(host::LogOstrzezenie,
                   fmt::format("Dokumentów z datą rejestru (BRV:SDATA_TR) spoza okresu okna rejestru ({}): {} ({}{}); "
                               "sprawdź, czy należą do tego pliku.",
                               okres->opis, wynik.pozaOkresem,
                               wynik.pozaOkresem > Long(wynik.pierwszePozaOkresem.size()) ? "pierwsze: " : "",
                               fmt::join(wynik.pierwszePozaOkresem, ", ")));
    if (const std::string t = zapisane.uwaga(); !t.empty()) log.Dopisz(host::LogOstrzezenie, t);
    for (const std::string& t : zmianyRejestru.uwagi()) log.Dopisz(host::LogOstrzezenie, t);
    // A purchase's deduction comes from bits of field 11 alone, which files of other programs
    // often leave blank: what was taken as not deductible is said, not left to the return.
    if (wynik.bezOdliczenia != 0)
        log.Dopisz(host::LogOstrzezenie,
                   fmt::format("Pozycji zakupu bez odliczenia VAT: {} (pole 11 BRV:LODLICZENIA bez bitu 0x01 "
                               "odliczenie ani 0x02 odliczenie warunkowe).",
                               wynik.bezOdliczenia));
    log.ZamknijPoziom();
    zakoncz();
    host::db::CLEAR<TraNag>();
    return wynik;
}

namespace {
thread_local std::optional<OkresImportu> okresOkna;
}  // namespace

OkresOknaImportu::OkresOknaImportu(std::optional<OkresImportu> okres) : poprzedni_(std::exchange(okresOkna, std::move(okres))) {}
OkresOknaImportu::~OkresOknaImportu() { okresOkna = std::move(poprzedni_); }

void ImportRejestruVat() {
    std::string plik = DomyslnyPlikImportu();
    if (!host::FILEDIALOG("Import rejestru VAT", plik, "Pliki tekstowe|*.txt|Wszystkie pliki|*.*")) return;
    (void)ImportujPlikRejestru(plik, RekordowNaPartie, okresOkna);
}

}  // namespace vatregister

using vatregister::ImportRejestruVat;
HOST_EXPORT(ImportRejestruVat)

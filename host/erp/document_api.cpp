#include "host/erp/document_api.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "host/db/add_as_written.h"
#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/erp/contractor_api.h"
#include "host/erp/numbers.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"

namespace host {
namespace {

using db::buf;

constexpr Short DocKntTypCard = 32;
constexpr Short DocKnATypAddress = 864;

// What a header TYP becomes.
struct DocumentKind {
    Long typ;
    Short gidTyp;
    Short trnTyp;
    Byte vatTyp;               // 1 purchase (P amounts), 2 sales (R amounts)
    bool correction;           // TrN_VatKorekta
    bool deductionCorrection;  // TrN_KorektaOdlicz
    bool needsContractor;
};

constexpr DocumentKind kKinds[] = {
    {22, 2036, 22, 2, false, false, false},   {34, 1521, 34, 1, true, true, true},
    {35, 2033, 35, 2, true, false, true},     {1521, 1521, 1, 1, false, false, true},
    {1529, 1529, 1, 1, true, false, true},    {2033, 2033, 1, 2, false, false, true},
    {2041, 2041, 1, 2, true, false, true},    {2036, 2036, 1, 2, false, false, false},
    {2044, 2044, 1, 2, true, false, false},
};

const DocumentKind* findKind(Long typ) {
    for (auto& k : kKinds)
        if (k.typ == typ) return &k;
    return nullptr;
}

// The document number's sequence: type, transaction type, year, month and series (case-folded,
// as the database compares series).
using NumberKey = std::tuple<Short, Short, Short, Short, std::string>;

NumberKey numberKeyOf(const TraNag& n) {
    return {n.GIDTyp, n.TrNTyp, n.TrNRok, Short(n.TrNMiesiac), UPPER(CLIP(n.TrNSeria))};
}

// Identifiers and numbers handed out to open documents and not yet saved or dropped.
struct Reservations {
    std::mutex m;
    std::set<Long> gidNumbers;
    std::map<NumberKey, std::set<Long>> numbers;
};

Reservations& reservations() {
    static Reservations r;
    return r;
}

// A point inside a write transaction of the thread, which holds the database's write lock: the
// connection, its count of other connections' commits, its count of rows it wrote and the thread's
// count of rollbacks tell whether anything was written or undone since.
struct WriteStamp {
    sqlite3* db = nullptr;
    long long dataVersion = -1;
    long long changes = -1;
    std::uint64_t undone = 0;
    bool operator==(const WriteStamp&) const = default;
};

struct OpenDocument {
    const DocumentKind* kind = nullptr;
    NagDokumentuAPI header;
    TraNag head;
    bool explicitNumber = false;
    Long vatDate = 0;
    std::vector<TraVat> lines;
    std::vector<TraSVat> splits;
    std::vector<TraPlat> payments;
    // Where the numbers were reserved: inside a write transaction of the thread (see WriteStamp).
    std::optional<WriteStamp> reservedAt;
};

// The stamp of the thread's open write transaction; none outside one. Its count of other
// connections' commits is read once per transaction of the thread's levels: none can commit while
// the transaction holds the write lock.
std::optional<WriteStamp> writeStamp() {
    sqlite3* c = db::connection();
    if (sqlite3_txn_state(c, "HYK") != SQLITE_TXN_WRITE) return std::nullopt;
    struct Read {
        sqlite3* db = nullptr;
        std::uint64_t transaction = 0, undone = 0;
        long long dataVersion = -1;
    };
    thread_local Read read;
    const auto& tm = db::OTRANS();
    if (tm.outermost() == 0 || read.db != c || read.transaction != tm.outermost() || read.undone != tm.undone()) {
        db::KeptStatement st("PRAGMA HYK.data_version");
        if (!st->step()) return std::nullopt;
        read = {c, tm.outermost(), tm.undone(), valueInt(st->column(0))};
    }
    return WriteStamp{c, read.dataVersion, sqlite3_total_changes64(c), tm.undone()};
}

// The stamp after the thread's own writes since `before`: while the write transaction of `before`
// lasts, no other connection can commit, so only the counts of its own rows and rollbacks move.
std::optional<WriteStamp> afterOwnWrites(const WriteStamp& before) {
    sqlite3* c = db::connection();
    if (c != before.db || sqlite3_txn_state(c, "HYK") != SQLITE_TXN_WRITE) return std::nullopt;
    return WriteStamp{c, before.dataVersion, sqlite3_total_changes64(c), db::OTRANS().undone()};
}

// The highest identifier, document number and register number found in the database, kept by
// the thread from one document to the next while its stamp stands: a batch saving thousands of
// documents in one transaction then seeks none of them again. A text-keyed sequence (series,
// register) keeps the one text last used with its other key fields: the database compares these
// texts by collation, so two spellings may be one sequence, and a save under another spelling
// drops what was kept for the key.
struct KnownMaxima {
    using Key = std::tuple<Short, Short, Short, Short>;
    struct Max {
        std::string text;
        Long value = 0;
    };
    std::optional<WriteStamp> at;
    std::optional<Long> gid;
    std::map<Key, Max> numbers;     // by GIDTyp, TrNTyp, TrNRok, TrNMiesiac; text TrNSeria
    std::map<Key, Max> vatNumbers;  // by VatTyp, VatRok, VatMiesiac; text VatRejestr

    static Key numberKey(const TraNag& n) { return {n.GIDTyp, n.TrNTyp, n.TrNRok, Short(n.TrNMiesiac)}; }
    static Key vatKey(const TraNag& n) { return {Short(n.VatTyp), n.VatRok, n.VatMiesiac, 0}; }
    static const Long* find(const std::map<Key, Max>& m, const Key& k, const std::string& text) {
        auto it = m.find(k);
        return it != m.end() && it->second.text == text ? &it->second.value : nullptr;
    }
    // The saved document's values are now the highest of their sequences, where they were kept.
    static void saved(std::map<Key, Max>& m, const Key& k, const std::string& text, Long value) {
        auto it = m.find(k);
        if (it == m.end()) return;
        if (it->second.text != text) m.erase(it);
        else it->second.value = std::max(it->second.value, value);
    }
};

KnownMaxima& knownMaxima() {
    thread_local KnownMaxima m;
    return m;
}

// What is kept, when it still holds at this stamp; else nothing (and what was kept is dropped).
KnownMaxima* knownAt(const std::optional<WriteStamp>& now) {
    KnownMaxima& m = knownMaxima();
    if (!now || m.at != now) {
        m = KnownMaxima{};
        m.at = now;
    }
    return now ? &m : nullptr;
}

}  // namespace

namespace erp {
Long writeBesideDocuments(const std::function<Long()>& write) {
    const std::optional<WriteStamp> before = writeStamp();
    KnownMaxima& m = knownMaxima();
    const bool current = before && m.at == before;
    const Long rc = write();
    // A write rolled back moves the count of rollbacks: what is kept is dropped at its next use.
    if (current && m.at == before)
        if (auto after = afterOwnWrites(*before); after && after->undone == before->undone) m.at = after;
    return rc;
}
}  // namespace erp

namespace {

void release(const OpenDocument& d) {
    auto& r = reservations();
    std::lock_guard lock(r.m);
    r.gidNumbers.erase(d.head.GIDNumer);
    auto it = r.numbers.find(numberKeyOf(d.head));
    if (it != r.numbers.end()) {
        it->second.erase(d.head.TrNNumer);
        if (it->second.empty()) r.numbers.erase(it);
    }
}

// The calling thread's open documents; a thread that ends gives their reservations back.
struct ThreadDocuments {
    std::map<Long, OpenDocument> docs;
    ThreadDocuments() = default;
    ThreadDocuments(const ThreadDocuments&) = delete;
    ThreadDocuments& operator=(const ThreadDocuments&) = delete;
    ~ThreadDocuments() { clear(); }
    void clear() {
        for (auto& [h, d] : docs) release(d);
        docs.clear();
    }
};

ThreadDocuments& threadDocuments() {
    thread_local ThreadDocuments t;
    return t;
}

OpenDocument* findDocument(Long handle) {
    auto& docs = threadDocuments().docs;
    auto it = docs.find(handle);
    return it == docs.end() ? nullptr : &it->second;
}

std::atomic<Long> g_nextDocumentHandle{1};

// --- test support: armed failures and the call log ---------------------------------------------

struct ArmedFailure {
    Byte function;
    int remaining;
    Long code;
};

struct TestHooks {
    std::mutex m;
    std::vector<ArmedFailure> failures;
    // Kept from the first reset on: a program that never asks for it (an import of a million
    // documents makes six calls a document) holds nothing per call.
    bool keepCalls = false;
    std::vector<erp::DocumentApiCall> calls;
};

TestHooks& hooks() {
    static TestHooks h;
    return h;
}

// The code an armed failure gives this call, 0 when none fires.
Long injectedFailure(Byte function) {
    auto& h = hooks();
    std::lock_guard lock(h.m);
    Long code = 0;
    for (auto& f : h.failures)
        if (f.function == function && f.remaining > 0 && --f.remaining == 0 && code == 0) code = f.code;
    return code;
}

Long logged(Byte function, Long handle, Long result) {
    auto& h = hooks();
    std::lock_guard lock(h.m);
    if (h.keepCalls) h.calls.push_back({function, handle, result});
    return result;
}

// --- helpers -------------------------------------------------------------------------------------

// A flag's text as compared: trimmed and upper-case.
std::string flagText(const std::string& s) {
    std::string t = CLIP(LEFT(s));
    return t.empty() ? t : UPPER(t);
}

Long maxOf(std::string_view sql, const std::vector<Value>& params) {
    return Long(valueInt(db::scalar(sql, params)));
}

// An amount of a DECIMAL(15,2) column from its text; blank is 0 when allowed.
std::optional<Decimal> parseAmount(const std::string& text, bool blankIsZero) {
    const std::string t = CLIP(LEFT(text));
    if (t.empty()) return blankIsZero ? std::optional<Decimal>(Decimal{}) : std::nullopt;
    auto d = Decimal::parse(t);
    if (!d) return std::nullopt;
    if (d->rescale(2) != *d) return std::nullopt;
    if (d->abs() >= Decimal::raw(Decimal::Int(10000000000000LL), 0)) return std::nullopt;
    return d->rescale(2);
}

// A rate carried as hundredths of a percent, within DECIMAL(5,2).
bool validRate(Long hundredths) { return hundredths >= 0 && hundredths <= 99999; }

Decimal rateOf(Long hundredths) { return Decimal::raw(hundredths, 2); }

// A line's -1 (not given): the header's value when it is above 0, else the interface default.
Long lineValue(Long line, Long header, Long fallback) {
    if (line >= 0) return line;
    return header > 0 ? header : fallback;
}

// Next free document number of the key and next free identifier, seen from the database and from
// the reservations of open documents. The caller holds the reservation lock.
// `k`, when given, holds what is known of the database at this point and learns what is read.
Long nextGidNumber(const Reservations& r, KnownMaxima* k) {
    if (k && !k->gid) k->gid = maxOf("SELECT max(TRN_GIDNumer) FROM HYK.TraNag", {});
    Long inDb = k ? *k->gid : maxOf("SELECT max(TRN_GIDNumer) FROM HYK.TraNag", {});
    Long reserved = r.gidNumbers.empty() ? 0 : *r.gidNumbers.rbegin();
    return std::max(inDb, reserved) + 1;
}

const char* const kNumberWhere =
    " FROM HYK.TraNag WHERE TRN_GIDTyp = ? AND TRN_TrNTyp = ? AND TRN_TrNRok = ? AND TRN_TrNMiesiac = ?"
    " AND TRN_TrNSeria = ?";

std::vector<Value> numberParams(const TraNag& n) {
    return {std::int64_t(n.GIDTyp), std::int64_t(n.TrNTyp), std::int64_t(n.TrNRok), std::int64_t(n.TrNMiesiac),
            n.TrNSeria};
}

Long numberMaxInDb(const TraNag& n, KnownMaxima* k) {
    if (k)
        if (const Long* known = KnownMaxima::find(k->numbers, KnownMaxima::numberKey(n), n.TrNSeria)) return *known;
    const Long inDb = maxOf(std::string("SELECT max(TRN_TrNNumer)") + kNumberWhere, numberParams(n));
    if (k) k->numbers[KnownMaxima::numberKey(n)] = {n.TrNSeria, inDb};
    return inDb;
}

Long nextDocumentNumber(const Reservations& r, const TraNag& n, KnownMaxima* k) {
    Long inDb = numberMaxInDb(n, k);
    Long reserved = 0;
    auto it = r.numbers.find(numberKeyOf(n));
    if (it != r.numbers.end() && !it->second.empty()) reserved = *it->second.rbegin();
    return std::max(inDb, reserved) + 1;
}

bool numberInDb(const TraNag& n, KnownMaxima* k) {
    if (k)
        if (const Long* known = KnownMaxima::find(k->numbers, KnownMaxima::numberKey(n), n.TrNSeria);
            known && n.TrNNumer > *known)
            return false;
    auto params = numberParams(n);
    params.emplace_back(std::int64_t(n.TrNNumer));
    return !valueIsNull(db::scalar(std::string("SELECT 1") + kNumberWhere + " AND TRN_TrNNumer = ?", params));
}

bool gidInDb(Long gidNumer, const KnownMaxima* k) {
    if (k && k->gid && gidNumer > *k->gid) return false;
    return !valueIsNull(db::scalar("SELECT 1 FROM HYK.TraNag WHERE TRN_GIDNumer = ?", {std::int64_t(gidNumer)}));
}

// Reserves the identifier and the number of a new document (the given number, or the next one).
Long reserveNumbers(TraNag& n, bool explicitNumber, KnownMaxima* k) {
    auto& r = reservations();
    std::lock_guard lock(r.m);
    const NumberKey key = numberKeyOf(n);
    if (explicitNumber) {
        auto it = r.numbers.find(key);
        if ((it != r.numbers.end() && it->second.count(n.TrNNumer)) || numberInDb(n, k)) return ApiNumberExists;
    } else {
        n.TrNNumer = nextDocumentNumber(r, n, k);
    }
    n.GIDNumer = nextGidNumber(r, k);
    r.gidNumbers.insert(n.GIDNumer);
    r.numbers[key].insert(n.TrNNumer);
    return ApiOk;
}

// Inside the save's transaction: takes the next free identifier or number when a row written
// outside this interface has taken the reserved one since the document was opened.
Long confirmNumbers(OpenDocument& d, const std::optional<WriteStamp>& now) {
    // Reserved under the write lock and nothing written since by anyone: no row can have taken
    // them (a batch saving thousands of documents in one transaction saves two reads each).
    if (d.reservedAt && d.reservedAt == now) return ApiOk;
    KnownMaxima* k = knownAt(now);
    auto& r = reservations();
    std::lock_guard lock(r.m);
    TraNag& n = d.head;
    if (gidInDb(n.GIDNumer, k)) {
        r.gidNumbers.erase(n.GIDNumer);
        n.GIDNumer = nextGidNumber(r, k);
        r.gidNumbers.insert(n.GIDNumer);
    }
    if (numberInDb(n, k)) {
        if (d.explicitNumber) return ApiNumberExists;
        auto& set = r.numbers[numberKeyOf(n)];
        set.erase(n.TrNNumer);
        n.TrNNumer = nextDocumentNumber(r, n, k);
        set.insert(n.TrNNumer);
    }
    return ApiOk;
}

// --- building the document -----------------------------------------------------------------------

Long buildHeader(const NagDokumentuAPI& h, OpenDocument& d) {
    const DocumentKind* kind = findKind(h.TYP);
    if (!kind) return ApiUnknownType;
    if (h.DATA <= 0) return ApiMissingDate;
    const Long vatDate = h.DATAVAT > 0 ? h.DATAVAT : h.DATA;
    const YearMonthDay vd = calendarDate(vatDate);
    const int vatMonth = h.MIESIACVAT != 0 ? int(h.MIESIACVAT) : vd.month;
    const int vatYear = h.ROKVAT != 0 ? int(h.ROKVAT) : vd.year;
    if (vatMonth < 1 || vatMonth > 12 || vatYear < 1801 || vatYear > 9999) return ApiInvalidVatPeriod;

    // Contractor: by card number, or by acronym when no card type is given.
    // The card's address comes with the card when the card is found by its acronym.
    Long kntTyp = h.KNTTYP, kntNumer = h.KNTNUMER;
    Long adres = h.ADRNUMER;
    const std::string akronim = CLIP(LEFT(h.AKRONIM));
    if (kntTyp == 0 && kntNumer == 0 && !akronim.empty()) {
        db::KeptStatement st("SELECT KNT_GIDNumer, KNT_KnANumer FROM HYK.KntKarty WHERE KNT_Akronim = ?");
        st->bind(1, akronim);
        if (!st->step()) return ApiUnknownContractor;
        kntTyp = DocKntTypCard;
        kntNumer = Long(valueInt(st->column(0)));
        if (adres == 0) adres = Long(valueInt(st->column(1)));
    }
    if (kntTyp == 0 && kntNumer != 0) kntTyp = DocKntTypCard;
    if (kind->needsContractor && kntTyp == 0) return ApiMissingContractor;
    if (adres == 0 && kntNumer != 0)
        adres = Long(valueInt(db::scalar("SELECT KNT_KnANumer FROM HYK.KntKarty WHERE KNT_GIDNumer = ?",
                                         {std::int64_t(kntNumer)})));

    TraNag n;
    n.GIDTyp = kind->gidTyp;
    n.GIDFirma = currentCompany();
    n.GIDLp = 0;
    n.TrNTyp = kind->trnTyp;
    n.TrNNumer = h.NUMER > 0 ? h.NUMER : 0;
    n.TrNRok = Short(YEAR(h.DATA));
    n.TrNMiesiac = Byte(MONTH(h.DATA));
    n.TrNSeria = h.SERIA;
    n.SpiTyp = n.GIDTyp;
    if (kntTyp != 0) {
        n.KntTyp = Short(kntTyp);
        n.KntFirma = h.KNTFIRMA != 0 ? h.KNTFIRMA : currentCompany();
        n.KntNumer = kntNumer;
        n.KntLp = Short(h.KNTLP);
    }
    if (adres != 0) {
        n.KnATyp = Short(h.ADRTYP != 0 ? h.ADRTYP : DocKnATypAddress);
        n.KnANumer = adres;
    }
    n.KnPTyp = Short(h.KNPTYP);
    n.KnPNumer = h.KNPNUMER;
    n.KonTyp = Short(h.KONTYP);
    n.KonNumer = h.KONNUMER;
    n.ZwrTyp = Short(h.ZWRTYP);
    n.ZwrFirma = h.ZWRFIRMA;
    n.ZwrNumer = h.ZWRNUMER;
    n.ZwrLp = Short(h.ZWRLP);
    n.OpeTyp = Short(h.OPETYP);
    n.OpeFirma = h.OPEFIRMA;
    n.OpeNumer = h.OPENUMER;
    n.OpeLp = Short(h.OPELP);
    n.Data2 = h.DATA;
    n.Data3 = h.DATASPR > 0 ? h.DATASPR : h.DATA;
    n.DataPO = h.DATAPO > 0 ? h.DATAPO : (kind->vatTyp == 1 ? vatDate : 0);
    n.Termin = h.TERMIN;
    n.Forma = Byte(h.FORMA);
    n.Waluta = h.WALUTA;
    n.Kraj = h.KRAJ;
    n.Stan = 0;
    n.Aktywny = 0;
    n.Fiskalny = Byte(h.FISKALNY);
    n.VatTyp = kind->vatTyp;
    n.VatRejestr = h.REJESTR;
    n.VatRok = Short(vatYear);
    n.VatMiesiac = Short(vatMonth);
    n.VatDzien = Short(std::min(vd.day, daysInMonth(vatYear, vatMonth)));
    n.VatKorekta = (kind->correction || h.KOREKTA != 0) ? 1 : 0;
    n.KorektaOdlicz = kind->deductionCorrection ? 1 : 0;
    n.MPP = Byte(h.MPP);
    n.MetodaKasowa = Byte(h.METODAKASOWA);
    n.OCR = Byte(h.OCR);
    n.ExpoNorm = Byte(h.EXPONORM);
    n.DokumentObcy = h.DOKUMENTOBCY;
    n.FrsID = h.FRSID;
    n.ADPNumer = h.ADPNUMER;
    n.VatZDPeDNumer = h.VATZDPEDNUMER;
    n.VatZDPeDLp = Short(h.VATZDPEDLP);
    n.Opis = h.OPIS;
    db::clipToColumns(n);

    d.kind = kind;
    d.header = h;
    d.head = std::move(n);
    d.explicitNumber = h.NUMER > 0;
    d.vatDate = vatDate;
    return ApiOk;
}

Long buildLine(const OpenDocument& d, const VatDokumentuAPI& v, TraVat& line, TraSVat& split) {
    if (v.FLAGAVAT < 0 || v.FLAGAVAT > 2) return ApiInvalidVatFlag;
    if (!validRate(v.STAWKAPOD) || !validRate(v.ZRODLOWA)) return ApiInvalidRate;
    if (v.DEKLMIESIAC > 12 || v.DEKLROK > 9999 || (v.DEKLROK > 0 && v.DEKLROK < 1801))
        return ApiInvalidDeclarationPeriod;
    auto value = parseAmount(v.WARTOSC, true);
    auto vat = parseAmount(v.WARTOSCVAT, true);
    if (!value || !vat) return ApiInvalidAmount;
    std::string nb = flagText(v.FLAGANB);
    if (nb.empty()) nb = flagText(d.header.NB);
    const bool gross = nb == "B";
    const Decimal net = gross ? *value - *vat : *value;

    const NagDokumentuAPI& h = d.header;
    const TraNag& n = d.head;
    const bool sales = d.kind->vatTyp == 2;
    line = TraVat{};
    line.GIDTyp = n.GIDTyp;
    line.GIDFirma = n.GIDFirma;
    line.GIDLp = Short(d.lines.size() + 1);
    line.StawkaPod = rateOf(v.STAWKAPOD);
    line.FlagaVat = Byte(v.FLAGAVAT);
    line.Zrodlowa = rateOf(v.ZRODLOWA);
    line.Struktura = Byte(lineValue(v.STRUKTURA, h.STRUKTURA, 0));
    line.VatNalOd = Byte(v.VATNALOD > 0 ? v.VATNALOD : h.VATNALOD);
    line.RodzajZakupu = Byte(lineValue(v.RODZAJZAKUPU, h.RODZAJZAKUPU, 1));
    line.OdliczeniaVat = Byte(lineValue(v.ODLICZENIAVAT, h.ODLICZENIAVAT, 1));
    (sales ? line.NettoR : line.NettoP) = net;
    (sales ? line.VatR : line.VatP) = *vat;
    line.KnANumer = n.KnANumer;
    line.ExpoNorm = n.ExpoNorm;
    line.DeklRok = Short(v.DEKLROK > 0 ? v.DEKLROK : n.VatRok);
    line.DeklMiesiac = Short(v.DEKLMIESIAC > 0 ? v.DEKLMIESIAC : n.VatMiesiac);
    line.Rozliczac = Byte(lineValue(v.ROZLICZAC, h.ROZLICZAC, 1));
    line.RozliczacP = Byte(lineValue(v.ROZLICZACP, h.ROZLICZACP, 1));
    line.KatDatyOP = Byte(v.KATDATYOP > 0 ? v.KATDATYOP : h.KATDATYOP);
    // The tax point of a sale and the deduction date of a purchase default to the VAT date.
    line.DataOP = v.DATAOP > 0 ? v.DATAOP : (sales ? d.vatDate : 0);
    line.DataPO = v.DATAPO > 0 ? v.DATAPO : (n.DataPO > 0 ? n.DataPO : (sales ? 0 : d.vatDate));
    line.MetodaKasowa = n.MetodaKasowa;
    line.FlagaNB = gross ? "B" : "N";
    line.Opis = v.OPIS;
    db::clipToColumns(line);

    split = TraSVat{};
    split.GIDTyp = line.GIDTyp;
    split.GIDFirma = line.GIDFirma;
    split.GIDLp = line.GIDLp;
    split.Lp = 1;
    split.DeklRok = line.DeklRok;
    split.DeklMiesiac = line.DeklMiesiac;
    split.RodzajZakupu = line.RodzajZakupu;
    split.OdliczeniaVat = line.OdliczeniaVat;
    split.NettoP = line.NettoP;
    split.NettoR = line.NettoR;
    split.VatP = line.VatP;
    split.VatR = line.VatR;
    split.Rozliczac = line.Rozliczac;
    split.RozliczacP = line.RozliczacP;
    split.DataPO = line.DataPO;
    split.DataOP = line.DataOP;
    split.KatDatyOP = line.KatDatyOP;
    split.MetodaKasowa = line.MetodaKasowa;
    return ApiOk;
}

Long buildPayment(const OpenDocument& d, const PlatnoscDokumentuAPI& p, TraPlat& t) {
    auto kwota = parseAmount(p.KWOTA, false);
    if (!kwota) return ApiInvalidAmount;
    const TraNag& n = d.head;
    t = TraPlat{};
    t.GIDTyp = n.GIDTyp;
    t.GIDFirma = n.GIDFirma;
    t.GIDLp = Short(d.payments.size() + 1);
    t.KntTyp = n.KntTyp;
    t.KntFirma = n.KntFirma;
    t.KntNumer = n.KntNumer;
    t.KntLp = n.KntLp;
    t.Waluta = n.Waluta;
    t.KursNr = 1;
    t.KursL = 1;
    t.KursM = 1;
    t.Typ = d.kind->vatTyp == 1 ? 1 : 2;
    t.Termin = p.DATA > 0 ? p.DATA : n.Data2;
    t.Termin2 = t.Termin;
    t.FormaNr = Byte(p.FORMA);
    t.Kwota = *kwota;
    t.Pozostaje = *kwota;
    t.KwotaSys = *kwota;
    t.PozostajeSys = *kwota;
    t.OpeTyp = n.OpeTyp;
    t.OpeFirma = n.OpeFirma;
    t.OpeNumer = n.OpeNumer;
    t.OpeLp = n.OpeLp;
    db::clipToColumns(t);
    return ApiOk;
}

// Writes the document in one transaction. `injected` (non-zero) makes the save fail after its
// rows are written, so that the rollback is what a test sees. The rows are written as built here
// (clipped to their columns, no identity left to number), so none is read back: the header buffer
// then holds what was written.
Long saveDocument(OpenDocument& d, Long injected, GIDDokumentuAPI& gid) {
    // The caller's header buffer, held here while the saved row is in it; put back when the save fails.
    std::optional<TraNag> before;
    auto putBack = [&] {
        if (before) buf<TraNag>() = std::move(*before);
        before.reset();
    };
    // The lines and payments go in from the document itself: the caller's buffers of their tables
    // stay as they are, and so does the caller's place in those tables.
    db::PlaceGuard<TraVat> keepVat;
    db::PlaceGuard<TraSVat> keepSVat;
    db::PlaceGuard<TraPlat> keepPlat;
    auto fail = [&](db::Transaction& t, Long code) {
        t.rollback();
        putBack();
        return code;
    };
    db::Transaction t("ZAMKNIJDOKUMENT");
    if (!t.begun()) return ApiDatabaseError;
    KnownMaxima* known = nullptr;
    try {
        const std::optional<WriteStamp> now = writeStamp();
        if (Long rc = confirmNumbers(d, now)) return fail(t, rc);
        known = knownAt(now);
        TraNag n = d.head;
        n.Stan = 3;
        n.Aktywny = 0;
        n.NettoP = n.NettoR = n.VatP = n.VatR = Decimal{};
        for (auto& l : d.lines) {
            n.NettoP += l.NettoP;
            n.NettoR += l.NettoR;
            n.VatP += l.VatP;
            n.VatR += l.VatR;
        }
        n.VatNumer = 0;
        if (!CLIP(n.VatRejestr).empty()) {
            const KnownMaxima::Key key = KnownMaxima::vatKey(n);
            const Long* kept = known ? KnownMaxima::find(known->vatNumbers, key, n.VatRejestr) : nullptr;
            const Long inDb = kept ? *kept
                                   : maxOf("SELECT max(TRN_VatNumer) FROM HYK.TraNag WHERE TRN_VatTyp = ? AND "
                                           "TRN_VatRejestr = ? AND TRN_VatRok = ? AND TRN_VatMiesiac = ?",
                                           {std::int64_t(n.VatTyp), n.VatRejestr, std::int64_t(n.VatRok),
                                            std::int64_t(n.VatMiesiac)});
            if (known) known->vatNumbers[key] = {n.VatRejestr, inDb};
            n.VatNumer = inDb + 1;
        }
        before.emplace(std::move(buf<TraNag>()));
        buf<TraNag>() = std::move(n);
        if (db::ADDASWRITTEN<TraNag>() != 0) return fail(t, ApiDatabaseError);
        const TraNag& head = buf<TraNag>();
        for (size_t i = 0; i < d.lines.size(); ++i) {
            d.lines[i].GIDNumer = head.GIDNumer;
            if (db::ADDASWRITTEN(d.lines[i]) != 0) return fail(t, ApiDatabaseError);
            d.splits[i].GIDNumer = head.GIDNumer;
            if (db::ADDASWRITTEN(d.splits[i]) != 0) return fail(t, ApiDatabaseError);
        }
        for (TraPlat& row : d.payments) {
            row.GIDNumer = head.GIDNumer;
            // The register finds a document's payments by these links; a line not prolonged is its
            // own prolongation source.
            row.SpiTyp = head.GIDTyp;
            row.SpiNumer = head.GIDNumer;
            row.ProlZrdTyp = row.GIDTyp;
            row.ProlZrdNumer = row.GIDNumer;
            row.ProlZrdLp = row.GIDLp;
            if (db::ADDASWRITTEN(row) != 0) return fail(t, ApiDatabaseError);
        }
        if (injected != 0) return fail(t, injected);
        if (!t.commit()) {
            putBack();
            return ApiDatabaseError;
        }
    } catch (const db::DbError&) {
        return fail(t, ApiDatabaseError);
    }
    const TraNag& saved = buf<TraNag>();
    // Only this save wrote since `known` was stamped: its rows are the new highest where they count.
    if (known) {
        if (known->gid) known->gid = std::max(*known->gid, saved.GIDNumer);
        KnownMaxima::saved(known->numbers, KnownMaxima::numberKey(saved), saved.TrNSeria, saved.TrNNumer);
        KnownMaxima::saved(known->vatNumbers, KnownMaxima::vatKey(saved), saved.VatRejestr, saved.VatNumer);
        known->at = afterOwnWrites(*known->at);
    }
    // The document leaves the thread's open ones now: its head keeps the numbers it was saved with.
    gid.TTYP = saved.GIDTyp;
    gid.TFIRMA = saved.GIDFirma;
    gid.TNUMER = saved.GIDNumer;
    gid.TLP = saved.GIDLp;
    return ApiOk;
}

// The documents saved by month they are declared in (100 * year + month): the lines' and the
// splits' months, each document once a month.
using MiesiaceDokumentow = std::map<long, std::vector<Long>>;
void dodajMiesiace(const OpenDocument& d, Long numer, MiesiaceDokumentow& m) {
    auto dodaj = [&](long rok, long miesiac) {
        auto& v = m[100 * rok + miesiac];
        if (v.empty() || v.back() != numer) v.push_back(numer);
    };
    for (const TraVat& l : d.lines) dodaj(l.DeklRok, l.DeklMiesiac);
    for (const TraSVat& r : d.splits) dodaj(r.DeklRok, r.DeklMiesiac);
    // A correction that names its corrected document enters the EU summaries of that one's month.
    if (d.head.ZwrNumer != 0)
        db::runSqlParams("SELECT TRN_VatRok, TRN_VatMiesiac FROM HYK.TraNag WHERE TRN_GIDNumer = ? AND TRN_GIDTyp = ?",
                         {std::int64_t{d.head.ZwrNumer}, std::int64_t{d.head.ZwrTyp}},
                         [&](const std::vector<Value>& r) { dodaj(long(valueInt(r[0])), long(valueInt(r[1]))); });
}

Long& deklaracjaWToku() {
    thread_local Long numer = 0;
    return numer;
}

erp::ZbiorkaDokumentow*& otwartaZbiorka() {
    thread_local erp::ZbiorkaDokumentow* z = nullptr;
    return z;
}
// What each gathering of the thread holds (an inner one gathers apart from its outer one).
std::map<const erp::ZbiorkaDokumentow*, MiesiaceDokumentow>& zbiorki() {
    thread_local std::map<const erp::ZbiorkaDokumentow*, MiesiaceDokumentow> m;
    return m;
}
MiesiaceDokumentow& miesiaceZbiorki(const erp::ZbiorkaDokumentow* z) { return zbiorki()[z]; }

// The warning for documents by month: the documents stored now in a month whose declarations are
// filed (one a lost batch or a rolled-back record left out is not), the first five named, and
// those declarations; "" for none.
std::string uwagaOkresow(MiesiaceDokumentow& miesiace) {
    if (miesiace.empty() || !exportHas<erp::DeklaracjeZlozoneOkresu>(erp::DeklaracjeZlozoneOkresuNazwa)) return {};
    const auto zlozone = bind<erp::DeklaracjeZlozoneOkresu>(erp::DeklaracjeZlozoneOkresuNazwa);
    std::vector<std::string> deklaracje, nazwy;
    std::set<Long> policzone;
    for (auto& [rm, numery] : miesiace) {
        const Short rok = Short(rm / 100);
        const Byte miesiac = Byte(rm % 100);
        if (miesiac < 1 || miesiac > 12) continue;
        if (zlozone(rok, miesiac, 0).empty()) continue;
        std::sort(numery.begin(), numery.end());
        numery.erase(std::unique(numery.begin(), numery.end()), numery.end());
        // The declarations of the month the documents enter, each once, in the order named.
        std::vector<std::string> miesiaca;
        for (const Long numer : numery) {
            const std::string teDokumentu = zlozone(rok, miesiac, numer);
            if (teDokumentu.empty()) continue;
            for (std::size_t od = 0; od <= teDokumentu.size();) {
                const std::size_t at = std::min(teDokumentu.find("; ", od), teDokumentu.size());
                std::string jedna = teDokumentu.substr(od, at - od);
                if (std::find(miesiaca.begin(), miesiaca.end(), jedna) == miesiaca.end()) miesiaca.push_back(std::move(jedna));
                od = at + 2;
            }
            if (!policzone.insert(numer).second || nazwy.size() >= 5) continue;
            db::runSqlParams("SELECT TRN_GIDTyp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok, TRN_TrNSeria, "
                             "TRN_TrNMiesiac FROM HYK.TraNag WHERE TRN_GIDNumer = ?",
                             {std::int64_t{numer}}, [&](const std::vector<Value>& r) {
                                 nazwy.push_back(::numerDokumentu(Short(valueInt(r[0])), Short(valueInt(r[1])),
                                                                     Short(valueInt(r[2])), Long(valueInt(r[3])),
                                                                     Short(valueInt(r[4])), CLIP(valueText(r[5])),
                                                                     Short(valueInt(r[6]))) +
                                                 " (" + (miesiac < 10 ? "0" : "") + std::to_string(miesiac) + "." +
                                                 std::to_string(rok) + ")");
                             });
        }
        if (miesiaca.empty()) continue;
        std::string zlozoneMiesiaca;
        for (const std::string& d : miesiaca) zlozoneMiesiaca += (zlozoneMiesiaca.empty() ? "" : ", ") + d;
        if (std::find(deklaracje.begin(), deklaracje.end(), zlozoneMiesiaca) == deklaracje.end())
            deklaracje.push_back(zlozoneMiesiaca);
    }
    miesiace.clear();
    if (policzone.empty()) return {};
    std::string t = "Dokumenty zapisane w okresie, za który deklaracje są już złożone (" +
                    std::to_string(policzone.size()) + "): ";
    for (std::size_t i = 0; i < nazwy.size(); ++i) t += (i ? ", " : "") + nazwy[i];
    if (policzone.size() > nazwy.size()) t += " i " + std::to_string(policzone.size() - nazwy.size()) + " innych";
    t += ". Złożone deklaracje tego okresu wymagają korekty: ";
    for (std::size_t i = 0; i < deklaracje.size(); ++i) t += (i ? "; " : "") + deklaracje[i];
    return t + ".";
}

}  // namespace

Long NOWYDOKUMENT(Long /*access*/, Long& handle, NagDokumentuAPI& header, Byte /*option*/) {
    handle = 0;
    if (Long code = injectedFailure(FnNowyDokument)) return logged(FnNowyDokument, 0, code);
    OpenDocument d;
    try {
        if (Long rc = buildHeader(header, d)) return logged(FnNowyDokument, 0, rc);
        const std::optional<WriteStamp> now = writeStamp();
        if (Long rc = reserveNumbers(d.head, d.explicitNumber, knownAt(now))) return logged(FnNowyDokument, 0, rc);
        d.reservedAt = now;
    } catch (const db::DbError&) {
        return logged(FnNowyDokument, 0, ApiDatabaseError);
    }
    header.GIDTYP = d.head.GIDTyp;
    header.GIDFIRMA = d.head.GIDFirma;
    header.GIDNUMER = d.head.GIDNumer;
    header.GIDLP = d.head.GIDLp;
    // The caller shows the new document's number from the thread's TraNag buffer.
    buf<TraNag>() = d.head;
    handle = g_nextDocumentHandle.fetch_add(1);
    threadDocuments().docs.emplace(handle, std::move(d));
    return logged(FnNowyDokument, handle, ApiOk);
}

Long DODAJVAT(Long handle, VatDokumentuAPI& line, Byte /*option*/) {
    if (Long code = injectedFailure(FnDodajVat)) return logged(FnDodajVat, handle, code);
    OpenDocument* d = findDocument(handle);
    if (!d) return logged(FnDodajVat, handle, ApiUnknownHandle);
    TraVat row;
    TraSVat split;
    if (Long rc = buildLine(*d, line, row, split)) return logged(FnDodajVat, handle, rc);
    d->lines.push_back(std::move(row));
    d->splits.push_back(std::move(split));
    return logged(FnDodajVat, handle, ApiOk);
}

Long DODAJPLATNOSC(Long handle, PlatnoscDokumentuAPI& payment, Byte /*option*/) {
    if (Long code = injectedFailure(FnDodajPlatnosc)) return logged(FnDodajPlatnosc, handle, code);
    OpenDocument* d = findDocument(handle);
    if (!d) return logged(FnDodajPlatnosc, handle, ApiUnknownHandle);
    TraPlat row;
    if (Long rc = buildPayment(*d, payment, row)) return logged(FnDodajPlatnosc, handle, rc);
    d->payments.push_back(std::move(row));
    return logged(FnDodajPlatnosc, handle, ApiOk);
}

Long ZAMKNIJDOKUMENT(Long handle, GIDDokumentuAPI& gid, Long mode, Byte, Byte, Byte, Byte, Byte, Byte, Byte, Long,
                     Short, Short, Short, Short, Byte, Long) {
    const Long injected = injectedFailure(FnZamknijDokument);
    auto& docs = threadDocuments().docs;
    auto it = docs.find(handle);
    if (it == docs.end()) return logged(FnZamknijDokument, handle, injected ? injected : ApiUnknownHandle);
    if (mode == -1) {
        if (injected) return logged(FnZamknijDokument, handle, injected);
        release(it->second);
        docs.erase(it);
        return logged(FnZamknijDokument, handle, ApiOk);
    }
    if (mode != 0 && mode != 1) return logged(FnZamknijDokument, handle, injected ? injected : ApiInvalidMode);
    Long rc = saveDocument(it->second, injected, gid);
    if (rc == ApiOk) {
        // The saved document's months, for a gathering or at once.
        MiesiaceDokumentow sam;
        dodajMiesiace(it->second, gid.TNUMER, otwartaZbiorka() ? miesiaceZbiorki(otwartaZbiorka()) : sam);
        release(it->second);
        docs.erase(it);
        if (!otwartaZbiorka()) {
            const db::BufferGuard<TraNag> zapisany;
            if (const std::string t = uwagaOkresow(sam); !t.empty()) HYKERR(2862, t);
        }
    }
    return logged(FnZamknijDokument, handle, rc);
}

std::string HYKAPIKOMUNIKATY(Byte function, Long code, Long /*flags*/, Byte /*option*/) {
    if (code != ApiOk && (function == FnNowyKontrahent || function == FnZamknijKontrahent)) {
        if (std::string t = erp::contractorApiText(code); !t.empty()) return t;
    }
    switch (code) {
        case ApiOk: return "Operacja zakończona poprawnie.";
        case ApiUnknownHandle: return "Nie ma otwartego dokumentu o podanym identyfikatorze.";
        case ApiNumberExists: return "Dokument o takim numerze już istnieje.";
        case ApiUnknownType: return "Nieobsługiwany typ dokumentu.";
        case ApiMissingContractor: return "Dokument tego typu wymaga kontrahenta.";
        case ApiUnknownContractor: return "Nie znaleziono kontrahenta o podanym akronimie.";
        case ApiMissingDate: return "Brak daty wystawienia dokumentu.";
        case ApiInvalidVatPeriod: return "Niepoprawny okres VAT dokumentu (miesiąc 1-12, rok 1801-9999).";
        case ApiInvalidVatFlag: return "Niepoprawna flaga VAT pozycji (dozwolone 0, 1, 2).";
        case ApiInvalidRate: return "Niepoprawna stawka VAT pozycji (0-999,99%).";
        case ApiInvalidAmount: return "Niepoprawna kwota (liczba o co najwyżej 13 cyfrach całości i 2 po przecinku).";
        case ApiInvalidDeclarationPeriod: return "Niepoprawny okres deklaracji pozycji (miesiąc 1-12).";
        case ApiInvalidMode: return "Niepoprawny tryb zamknięcia dokumentu (1 lub 0 zapis, -1 usunięcie).";
        case ApiDatabaseError: return "Błąd bazy danych; dokument nie został zapisany.";
        default: break;
    }
    return "Nieznany kod błędu " + std::to_string(code) + " funkcji " + std::to_string(int(function)) +
           " interfejsu dokumentów.";
}

namespace erp {

bool documentInRegister(Long typ, Short kntTyp, Long kntNumer, Long data2, const std::string& numer) {
    if (host::CLIP(numer).empty()) return false;
    db::KeptStatement st(
        "SELECT 1 FROM HYK.TraNag WHERE TRN_KntTyp = ? AND TRN_KntNumer = ? AND TRN_Data2 = ? AND TRN_GIDTyp = ? "
        "AND TRN_DokumentObcy = ? LIMIT 1");
    st->bindAll({std::int64_t(kntTyp), std::int64_t(kntNumer), std::int64_t(data2), std::int64_t(typ), numer});
    return st->step();
}

DeklaracjaWToku::DeklaracjaWToku(Long ponNumer) : poprzedni_(std::exchange(deklaracjaWToku(), ponNumer)) {}
DeklaracjaWToku::~DeklaracjaWToku() { deklaracjaWToku() = poprzedni_; }
Long DeklaracjaWToku::numer() { return deklaracjaWToku(); }

ZbiorkaDokumentow::ZbiorkaDokumentow() : poprzednia_(std::exchange(otwartaZbiorka(), this)) {}
ZbiorkaDokumentow::~ZbiorkaDokumentow() {
    zbiorki().erase(this);
    otwartaZbiorka() = poprzednia_;
}
std::string ZbiorkaDokumentow::uwaga() {
    const db::BufferGuard<TraNag> bufor;
    return uwagaOkresow(miesiaceZbiorki(this));
}

Long injectedApiFailure(Byte function) { return injectedFailure(function); }
Long loggedApiCall(Byte function, Long handle, Long result) { return logged(function, handle, result); }

void failDocumentApiCall(Byte function, int nth, Long code) {
    if (nth < 1 || code == 0) return;
    auto& h = hooks();
    std::lock_guard lock(h.m);
    h.failures.push_back({function, nth, code});
}

std::vector<DocumentApiCall> documentApiCalls() {
    auto& h = hooks();
    std::lock_guard lock(h.m);
    return h.calls;
}

void resetDocumentApi() {
    {
        auto& h = hooks();
        std::lock_guard lock(h.m);
        h.failures.clear();
        h.calls.clear();
        h.keepCalls = true;
    }
    threadDocuments().clear();
    knownMaxima() = KnownMaxima{};
    resetContractorApi();
}

std::size_t openDocumentCount() { return threadDocuments().docs.size(); }

}  // namespace erp
}  // namespace host

#include "engine/vatregister/ZapisRejestru.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/vatcalc/GenerujAFW.h"
#include "engine/vatcalc/VatZDDokumenty.h"
#include "engine/vatregister/RekordImportu.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "host/db/connection.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/numbers.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/ui/file_name.h"

namespace vatregister {
namespace {

using host::Decimal;
using host::Value;

// Columns of the export's read: the document's header, its contractor card, its first payment's
// due date, its number in the register, then one VAT line (a row per line, a document without lines one row with the line's
// columns null).
enum Kolumna : std::size_t {
    kGidTyp, kGidNumer, kTrnNumer, kTrnSeria, kVatRejestr, kVatTyp, kData2, kData3, kVatRok, kVatMiesiac, kVatDzien,
    kVatKorekta, kExpoNorm, kDokumentObcy, kKntNumer, kForma, kSpiTyp, kTrnTyp, kTrnRok, kTrnMiesiac,
    kKarta, kKntAkronim, kKntNazwa1, kKntNazwa2, kKntNazwa3, kKntUlica, kKntKodP, kKntMiasto, kKntNipPrefiks, kKntNip, kKntNipE,
    kTermin, kVatNumer, kZaplacono, kLataUlgi, kKorTyp, kKorGidNumer, kKorTrnNumer, kKorTrnSeria, kKorVatTyp,
    kKorDokumentObcy,
    kLiniaLp, kStawka, kFlaga, kNetto, kVat, kRodzajZakupu, kOdliczeniaVat, kStruktura, kRozliczacP,
};
// The day a payment line `p` (of document `n`) was first relieved as a bad debt (its relief
// document's date; null: never): a KZDS or KZDZ made from a VAT-ZD position of that line.
#define DzienUlgiPlatnosci                                                                                      \
    "(SELECT min(u.TRN_Data2) FROM HYK.PodElemDok d JOIN HYK.TraNag u ON u.TRN_VatZDPeDNumer = d.PED_PONNumer AND " \
    "u.TRN_VatZDPeDLp IN (0, d.PED_Lp) AND u.TRN_TrNTyp IN (34, 35) WHERE d.PED_TRPTyp = p.TRP_GIDTyp AND "        \
    "d.PED_TRPNumer = p.TRP_GIDNumer AND d.PED_TRPLp = p.TRP_GIDLp AND u.TRN_VatZDPeDNumer > 0)"

constexpr const char* KolumnyOdczytu =
    "n.TRN_GIDTyp, n.TRN_GIDNumer, n.TRN_TrNNumer, n.TRN_TrNSeria, n.TRN_VatRejestr, n.TRN_VatTyp, n.TRN_Data2, "
    "n.TRN_Data3, n.TRN_VatRok, n.TRN_VatMiesiac, n.TRN_VatDzien, n.TRN_VatKorekta, n.TRN_ExpoNorm, "
    "n.TRN_DokumentObcy, n.TRN_KntNumer, n.TRN_Forma, n.TRN_SpiTyp, n.TRN_TrNTyp, n.TRN_TrNRok, n.TRN_TrNMiesiac, "
    "k.KNT_GIDNumer, k.KNT_Akronim, k.KNT_Nazwa1, k.KNT_Nazwa2, k.KNT_Nazwa3, k.KNT_Ulica, k.KNT_KodP, k.KNT_Miasto, "
    "k.KNT_NipPrefiks, k.KNT_Nip, k.KNT_NipE, "
    // The payment by its table's whole key: without the company only the key's first column would
    // be searched, every payment of the type read again for each document.
    "(SELECT coalesce(p.TRP_Termin, 0) FROM HYK.TraPlat p WHERE p.TRP_GIDTyp = n.TRN_GIDTyp AND p.TRP_GIDFirma = "
    "n.TRN_GIDFirma AND p.TRP_GIDNumer = n.TRN_GIDNumer ORDER BY p.TRP_GIDLp LIMIT 1), n.TRN_VatNumer, "
    // What was paid on the document (field 41) as of the end of the file's period (?1, the day; 0:
    // all): its payments' amounts less what remains of them, less what their settlements dated after
    // that day paid. A payment made later belongs to the file of its own period, whose warning
    // names it: written here, the receiving company would take it as paid before a relief that the
    // company writing the file had. A payment line relieved as a bad debt counts only what was paid
    // by its relief's day: the file gives no day of payment, and what was paid after it within the
    // period would read as paid before the relief (the warning names it too).
    "(SELECT total(p.TRP_Kwota - p.TRP_Pozostaje) - total(CASE WHEN p.TRP_Kwota < 0 THEN -1 ELSE 1 END * "
    "(SELECT total(r.R2_KwotaSys) FROM HYK.Rozliczenia r WHERE ?1 > 0 AND r.R2_DataRozliczenia > min(?1, coalesce("
    DzienUlgiPlatnosci ", ?1)) AND "
    "((r.R2_Dok1Typ = p.TRP_GIDTyp AND r.R2_Dok1Numer = p.TRP_GIDNumer AND r.R2_Dok1Lp = p.TRP_GIDLp) OR "
    "(r.R2_Dok2Typ = p.TRP_GIDTyp AND r.R2_Dok2Numer = p.TRP_GIDNumer AND r.R2_Dok2Lp = p.TRP_GIDLp)))) "
    "FROM HYK.TraPlat p WHERE p.TRP_GIDTyp = n.TRN_GIDTyp AND "
    "p.TRP_GIDFirma = n.TRN_GIDFirma AND p.TRP_GIDNumer = n.TRN_GIDNumer), "
    // A bad-debt relief document or its correction after payment: the years of the invoices it
    // relieves (their VAT year); a correction names the relief document, whose positions they are.
    "CASE WHEN n.TRN_TrNTyp IN (34, 35) THEN (SELECT group_concat(DISTINCT f.TRN_VatRok) FROM HYK.PodElemDok d "
    "JOIN HYK.TraNag f ON f.TRN_GIDTyp = d.PED_TRPTyp AND f.TRN_GIDNumer = d.PED_TRPNumer WHERE "
    "(n.TRN_VatZDPeDNumer <> 0 AND d.PED_PONNumer = n.TRN_VatZDPeDNumer AND n.TRN_VatZDPeDLp IN (0, d.PED_Lp)) OR "
    "(n.TRN_VatZDPeDNumer = 0 AND d.PED_PONNumer = z.TRN_VatZDPeDNumer AND z.TRN_VatZDPeDLp IN (0, d.PED_Lp))) END, "
    // The document a correction names, for its field 7 (null: none).
    "z.TRN_GIDTyp, z.TRN_GIDNumer, z.TRN_TrNNumer, z.TRN_TrNSeria, z.TRN_VatTyp, z.TRN_DokumentObcy, "
    "v.TRV_GIDLp, v.TRV_StawkaPod, v.TRV_FlagaVat, v.TRV_NettoP + v.TRV_NettoR, v.TRV_VatP + v.TRV_VatR, "
    "v.TRV_RodzajZakupu, v.TRV_OdliczeniaVat, v.TRV_Struktura, v.TRV_RozliczacP "
    "FROM HYK.TraNag n LEFT JOIN HYK.KntKarty k ON n.TRN_KntNumer <> 0 AND k.KNT_GIDNumer = n.TRN_KntNumer "
    "LEFT JOIN HYK.TraNag z ON n.TRN_ZwrNumer <> 0 AND z.TRN_GIDNumer = n.TRN_ZwrNumer AND z.TRN_GIDTyp = n.TRN_ZwrTyp "
    "AND z.TRN_GIDNumer <> n.TRN_GIDNumer "
    "LEFT JOIN HYK.TraVat v ON v.TRV_GIDTyp = n.TRN_GIDTyp AND v.TRV_GIDNumer = n.TRN_GIDNumer";

// One document of the read: its header row (the columns before the line's) and its VAT lines in
// the order of their numbers.
struct Dokument {
    std::vector<Value> naglowek;
    std::vector<std::vector<Value>> linie;
    const Value& operator[](std::size_t i) const { return naglowek[i]; }
};

// The documents of the export's read in the register's order (side, register, year, month, number
// in the register, then the document's number), one at a time as the statement gives them, each
// with its lines in the order of their numbers. The statement walks the register's index, in
// whose order documents of one number in the register come by type first: only such a run of
// documents is held, to be handed out by their numbers; nothing is sorted by the database, and
// each table is read by its key once per line.
class DokumentyRejestru {
public:
    DokumentyRejestru(std::string_view sql, const std::vector<Value>& p) : st_(sql) {
        st_.bindAll(p);
        jest_ = st_.step();
    }
    class iterator {
    public:
        explicit iterator(DokumentyRejestru* d) : d_(d) { ++*this; }
        iterator() = default;
        Dokument& operator*() const { return d_->biezacy_; }
        iterator& operator++() {
            if (!d_->nastepny()) d_ = nullptr;
            return *this;
        }
        bool operator!=(const iterator& o) const { return d_ != o.d_; }

    private:
        DokumentyRejestru* d_ = nullptr;
    };
    iterator begin() { return iterator(this); }
    iterator end() { return {}; }
    // Documents done with, whose memory the next ones read take.
    void uzywaj(std::vector<Dokument>& pula) { pula_ = &pula; }

private:
    // The next document into biezacy_; false after the last one.
    bool nastepny() {
        if (wydane_ == seria_.size()) {
            seria_.clear();
            wydane_ = 0;
            if (!jest_) return false;
            seria_.push_back(czytaj());
            while (jest_ && tenSamNumer(seria_.front())) seria_.push_back(czytaj());
            if (seria_.size() > 1)
                std::stable_sort(seria_.begin(), seria_.end(), [](const Dokument& a, const Dokument& b) {
                    return host::valueInt(a[kGidNumer]) < host::valueInt(b[kGidNumer]);
                });
        }
        biezacy_ = std::move(seria_[wydane_++]);
        return true;
    }
    // The document whose first row the statement stands on, with its lines (its rows) by number;
    // into one of the pool's documents when it has one (its values keep their memory).
    Dokument czytaj() {
        Dokument d;
        if (pula_ && !pula_->empty()) {
            d = std::move(pula_->back());
            pula_->pop_back();
        }
        d.naglowek.resize(kLiniaLp);
        for (int i = 0; i < int(kLiniaLp); ++i) st_.columnInto(i, d.naglowek[std::size_t(i)]);
        const std::int64_t gid = host::valueInt(d.naglowek[kGidNumer]);
        std::size_t linii = 0;
        numery_.clear();
        do {
            const Value lp = st_.column(int(kLiniaLp));
            if (std::holds_alternative<std::monostate>(lp)) continue;
            if (d.linie.size() <= linii) d.linie.emplace_back();
            std::vector<Value>& l = d.linie[linii++];
            l.resize(kRozliczacP - kStawka + 1);
            for (int i = int(kStawka); i <= int(kRozliczacP); ++i) st_.columnInto(i, l[std::size_t(i - int(kStawka))]);
            numery_.push_back(host::valueInt(lp));
        } while ((jest_ = st_.step()) && host::valueInt(st_.column(int(kGidNumer))) == gid);
        d.linie.resize(linii);
        if (!std::is_sorted(numery_.begin(), numery_.end())) {
            std::vector<std::size_t> kolejnosc(linii);
            for (std::size_t i = 0; i < linii; ++i) kolejnosc[i] = i;
            std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                             [&](std::size_t a, std::size_t b) { return numery_[a] < numery_[b]; });
            std::vector<std::vector<Value>> linie;
            linie.reserve(linii);
            for (std::size_t i : kolejnosc) linie.push_back(std::move(d.linie[i]));
            d.linie = std::move(linie);
        }
        return d;
    }
    // Whether the row the statement stands on is of a document of the same number in the register
    // as `d`: the same side, year, month and number, and a register the database's order takes for
    // the same (its text compared as the order compares it, when it is not the same text).
    bool tenSamNumer(const Dokument& d) const {
        for (Kolumna k : {kVatTyp, kVatRok, kVatMiesiac, kVatNumer})
            if (host::valueInt(st_.column(int(k))) != host::valueInt(d[k])) return false;
        const Value rejestr = st_.column(int(kVatRejestr));
        return host::valueText(rejestr) == host::valueText(d[kVatRejestr]) ||
               host::valueInt(host::db::scalar("SELECT ? = ? COLLATE PL", {rejestr, d[kVatRejestr]})) != 0;
    }
    host::db::Statement st_;
    bool jest_ = false;
    std::vector<Dokument>* pula_ = nullptr;
    std::vector<std::int64_t> numery_;  // the numbers of the lines of the document read
    std::vector<Dokument> seria_;  // the run of one number in the register, by the documents' numbers
    std::size_t wydane_ = 0;       // how many of it were handed out
    Dokument biezacy_;
};

Decimal kwotaWartosci(const Value& v) { return host::valueDecimal(v).value_or(Decimal{}).rescale(2); }
std::int64_t calk(const Value& v) { return host::valueInt(v); }
std::string txt(const Value& v) { return host::CLIP(host::valueText(v)); }

bool znacznikWszystkich(const std::string& t) {
    const std::string s = host::CLIP(t);
    return s.empty() || (s.size() >= 3 && s.front() == '<' && s.back() == '>');
}

// The territory code and the bits of the record from which the import derives the same
// transaction kind again (purchase or not decides between the pairs).
std::pair<Byte, Byte> terytorium(Byte expoNorm) {
    switch (expoNorm) {
        case 20: return {0, 0x10};
        case 3: return {1, 0};
        case 23: return {1, 0x20};
        case 2: case 25: return {1, 0x10};
        case 22: return {2, 0};
        case 24: return {2, 0x10};
        case 21: return {3, 0x20};
        case 6: case 7: case 10: case 11: return {3, 0};
        case 8: case 9: case 12: case 13: return {3, 0x08};
        default: return {0, 0};
    }
}

// The document's number as its record's field 6 gives it: the external number (a sale's the import
// reads its register number from it, so one that would not give this number is prefixed with it),
// else a sale's number and series, else the identifier.
std::string numerRekordu(Long typ, Long gid, bool sprzedaz, const std::string& obcy, std::int64_t numer,
                         const std::string& seria) {
    if (obcy.empty())
        return sprzedaz ? fmt::format("{}/{}/{}", numer, typ == 2036 || typ == 2044 ? "FW" : "FS", seria)
                        : std::to_string(gid);
    if (sprzedaz) {
        const auto p1 = obcy.find('/');
        if (p1 == std::string::npos || obcy.substr(0, p1) != std::to_string(numer))
            return fmt::format("{}/{}/{}", numer, obcy, seria);
    }
    return obcy;
}

// One document as its records (one a kind of its lines); "" when they were made, else why it is
// left out.
std::string rekordDokumentu(const Dokument& n, std::vector<RekordBRV>& rekordy) {
    const Long typ = Long(calk(n[0])), gid = Long(calk(n[1]));
    const bool sprzedaz = calk(n[5]) == 2;
    rekordy.clear();
    RekordBRV r;
    r.LID = gid;
    r.SGRUPA = txt(n[4]);
    r.LTYP = sprzedaz ? 2 : 1;
    r.LKOREKTA = calk(n[11]) ? 1 : 0;
    if (typ == 2036 || typ == 2044) r.LFIN = 0x02;
    // The internal document of a purchase's output VAT (an intra-EU acquisition, a service bought
    // abroad) has no record: an internal sale of territory 3 reads back as an intra-EU supply,
    // which the company did not make. The purchase's record carries the transaction; the import
    // makes the internal document beside it again where its company asks for that.
    // An AFW document of that kind (the acceptance's adjustment of the register to the declared
    // acquisition VAT) has no purchase behind it: its reason says so.
    if ((typ == 2036 || typ == 2044) && calk(n[kExpoNorm]) >= 10 && calk(n[kExpoNorm]) <= 13)
        return calk(n[kTrnTyp]) == vatcalc::TypDokumentuAfw
                   ? "dokument AFW VAT należnego nabycia (rodzaj transakcji " + std::to_string(calk(n[kExpoNorm])) +
                         ", uzgodnienie rejestru z deklaracją) nie ma rekordu w pliku: wczytany byłby dostawą "
                         "wewnątrzwspólnotową, a żaden rekord zakupu go nie daje"
                   : "dokument wewnętrzny VAT należnego nabycia (rodzaj transakcji " + std::to_string(calk(n[kExpoNorm])) +
                         ") nie ma rekordu w pliku: wczytany byłby dostawą wewnątrzwspólnotową; daje go rekord zakupu";
    // A bad-debt relief correction (the creditor's KZDS, the debtor's KZDZ) has no record either:
    // the file has no field for its kind or for the relief position it belongs to, so it would
    // read back as an ordinary correction invoice, outside the relief's boxes, while the invoice
    // it corrects stayed open for the relief again. The receiving company makes its own relief of
    // the invoice, once, as this one did.
    if (calk(n[kTrnTyp]) == vatzd::TrnTypKorektyWierzyciela || calk(n[kTrnTyp]) == vatzd::TrnTypKorektyDluznika)
    {
        // The receiving company relieves the invoice only once its register holds it: the years of
        // the files that carry the relieved invoices are named.
        const std::string lata = txt(n[kLataUlgi]);
        // A correction after payment (it names the relief document) follows a payment: the receiving
        // company makes its own once that payment is recorded there.
        if (!std::holds_alternative<std::monostate>(n[kKorGidNumer]))
            return "dokument korekty ulgi na złe długi po zapłacie nie ma rekordu w pliku: wczytany byłby zwykłą "
                   "korektą; w firmie, do której plik jest wczytywany, daje go jej własna korekta (\"Korekta dokumentu\" "
                   "na liście korekt VAT-ZD), gdy zapłatę zapisze się tam poleceniem zapłaty okna rejestru VAT" +
                   (lata.empty() ? std::string()
                                 : ", a ta firma wczyta plik rejestru roku " + lata + " z fakturą, której ulga dotyczy");
        return "dokument korekty ulgi na złe długi nie ma rekordu w pliku: wczytany byłby zwykłą korektą, a korygowana "
               "faktura czekałaby na ulgę ponownie; ulgę daje w firmie, do której plik jest wczytywany, jej własna "
               "deklaracja z załącznikiem VAT-ZD" +
               (lata.empty() ? std::string()
                             : ", gdy ta firma wczyta też plik rejestru roku " + lata + " z fakturą, której ulga dotyczy");
    }
    const Long data2 = Long(calk(n[6])), data3 = Long(calk(n[7]));
    const Long vatDzien = host::DATE(int(calk(n[9])), int(calk(n[10])), int(calk(n[8])));
    if (sprzedaz) {
        r.SDATA_WYST = TekstDatyBRV(data2);
        r.SDATA_TR = TekstDatyBRV(vatDzien);
    } else {
        r.SDATA_TR = TekstDatyBRV(data2);
        r.SDATA_WYST = TekstDatyBRV(data3 > 0 ? data3 : data2);
    }
    r.SDOKUMENT = numerRekordu(typ, gid, sprzedaz, txt(n[kDokumentObcy]), calk(n[kTrnNumer]), txt(n[kTrnSeria]));
    // A correction names the document it corrects by the number that document's record gives, which
    // the import finds it by again.
    if (!std::holds_alternative<std::monostate>(n[kKorGidNumer]))
        r.SKOREKTA_DO = numerRekordu(Long(calk(n[kKorTyp])), Long(calk(n[kKorGidNumer])), calk(n[kKorVatTyp]) == 2,
                                     txt(n[kKorDokumentObcy]), calk(n[kKorTrnNumer]), txt(n[kKorTrnSeria]));
    const auto [e, bity] = terytorium(Byte(calk(n[12])));
    r.LEXPORT = e;
    r.LODLICZENIA = bity;
    r.LPLATNOSC = calk(n[15]) == 10 ? 1 : 2;

    if (!std::holds_alternative<std::monostate>(n[kKarta])) {
        r.SKON = txt(n[kKntAkronim]);
        std::string n2 = txt(n[kKntNazwa2]), n3 = txt(n[kKntNazwa3]);
        if (!n3.empty()) n2 = fmt::format("{:<50} {}", n2, n3);  // characters 51.. are the third line
        PolaNazwyBRV(txt(n[kKntNazwa1]), n2, r.SK_NAZWA1, r.SK_NAZWA2);
        r.SK_ADRES1 = txt(n[kKntUlica]);
        r.SK_KODP = txt(n[kKntKodP]);
        r.SK_MIASTO = txt(n[kKntMiasto]);
        r.SNIP = NipRekorduBRV(txt(n[kKntNipPrefiks]), txt(n[kKntNip]), txt(n[kKntNipE]));
    }

    // Lines by their kind and deduction (field 10, the bits of field 11 that are the lines'), one
    // record each, in the order they first appear, and in each by rate and flag (a document has a
    // few: searching the groups so far is quicker than keeping an index of them).
    struct Czesc {
        Byte lzakup = 0, bity = 0;
        std::vector<GrupaBRV> grupy;
    };
    std::vector<Czesc> czesci;
    const StronaBRV strona = !sprzedaz ? StronaBRV::Zakup : typ == 2036 ? StronaBRV::SprzedazWewnetrzna : StronaBRV::Sprzedaz;
    for (const auto& l : n.linie) {
        Byte bity = 0;
        if (sprzedaz) {
            const auto s = calk(l[6]);
            bity = s == 2 ? 0x02 : s == 0 ? 0x01 : 0;
        } else {
            const auto o = calk(l[5]);
            bity = o == 3 ? 0x02 : o == 1 ? 0x01 : 0;
            if (calk(l[7])) bity |= 0x40;
        }
        const Byte lzakup = LZakupRodzaju(strona, calk(l[4]));
        auto c = std::find_if(czesci.begin(), czesci.end(),
                              [&](const Czesc& x) { return x.lzakup == lzakup && x.bity == bity; });
        if (c == czesci.end()) c = czesci.insert(czesci.end(), Czesc{lzakup, bity, {}});
        const Decimal stawka = kwotaWartosci(l[0]);
        const Byte flaga = Byte(calk(l[1]));
        auto it = std::find_if(c->grupy.begin(), c->grupy.end(),
                               [&](const GrupaBRV& g) { return g.flaga == flaga && g.stawka == stawka; });
        if (it == c->grupy.end()) it = c->grupy.insert(c->grupy.end(), GrupaBRV{flaga, stawka, {}, {}});
        it->netto += kwotaWartosci(l[2]);
        it->vat += kwotaWartosci(l[3]);
    }
    if (czesci.empty()) return "dokument nie ma pozycji VAT";
    Decimal brutto;
    for (const Czesc& c : czesci) {
        if (c.grupy.size() > std::size_t(GrupyBRV))
            return fmt::format("{} grup stawek (plik mieści {})", c.grupy.size(), GrupyBRV);
        for (const GrupaBRV& g : c.grupy) {
            if (g.netto.isZero()) return "pozycja o zerowej wartości netto";
            brutto += g.netto + g.vat;
        }
    }
    r.NBRUTTO = brutto;
    if (!std::holds_alternative<std::monostate>(n[kTermin])) r.STERMIN = TekstDatyBRV(Long(calk(n[kTermin])));
    r.NZAPLATA = kwotaWartosci(n[kZaplacono]);
    // Each record the document's fields and gross total with its own kind and lines: the import
    // makes them one document again.
    const Byte transakcja = r.LODLICZENIA;
    rekordy.resize(czesci.size(), r);
    for (std::size_t k = 0; k < czesci.size(); ++k) {
        RekordBRV& x = rekordy[k];
        x.LZAKUP = czesci[k].lzakup;
        x.LODLICZENIA = Byte(transakcja | czesci[k].bity);
        for (std::size_t i = 0; i < czesci[k].grupy.size(); ++i) ustawGrupeBRV(x, int(i) + 1, czesci[k].grupy[i]);
    }
    return {};
}

// What names a document in a warning, kept with its record until the record is written.
struct NazwaDokumentu {
    Short gidTyp = 0, spiTyp = 0, trnTyp = 0, trnRok = 0, trnMiesiac = 0;
    Long trnNumer = 0;
    std::string seria, obcy;
    explicit NazwaDokumentu(const Dokument& n)
        : gidTyp(Short(calk(n[kGidTyp]))), spiTyp(Short(calk(n[kSpiTyp]))), trnTyp(Short(calk(n[kTrnTyp]))),
          trnRok(Short(calk(n[kTrnRok]))), trnMiesiac(Short(calk(n[kTrnMiesiac]))), trnNumer(Long(calk(n[kTrnNumer]))),
          seria(txt(n[kTrnSeria])), obcy(txt(n[kDokumentObcy])) {}
    // The document as the register names it: its number, and the contractor's own where that is another.
    std::string tekst() const {
        std::string nazwa = numerDokumentu(gidTyp, spiTyp, trnTyp, trnNumer, trnRok, seria, trnMiesiac);
        if (!obcy.empty() && obcy != nazwa) nazwa += " (" + obcy + ")";
        return nazwa;
    }
};

// The export's warnings about documents, one message a kind, shown once the register is read: a
// kind that every document of a sort repeats (an internal document of each acquisition) would
// otherwise be a message a document. Each names the first documents of its kind and counts them
// all.
class UwagiDokumentow {
public:
    static constexpr std::size_t Nazwane = 5;
    // `pominiety`: the document is not in the file (else it is, and the text says what of it changed).
    void dodaj(bool pominiety, std::string tresc, const NazwaDokumentu& n) {
        auto it = std::find_if(uwagi_.begin(), uwagi_.end(),
                               [&](const Uwaga& u) { return u.pominiete == pominiety && u.tresc == tresc; });
        if (it == uwagi_.end()) it = uwagi_.insert(uwagi_.end(), Uwaga{pominiety, std::move(tresc), {}, 0});
        if (it->nazwy.size() < Nazwane) it->nazwy.push_back(n.tekst());
        ++it->liczba;
    }
    void pokaz() const {
        for (const Uwaga& u : uwagi_) {
            std::string lista;
            for (const std::string& nazwa : u.nazwy) lista += (lista.empty() ? "" : ", ") + nazwa;
            if (u.liczba > u.nazwy.size()) lista += fmt::format(" i {} innych", u.liczba - u.nazwy.size());
            const std::string kto =
                u.liczba == 1 ? fmt::format("Dokument {}{}:", lista, u.pominiete ? " pominięty w pliku rejestru" : "")
                              : fmt::format("Dokumenty{} ({}): {}:", u.pominiete ? " pominięte w pliku rejestru" : "",
                                            u.liczba, lista);
            host::HYKERR(2862, kto, u.tresc);
        }
    }

private:
    struct Uwaga {
        bool pominiete;
        std::string tresc;
        std::vector<std::string> nazwy;
        std::size_t liczba;
    };
    std::vector<Uwaga> uwagi_;
};

// A warning about one document, said once the file is written.
struct Uwaga {
    bool pominiety = false;
    std::string tresc;
    NazwaDokumentu nazwa;
};

// The documents of the read turned into the file's records and lines by a few threads of their
// own while the register is read: making a document's record and line costs more than reading
// it, so the reader hands the documents on in small batches and only reads. Each thread takes
// the next batch waiting, makes its lines and the warnings of its documents, and writes them to
// the file when every batch before it is written, so the file and the warnings keep the read's
// order. The threads touch only the batches handed to them and the file, in turn. A few batches
// wait at most, so the memory held stays level however long the register.
class PisarzWierszy {
public:
    explicit PisarzWierszy(host::PlikTekstowyClass& plik) : plik_(plik) {
        const unsigned rdzenie = std::thread::hardware_concurrency();
        const unsigned watki = rdzenie > 2 ? std::min(rdzenie - 1, 3u) : 1u;
        for (unsigned i = 0; i < watki; ++i) watki_.emplace_back([this] { pisz(); });
    }
    ~PisarzWierszy() { zatrzymaj(); }
    PisarzWierszy(const PisarzWierszy&) = delete;
    PisarzWierszy& operator=(const PisarzWierszy&) = delete;
    // The next document of the read; false once the file failed (nothing more is taken).
    bool dodaj(Dokument&& n) {
        biezaca_.push_back(std::move(n));
        if (biezaca_.size() < Partia) return true;
        return oddaj();
    }
    // Every document made and written (true) or the file failed (false, `blad()` says why when a
    // document could not be made); the threads have ended either way.
    bool zakoncz() {
        oddaj();
        zatrzymaj();
        return !nieudany_;
    }
    Long zapisane() const { return zapisane_; }
    Long pominiete() const { return pominiete_; }
    const std::string& blad() const { return blad_; }
    std::vector<Uwaga> uwagi() { return std::move(uwagi_); }
    // The documents written, for the reader to read the next ones into.
    std::vector<Dokument>& pula() { return pula_; }

private:
    static constexpr std::size_t Partia = 256, Partii = 4;  // documents a batch; batches waiting at most

    bool oddaj() {
        std::unique_lock l(m_);
        zmiana_.wait(l, [&] { return kolejka_.size() < Partii || nieudany_; });
        if (nieudany_) return false;
        if (!biezaca_.empty()) kolejka_.emplace_back(numer_++, std::move(biezaca_));
        biezaca_ = {};
        biezaca_.reserve(Partia);
        std::vector<std::vector<Dokument>> zwrocone = std::move(zwrocone_);
        zwrocone_.clear();
        l.unlock();
        zmiana_.notify_all();
        // Reused (or freed) by the reader that made them: a block freed by another thread waits
        // for the lock of the memory its maker allocates from.
        for (auto& partia : zwrocone)
            for (Dokument& d : partia) pula_.push_back(std::move(d));
        return true;
    }
    void zatrzymaj() {
        {
            std::lock_guard l(m_);
            koniec_ = true;
        }
        zmiana_.notify_all();
        for (std::thread& t : watki_)
            if (t.joinable()) t.join();
    }
    void pisz() {
        std::string tekst;
        std::vector<Uwaga> uwagi;
        for (;;) {
            std::size_t nr = 0;
            std::vector<Dokument> partia;
            {
                std::unique_lock l(m_);
                zmiana_.wait(l, [&] { return !kolejka_.empty() || koniec_ || nieudany_; });
                if (kolejka_.empty() || nieudany_) return;
                nr = kolejka_.front().first;
                partia = std::move(kolejka_.front().second);
                kolejka_.pop_front();
            }
            zmiana_.notify_all();
            tekst.clear();
            uwagi.clear();
            Long zapisane = 0, pominiete = 0;
            std::string blad;
            try {
                std::vector<RekordBRV> rekordy;
                for (const Dokument& n : partia) {
                    if (std::string why = rekordDokumentu(n, rekordy); !why.empty()) {
                        ++pominiete;
                        uwagi.push_back({true, std::move(why), NazwaDokumentu(n)});
                        continue;
                    }
                    bool utracone = false, zlamane = false;
                    for (const RekordBRV& r : rekordy) {
                        bool u = false, z = false;
                        tekst += ZapiszWiersz(r, &u, &z);
                        tekst += "\r\n";
                        utracone = utracone || u;
                        zlamane = zlamane || z;
                    }
                    ++zapisane;
                    if (utracone)
                        uwagi.push_back({false, "znaki spoza strony kodowej Mazovia zapisano jako '?'", NazwaDokumentu(n)});
                    if (zlamane)
                        uwagi.push_back(
                            {false, "koniec wiersza lub znak sterujący w tekście zapisano jako spację", NazwaDokumentu(n)});
                }
            } catch (const std::exception& e) {
                blad = e.what();
            } catch (...) {
                blad = "błąd zapisu rekordu";
            }
            // The batch's turn: every batch before it written.
            std::unique_lock l(m_);
            zmiana_.wait(l, [&] { return zapisana_ == nr || nieudany_; });
            if (nieudany_) return;
            if (!blad.empty() || !plik_.DodajWiersz(tekst)) {
                nieudany_ = true;
                blad_ = blad;
            } else {
                ++zapisana_;
                zapisane_ += zapisane;
                pominiete_ += pominiete;
                for (Uwaga& u : uwagi) uwagi_.push_back(std::move(u));
            }
            zwrocone_.push_back(std::move(partia));
            l.unlock();
            zmiana_.notify_all();
        }
    }

    host::PlikTekstowyClass& plik_;
    std::mutex m_;
    std::condition_variable zmiana_;
    std::deque<std::pair<std::size_t, std::vector<Dokument>>> kolejka_;  // batches by their numbers
    std::vector<Dokument> biezaca_;
    std::vector<std::vector<Dokument>> zwrocone_;  // batches made, for the reader to take back
    std::vector<Dokument> pula_;                   // the reader's
    std::size_t numer_ = 0, zapisana_ = 0;  // the next batch's number; the batches written
    // Under the lock: what the batches written hold, and why the file failed.
    Long zapisane_ = 0, pominiete_ = 0;
    std::vector<Uwaga> uwagi_;
    std::string blad_;
    bool koniec_ = false, nieudany_ = false;
    std::vector<std::thread> watki_;  // last: they start once the rest is made
};

// What the export was asked for, in the user's words: the document, or the register and period.
std::string OpisWyboru(Short gidTyp, const std::string& rejestr, Short rok, Short miesiac, Long gidNumer,
                       const std::string& tekst) {
    if (gidNumer != 0) {
        // One document asked for, which gives no record (the reason was said above): by its number.
        std::string numer;
        (void)host::db::runSqlParams(
            "SELECT TRN_GIDTyp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac FROM "
            "HYK.TraNag WHERE TRN_GIDTyp = ? AND TRN_GIDNumer = ?",
            {std::int64_t{gidTyp}, std::int64_t{gidNumer}}, [&](const std::vector<host::Value>& r) {
                numer = numerDokumentu(Short(host::valueInt(r[0])), Short(host::valueInt(r[1])), Short(host::valueInt(r[2])),
                                       Long(host::valueInt(r[3])), Short(host::valueInt(r[4])),
                                       host::CLIP(host::valueText(r[5])), Short(host::valueInt(r[6])));
            });
        if (numer.empty()) numer = fmt::format("nr {} (typ {})", gidNumer, gidTyp);
        return fmt::format("dokument {} nie daje rekordu pliku", numer);
    }
    std::string symbol = host::CLIP(rejestr);
    if (symbol == "*") symbol = host::CLIP(tekst).empty() ? std::string("<-W->") : host::CLIP(tekst);
    return (miesiac != 0 ? fmt::format("rejestr {} za {:02}/{}", symbol, miesiac, rok)
                         : fmt::format("rejestr {} za rok {}", symbol, rok)) +
           " nie ma dokumentów do zapisu";
}

// The last day of the period a register file covers: its month, or its year (month 0).
Long KoniecOkresuPliku(Short rok, Short miesiac) {
    if (miesiac <= 0) return host::DATE(12, 31, rok);
    return host::DATE(miesiac == 12 ? 1 : miesiac + 1, 1, miesiac == 12 ? rok + 1 : rok) - 1;
}

// The register and side a file's selection names: the register's symbol ('' for all) and the side
// (0 both, 1 purchase, 2 sale), as the file's read takes them.
std::pair<std::string, std::int64_t> WyborRejestru(const std::string& rejestr, const std::string& tekst) {
    std::string symbol = host::CLIP(rejestr);
    std::int64_t strona = 0;
    if (symbol == "*") {
        const std::string znacznik = host::CLIP(tekst);
        if (znacznik == WszystkieZakupu) strona = 1;
        else if (znacznik == WszystkieSprzedazy) strona = 2;
        symbol = znacznikWszystkich(tekst) ? std::string() : znacznik;
    }
    return {symbol, strona};
}

// Payments made in the file's period that its records do not carry: of the selection's documents
// of earlier periods (their records are in the files of those periods, which carry what was paid
// by their own end), and of its own documents after their relief as a bad debt (field 41 carries
// what was paid by the relief's day). Each is named with its day and amount for the receiving
// company to record with the register window's payment command, so that its reliefs and their
// corrections fall where this company's do.
void ZaplatyNieniesionePrzezPlik(Long firma, const std::string& rejestr, Short rok, Short miesiac,
                                 const std::string& tekst) {
    const auto [symbol, strona] = WyborRejestru(rejestr, tekst);
    const Long od = miesiac <= 0 ? host::DATE(1, 1, rok) : host::DATE(miesiac, 1, rok);
    const Long doDnia = KoniecOkresuPliku(rok, miesiac);
    std::vector<std::string> wczesniejsze, poUldze;
    (void)host::db::runSqlParams(
        "SELECT n.TRN_GIDTyp, n.TRN_SpiTyp, n.TRN_TrNTyp, n.TRN_TrNNumer, n.TRN_TrNRok, n.TRN_TrNSeria, n.TRN_TrNMiesiac, "
        "n.TRN_DokumentObcy, r.R2_DataRozliczenia, CASE WHEN p.TRP_Kwota < 0 THEN -r.R2_KwotaSys ELSE r.R2_KwotaSys END, "
        "n.TRN_VatRok * 12 + n.TRN_VatMiesiac < ?6 "
        "FROM HYK.TraNag n JOIN HYK.TraPlat p ON p.TRP_GIDTyp = n.TRN_GIDTyp AND p.TRP_GIDFirma = n.TRN_GIDFirma AND "
        "p.TRP_GIDNumer = n.TRN_GIDNumer JOIN HYK.Rozliczenia r ON ((r.R2_Dok1Typ = p.TRP_GIDTyp AND r.R2_Dok1Numer = "
        "p.TRP_GIDNumer AND r.R2_Dok1Lp = p.TRP_GIDLp) OR (r.R2_Dok2Typ = p.TRP_GIDTyp AND r.R2_Dok2Numer = "
        "p.TRP_GIDNumer AND r.R2_Dok2Lp = p.TRP_GIDLp)) AND r.R2_DataRozliczenia BETWEEN ?1 AND ?2 "
        "WHERE n.TRN_GIDFirma = ?3 AND (?4 = '' OR n.TRN_VatRejestr = ?4) AND n.TRN_VatTyp IN (1, 2) AND (?5 = 0 OR "
        "n.TRN_VatTyp = ?5) AND n.TRN_TrNTyp NOT IN (34, 35) AND n.TRN_VatRok * 12 + n.TRN_VatMiesiac <= ?7 AND "
        "(n.TRN_VatRok * 12 + n.TRN_VatMiesiac < ?6 OR r.R2_DataRozliczenia > " DzienUlgiPlatnosci ") "
        "ORDER BY r.R2_DataRozliczenia, n.TRN_VatRok, n.TRN_VatMiesiac, n.TRN_GIDNumer, r.R2_ID",
        {std::int64_t(od), std::int64_t(doDnia), std::int64_t(firma), symbol, strona,
         std::int64_t(rok) * 12 + (miesiac <= 0 ? 1 : miesiac), std::int64_t(rok) * 12 + (miesiac <= 0 ? 12 : miesiac)},
        [&](const std::vector<Value>& w) {
            std::string nazwa = numerDokumentu(Short(calk(w[0])), Short(calk(w[1])), Short(calk(w[2])), Long(calk(w[3])),
                                               Short(calk(w[4])), txt(w[5]), Short(calk(w[6])));
            const std::string obcy = txt(w[7]);
            if (!obcy.empty() && obcy != nazwa) nazwa += " (" + obcy + ")";
            (calk(w[10]) ? wczesniejsze : poUldze)
                .push_back(nazwa + " " + host::FORMAT(Long(calk(w[8])), "@D17") + " " + kwotaWartosci(w[9]).toString(2));
        });
    auto lista = [](const std::vector<std::string>& z) {
        std::string l;
        for (const std::string& x : z) l += (l.empty() ? "" : "; ") + x;
        return l + ".";
    };
    constexpr const char* Zapisz = "W firmie, do której pliki są wczytywane, zapisz każdą poleceniem zapłaty okna "
                                   "rejestru VAT, z jej dniem i kwotą:";
    if (!wczesniejsze.empty())
        host::HYKERR(2862,
                     fmt::format("Zapłaty okresu pliku za dokumenty wcześniejszych okresów ({}): plik ich nie przenosi "
                                 "(pole 41 rekordu dokumentu w pliku jego okresu niesie to, co zapłacono do końca tamtego "
                                 "okresu). {}",
                                 wczesniejsze.size(), Zapisz),
                     lista(wczesniejsze));
    if (!poUldze.empty())
        host::HYKERR(2862,
                     fmt::format("Zapłaty okresu pliku dokonane po uldze na złe długi ({}): plik ich nie przenosi (pole 41 "
                                 "niesie to, co zapłacono do dnia ulgi, bo plik nie podaje dnia zapłaty). {}",
                                 poUldze.size(), Zapisz),
                     lista(poUldze));
}

}  // namespace

std::filesystem::path PlikRejestruWFolderze() {
    std::string folder = host::CLIP(host::Grupa_konfiguracji().FolderEksportu);
    for (char& c : folder)
        if (c == '\\') c = '/';
    return (folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder)) / "vat_r.txt";
}

WynikZapisuRejestru ZapiszPlikRejestru(Long firma, Short gidTyp, const std::string& rejestr, Short rok, Short miesiac,
                                       Long gidNumer, const std::string& tekst,
                                       const std::function<bool(const std::string&)>& zastapic) {
    WynikZapisuRejestru w;
    std::string sql = std::string("SELECT ") + KolumnyOdczytu + " WHERE " + (gidNumer != 0 ? "" : "+") + "n.TRN_GIDFirma = ?";
    std::vector<Value> p;
    if (gidNumer != 0) {
        sql += " AND n.TRN_GIDTyp = ? AND n.TRN_GIDNumer = ?";
        p = {std::int64_t(firma), std::int64_t(gidTyp), std::int64_t(gidNumer)};
    } else {
        // The side's marker is every register of that side only; another marker, both sides.
        const auto [symbol, strona] = WyborRejestru(rejestr, tekst);
        // The year and the company are tested on the rows, not searched for by an index: a search
        // by the year would leave the register's index unused for the order, and every document of
        // the year would be sorted before the first is written.
        sql += " AND (? = '' OR n.TRN_VatRejestr = ?) AND +n.TRN_VatRok = ? AND (? = 0 OR n.TRN_VatMiesiac = ?)"
               " AND n.TRN_VatTyp IN (1, 2) AND (? = 0 OR n.TRN_VatTyp = ?)";
        p = {std::int64_t(firma), symbol, symbol, std::int64_t(rok), std::int64_t(miesiac), std::int64_t(miesiac),
             strona, strona};
    }
    // Field 41 counts what was paid by the end of the period the file covers (a single document's
    // file, everything paid).
    const Long koniecOkresu = gidNumer != 0 || rok <= 0 ? 0 : KoniecOkresuPliku(rok, miesiac);
    p.insert(p.begin(), std::int64_t(koniecOkresu));
    // The register index's own order (documents of one number by type, the lines as the key of
    // theirs gives them); DokumentyRejestru hands each run of one number out by the documents'
    // numbers, and each document's lines by theirs.
    sql += " ORDER BY n.TRN_VatTyp, n.TRN_VatRejestr, n.TRN_VatRok, n.TRN_VatMiesiac, n.TRN_VatNumer, n.TRN_GIDTyp,"
           " n.TRN_GIDNumer";

    const std::filesystem::path cel = PlikRejestruWFolderze();
    // The host's text file: a private temporary file beside the target, put in place when every
    // line is written (two exports into one folder never share it); a failed run leaves nothing.
    host::PlikTekstowyClass plik;
    w.cel = cel.string();
    auto nieZapisany = [&] {
        w.blad = plik.CelOdrzucony() ? plik.OstatniBlad() : "zapis pliku " + w.cel + " nie powiódł się: " + plik.OstatniBlad();
        w.odrzucony = plik.CelOdrzucony();
        w.zapisane = 0;
        return w;
    };
    if (!plik.Init(host::PlikTekstowyClass::Zapis, w.cel)) return nieZapisany();
    std::optional<PisarzWierszy> pisarz;
    try {
        pisarz.emplace(plik);
        DokumentyRejestru dokumenty(sql, p);
        dokumenty.uzywaj(pisarz->pula());
        for (auto& n : dokumenty)
            if (!pisarz->dodaj(std::move(n))) break;
    } catch (const std::exception& e) {
        pisarz.reset();
        plik.Porzuc();
        w.blad = e.what();
        w.zapisane = 0;
        return w;
    }
    const bool zapisany = pisarz->zakoncz();
    if (!zapisany && !pisarz->blad().empty()) {
        w.blad = pisarz->blad();
        pisarz.reset();
        plik.Porzuc();
        return w;
    }
    w.zapisane = pisarz->zapisane();
    w.pominiete = pisarz->pominiete();
    const std::vector<Uwaga> wszystkie = pisarz->uwagi();
    pisarz.reset();
    if (!zapisany) return nieZapisany();
    // The warnings in the documents' order, as if each was said as its document was written.
    UwagiDokumentow uwagi;
    for (const Uwaga& u : wszystkie) uwagi.dodaj(u.pominiety, u.tresc, u.nazwa);
    uwagi.pokaz();
    if (koniecOkresu > 0) ZaplatyNieniesionePrzezPlik(firma, rejestr, rok, miesiac, tekst);
    // No document: no file, the one under the name untouched, and nothing asked.
    if (w.zapisane == 0) {
        plik.Porzuc();
        return w;
    }
    // A file already under the name is replaced only when the caller says so, asked once the
    // documents are written and before the file is put in place.
    bool zostaje = false;
    const bool zamkniety = plik.Zamknij([&](const std::string&) {
        std::error_code ec;
        zostaje = zastapic && std::filesystem::is_regular_file(std::filesystem::symlink_status(cel, ec)) &&
                  !zastapic(w.cel);
        return !zostaje;
    });
    if (zostaje) {
        w.zostaje = true;
        w.zapisane = 0;
        return w;
    }
    if (!zamkniety) return nieZapisany();
    w.plik = cel.string();
    return w;
}

void REJVAT2COMMA(Long firma, Short gidTyp, std::string rejestr, Short rok, Short miesiac, Long gidNumer,
                  std::string tekst) {
    // The name is also the one the import proposes: a file there (the user's import file, an
    // earlier export, a file of several names) is replaced only when the user says so. Anything
    // else under that name (a folder, a link, a device) is refused by the writer with its reason,
    // without a question.
    const WynikZapisuRejestru w = ZapiszPlikRejestru(firma, gidTyp, rejestr, rok, miesiac, gidNumer, tekst,
                                                     host::ZastapicPlik);
    if (w.zostaje) return;  // the question's "Nie" has said the file stays
    if (w.odrzucony) host::HYKERR(904, w.cel, w.blad);
    else if (!w.blad.empty()) host::HYKERR(2861, "Plik rejestru VAT nie został zapisany:", w.blad);
    else if (w.zapisane == 0) host::HYKERR(8097, OpisWyboru(gidTyp, rejestr, rok, miesiac, gidNumer, tekst), w.cel);
    else host::HYKERR(8094, w.plik, std::to_string(w.zapisane));
    // A file that was not written fails the command, whatever the messages said.
    if (w.odrzucony || !w.blad.empty())
        host::svc::noteFailedOperation("REJVAT2COMMA", "REJVAT2COMMA: plik " + w.cel + " nie został zapisany");
}

}  // namespace vatregister

using vatregister::REJVAT2COMMA;
HOST_EXPORT(REJVAT2COMMA, "firma", "gidTyp", "rejestr", "rok", "miesiac", "gidNumer", "tekst")

#undef DzienUlgiPlatnosci

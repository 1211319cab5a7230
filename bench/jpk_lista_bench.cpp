// The JPK_V7M (1) sales list made in its window for a month (November 2031) of 10^4, 10^5 and 10^6 sales documents
// of one domestic VAT line each: JPKLista_Przelicz/N, the engine's PrzeliczZawartoscListy of the
// list (HYK.JPK_V7M_Ewidencja: the month's lines read and classified, a row per document), timed
// in turns in every iteration with its floor, the same work of plain statements: the month's lines
// read by one SELECT, the list's stored rows deleted and the same head rows and cells written
// again by INSERT ... SELECT from a copy. Counters: "ratio" to the floor (target 1.5),
// "peak_heap_mb" the heap's peak above where the call began (malloc's own count, sampled every
// millisecond; target: under 64 MB at every size, so independent of the rows).
// JPKOkno_Przelicz/N: the same declaration made in its window by a whole process of the program
// ("Przelicz" and the save: both lists, the declaration part's sums, the stored cells), timed in
// turns with the floor of both lists (target 1.5); JPKOkno_PrzeliczNowy/N the month's JPK made
// fresh there, where nothing of the month is stored, timed with the floor of what it stores.
// JPKPlik_Generuj/N: the JPK_V7M file of that declaration written as "Generuj" writes it
// (PonExportClass and XMLEasyClass), timed in turns with its floor, the plain read of the file's
// stored cells (the lists' head rows and cells in their order, by one SELECT each) written as
// <tag>value</tag> lines. Targets: ratio 2; peak heap under 16 MB at every size.
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "bench/baza_rozmiaru.h"
#include "bench/proces.h"
#include "bench/rejestr_vat_dane.h"
#include "bench/szczyt_pamieci.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/exports/PonExportClass.h"
#include "engine/exports/XMLEasyClass.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/svc/system_log.h"

namespace {

constexpr Short Rok = 2031;
constexpr Short Miesiac = 11;
constexpr Long Definicja = 606;
constexpr Long ListaSprzedazy = 1004;
constexpr double CelStosunku = 1.5;
constexpr double CelPamieci = 64;
constexpr double CelStosunkuPliku = 2;
constexpr double CelPamieciPliku = 16;

std::map<long, std::string> bazy;
std::map<long, Long> deklaracje;

// A seeded database (the shipped definitions) with the month's documents, made once per size.
void zbuduj(long n) {
    if (bench::bazaRozmiaru(bazy, n, true)) return;
    host::db::execRaw("BEGIN");
    for (int k = 0; k < 50; ++k)
        host::db::execParams("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_Akronim, KNA_Nazwa1, KNA_NipE) VALUES "
                             "(864, ?, ?, ?, ?)",
                             {std::int64_t{9000 + k}, "ODB" + std::to_string(k), "Odbiorca " + std::to_string(k),
                              std::to_string(5260000000LL + k)});
    host::db::Statement nag("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_TrNNumer, "
                            "TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, "
                            "TRN_VatDzien, TRN_Data2, TRN_KnANumer, TRN_Zaksiegowano, TRN_Stan) VALUES (2033, 1, ?, 1, ?, ?, ?, 'FS', "
                            "2, 'SPRZ', ?, ?, ?, ?, ?, 1, 3)");
    host::db::Statement vat("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, "
                            "TRV_FlagaVat, TRV_NettoR, TRV_VatR, TRV_ExpoNorm, TRV_DeklRok, TRV_DeklMiesiac, TRV_Rozliczac) VALUES "
                            "(2033, 1, ?, 1, 23, 1, ?, ?, 1, ?, ?, 1)");
    host::db::Statement svat("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, "
                             "TSV_NettoR, TSV_VatR, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac, TSV_RozliczacP) VALUES "
                             "(2033, 1, ?, 1, 1, ?, ?, ?, ?, 1, 1)");
    bench::KluczeGeneratora klucze;
    for (long i = 1; i <= n; ++i) {
        // Commits of 50,000 documents: in one transaction of the whole month every page the
        // inserts read was looked up in a log of gigabytes first.
        if (i % 50'000 == 0) {
            klucze.dopisz();
            host::db::execRaw("COMMIT; BEGIN");
        }
        const std::int64_t numer = 5'000'000 + i;
        const int dzien = 1 + int(i % 28);
        nag.reset();
        nag.bindAll({numer, std::int64_t(i), std::int64_t(Rok), std::int64_t(Miesiac), std::int64_t(Rok),
                     std::int64_t(Miesiac), std::int64_t(dzien), std::int64_t(host::dayNumber(Rok, Miesiac, dzien)),
                     std::int64_t(9000 + i % 50)});
        nag.step();
        const double netto = double(100 + i % 900) + 0.25, podatek = double(std::int64_t(netto * 23)) / 100.0;
        vat.reset();
        vat.bindAll({numer, netto, podatek, std::int64_t(Rok), std::int64_t(Miesiac)});
        vat.step();
        svat.reset();
        svat.bindAll({numer, netto, podatek, std::int64_t(Rok), std::int64_t(Miesiac)});
        svat.step();
    }
    klucze.dopisz();
    host::db::execRaw("COMMIT");
    auto& d = host::db::buf<PodNag>();
    d = PodNag{};
    d.GIDTyp = GidTypDeklaracji;
    d.GIDFirma = 1;
    d.DPNID = Definicja;
    d.Rok = Rok;
    d.Miesiac = Miesiac;
    d.Numer = 1;
    d.TypPodatku = 606;
    host::db::ADD<PodNag>();
    deklaracje[n] = d.GIDNumer;
}

struct Silnik {
    host::Queue<QTDEFINICJADEKLARACJI> q;
    std::unique_ptr<SilnikDeklaracjiClass> s = std::make_unique<SilnikDeklaracjiClass>();
    bool init(Long deklaracja) {
        if (!s->Init(Definicja, deklaracja, 0, q)) return false;
        s->UstawOkres(Rok, Miesiac, 0);
        return s->PobierzPozycje(ListaSprzedazy);
    }
};

// Each call starts from a copied-back log: a call's commit copies it back when it grew past the
// threshold, so at 10^4 rows the copy of two calls' pages fell on the step or on the floor by
// their order (the ratio 1.1 or 1.4 by the repetition).
void odLogu() { host::db::execRaw("PRAGMA HYK.wal_checkpoint"); }

// Before each timed call of the list's writer: both lists' stored rows stale from their first row
// on, as a month changed in its first document leaves them, so that the call rewrites each list
// whole, as the floor does. The writer keeps a stored row equal to its new one: on the unchanged
// month of these rows it would write nothing, and the row would time a step the floor does not
// model.
void nieaktualneListy(Long pon, std::initializer_list<Long> listy) {
    for (Long lista : listy)
        host::db::execParams("UPDATE HYK.PodElemListy SET PEL_WartoscString = coalesce(PEL_WartoscString, '') || '*' WHERE "
                             "rowid = (SELECT rowid FROM HYK.PodElemListy WHERE PEL_PONTyp=7691 AND PEL_PONNumer=? AND "
                             "PEL_POELp=? ORDER BY PEL_PENId, PEL_DPKId LIMIT 1)",
                             {std::int64_t(pon), std::int64_t(lista)});
}

// The floor of the JPK's lists made for declaration `pon`: the plainest work that leaves the rows
// the step leaves. One transaction: the month's lines read by one SELECT of what the rows show, in
// their order, then the stored rows written as copies (taken when the floor is made, of the rows the step
// stored, into a file of their own beside the database) by INSERT ... SELECT, which fires every
// insert trigger the step's inserts fire and no other. Of a stored declaration (`nowa` false) the
// lists' stale rows go first, by the same two DELETEs the step runs (cells by their key's range,
// then head rows, whose trigger then finds no cell); its boxes the step computes again to the
// values they hold, so no box is written. Of a declaration made fresh (`nowa` true) nothing is
// stored before: its header row, its boxes (PodElem) and both lists' rows are inserted, and
// `usun()` (untimed) takes them away again.
// With `wlasnePolaczenie` (the floor of a whole process) each call opens the program's own
// connection first, with its settings and collations (its first statement reads the schema), and
// closes it at its end, as the process does; the copies' file is attached to it (one more small
// file opened). Otherwise the copies stay attached to the connection the step runs on.
class Podloga {
public:
    Podloga(Long pon, bool nowa, std::string kopie, bool wlasnePolaczenie)
        : nowa_(nowa), wlasne_(wlasnePolaczenie), kopie_(std::move(kopie)) {
        const std::string p = std::to_string(pon);
        lista_ = " PEN_PONTyp=7691 AND PEN_PONNumer=" + p + " AND PEN_POELp IN (1004, 1009)";
        komorki_ = " PEL_PONTyp=7691 AND PEL_PONNumer=" + p + " AND PEL_POELp IN (1004, 1009)";
        naglowek_ = " PON_GIDTyp=7691 AND PON_GIDNumer=" + p;
        pola_ = " POE_GIDTyp=7691 AND POE_GIDNumer=" + p;
        usunKopie();
        dolacz();
        std::string sql = "CREATE TABLE kopie.kn AS SELECT * FROM HYK.PodElemNagListy WHERE" + lista_ +
                          "; CREATE TABLE kopie.kc AS SELECT * FROM HYK.PodElemListy WHERE" + komorki_;
        if (nowa_)
            sql += "; CREATE TABLE kopie.kh AS SELECT * FROM HYK.PodNag WHERE" + naglowek_ +
                   "; CREATE TABLE kopie.ke AS SELECT * FROM HYK.PodElem WHERE" + pola_;
        host::db::execRaw(sql);
        if (wlasne_) host::db::execRaw("DETACH DATABASE kopie");
    }
    ~Podloga() {
        try {
            if (!wlasne_) host::db::execRaw("DETACH DATABASE kopie");
        } catch (const std::exception&) {
        }
        usunKopie();
    }
    Podloga(const Podloga&) = delete;
    Podloga& operator=(const Podloga&) = delete;
    void operator()() const {
        if (wlasne_)
            bench::jakProces([&] {
                dolacz();
                praca();
            });
        else
            praca();
    }
    // What a fresh declaration's floor wrote (its header's trigger takes its boxes and lists along).
    void usun() const { host::db::execRaw("DELETE FROM HYK.PodNag WHERE" + naglowek_); }

private:
    void praca() const {
        host::db::execRaw("BEGIN");
        host::db::Statement st(Odczyt);
        while (st.step()) {
        }
        std::string zapis;
        if (nowa_)
            zapis = "INSERT INTO HYK.PodNag SELECT * FROM kopie.kh; INSERT INTO HYK.PodElem SELECT * FROM kopie.ke; ";
        else
            zapis = "DELETE FROM HYK.PodElemListy WHERE" + komorki_ + "; DELETE FROM HYK.PodElemNagListy WHERE" + lista_ + "; ";
        host::db::execRaw(zapis + "INSERT INTO HYK.PodElemNagListy SELECT * FROM kopie.kn; INSERT INTO HYK.PodElemListy "
                                  "SELECT * FROM kopie.kc; COMMIT");
    }
    void dolacz() const {
        host::db::Statement st("ATTACH DATABASE ? AS kopie");
        st.bind(1, host::Value(kopie_));
        st.step();
    }
    void usunKopie() const {
        std::error_code ec;
        for (const char* k : {"", "-journal"}) std::filesystem::remove(kopie_ + k, ec);
    }
    // The month's lines as the rows show them, in the list's order (the documents' numbers): each
    // line's document, its dates, its contractor's number and name, its net and VAT, and what puts
    // them in a row's column (the side, the rate, the VAT flag). Read by one SELECT of the same
    // joins and filter the step reads them with (the trade documents' lines of both sides and the
    // customs documents'); the rows cannot be made of less.
    static inline const std::string Okres = " WHERE TSV_Rozliczac = 1 AND TSV_DeklRok = " + std::to_string(Rok) +
                                            " AND TSV_DeklMiesiac = " + std::to_string(Miesiac);
    static inline const std::string Odczyt =
        "SELECT B.TRN_GIDNumer, B.TRN_GIDTyp, B.TRN_TrNNumer, B.TRN_Data2, B.TRN_VatDzien, B.TRN_VatTyp, TRV_StawkaPod, "
        "TRV_FlagaVat, a.KnA_NipE, a.KnA_Nazwa1, TSV_NettoR, TSV_VatR FROM HYK.TraSVat JOIN HYK.TraVat ON TRV_GIDTyp = "
        "TSV_GIDTyp AND TRV_GIDNumer = TSV_GIDNumer AND TRV_GIDLp = TSV_GIDLp JOIN HYK.TraNag B ON B.TRN_GIDTyp = TRV_GIDTyp "
        "AND B.TRN_GIDNumer = TRV_GIDNumer LEFT JOIN HYK.KntAdresy a ON a.KnA_GIDNumer = B.TRN_KnANumer" + Okres +
        " AND B.TRN_VatRejestr <> '' AND (B.TRN_VatTyp = 2 OR (B.TRN_VatTyp = 1 AND TRV_FlagaVat = 1 AND TRV_StawkaPod <> 0))"
        " UNION ALL SELECT SAN_GIDNumer, SAN_GIDTyp, 0, SAN_DataZgloszenia, SAN_DataWplywu, SAN_VatTyp, TRV_StawkaPod, "
        "TRV_FlagaVat, a.KnA_NipE, a.KnA_Nazwa1, TSV_NettoR, TSV_VatR FROM HYK.TraSVat CROSS JOIN HYK.SadNag ON SAN_GIDTyp = "
        "TSV_GIDTyp AND SAN_GIDNumer = TSV_GIDNumer JOIN HYK.TraVat ON TRV_GIDTyp = TSV_GIDTyp AND TRV_GIDNumer = TSV_GIDNumer "
        "AND TRV_GIDLp = TSV_GIDLp LEFT JOIN HYK.KntAdresy a ON a.KnA_GIDNumer = SAN_KNANumer" + Okres +
        " AND SAN_VatRejestr <> '' AND ((SAN_VatTyp = 1 AND TRV_FlagaVat = 1 AND TRV_StawkaPod <> 0) OR (SAN_VatTyp = 2 AND "
        "SAN_GIDTyp IN (3379, 3387))) ORDER BY 1, 2";
    bool nowa_, wlasne_;
    std::string kopie_;
    std::string lista_, komorki_, naglowek_, pola_;
};

void przelicz(benchmark::State& state) {
    const long n = long(state.range(0));
    zbuduj(n);
    Silnik e;
    if (!e.init(deklaracje[n])) return state.SkipWithError("the engine's start failed");
    if (!e.s->PrzeliczZawartoscListy(1)) return state.SkipWithError("the list failed");
    const auto ile = [&] {
        return host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp=7691 AND "
                                               "PEN_PONNumer=? AND PEN_POELp=?",
                                               {std::int64_t(deklaracje[n]), std::int64_t(ListaSprzedazy)}));
    };
    if (ile() != n) return state.SkipWithError("the list holds another number of rows than the documents");
    Podloga podloga(deklaracje[n], false, bazy[n] + "-kopie", false);
    rejestr_bench::Naprzemiennie m([&] { podloga(); }, odLogu);
    double szczyt = 0;
    for (auto _ : state)
        if (!m(state, [&](rejestr_bench::Pomiar& t) -> const char* {
                nieaktualneListy(deklaracje[n], {ListaSprzedazy});
                odLogu();
                bench::SzczytSterty s;
                const Byte ok = t([&] {
                    e.s->PobierzPozycje(ListaSprzedazy);
                    return e.s->PrzeliczZawartoscListy(1);
                });
                szczyt = std::max(szczyt, s.mb());
                return ok ? nullptr : "the list failed";
            }))
            return;
    if (ile() != n) return state.SkipWithError("the list holds another number of rows than the documents");
    m.wynik(state, std::size_t(n), CelStosunku);
    state.counters["peak_heap_mb"] = szczyt;
    state.counters["max_peak_heap_mb"] = CelPamieci;
}

std::string plikBench(const char* nazwa, long n) {
    return (std::filesystem::temp_directory_path() / (std::string(nazwa) + std::to_string(n) + "_" +
                                                      std::to_string(::getpid()) + ".xml")).string();
}

void plik(benchmark::State& state) {
    const long n = long(state.range(0));
    zbuduj(n);
    const Long pon = deklaracje[n];
    const auto ile = [&] {
        return host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp=7691 AND "
                                               "PEN_PONNumer=? AND PEN_POELp=?",
                                               {std::int64_t(pon), std::int64_t(ListaSprzedazy)}));
    };
    if (ile() != n) {
        Silnik e;
        if (!e.init(pon) || !e.s->PrzeliczZawartoscListy(1)) return state.SkipWithError("the list failed");
    }
    // The declaration saved as its window saves it: its positions' values stored beside the list.
    if (host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDNumer=?", {std::int64_t(pon)})) == 0) {
        Silnik e;
        if (!e.init(pon)) return state.SkipWithError("the engine's start failed");
        e.s->ObliczStart(0);
        if (!e.s->Zapis()) return state.SkipWithError("the declaration's save failed");
    }
    const std::string doPliku = plikBench("jpk_plik_", n), doPodlogi = plikBench("jpk_plik_podloga_", n);
    // The floor: each list's stored rows and cells read in their order, each filled cell written
    // with its column's tag.
    std::map<std::pair<Long, Long>, std::string> tagi;
    host::db::runSqlParams("SELECT DPE_ID, DPK_Id, DPK_XMLTagNazwa FROM HYK.DefPodElem JOIN HYK.DefPodElemKolumny ON "
                           "DPK_DPNId=DPE_DPNID AND DPK_DPELp=DPE_Lp WHERE DPE_DPNID=?",
                           {std::int64_t(Definicja)}, [&](const std::vector<host::Value>& r) {
                               tagi[{Long(host::valueInt(r[0])), Long(host::valueInt(r[1]))}] = host::valueText(r[2]);
                           });
    rejestr_bench::Naprzemiennie m([&] {
        std::FILE* f = std::fopen(doPodlogi.c_str(), "wb");
        host::db::Statement st(
            "SELECT PEN_ID, PEL_DPKId, PEL_WartoscString FROM HYK.PodElemNagListy LEFT JOIN HYK.PodElemListy ON "
            "PEL_PONTyp=PEN_PONTyp AND PEL_PONNumer=PEN_PONNumer AND PEL_POELp=PEN_POELp AND PEL_PENId=PEN_ID WHERE "
            "PEN_PONTyp=7691 AND PEN_PONNumer=? AND PEN_POELp=? ORDER BY PEN_ID");
        for (Long lista : {ListaSprzedazy, Long(1009)}) {
            st.reset();
            st.bindAll({std::int64_t(pon), std::int64_t(lista)});
            std::int64_t poprzedni = 0;
            while (st.step()) {
                const std::int64_t pen = sqlite3_column_int64(st.handle(), 0);
                if (pen != poprzedni) std::fputs(poprzedni ? "</Wiersz>\n<Wiersz>\n" : "<Wiersz>\n", f);
                poprzedni = pen;
                const auto it = tagi.find({lista, Long(sqlite3_column_int64(st.handle(), 1))});
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 2));
                if (it != tagi.end() && v && *v) std::fprintf(f, "<%s>%s</%s>\n", it->second.c_str(), v, it->second.c_str());
            }
            if (poprzedni) std::fputs("</Wiersz>\n", f);
        }
        std::fclose(f);
    });
    double szczyt = 0;
    for (auto _ : state)
        if (!m(state, [&](rejestr_bench::Pomiar& t) -> const char* {
                bench::SzczytSterty s;
                const Long rc = t([&] {
                    PonExportClass e;
                    XMLEasyClass w;
                    e.Init(&w, pon, doPliku, std::string("Jednolity Plik Kontrolny %1"), Byte(1), Long(0), Byte(0), Byte(1));
                    return e.Generuj();
                });
                host::svc::clearReviewedLogs();
                szczyt = std::max(szczyt, s.mb());
                return rc == 0 ? nullptr : "the file failed";
            }))
            return;
    std::error_code ec;
    state.counters["file_mib"] = double(std::filesystem::file_size(doPliku, ec)) / 1048576.0;
    std::filesystem::remove(doPliku, ec);
    std::filesystem::remove(doPodlogi, ec);
    m.wynik(state, std::size_t(n), CelStosunkuPliku);
    state.counters["peak_heap_mb"] = szczyt;
    state.counters["max_peak_heap_mb"] = CelPamieciPliku;
}

// JPKOkno_Przelicz/N: the declaration made as its user makes it, a whole process of the program
// (`hyk --db FILE --script S --podnag ID --request 2 PONEDYCJA`: the stored declaration's editor
// opened, "Przelicz" pressed, the declaration saved and the window closed), timed in turns with
// the floor of the lists above (the month read once, the stale rows deleted, the stored cells
// written once).
// JPKOkno_PrzeliczNowy/N: the same month's JPK made fresh in its window, where nothing of the
// month is stored (`hyk --db FILE --script S PONLISTAJPK 0`: the JPK list's period typed, a new
// JPK_V7M opened from its menu, "Przelicz" pressed, saved and the window closed); the month's
// stored declaration is moved to another year while the row runs, and the declaration each call
// made is deleted (untimed) before the next one. Its floor inserts what the step stored: the
// header, the boxes and the lists' rows.
// "ratio" the process's time over the floor's (target 1.5), "ms_per_1e5" its time per 100,000
// documents. Before each call of either (untimed) the log is copied back: what the call before
// wrote is no work of this one's (a process that closes while the benchmark's own connection is
// open leaves its pages in the log, as the floor does).
constexpr Short RokOdsuniety = Rok - 100;


void okno(benchmark::State& state, bool nowa) {
    const long n = long(state.range(0));
    zbuduj(n);
    const Long zapisana = deklaracje[n];
    const std::string baza = bazy[n];
    const std::string skrypt = plikBench(nowa ? "jpk_okno_nowy_" : "jpk_okno_", n) + ".txt";
    if (std::FILE* f = std::fopen(skrypt.c_str(), "w")) {
        if (nowa)
            std::fprintf(f, "type ?lRok %d\ntype ?lMiesiac %d\npress ?PopupCheck\nmenu JPK_V7M wersja 1\n", int(Rok),
                         int(Miesiac));
        std::fputs("press ?PrzeliczButton\npress ?Cli_Zapisz\n", f);
        std::fclose(f);
    }
    const std::string miesiaca = "PON_GIDTyp=7691 AND PON_DPNID=" + std::to_string(Definicja) + " AND PON_Rok=" +
                                 std::to_string(Rok) + " AND PON_Miesiac=" + std::to_string(Miesiac);
    // The fresh row's month holds nothing of its own: the stored declaration waits in another year
    // until the row ends, however it ends.
    struct Odsuniecie {
        Long pon;
        bool wlaczone;
        std::string miesiaca;
        Odsuniecie(Long p, bool w, std::string m) : pon(p), wlaczone(w), miesiaca(std::move(m)) {
            if (wlaczone)
                host::db::execParams("UPDATE HYK.PodNag SET PON_Rok=? WHERE PON_GIDNumer=?",
                                     {std::int64_t(RokOdsuniety), std::int64_t(pon)});
        }
        ~Odsuniecie() {
            if (!wlaczone) return;
            host::db::execRaw("DELETE FROM HYK.PodNag WHERE " + miesiaca);
            host::db::execParams("UPDATE HYK.PodNag SET PON_Rok=? WHERE PON_GIDNumer=?",
                                 {std::int64_t(Rok), std::int64_t(pon)});
        }
    } odsuniecie(zapisana, nowa, miesiaca);
    const auto przygotuj = [&] {
        if (nowa) host::db::execRaw("DELETE FROM HYK.PodNag WHERE " + miesiaca);
        odLogu();
    };
    const auto uruchom = [&] {
        return nowa ? bench::uruchomHyk({"--db", baza, "--script", skrypt, "PONLISTAJPK", "0"})
                    : bench::uruchomHyk({"--db", baza, "--script", skrypt, "--podnag", std::to_string(zapisana), "--request",
                                         "2", "PONEDYCJA"});
    };
    // The declaration the last call stored (of the fresh row: the month's only one).
    const auto deklaracja = [&]() -> Long {
        if (!nowa) return zapisana;
        return Long(host::valueInt(host::db::scalar("SELECT coalesce(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE " + miesiaca)));
    };
    const auto ile = [&] {
        return host::valueInt(host::db::scalar("SELECT count(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp=7691 AND "
                                               "PEN_PONNumer=? AND PEN_POELp=?",
                                               {std::int64_t(deklaracja()), std::int64_t(ListaSprzedazy)}));
    };
    przygotuj();
    if (!uruchom().udany || ile() != n) return state.SkipWithError("the window did not make the declaration's list");
    // The process ends while the benchmark's own connection is open, so its close copies nothing
    // back into the database: the floor's close neither, beside a reader held open while the row runs.
    bench::Obok obok(baza);
    Podloga podloga(deklaracja(), nowa, baza + "-kopie", true);
    rejestr_bench::Naprzemiennie m([&] { podloga(); }, przygotuj);
    for (auto _ : state)
        if (!m(state, [&](rejestr_bench::Pomiar& t) -> const char* {
                if (!nowa) nieaktualneListy(zapisana, {ListaSprzedazy, Long(1009)});
                przygotuj();
                return t([&] { return uruchom().udany; }) ? nullptr : "the window failed";
            }))
            return;
    std::error_code ec;
    std::filesystem::remove(skrypt, ec);
    if (ile() != n) return state.SkipWithError("the list holds another number of rows than the documents");
    m.wynik(state, std::size_t(n), CelStosunku);
    // The work is the other process's: this one's CPU time says nothing of it.
    state.counters.erase("ratio_cpu");
    state.counters["ms_per_1e5"] = m.wiersz().ms() * 1e5 / double(n);
}

const bool zarejestrowane = [] {
    rejestr_bench::naprzemienny(benchmark::RegisterBenchmark("JPKLista_Przelicz", przelicz))
        ->Apply(rejestr_bench::trzyRozmiary)
        ->Iterations(3);
    rejestr_bench::naprzemienny(benchmark::RegisterBenchmark("JPKOkno_Przelicz", okno, false))
        ->Apply(rejestr_bench::trzyRozmiary)
        ->Iterations(3);
    rejestr_bench::naprzemienny(benchmark::RegisterBenchmark("JPKOkno_PrzeliczNowy", okno, true))
        ->Apply(rejestr_bench::trzyRozmiary)
        ->Iterations(3);
    rejestr_bench::naprzemienny(benchmark::RegisterBenchmark("JPKPlik_Generuj", plik))
        ->Apply(rejestr_bench::trzyRozmiary)
        ->Iterations(3);
    return true;
}();

}  // namespace

// The seed of a new database. Its company part, which every seeded database gets: one company
// (HYKOR Sp. z o.o., Warszawa) with its tax office, two further offices, operators, countries,
// the sales-structure indicator and the VAT register definitions. Its sample part, only for the sample database: a handful of
// contractors (domestic, EU with NIP prefixes, a private person, a non-EU supplier) and a VAT
// register of purchases and sales from June to November 2026 with payment lines and settlements,
// and a few declaration headers of those months.
//
// The register is written from the document table below by the register writer of
// seed_register.h, which derives totals, period splits and payments from the lines.
#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/seed_register.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/text.h"
#include "host/rt/types.h"
#include "host/svc/config.h"

namespace {

constexpr Long NrFirmy = 1;         // the company number every GID of the sample carries
constexpr int Rok = 2026;
constexpr Short KntTyp = 32;      // contractor card
constexpr Short KnaTyp = 864;     // contractor address
constexpr Short UrzTyp = 4304;    // office
constexpr Short OpeTyp = 128;     // operator card
constexpr Long Ksiegowa = 2;      // the operator who entered the documents
constexpr Short ZapisTyp = 784;   // cash or bank entry settling a payment

using namespace host::db::seed;

std::string sq(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}
std::string n(long long v) { return std::to_string(v); }
std::string d(const Decimal& v) { return v.toString(2); }

// One INSERT, columns and values side by side.
class Insert {
public:
    explicit Insert(std::string table) : table_(std::move(table)) {}
    Insert& operator()(const char* column, std::string value) {
        cols_ += (cols_.empty() ? "" : ", ") + std::string(column);
        vals_ += (vals_.empty() ? "" : ", ") + value;
        return *this;
    }
    std::string sql() const { return "INSERT INTO HYK." + table_ + " (" + cols_ + ") VALUES (" + vals_ + ");\n"; }

private:
    std::string table_, cols_, vals_;
};

Long day(int month, int dayOfMonth) { return host::dayNumber(Rok, month, dayOfMonth); }

// --- offices, company, operators, countries, configuration, registers ------------------------

struct Urzad {
    Long numer;
    const char *akronim, *nazwa, *kod;
    Byte typ;
    const char *miasto, *kodP, *ulica, *adres, *rachunek4;
};
const Urzad urzedyPrzykladu[] = {
    {1, "US W-wa Śródmieście", "Urząd Skarbowy Warszawa-Śródmieście", "1438", 1, "Warszawa", "02-013",
     "ul. Lindleya", "14", "71101010100165392222000000"},
    {2, "1 MAZ. US WARSZAWA", "Pierwszy Mazowiecki Urząd Skarbowy w Warszawie", "1471", 1, "Warszawa", "02-013",
     "ul. Lindleya", "14", "42101010100165202221000000"},
    {3, "MUCS WARSZAWA", "Mazowiecki Urząd Celno-Skarbowy w Warszawie", "", 3, "Warszawa", "00-909",
     "ul. Żwirki i Wigury", "1C", "18101010100039402231000000"},
};
constexpr Long NaszUrzad = 1, UrzadCelny = 3;

const Urzad& urzad(Long numer) {
    for (const auto& u : urzedyPrzykladu)
        if (u.numer == numer) return u;
    return urzedyPrzykladu[0];
}

std::string offices() {
    std::string s;
    for (auto& u : urzedyPrzykladu)
        s += Insert("Urzedy")("URZ_GIDTyp", n(UrzTyp))("URZ_GIDFirma", n(NrFirmy))("URZ_GIDNumer", n(u.numer))(
                 "URZ_GIDLp", "0")("URZ_Akronim", sq(u.akronim))("URZ_Nazwa", sq(u.nazwa))("URZ_Kod", sq(u.kod))(
                 "URZ_Typ", n(u.typ))("URZ_Miasto", sq(u.miasto))("URZ_KodP", sq(u.kodP))("URZ_Ulica", sq(u.ulica))(
                 "URZ_Adres", sq(u.adres))("URZ_FormaNr", "20")("URZ_Rachunek4", sq(u.rachunek4))
                 .sql();
    return s;
}

// The company's identification, which the sample's declarations carry too.
constexpr const char* NazwaFirmy = "HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ";
constexpr const char* NipFirmy = "525-249-86-34";
constexpr const char* RodzajPodatnikaFirmy = "1";   // not a natural person

std::string company() {
    return Insert("Firma")("FRM_Pozycja", "1")("FRM_DataArc", "0")("FRM_KntNumer", "1")(
               "FRM_UrzNumerVAT", n(NaszUrzad))("FRM_FrsID", "1")("FRM_Akronim", sq("HYKOR"))(
               "FRM_Nazwa", sq(NazwaFirmy))("FRM_Nip", sq(NipFirmy))(
               "FRM_Regon", sq("146893016"))("FRM_RodzajPodatnika", RodzajPodatnikaFirmy)("FRM_Kraj", sq("Polska"))(
               "FRM_Wojewodztwo", sq("MAZOWIECKIE"))("FRM_Powiat", sq("Warszawa"))("FRM_Gmina", sq("Warszawa"))(
               "FRM_Ulica", sq("Marszałkowska"))("FRM_NrDomu", sq("84"))("FRM_NrLokalu", sq("12"))(
               "FRM_Miejscowosc", sq("Warszawa"))("FRM_KodPocztowy", sq("00-514"))("FRM_Poczta", sq("Warszawa"))(
               "FRM_Telefon", sq("22 555 01 00"))("FRM_Email", sq("biuro@hykor.pl"))("FRM_OsobaImie", sq("Anna"))(
               "FRM_OsobaNazwisko", sq("Nowak"))("FRM_OsobaTelefon", sq("22 555 01 12"))(
               "FRM_OsobaEmail", sq("a.nowak@hykor.pl"))("FRM_SymbolPKD", sq("4669Z"))
        .sql();
}

std::string operators() {
    struct Ope { Long numer; const char *ident, *imie, *nazwisko; };
    const Ope ops[] = {{1, "ADMIN", "", "Administrator"}, {2, "KSIEGOWA", "Ewa", "Wiśniewska"}};
    std::string s;
    for (auto& o : ops)
        s += Insert("OpeKarty")("OPE_GIDTyp", n(OpeTyp))("OPE_GIDFirma", n(NrFirmy))("OPE_GIDNumer", n(o.numer))(
                 "OPE_GIDLp", "0")("OPE_Ident", sq(o.ident))("OPE_Imie", sq(o.imie))("OPE_Nazwisko", sq(o.nazwisko))
                 .sql();
    return s;
}

std::string countries() {
    struct Kraj { const char *kod, *pl, *en; int ue; };
    const Kraj kraje[] = {
        {"PL", "Polska", "Poland", 1},      {"DE", "Niemcy", "Germany", 1},     {"CZ", "Czechy", "Czechia", 1},
        {"FR", "Francja", "France", 1},     {"IE", "Irlandia", "Ireland", 1},   {"AT", "Austria", "Austria", 1},
        {"SK", "Słowacja", "Slovakia", 1},  {"LT", "Litwa", "Lithuania", 1},    {"IT", "Włochy", "Italy", 1},
        {"NL", "Holandia", "Netherlands", 1}, {"ES", "Hiszpania", "Spain", 1},
        {"CN", "Chiny", "China", 0},        {"US", "Stany Zjednoczone", "United States", 0},
        {"GB", "Wielka Brytania", "United Kingdom", 0}, {"UA", "Ukraina", "Ukraine", 0},
        {"NO", "Norwegia", "Norway", 0},    {"CH", "Szwajcaria", "Switzerland", 0},
    };
    std::string s;
    for (auto& k : kraje)
        s += Insert("KrajeCelne")("KPC_Kod", sq(k.kod))("KPC_NazwaPL", sq(k.pl))("KPC_NazwaEN", sq(k.en))(
                 "KPC_gkrID", n(k.ue))
                 .sql();
    return s;
}

std::string configuration() {
    // Indicator 20110 (2 %/98 % thresholds of the sales structure): a period takes the first row dated
    // on or after its first day; the date is counted in days from 1990-01-01.
    auto lp = [](int y, int m, int dd) { return n(host::dayNumber(y, m, dd) - host::DayOf1990); };
    std::string s;
    s += Insert("Konfig")("Kon_Numer", "20110")("Kon_Lp", lp(2010, 12, 31))("Kon_Wartosc", sq("0")).sql();
    s += Insert("Konfig")("Kon_Numer", "20110")("Kon_Lp", lp(2030, 12, 31))("Kon_Wartosc", sq("1")).sql();
    struct Def { Short typ; const char *symbol, *nazwa; };
    const Def defs[] = {{FS, "FS", "Faktura sprzedaży"},      {FSK, "FSK", "Korekta faktury sprzedaży"},
                        {FZ, "FZ", "Faktura zakupu"},         {FZK, "FZK", "Korekta faktury zakupu"},
                        {FW, "FW", "Faktura wewnętrzna"},     {2044, "FWK", "Korekta faktury wewnętrznej"},
                        {SAD, "SAD", "Dokument SAD"}};
    for (auto& df : defs)
        s += Insert("DokDefinicje")("DOK_GIDTyp", n(df.typ))("DOK_FrsID", "1")("DOK_Symbol", sq(df.symbol))(
                 "DOK_Nazwa", sq(df.nazwa))
                 .sql();
    return s;
}

// The register of the AFW documents by the configuration's default name (`RejestrAFW`), the one
// a company that never changed it puts them in.
std::string rejestrAFWDomyslny() { return host::GrupaKonfiguracji{}.RejestrAFW; }

// A register's second name: its symbol in 10 characters, then "0" (not archived).
std::string nazwaRejestru(const std::string& sym) {
    std::string nazwa1 = sym;
    nazwa1.resize(10, ' ');
    return nazwa1 + "0";
}

// The VAT registers a company starts with (definitions of GID type 576): purchases, customs
// documents, sales and internal sales. The register window lists only documents of defined
// registers that are not archived (the archived mark "0" at character 11 of the second name), so
// a new company's own or imported documents need them before any is entered.
// Their numbers follow `poNumerze` (names of every type share the number's key).
// AFW, the register the acceptance of a return puts its AFW documents in (the configuration's
// `RejestrAFW`, whose default it is), is one of them: documents of a register the window does not
// know would be left out of its views while the return counts them.
std::string registers(Long poNumerze = 0) {
    std::string definicje;
    Long numerDefinicji = poNumerze;
    for (const std::string& sym : {std::string("ZAKUP"), std::string("SAD"), std::string("SPRZ"), std::string("WEWN"),
                                   rejestrAFWDomyslny()}) {
        definicje += Insert("Nazwy")("NAZ_GIDTyp", "576")("NAZ_GIDNumer", n(++numerDefinicji))("NAZ_Nazwa", sq(sym))(
                         "NAZ_Nazwa1", sq(nazwaRejestru(sym)))
                         .sql();
    }
    return definicje;
}

// A company made by an older build has its registers but not the one its configuration names for
// the AFW documents: opening it adds that one (the configured symbol, AFW unless changed).
void dodajRejestrAFW(sqlite3* db) {
    host::db::Statement st(db,
                           "SELECT trim(coalesce((SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 "
                           "AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'RejestrAFW'), ?1)), "
                           "(SELECT coalesce(max(NAZ_GIDNumer), 0) FROM HYK.Nazwy) WHERE EXISTS (SELECT 1 FROM HYK.Firma) "
                           "AND EXISTS (SELECT 1 FROM HYK.Nazwy WHERE NAZ_GIDTyp = 576)");
    st.bindAll({rejestrAFWDomyslny()});
    if (!st.step()) return;
    const std::string sym = host::valueText(st.column(0));
    const Long po = Long(host::valueInt(st.column(1)));
    if (sym.empty()) return;
    host::db::Statement jest(db, "SELECT 1 FROM HYK.Nazwy WHERE NAZ_GIDTyp = 576 AND NAZ_Nazwa = ?");
    jest.bindAll({sym});
    if (jest.step()) return;
    host::db::Statement dodaj(db, "INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) VALUES (576, ?, ?, ?)");
    dodaj.bindAll({std::int64_t{po + 1}, sym, nazwaRejestru(sym)});
    dodaj.step();
}

// --- contractors -----------------------------------------------------------------------------

struct Kontrahent {
    Long numer;
    const char *akronim, *nazwa1, *nazwa2, *kraj, *woj, *miasto, *kodP, *ulica, *adres;
    const char *prefiks, *nip, *nipE, *regon, *pesel;
    Byte osoba, platnikVat;
};
// Card n has its address n; the company's own card is 1.
const Kontrahent kontrahenci[] = {
    {1, "HYKOR", "HYKOR Sp. z o.o.", "", "PL", "mazowieckie", "Warszawa", "00-514", "Marszałkowska", "84/12",
     "", "525-249-86-34", "5252498634", "146893016", "", 0, 1},
    {2, "BUDMAX", "Budmax S.A.", "", "PL", "małopolskie", "Kraków", "30-663", "Wielicka", "250", "",
     "677-001-23-44", "6770012344", "356120748", "", 0, 1},
    {3, "ELTECH", "Eltech Sp. z o.o.", "", "PL", "łódzkie", "Łódź", "90-063", "Piotrkowska", "148", "",
     "725-180-43-72", "7251804372", "", "", 0, 1},
    {4, "PAPIRUS", "Papirus Hurtownia Papieru s.c.", "A. Zielińska, M. Wójcik", "PL", "wielkopolskie", "Poznań",
     "60-702", "Głogowska", "31", "", "779-234-56-16", "7792345616", "", "", 0, 1},
    {5, "KOWALSKI", "Jan Kowalski", "", "PL", "pomorskie", "Gdańsk", "80-827", "Długa", "12/3", "", "", "", "",
     "85031412354", 1, 0},
    {6, "MUELLER", "Müller Maschinenbau GmbH", "", "DE", "", "Stuttgart", "70191", "Heilbronner Straße", "150",
     "DE", "DE814562397", "814562397", "", "", 0, 1},
    {7, "KOVO", "Kovo Brno s.r.o.", "", "CZ", "", "Brno", "602 00", "Cejl", "76", "CZ", "CZ26271315", "26271315",
     "", "", 0, 1},
    {8, "LUMIERE", "Lumière Logistique SARL", "", "FR", "", "Lyon", "69002", "Rue de la République", "12", "FR",
     "FR47823451907", "47823451907", "", "", 0, 1},
    {9, "SOFTCLOUD", "SoftCloud Services Ltd", "", "IE", "", "Dublin", "D02 A342", "Grand Canal Square", "2",
     "IE", "IE3456789KH", "3456789KH", "", "", 0, 1},
    {10, "SHENZHEN", "Shenzhen Huaxin Electronics Co., Ltd.", "", "CN", "", "Shenzhen", "518000",
     "Shennan Road", "6008", "", "", "", "", "", 0, 0},
};

const Kontrahent& kontrahentPrzykladu(Long numer) { return kontrahenci[numer - 1]; }

std::string contractors() {
    std::string s;
    for (auto& k : kontrahenci) {
        s += Insert("KntKarty")("KNT_GIDTyp", n(KntTyp))("KNT_GIDFirma", n(NrFirmy))("KNT_GIDNumer", n(k.numer))(
                 "KNT_GIDLp", "0")("KNT_Akronim", sq(k.akronim))("KNT_Nazwa1", sq(k.nazwa1))("KNT_Nazwa2", sq(k.nazwa2))(
                 "KNT_NipPrefiks", sq(k.prefiks))("KNT_Nip", sq(k.nip))("KNT_NipE", sq(k.nipE))("KNT_Regon", sq(k.regon))(
                 "KNT_Pesel", sq(k.pesel))("KNT_OsobaFizyczna", n(k.osoba))("KNT_PlatnikVat", n(k.platnikVat))(
                 "KNT_KnANumer", n(k.numer))("KNT_Kraj", sq(k.kraj))("KNT_Miasto", sq(k.miasto))("KNT_KodP", sq(k.kodP))(
                 "KNT_Ulica", sq(k.ulica))("KNT_Adres", sq(k.adres))("KNT_FormaNr", k.osoba ? "10" : "20")(
                 "KNT_TerminPlat", k.osoba ? "0" : "14")
                 .sql();
        s += Insert("KntAdresy")("KNA_GIDTyp", n(KnaTyp))("KNA_GIDFirma", n(NrFirmy))("KNA_GIDNumer", n(k.numer))(
                 "KNA_GIDLp", "0")("KNA_KntTyp", n(KntTyp))("KNA_KntFirma", n(NrFirmy))("KNA_KntNumer", n(k.numer))(
                 "KNA_KntLp", "0")("KNA_KnAPierwotny", n(k.numer))("KNA_Akronim", sq(k.akronim))(
                 "KNA_Nazwa1", sq(k.nazwa1))("KNA_Nazwa2", sq(k.nazwa2))("KNA_Kraj", sq(k.kraj))(
                 "KNA_Wojewodztwo", sq(k.woj))("KNA_Miasto", sq(k.miasto))("KNA_KodP", sq(k.kodP))(
                 "KNA_Ulica", sq(k.ulica))("KNA_Adres", sq(k.adres))("KNA_NipPrefiks", sq(k.prefiks))(
                 "KNA_Nip", sq(k.nip))("KNA_NipE", sq(k.nipE))("KNA_Regon", sq(k.regon))("KNA_Pesel", sq(k.pesel))
                 .sql();
    }
    // VAT-status checks: active VAT payers at home, registered in VIES abroad.
    const std::pair<Long, Byte> statusy[] = {{2, 1}, {3, 1}, {4, 1}, {6, 4}, {7, 4}, {8, 4}};
    for (auto& [adres, wynik] : statusy)
        s += Insert("KntVat")("KNV_KNATyp", n(KnaTyp))("KNV_KNANumer", n(adres))("KNV_Data", n(day(6, 1)))(
                 "KNV_VatWynik", n(wynik))
                 .sql();
    return s;
}

// --- the VAT register ------------------------------------------------------------------------

using P = Platnosc;
// In date order; amounts are net, VAT follows from the rate.
const std::vector<Dokument> dokumenty = {
    // June
    {"S1", FS, 2, 6, 3, 0, 1, "", nullptr, P::Zaplacona, {{"12500.00", "23", 1, 0}}},
    {"P1", FZ, 4, 6, 4, 2, 1, "FV/2026/06/0412", nullptr, P::Zaplacona, {{"1840.00", "23", 1, 1}, {"260.00", "5", 1, 1}}},
    {"S2", FS, 3, 6, 18, 0, 1, "", nullptr, P::Niezaplacona, {{"4300.00", "23", 1, 0}, {"1200.00", "8", 5, 0}}},
    {"S3", FS, 5, 6, 22, 0, 1, "", nullptr, P::Zaplacona, {{"899.00", "23", 1, 0}, {"120.00", "5", 1, 0}}},
    {"S4", FS, 6, 6, 25, 0, 6, "", nullptr, P::Zaplacona, {{"28000.00", "0", 1, 0}}},
    {"P2", FZ, 2, 6, 26, 3, 1, "FV/1187/06/2026", nullptr, P::Zaplacona, {{"15000.00", "23", 3, 1}}},
    // July
    {"P4", FZ, 9, 7, 1, 2, 11, "INV-IE-2026-0701", nullptr, P::Zaplacona, {{"2400.00", "23", 8, 1}}, 0},
    {"S5", FS, 3, 7, 2, 0, 1, "", nullptr, P::Czesciowo, {{"7850.00", "23", 1, 0}}, 1, 1, false, "5000.00"},
    {"W2", FW, 9, 7, 3, 0, 11, "", nullptr, P::Brak, {{"2400.00", "23", 8, 0}}, 0},
    {"S6", FS, 2, 7, 8, 0, 1, "", nullptr, P::Zaplacona, {{"3000.00", "zw", 5, 0}}},
    {"S7", FSK, 2, 7, 10, 0, 1, "", "S1", P::Brak, {{"-1500.00", "23", 1, 0}}},
    {"P3", FZ, 6, 7, 14, 4, 10, "RE-2026-07-3318", nullptr, P::Zaplacona, {{"18400.00", "23", 1, 1}}},
    {"S8", FS, 8, 7, 15, 0, 21, "", nullptr, P::Zaplacona, {{"9600.00", "np", 8, 0}}},
    {"W1", FW, 6, 7, 18, 0, 10, "", nullptr, P::Brak, {{"18400.00", "23", 1, 0}}, 0},
    // August
    {"S9", FS, 2, 8, 5, 0, 1, "", nullptr, P::Zaplacona, {{"21300.00", "23", 1, 0}, {"2000.00", "8", 5, 0}}},
    {"P5", FZ, 4, 8, 6, 1, 1, "FV/2026/08/0977", nullptr, P::Zaplacona, {{"920.00", "23", 1, 1}}},
    {"S10", FS, 7, 8, 12, 0, 6, "", nullptr, P::Zaplacona, {{"15750.00", "0", 1, 0}}},
    {"S11", FS, 5, 8, 19, 0, 1, "", nullptr, P::Zaplacona, {{"1299.00", "23", 1, 0}}},
    {"P6", FZ, 3, 8, 20, 2, 1, "ELT/08/2026/143", nullptr, P::Niezaplacona, {{"3200.00", "23", 5, 3}}},
    // September
    {"S12", FS, 3, 9, 3, 0, 1, "", nullptr, P::Zaplacona, {{"5640.00", "23", 1, 0}}},
    {"P7", FZ, 4, 9, 8, 2, 1, "FV/2026/09/1203", nullptr, P::Zaplacona, {{"640.00", "23", 1, 1}}},
    {"S13", FS, 2, 9, 10, 0, 1, "", nullptr, P::Niezaplacona, {{"9990.00", "23", 1, 0}}},
    {"S14", FSK, 2, 9, 14, 0, 1, "", "S9", P::Brak, {{"-500.00", "8", 5, 0}}},
    {"SAD1", SAD, 10, 9, 16, 1, 2, "26PL443010E0123456", nullptr, P::Zaplacona, {{"32500.00", "23", 1, 1}}},
    {"P8", FZK, 4, 9, 21, 1, 1, "KOR/2026/09/0088", "P5", P::Brak, {{"-120.00", "23", 1, 1}}},
    {"S15", FS, 3, 9, 28, 0, 20, "", nullptr, P::Zaplacona, {{"4500.00", "np", 1, 0}}, 1, 3},
    // October
    {"S16", FS, 2, 10, 2, 0, 1, "", nullptr, P::Zaplacona, {{"14200.00", "23", 1, 0}, {"3100.00", "8", 5, 0}}},
    {"P9", FZ, 2, 10, 5, 2, 1, "FV/1742/10/2026", nullptr, P::Zaplacona, {{"7300.00", "23", 1, 1}}},
    {"S17", FS, 6, 10, 9, 0, 6, "", nullptr, P::Zaplacona, {{"11200.00", "0", 1, 0}}},
    {"P10", FZ, 6, 10, 12, 5, 10, "RE-2026-10-4410", nullptr, P::Zaplacona, {{"9850.00", "23", 1, 1}}},
    {"S18", FS, 5, 10, 14, 0, 1, "", nullptr, P::Zaplacona, {{"349.00", "23", 1, 0}}},
    {"W3", FW, 6, 10, 17, 0, 10, "", nullptr, P::Brak, {{"9850.00", "23", 1, 0}}, 0},
    {"S19", FS, 8, 10, 20, 0, 21, "", nullptr, P::Zaplacona, {{"6400.00", "np", 8, 0}}},
    // November
    {"S20", FS, 3, 11, 4, 0, 1, "", nullptr, P::Zaplacona, {{"8760.00", "23", 1, 0}}},
    {"P11", FZ, 4, 11, 5, 2, 1, "FV/2026/11/1544", nullptr, P::Zaplacona, {{"1150.00", "23", 1, 1}, {"90.00", "5", 1, 1}}},
    {"P13", FZ, 3, 11, 10, 2, 1, "ELT/11/2026/201", nullptr, P::Zaplacona, {{"2100.00", "23", 5, 3}}},
    {"S21", FS, 2, 11, 12, 0, 1, "", nullptr, P::Niezaplacona, {{"16480.00", "23", 1, 0}}},
    {"S22", FS, 2, 11, 18, 0, 1, "", nullptr, P::Zaplacona, {{"2500.00", "zw", 5, 0}}},
    {"S23", FS, 3, 11, 27, 0, 1, "", nullptr, P::Brak, {{"1000.00", "23", 1, 0}}, 1, 1, true},
    // Entered after the November documents, so the numbers above stay as they are: August invoices
    // still unpaid in November, 90 days after their due dates (bad-debt relief in November), one
    // sale paid in part and one purchase not paid at all.
    {"S24", FS, 3, 8, 3, 0, 1, "", nullptr, P::Czesciowo, {{"6000.00", "23", 1, 0}, {"1500.00", "8", 5, 0}}, 1, 1,
     false, "3000.00"},
    {"P14", FZ, 2, 8, 4, 2, 1, "FV/1305/08/2026", nullptr, P::Niezaplacona, {{"2400.00", "23", 1, 1}}},
};

bool zakup(Short typ) { return typ == FZ || typ == FZK || typ == SAD; }
const char* rejestr(Short typ) {
    switch (typ) {
        case FS: case FSK: return "SPRZ";
        case FZ: case FZK: return "ZAKUP";
        case FW: return "WEWN";
        default: return "SAD";
    }
}

struct Kwoty {
    Decimal netto, vat;
};

// Due date: cash on the day, 14 days at home, 30 days abroad; import VAT is due at clearance.
Long terminPlatnosci(const Dokument& doc, Long data2) {
    const auto& k = kontrahentPrzykladu(doc.knt);
    if (k.osoba || doc.typ == SAD) return data2;
    return data2 + (std::string(k.kraj) == "PL" ? 14 : 30);
}

std::string payment(const Dokument& doc, Long gidNumer, Long termin, Kwoty suma, int& zapis,
                    std::string& rozliczenia) {
    if (doc.platnosc == Platnosc::Brak) return {};
    const Short gidTyp = doc.typ;
    const bool celny = doc.typ == SAD;
    const bool gotowka = kontrahentPrzykladu(doc.knt).osoba != 0;
    // A customs document's payment is its import VAT, due to the customs office.
    const Decimal kwota = celny ? suma.vat : suma.netto + suma.vat;
    Decimal zaplacono;
    if (doc.platnosc == Platnosc::Zaplacona) zaplacono = kwota;
    if (doc.platnosc == Platnosc::Czesciowo) zaplacono = Decimal::of(doc.czesciowo);
    const Decimal pozostaje = kwota - zaplacono;
    std::string s =
        Insert("TraPlat")("TRP_GIDTyp", n(gidTyp))("TRP_GIDFirma", n(NrFirmy))("TRP_GIDNumer", n(gidNumer))(
            "TRP_GIDLp", "1")("TRP_SpiTyp", n(gidTyp))("TRP_SpiNumer", n(gidNumer))("TRP_KntTyp", n(celny ? UrzTyp : KntTyp))("TRP_KntFirma", n(NrFirmy))(
            "TRP_KntNumer", n(celny ? UrzadCelny : doc.knt))("TRP_KntLp", "0")("TRP_Waluta", sq("PLN"))(
            "TRP_KursNr", "1")("TRP_KursL", "1")("TRP_KursM", "1")("TRP_Typ", zakup(doc.typ) ? "1" : "2")(
            "TRP_Termin", n(termin))("TRP_FormaNr", gotowka ? "10" : "20")(
            "TRP_FormaNazwa", sq(gotowka ? "Gotówka" : "Przelew"))("TRP_Kwota", d(kwota))("TRP_Pozostaje", d(pozostaje))(
            "TRP_OpeTyp", n(OpeTyp))("TRP_OpeFirma", n(NrFirmy))("TRP_OpeNumer", n(Ksiegowa))("TRP_Termin2", n(termin))(
            "TRP_KwotaSys", d(kwota))("TRP_PozostajeSys", d(pozostaje))("TRP_Rozliczona", pozostaje.isZero() ? "1" : "0")
            .sql();
    if (!zaplacono.isZero()) {
        // Paid from the bank on the due date (cash on the day), one settlement with the bank entry.
        ++zapis;
        rozliczenia += Insert("Rozliczenia")("R2_ID", n(zapis - 5000))("R2_Dok1Typ", n(gidTyp))("R2_Dok1Firma", n(NrFirmy))(
                           "R2_Dok1Numer", n(gidNumer))("R2_Dok1Lp", "1")("R2_Dok2Typ", n(ZapisTyp))(
                           "R2_Dok2Firma", n(NrFirmy))("R2_Dok2Numer", n(zapis))("R2_Dok2Lp", "0")(
                           "R2_DataRozliczenia", n(termin))("R2_KwotaSys", d(zaplacono))("R2_OpeNumer", n(Ksiegowa))
                           .sql();
    }
    return s;
}

}  // namespace

std::string host::db::seed::rejestrVat(const std::vector<Dokument>& dokumenty, int rok, Long pierwszyNumer,
                                      const Numeracja& numeracja) {
    std::string naglowki, linie, platnosci, rozliczenia;
    std::map<std::string, std::pair<Short, Long>> gidy;   // document id -> (type, number)
    std::map<Short, Long> numeryTyp;                     // running number per document type
    // Running number per register, year and month.
    std::map<std::string, Long> numeryRejestru = numeracja.ostatnieNumeryRejestru;
    Long numerTraNag = pierwszyNumer, numerSadNag = pierwszyNumer;
    int zapis = 5000 + int(pierwszyNumer);
    for (auto& doc : dokumenty) {
        const bool celny = doc.typ == SAD;
        const bool strZakup = zakup(doc.typ);
        const Long gidNumer = celny ? ++numerSadNag : ++numerTraNag;
        gidy[doc.id] = {doc.typ, gidNumer};
        const Long data2 = host::dayNumber(rok, doc.miesiac, doc.dzien);
        const Long dataVat = data2 + doc.dniDoWplywu;
        const auto vat = host::calendarDate(dataVat);
        const std::string rej = doc.szkic ? "" : rejestr(doc.typ);
        const Long vatNumer =
            doc.szkic ? 0 : ++numeryRejestru[rej + "/" + std::to_string(vat.year) + "/" + std::to_string(vat.month)];
        const Long trnNumer = ++numeryTyp[doc.typ];
        const Byte vatTyp = strZakup ? 1 : 2;
        const auto& k = kontrahentPrzykladu(doc.knt);
        const Byte zaksiegowano = !doc.szkic && vat.month <= 8 ? 1 : 0;

        Kwoty suma{};
        int lp = 0;
        for (auto& l : doc.linie) {
            ++lp;
            const std::string st = l.stawka;
            const Byte flaga = st == "zw" ? 0 : st == "np" ? 2 : 1;
            const Decimal stawka = flaga == 1 ? Decimal::of(st) : Decimal{};
            const Decimal netto = Decimal::of(l.netto);
            const Decimal vatKw = (netto * stawka).div(Decimal(100), 2);
            suma.netto += netto;
            suma.vat += vatKw;
            const std::string p0 = strZakup ? d(netto) : "0", r0 = strZakup ? "0" : d(netto);
            const std::string p1 = strZakup ? d(vatKw) : "0", r1 = strZakup ? "0" : d(vatKw);
            const std::string dataPO = strZakup ? n(dataVat) : "0", dataOP = strZakup ? "0" : n(data2);
            linie += Insert("TraVat")("TRV_GIDTyp", n(doc.typ))("TRV_GIDFirma", n(NrFirmy))("TRV_GIDNumer", n(gidNumer))(
                         "TRV_GIDLp", n(lp))("TRV_StawkaPod", d(stawka))("TRV_FlagaVat", n(flaga))("TRV_Struktura", "0")(
                         "TRV_RodzajZakupu", n(l.rodzaj))("TRV_OdliczeniaVat", n(l.odliczenia))("TRV_NettoP", p0)(
                         "TRV_NettoR", r0)("TRV_VatP", p1)("TRV_VatR", r1)("TRV_KnANumer", n(doc.knt))(
                         "TRV_ExpoNorm", n(doc.expo))("TRV_DeklRok", n(vat.year))("TRV_DeklMiesiac", n(vat.month))(
                         "TRV_Rozliczac", "1")("TRV_RozliczacP", n(doc.rozliczacP))("TRV_DataOP", dataOP)(
                         "TRV_DataPO", dataPO)("TRV_FlagaNB", sq("N"))
                         .sql();
            linie += Insert("TraSVat")("TSV_GIDTyp", n(doc.typ))("TSV_GIDFirma", n(NrFirmy))("TSV_GIDNumer", n(gidNumer))(
                         "TSV_GIDLp", n(lp))("TSV_Lp", "1")("TSV_DeklRok", n(vat.year))("TSV_DeklMiesiac", n(vat.month))(
                         "TSV_RodzajZakupu", n(l.rodzaj))("TSV_OdliczeniaVat", n(l.odliczenia))("TSV_NettoP", p0)(
                         "TSV_NettoR", r0)("TSV_VatP", p1)("TSV_VatR", r1)("TSV_Rozliczac", "1")(
                         "TSV_RozliczacP", n(doc.rozliczacP))("TSV_DataPO", dataPO)("TSV_DataOP", dataOP)
                         .sql();
        }
        const std::string np = strZakup ? d(suma.netto) : "0", nr = strZakup ? "0" : d(suma.netto);
        const std::string vp = strZakup ? d(suma.vat) : "0", vr = strZakup ? "0" : d(suma.vat);
        if (celny) {
            naglowki += Insert("SadNag")("SAN_GIDTyp", n(SAD))("SAN_GIDFirma", n(NrFirmy))("SAN_GIDNumer", n(gidNumer))(
                            "SAN_GIDLp", "0")("SAN_SaNTyp", "1")("SAN_SaNNumer", n(trnNumer))("SAN_SaNRok", n(rok))(
                            "SAN_SaNMiesiac", n(doc.miesiac))("SAN_NumerSAD", sq(doc.obcy))("SAN_DataZgloszenia", n(data2))(
                            "SAN_DataWplywu", n(dataVat))("SAN_DataPO", n(dataVat))("SAN_Stan", "3")("SAN_VatTyp", "1")(
                            "SAN_VatRejestr", sq(rej))("SAN_VatRok", n(vat.year))("SAN_VatMiesiac", n(vat.month))(
                            "SAN_VatDzien", n(vat.day))("SAN_VatNumer", n(vatNumer))("SAN_KNATyp", n(KnaTyp))(
                            "SAN_KNANumer", n(doc.knt))("SAN_KntTyp", n(KntTyp))("SAN_KntNumer", n(doc.knt))(
                            "SAN_PdmTyp", n(UrzTyp))("SAN_PdmNumer", n(UrzadCelny))("SAN_DstAdres", n(doc.knt))(
                            "SAN_ExpoNorm", n(doc.expo))("SAN_Zaksiegowano", n(zaksiegowano))("SAN_FrsID", "1")(
                            "SAN_NettoP", np)("SAN_VatP", vp)
                            .sql();
        } else {
            // TRN_Data3: a purchase's issue date (as the import keeps it, the JPK's DataZakupu), a
            // sale's date of sale.
            Insert h("TraNag");
            h("TRN_GIDTyp", n(doc.typ))("TRN_GIDFirma", n(NrFirmy))("TRN_GIDNumer", n(gidNumer))("TRN_GIDLp", "0")(
                "TRN_TrNTyp", n(doc.trnTyp))("TRN_TrNNumer", n(trnNumer))("TRN_TrNRok", n(rok))(
                "TRN_TrNMiesiac", n(doc.miesiac))("TRN_TrNSeria", sq(numeracja.seria))("TRN_SpiTyp", n(doc.typ))("TRN_KntTyp", n(KntTyp))(
                "TRN_KntFirma", n(NrFirmy))("TRN_KntNumer", n(doc.knt))("TRN_KnATyp", n(KnaTyp))("TRN_KnANumer", n(doc.knt))(
                "TRN_KnPTyp", n(KntTyp))("TRN_KnPNumer", n(doc.knt))("TRN_OpeTyp", n(OpeTyp))("TRN_OpeFirma", n(NrFirmy))(
                "TRN_OpeNumer", n(Ksiegowa))("TRN_Data2", n(data2))("TRN_Data3", n(strZakup ? data2 : dataVat))(
                "TRN_DataPO", strZakup ? n(dataVat) : "0")("TRN_Forma", k.osoba ? "10" : "20")("TRN_Waluta", sq("PLN"))(
                "TRN_Kraj", sq(k.kraj))("TRN_Stan", doc.szkic ? "1" : "3")("TRN_VatTyp", n(vatTyp))(
                "TRN_VatRejestr", sq(rej))("TRN_VatRok", n(vat.year))("TRN_VatMiesiac", n(vat.month))(
                "TRN_VatDzien", n(vat.day))("TRN_VatNumer", n(vatNumer))("TRN_VatKorekta", doc.korygowany ? "1" : "0")(
                "TRN_ExpoNorm", n(doc.expo))("TRN_Zaksiegowano", n(zaksiegowano))("TRN_DokumentObcy", sq(doc.obcy))(
                "TRN_FrsID", "1")("TRN_NettoP", np)("TRN_NettoR", nr)("TRN_VatP", vp)("TRN_VatR", vr);
            if (doc.platnosc != Platnosc::Brak) h("TRN_Termin", n(terminPlatnosci(doc, data2)));
            if (doc.korygowany) {
                auto [zt, zn] = gidy.at(doc.korygowany);
                h("TRN_ZwrTyp", n(zt))("TRN_ZwrFirma", n(NrFirmy))("TRN_ZwrNumer", n(zn))("TRN_ZwrLp", "0");
            }
            naglowki += h.sql();
        }
        platnosci += payment(doc, gidNumer, terminPlatnosci(doc, data2), suma, zapis, rozliczenia);
    }
    return naglowki + linie + platnosci + rozliczenia;
}

namespace {

std::string vatRegister() { return rejestrVat(dokumenty, Rok); }

// --- declarations ------------------------------------------------------------------------

// A few declaration headers of 2026 so that the declaration list has something to show: the
// monthly VAT-7 returns of June to September in every status (July also corrected), the third
// quarter as a VAT-7K filed by mistake and cancelled (the company files monthly, and a period's
// filing is refused beside an accepted one of its months), a monthly VAT-UE for July and a VAT-ZD
// attachment of the June return. Their ids start high so that rows the programs add later keep
// their own numbers apart.
struct Deklaracja {
    Long numer;
    Short gidTyp, typPodatku;
    Short miesiac;  // the quarter for quarterly kinds
    Short wersja;
    Byte status;
    Long korekta, glowna;
    Long obliczona;  // day of the computation
    Byte zaksiegowano;
};
constexpr Short Vat7 = 2768, Vat7K = 7696, VatUE = 7686, VatZD = 7714;
const Deklaracja deklaracje[] = {
    {9001, Vat7, 1, 6, 21, 2, 0, 0, day(7, 20), 1},
    {9002, Vat7, 1, 7, 21, 1, 0, 0, day(8, 18), 0},
    {9003, Vat7, 1, 7, 21, 0, 1, 0, day(9, 2), 0},
    {9004, Vat7, 1, 8, 21, 0, 0, 0, day(9, 21), 0},
    {9005, Vat7, 1, 9, 21, 3, 0, 0, day(10, 19), 0},
    {9006, Vat7K, 15, 3, 14, 3, 0, 0, day(10, 22), 0},
    {9007, VatUE, 17, 7, 7, 1, 0, 0, day(8, 14), 0},
    {9008, VatZD, 23, 6, 2, 2, 0, 9001, day(7, 20), 0},
};

// The boxes a saved declaration has from the company card, as its form stores them: the taxpayer's
// NIP, kind and name (without them the XML file has no taxpayer) and the tax office code (without
// it the export stops). VAT-ZD has none of them.
std::string polaFirmy(const Deklaracja& d) {
    struct Pole {
        Short lp, pozycja;
        const char *nazwa, *wartosc;
    };
    const Pole vat7[] = {{1, 1, "Nip", NipFirmy},
                         {6, 8, "Rodzaj podatnika", RodzajPodatnikaFirmy},
                         {7, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", NazwaFirmy},
                         {155, 155, "Kod urzędu skarbowego", urzad(NaszUrzad).kod}};
    const Pole vatUE[] = {{1, 1, "Nip", NipFirmy},
                          {7, 7, "Rodzaj podatnika", RodzajPodatnikaFirmy},
                          {8, 8, "Nazwa pełna", NazwaFirmy},
                          {55, 55, "Kod Urzędu Skarbowego", urzad(NaszUrzad).kod}};
    std::span<const Pole> pola;
    if (d.gidTyp == Vat7 || d.gidTyp == Vat7K) pola = vat7;
    else if (d.gidTyp == VatUE) pola = vatUE;
    std::string sql;
    for (const auto& p : pola)
        sql += Insert("PodElem")("POE_GIDTyp", n(d.gidTyp))("POE_GIDFirma", n(NrFirmy))("POE_GIDNumer", n(d.numer))(
                   "POE_GIDLp", n(p.lp))("POE_TypPodatku", n(d.typPodatku))("POE_Rok", n(Rok))(
                   "POE_Miesiac", n(d.miesiac))("POE_Pozycja", n(p.pozycja))("POE_Nazwa", sq(p.nazwa))(
                   "POE_Opis", sq(p.wartosc))
                   .sql();
    return sql;
}

std::string declarations() {
    std::string sql;
    std::map<std::string, Long> numery;  // PON_Numer: running per kind and period
    for (auto& d : deklaracje) {
        const Long numer = ++numery[std::to_string(d.typPodatku) + "/" + std::to_string(d.miesiac)];
        // A VAT-ZD's PON_Kwartal is its period's kind (0 a month), the others' the quarter.
        const bool kwartalna = d.typPodatku == 15;
        const Long od = kwartalna ? day(3 * d.miesiac - 2, 1) : day(d.miesiac, 1);
        const auto koniec = host::calendarDate(kwartalna ? day(3 * d.miesiac, 1) : day(d.miesiac, 1));
        const Long doDnia = host::dayNumber(koniec.year, koniec.month, host::daysInMonth(koniec.year, koniec.month));
        sql += Insert("PodNag")("PON_GIDTyp", n(d.gidTyp))("PON_GIDFirma", n(NrFirmy))("PON_GIDNumer", n(d.numer))(
                   "PON_GIDLp", "0")("PON_USTyp", n(UrzTyp))("PON_USFirma", n(NrFirmy))("PON_USNumer", n(NaszUrzad))(
                   "PON_TypPodatku", n(d.typPodatku))("PON_Rok", n(Rok))("PON_Miesiac", n(d.miesiac))(
                   "PON_Kwartal", n(d.typPodatku == 23 ? 0 : kwartalna ? d.miesiac : (d.miesiac + 2) / 3))("PON_Numer", n(numer))(
                   "PON_Status", n(d.status))("PON_Wersja", n(d.wersja))("PON_Korekta", n(d.korekta))(
                   "PON_Glowna", n(d.glowna))("PON_DataOd", n(od))("PON_DataDo", n(doDnia))(
                   "PON_DataObliczenia", n(d.obliczona))("PON_TStamp", n(host::TIMESTAMP(d.obliczona, host::timeOfDay(10, 0, 0))))(
                   "PON_Zaksiegowano", n(d.zaksiegowano))("PON_DataKsiegowania", d.zaksiegowano ? n(d.obliczona) : "0")(
                   "PON_OpeWprTyp", n(OpeTyp))("PON_OpeWprFirma", n(NrFirmy))("PON_OpeWprNumer", n(Ksiegowa))
                   .sql();
        sql += polaFirmy(d);
    }
    return sql;
}

const bool registered = [] {
    // The scripts are made when a database is first seeded: most processes open one and seed none.
    host::db::registerSeed(10, "company", [] {
        return offices() + company() + operators() + countries() + configuration() + registers();
    });
    using host::db::SeedPart;
    host::db::registerSeed(20, "contractors", [] { return contractors(); }, SeedPart::Sample);
    host::db::registerSeed(30, "vat register", [] { return vatRegister(); }, SeedPart::Sample);
    host::db::registerSeed(40, "declarations", [] { return declarations(); }, SeedPart::Sample);
    // A company's database made before the company's seed held the register definitions has
    // none at all: opening it adds them, as missing tables and columns are added. A database with
    // any definition keeps its own (a register the user removed is not brought back), and one
    // without a company (no seed) is left as it is. A failure leaves the database as it was.
    host::db::registerOpeningStep([](sqlite3* db) {
        try {
            host::db::Statement st(db,
                                   "SELECT EXISTS (SELECT 1 FROM HYK.Firma) AND NOT EXISTS (SELECT 1 FROM HYK.Nazwy "
                                   "WHERE NAZ_GIDTyp = 576), (SELECT coalesce(max(NAZ_GIDNumer), 0) FROM HYK.Nazwy)");
            if (!st.step() || host::valueInt(st.column(0)) == 0) return;
            const Long po = Long(host::valueInt(st.column(1)));
            host::db::execRaw(db, "SAVEPOINT rejestry_firmy;" + registers(po) + "RELEASE rejestry_firmy;");
        } catch (const host::db::DbError&) {
            (void)sqlite3_exec(db, "ROLLBACK TO rejestry_firmy; RELEASE rejestry_firmy;", nullptr, nullptr, nullptr);
        }
    });
    host::db::registerOpeningStep([](sqlite3* db) {
        try {
            host::db::execRaw(db, "SAVEPOINT rejestry_firmy;");
            dodajRejestrAFW(db);
            host::db::execRaw(db, "RELEASE rejestry_firmy;");
        } catch (const host::db::DbError&) {
            (void)sqlite3_exec(db, "ROLLBACK TO rejestry_firmy; RELEASE rejestry_firmy;", nullptr, nullptr, nullptr);
        }
    });
    return true;
}();

}  // namespace

bool host::db::seed::dopiszRejestrRaz(const std::vector<Dokument>& dokumenty, int rok, Long pierwszyNumer,
                                      const char* transakcja, const char* seria) {
    if (host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_GIDNumer = ?",
                                        {std::int64_t{pierwszyNumer} + 1})) > 0)
        return true;
    try {
        Transaction t(transakcja);
        if (!t.begun()) return false;
        // A month's register numbers are one sequence, whichever set its documents came with.
        Numeracja numeracja{seria, {}};
        const int rc = runSql(
            "SELECT TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, max(TRN_VatNumer) FROM HYK.TraNag WHERE TRN_VatRejestr <> '' "
            "GROUP BY TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac UNION ALL "
            "SELECT SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac, max(SAN_VatNumer) FROM HYK.SadNag WHERE SAN_VatRejestr <> '' "
            "GROUP BY SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac",
            [&](const std::vector<Value>& r) {
                Long& ostatni = numeracja.ostatnieNumeryRejestru[host::CLIP(host::valueText(r[0])) + "/" +
                                                                 std::to_string(host::valueInt(r[1])) + "/" +
                                                                 std::to_string(host::valueInt(r[2]))];
                ostatni = std::max(ostatni, Long(host::valueInt(r[3])));
            });
        if (rc != 0) return false;
        execRaw(rejestrVat(dokumenty, rok, pierwszyNumer, numeracja));
        t.commit();
    } catch (const DbError&) {
        return false;
    }
    return true;
}

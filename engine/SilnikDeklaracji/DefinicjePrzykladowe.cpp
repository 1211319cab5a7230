#include "engine/SilnikDeklaracji/DefinicjePrzykladowe.h"

#include "engine/SilnikDeklaracji/DefinicjeProgramu.h"
#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/connection.h"

namespace {

// The month's sales documents of the VAT register, read as the VAT-7 computation reads them: the
// register lines to settle in the declaration's month (their declaration period), of sales headers
// that are in the register (a draft outside it counts for nothing), customs sales included, with
// the declared amounts where a line has them.
#define KWOTA_LINII(p, r) "SUM(CASE WHEN s.TSV_NettoP + s.TSV_VatP <> 0 THEN s.TSV_" p " ELSE s.TSV_" r " END)"
#define LINIE_OKRESU                                                                                                    \
    "FROM HYK.TraSVat s JOIN HYK.TraVat v ON v.TrV_GIDTyp = s.TSV_GIDTyp AND v.TrV_GIDNumer = s.TSV_GIDNumer AND "   \
    "v.TrV_GIDLp = s.TSV_GIDLp "
#define WARUNEK_OKRESU "WHERE s.TSV_Rozliczac = 1 AND s.TSV_DeklRok = @PONRok AND s.TSV_DeklMiesiac = @PONMiesiac "
#define DOKUMENTY_SPRZEDAZY                                                                                             \
    "SELECT n.TrN_GIDTyp AS TYP, n.TrN_GIDNumer AS NUMER, n.TrN_TrNSeria + '/' + CAST(n.TrN_TrNNumer AS VARCHAR(10)) AS " \
    "DOKUMENT, " KWOTA_LINII("NettoP", "NettoR") " AS NETTO, " KWOTA_LINII("VatP", "VatR") " AS VAT " LINIE_OKRESU   \
    "JOIN HYK.TraNag n ON n.TrN_GIDTyp = v.TrV_GIDTyp AND n.TrN_GIDNumer = v.TrV_GIDNumer " WARUNEK_OKRESU           \
    "AND n.TrN_VatTyp = 2 AND n.TrN_VatRejestr <> '' GROUP BY n.TrN_GIDTyp, n.TrN_GIDNumer, n.TrN_TrNSeria, n.TrN_TrNNumer " \
    "UNION ALL SELECT d.SAN_GIDTyp, d.SAN_GIDNumer, d.SAN_NumerSAD, " KWOTA_LINII("NettoP", "NettoR") ", "           \
    KWOTA_LINII("VatP", "VatR") " " LINIE_OKRESU                                                                     \
    "JOIN HYK.SadNag d ON d.SAN_GIDTyp = v.TrV_GIDTyp AND d.SAN_GIDNumer = v.TrV_GIDNumer " WARUNEK_OKRESU           \
    "AND d.SAN_VatTyp = 2 AND d.SAN_GIDTyp IN (3379, 3387) AND d.SAN_VatRejestr <> '' "                              \
    "GROUP BY d.SAN_GIDTyp, d.SAN_GIDNumer, d.SAN_NumerSAD"

// The month's sales: documents, net and VAT; and the documents one by one.
constexpr const char* ZapytanieSprzedazy =
    "SELECT COUNT(*) AS ILE, SUM(d.NETTO) AS NETTO, SUM(d.VAT) AS VAT FROM (" DOKUMENTY_SPRZEDAZY ") d";
constexpr const char* ListaSprzedazy =
    "SELECT d.TYP, d.NUMER, d.DOKUMENT, d.NETTO, d.VAT FROM (" DOKUMENTY_SPRZEDAZY ") d ORDER BY d.TYP, d.NUMER";
#undef DOKUMENTY_SPRZEDAZY
#undef KWOTA_LINII
#undef LINIE_OKRESU
#undef WARUNEK_OKRESU

// The root element of DEMO-VAT's file, the parent of its values.
constexpr const char* TagDemoVat = "DeklaracjaDemoVat";

DefPodNag naglowek(Long id, const char* symbol, Short typPodatku) {
    DefPodNag n = NowyNaglowek(symbol, 1, typPodatku);
    n.ID = id;
    return n;
}

DefPodElem pole(Long dpn, Long id, Byte typ, const char* nazwa, const char* wyrazenie, Byte oblicz = 3) {
    DefPodElem e = NowePole(id, id, id == 1 ? 0 : 8 + id, typ, nazwa, wyrazenie, oblicz);
    e.DPNID = dpn;
    e.WspX = 10;
    e.WspY = 12;
    e.OpisWspX = 10;
    e.OpisWspY = 12;
    return e;
}

DefPodElemKolumny kolumna(Long dpn, Long dpeLp, Short id, const char* naglowek, Short typ, Byte klucz, const char* picture) {
    DefPodElemKolumny k = NowaKolumna(dpeLp, id, naglowek, typ, klucz, picture);
    k.DPNId = dpn;
    k.Ukryta = klucz ? 1 : 0;
    return k;
}

// A value of the file: its element under the root.
void tag(DefPodElem& e, const char* nazwa, const char* rodzic) {
    e.XMLTagNazwa = nazwa;
    e.XMLParTagNazwa = rodzic;
}

std::vector<DefinicjaPrzykladowa> zbuduj() {
    std::vector<DefinicjaPrzykladowa> v;
    {
        DefinicjaPrzykladowa d{naglowek(1, "DEMO-VAT", 700), {}, {}};
        d.naglowek.IloscStron = 2;
        d.naglowek.Platnosci = 1;
        d.naglowek.Ksiegowanie = 1;
        d.naglowek.XMLTagNazwa = TagDemoVat;
        d.pola = {
            pole(1, 1, TypZmiennaWielowart, "Sprzedaż miesiąca", ZapytanieSprzedazy),
            pole(1, 2, TypLiczba, "Sprzedaż netto", "PoleZmiennej(1,'NETTO','0')"),
            pole(1, 3, TypLiczba, "Podatek należny", "PoleZmiennej(1,'VAT','0')"),
            pole(1, 4, TypLiczba, "Nadwyżka z poprzedniego miesiąca", "PolePoprzedniej('DEMO-VAT',6,'','')"),
            pole(1, 5, TypLiczba, "Do zapłaty", "choose(p3>p4,p3-p4,0)"),
            pole(1, 6, TypLiczba, "Nadwyżka do przeniesienia", "choose(p4>p3,p4-p3,0)"),
            pole(1, 7, TypNIP, "NIP", "Nip"),
            pole(1, 8, TypLiczbaCalk, "Liczba dokumentów", "PoleZmiennej(1,'ILE','0')"),
            pole(1, 9, TypLista, "Dokumenty sprzedaży", ListaSprzedazy, 2),
            pole(1, 10, TypLiczbaCalk, "Liczba załączników", "IlośćZałączników('DEMO-ZAL','')"),
        };
        d.pola[4].Platnosc = 1;
        d.pola[8].Strona = 2;
        const char* tagi[] = {"", "SprzedazNetto", "PodatekNalezny", "NadwyzkaPoprzednia", "DoZaplaty",
                              "NadwyzkaDoPrzeniesienia", "NIP", "LiczbaDokumentow", "DokumentySprzedazy",
                              "LiczbaZalacznikow"};
        for (std::size_t i = 1; i < d.pola.size(); ++i) tag(d.pola[i], tagi[i], TagDemoVat);
        d.pola[8].XMLRekordTagNazwa = "Dokument";
        d.kolumny = {
            kolumna(1, 9, 1, "Typ", 3, 1, ""),
            kolumna(1, 9, 2, "GIDNumer", 3, 2, ""),
            kolumna(1, 9, 3, "Dokument", 1, 0, "20L|@s20"),
            kolumna(1, 9, 4, "Netto", 2, 0, "15R|@n-15.2"),
            kolumna(1, 9, 5, "VAT", 2, 0, "15R|@n-15.2"),
        };
        d.kolumny[2].XMLTagNazwa = "Numer";
        d.kolumny[3].XMLTagNazwa = "Netto";
        d.kolumny[4].XMLTagNazwa = "VAT";
        v.push_back(std::move(d));
    }
    {
        DefinicjaPrzykladowa d{naglowek(2, "DEMO-ZAL", 700), {}, {}};
        d.naglowek.Zalacznik = 1;
        d.naglowek.Nadrzedna = "DEMO-VAT";
        d.naglowek.WersjaNadrzednej = 1;
        d.naglowek.XMLTagNazwa = "ZalacznikDemoVat";
        d.pola = {pole(2, 2, TypLiczba, "Kwota załącznika", "")};
        tag(d.pola[0], "KwotaZalacznika", "ZalacznikDemoVat");
        v.push_back(std::move(d));
    }
    for (auto& d : v) d.naglowek.SumaKontrolna = PodpisDefinicji(d.naglowek, d.pola);
    return v;
}

template <class T>
std::string insert(const char* tabela, const T& r) {
    std::string kolumny, wartosci;
    for (auto& [k, w] : WartosciRekordu(r, {}, {})) {
        kolumny += (kolumny.empty() ? "" : ", ") + k;
        wartosci += (wartosci.empty() ? "" : ", ") + (w.empty() ? std::string("''") : w);
    }
    return std::string("INSERT INTO HYK.") + tabela + " (" + kolumny + ") VALUES (" + wartosci + ");\n";
}

std::string seed() {
    std::string sql;
    for (const auto& d : DefinicjePrzykladowe()) sql += SqlDefinicji(d);
    return sql;
}

// The company's structure node, which the engine's company data joins, is the company's; the
// sample definitions are the sample's, not a new company's.
const bool strukturaZarejestrowana =
    (host::db::registerSeed(50, "company structure",
                            "INSERT INTO HYK.FrmStruktura (FRS_ID, FRS_Warstwa, FRS_GRONumer, FRS_Nazwa) VALUES (1, 1, 0, 'Firma');\n"),
     true);
const bool zarejestrowany =
    (RejestrujDefinicjeProgramu(50, "sample declaration definitions", [] { return seed(); }, host::db::SeedPart::Sample),
     true);

}  // namespace

DefPodNag NowyNaglowek(std::string symbol, Short wersja, Short typPodatku) {
    DefPodNag n;
    n.Symbol = std::move(symbol);
    n.Wersja = wersja;
    n.TypPodatku = typPodatku;
    n.PoczatekOkresu = 3;
    n.KoniecOkresu = 3;
    n.PoczatekPodOkresu = 3;
    n.KoniecPodOkresu = 3;
    n.IloscStron = 1;
    return n;
}

DefPodElem NowePole(Long id, Long lp, Long numer, Byte typ, std::string nazwa, std::string wyrazenie, Byte oblicz) {
    DefPodElem e;
    e.ID = id;
    e.Lp = lp;
    e.Kolor = lp;
    e.Numer = numer;
    e.Typ = typ;
    e.Strona = 1;
    e.Nazwa = std::move(nazwa);
    e.Wyrazenie = std::move(wyrazenie);
    e.Oblicz = oblicz;
    e.Precyzja = 2;
    return e;
}

DefPodElemKolumny NowaKolumna(Long dpeLp, Short id, std::string naglowek, Short typ, Byte klucz, std::string picture) {
    DefPodElemKolumny k;
    k.DPELp = dpeLp;
    k.Id = id;
    k.NrKolumny = Byte(id);
    k.NazwaPola = naglowek;
    k.NazwaNaglowka = std::move(naglowek);
    k.Typ = typ;
    k.KluczGlowny = klucz;
    k.Picture = std::move(picture);
    return k;
}

std::string SqlDefinicji(const DefinicjaPrzykladowa& d) {
    std::string sql = insert("DefPodNag", d.naglowek);
    for (const auto& e : d.pola) sql += insert("DefPodElem", e);
    for (const auto& k : d.kolumny) sql += insert("DefPodElemKolumny", k);
    return sql;
}

const std::vector<DefinicjaPrzykladowa>& DefinicjePrzykladowe() {
    static const std::vector<DefinicjaPrzykladowa> v = zbuduj();
    return v;
}

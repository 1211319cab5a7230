// Definition scripts: the MS SQL Server script in parts of about 160,000 characters and the
// PostgreSQL script as one code block. Both install a definition by symbol and version, replace
// its fields and columns, and put back the formulas that users defined in the target database.
// Scripts are built whole (no fixed buffers): a script cut at a buffer size would not run.
#include <fmt/format.h>

#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/record.h"
#include "host/db/view.h"
#include "host/rt/text.h"
#include "host/svc/diagnostics.h"

using namespace host;

namespace {

constexpr std::size_t DlugoscCzesci = 160000;
const char* const CRLF = "\r\n";

struct Definicja {
    DefPodNag naglowek;
    std::vector<DefPodElem> pola;
    std::vector<DefPodElemKolumny> kolumny;
};

Definicja wczytaj(const DefPodNag& n) {
    Definicja d{n, {}, {}};
    {
        db::BufferGuard<DefPodElem> g;
        db::ViewBrowser<DefPodElem> v;
        v.SetFilter("DPE_DPNID=" + std::to_string(n.ID));
        int rc = v.Open();
        while (rc == 0 && (rc = v.Next()) == 0) d.pola.push_back(db::buf<DefPodElem>());
    }
    db::BufferGuard<DefPodElemKolumny> g;
    db::ViewBrowser<DefPodElemKolumny> v;
    v.SetFilter("DPK_DPNId=" + std::to_string(n.ID));
    int rc = v.Open();
    while (rc == 0 && (rc = v.Next()) == 0) d.kolumny.push_back(db::buf<DefPodElemKolumny>());
    return d;
}

// Column and value lists of a row, with the definition key replaced by the script's variable.
template <class T>
std::pair<std::string, std::string> listy(const T& r, const char* klucz, const std::string& zmienna) {
    std::vector<std::string> k, w;
    for (auto& [kolumna, wartosc] : WartosciRekordu(r, {}, {})) {
        k.push_back(kolumna);
        w.push_back(iequals(kolumna, klucz) ? zmienna : wartosc);
    }
    return {ZlaczPrzecinkami(k), ZlaczPrzecinkami(w)};
}

struct ListyNaglowka {
    std::string kolumny, wartosci, roznice, przypisania, zrodlowe;
};
ListyNaglowka listyNaglowka(const DefPodNag& n) {
    ListyNaglowka l;
    std::vector<std::string> k, w, p, z;
    int i = 0;
    for (auto& [kolumna, wartosc] : WartosciRekordu(n, {"DPN_ID"}, {})) {
        k.push_back(kolumna);
        w.push_back(wartosc);
        p.push_back("trg." + kolumna + "=src." + kolumna);
        z.push_back("src." + kolumna);
        l.roznice += (l.roznice.empty() ? "" : " or ") + ("trg." + kolumna + "<>src." + kolumna);
        if (++i % 15 == 0) l.roznice += CRLF;
    }
    l.kolumny = ZlaczPrzecinkami(k);
    l.wartosci = ZlaczPrzecinkami(w);
    l.przypisania = ZlaczPrzecinkami(p);
    l.zrodlowe = ZlaczPrzecinkami(z);
    return l;
}

}  // namespace

Long SilnikDeklaracjiClass::GenerujSQLCore(std::string& skrypt, Byte podpis, Byte czesci) {
    const DefPodNag& n = db::buf<DefPodNag>();
    if (podpis && czesci) {
        DV("GenerujSQLCore - Błędne argumenty funkcji");
        skrypt.clear();
        return 1;
    }
    if (podpis) {
        skrypt = TekstKanonicznyDefinicji(n);
        return 1;
    }
    Definicja d = wczytaj(n);
    int numer = 1;
    std::string gotowe, czesc;
    auto naglowekCzesci = [&] {
        czesc = fmt::format("--* gSkrypt.sOpis = $Definicja {}({}) - Część {}$\r\n--* gSkrypt.RodzajOperacji = 0\r\n"
                            "--* gSkrypt.AkcjaPoBledzie = 1\r\n-->\r\nSET NOCOUNT ON\r\n\r\n",
                            CLIP(n.Symbol), n.Wersja, numer);
        if (numer > 1)
            czesc += "if object_id('tempdb..##DefPodElem') is null\r\n return\r\n\r\nDECLARE @ID INT\r\n"
                     "SELECT @ID=DPN_ID FROM HYK.DefPodNag WHERE DPN_Symbol = " + VTQUOTE(CLIP(n.Symbol)) +
                     " AND DPN_SumaKontrolna=" + VTQUOTE(CLIP(n.SumaKontrolna)) +
                     "\r\n\r\nIF isnull(@ID,0)=0\r\nBEGIN\r\nRAISERROR('Nie znaleziono dodawanej definicji',16,1)\r\n"
                     "drop table ##DefPodElem\r\nRETURN\r\nEND\r\n";
    };
    auto stopka = [&] {
        std::size_t a = charLength(czesc);
        std::size_t b = charLength(gotowe) + a;
        czesc += fmt::format("\r\nSET NOCOUNT OFF\r\n-- koniec części {}\r\n-- ilość {}-{}\r\n--<\r\nGO\r\n\r\n\r\n", numer, a, b);
    };
    auto moznaDalej = [&] {
        if (charLength(CLIP(czesc)) <= DlugoscCzesci) return;
        stopka();
        gotowe += czesc;
        ++numer;
        naglowekCzesci();
    };
    naglowekCzesci();
    ListyNaglowka l = listyNaglowka(n);
    czesc += "DECLARE @ID INT\r\ndeclare @tmpDecl table( Action varchar(10), ID int)\r\n\r\n"
             "Merge hyk.DefPodNag as trg using (values(" + l.wartosci + ")) as src\r\n(" + l.kolumny +
             ") on (trg.DPN_Symbol=src.DPN_Symbol and trg.DPN_Wersja=src.DPN_Wersja)\r\nwhen matched and (" + l.roznice +
             ")\r\nthen update set \r\n" + l.przypisania + "\r\nwhen not matched by target\r\nthen insert (" + l.kolumny +
             ")\r\nvalues(" + l.zrodlowe +
             ")\r\noutput $action action, inserted.DPN_ID ID into @tmpDecl;\r\n\r\nselect top 1 @ID = ID from @tmpDecl;\r\n"
             "if isnull(@ID,0)=0 return;\r\n";
    czesc += "\r\nselect * into ##DefPodElem from hyk.DefPodElem where DPE_DPNID = @ID;\r\n"
             "delete from hyk.DefPodElemKolumny where DPK_DPNID = @ID;\r\n"
             "delete from hyk.DefPodElem where DPE_DPNID = @ID;\r\n\r\n";
    for (const auto& e : d.pola) {
        auto [k, w] = listy(e, "DPE_DPNID", "@ID");
        czesc += "INSERT INTO HYK.DefPodElem(" + k + ")\r\nVALUES(" + w + ")\r\n";
        moznaDalej();
    }
    for (const auto& c : d.kolumny) {
        auto [k, w] = listy(c, "DPK_DPNId", "@ID");
        czesc += "INSERT INTO HYK.DefPodElemKolumny(" + k + ")\r\nVALUES(" + w + ")\r\n";
        moznaDalej();
    }
    czesc += "\r\n\r\nupdate trg set trg.DPE_Wyrazenie=src.DPE_Wyrazenie,trg.DPE_DFNID=src.DPE_DFNID,trg.DPE_DFNKwotaWmr = "
             "src.DPE_DFNKwotaWmr from hyk.DefPodElem trg join ##DefPodElem src on trg.DPE_DPNID=src.DPE_DPNID and "
             "trg.DPE_ID=src.DPE_ID where trg.DPE_DPNID = @ID and (src.DPE_Definiowalne<>0 and trg.DPE_Definiowalne <> 0 or "
             "src.DPE_Definiowalne=0 and src.DPE_DFNID<>0)\r\ndrop table ##DefPodElem\r\n";
    stopka();
    skrypt = gotowe + czesc;
    return 1;
}

Long SilnikDeklaracjiClass::GenerujSQLCorePG(std::string& skrypt) {
    const DefPodNag& n = db::buf<DefPodNag>();
    Definicja d = wczytaj(n);
    ListyNaglowka l = listyNaglowka(n);
    static const char* const Przypisane[] = {
        "DPN_Symbol", "DPN_Wersja", "DPN_TypPodatku", "DPN_Zalacznik", "DPN_Nadrzedna", "DPN_DataOd", "DPN_DataDo",
        "DPN_IloscStron", "DPN_Platnosci", "DPN_Ksiegowanie", "DPN_NrPozIloscPodpoziomow", "DPN_ZalacznikOkresDef",
        "DPN_PoczatekOkresu", "DPN_KoniecOkresu", "DPN_PoczatekPodOkresu", "DPN_KoniecPodOkresu", "DPN_TypDeklaracji",
        "DPN_SumaKontrolna", "DPN_WersjaNadrzednej", "DPN_WersjaWewn", "DPN_TypUrzedu", "DPN_Lp", "DPN_XMLTagNazwa",
        "DPN_XMLTagAtrybuty"};
    std::vector<std::string> przypisania;
    for (const char* k : Przypisane) przypisania.push_back(std::string(k) + "=EXCLUDED." + k);
    std::vector<std::string> typy;
    for (const auto& f : DefPodElem::table().layout.fields) {
        std::string typ;
        switch (f.type) {
        case FieldType::String: typ = "VARCHAR(" + std::to_string(f.width) + ")"; break;
        case FieldType::Long: typ = "INT"; break;
        case FieldType::Short: case FieldType::Byte: typ = "SMALLINT"; break;
        case FieldType::Decimal:
            typ = f.scale ? fmt::format("DECIMAL({},{})", f.width, f.scale) : fmt::format("DECIMAL({})", f.width);
            break;
        // A type PostgreSQL gets no column for: the name makes the script fail where it runs.
        case FieldType::Int64: typ = "ERRROR TYP INT64"; break;
        case FieldType::Real: typ = "ERRROR TYP REAL"; break;
        }
        typy.push_back(DefPodElem::table().column(f.name) + " " + typ);
    }
    std::string wnetrze =
        "DECLARE _DPNId int := 0; declare _count int := 0;\r\nbegin\r\n"
        "SELECT count(*) INTO _count FROM (SELECT " + l.wartosci + " EXCEPT SELECT " + l.kolumny +
        " FROM hyk.DefPodNag WHERE DPN_Symbol = " + VTQUOTE(CLIP(n.Symbol)) + " AND DPN_Wersja = " + std::to_string(n.Wersja) +
        ") AS nowe;\r\nIF _count = 0 THEN RETURN; END IF;\r\n\r\n"
        "INSERT INTO hyk.DefPodNag  (" + l.kolumny + ")\r\nVALUES (" + l.wartosci +
        ")\r\nON CONFLICT (DPN_Symbol, DPN_Wersja)\r\nDO UPDATE SET \r\n" + ZlaczPrzecinkami(przypisania) +
        " \r\nreturning DPN_Id into _DPNId; \r\n\r\nIF _DPNId = 0 THEN RETURN; END IF; \r\n\r\n"
        "create temp table tmp_DefPodElemDel\r\n(";
    for (std::size_t i = 0; i < typy.size(); ++i) wnetrze += (i ? ", " : "") + typy[i];
    wnetrze += ");\r\n\r\nwith tmp_DefPodElem as ( delete from HYK.DefPodElem where DPE_DPNId = _DPNId returning * )\r\n"
               "insert into tmp_DefPodElemDel select * from tmp_DefPodElem;\r\n"
               // The columns go too: a reinstall inserts them again under the same key.
               "delete from HYK.DefPodElemKolumny where DPK_DPNId = _DPNId;\r\n\r\n";
    for (const auto& e : d.pola) {
        auto [k, w] = listy(e, "DPE_DPNID", "_DPNId");
        wnetrze += "INSERT INTO HYK.DefPodElem(" + k + ")\r\nVALUES(" + w + ");\r\n";
    }
    for (const auto& c : d.kolumny) {
        auto [k, w] = listy(c, "DPK_DPNId", "_DPNId");
        wnetrze += "INSERT INTO HYK.DefPodElemKolumny(" + k + ")\r\nVALUES(" + w + ");\r\n";
    }
    wnetrze += "\r\nupdate hyk.DefPodElem as trg set DPE_Wyrazenie = src.DPE_Wyrazenie, DPE_DFNID = src.DPE_DFNID, "
               "DPE_DFNKwotaWmr = src.DPE_DFNKwotaWmr from tmp_DefPodElemDel as src where trg.DPE_DPNID = src.DPE_DPNID and "
               "trg.DPE_ID = src.DPE_ID AND trg.DPE_DPNID = _DPNId and (src.DPE_Definiowalne <> 0 and trg.DPE_Definiowalne "
               "<> 0 or src.DPE_Definiowalne = 0 and src.DPE_DFNID <> 0);\r\ndrop table tmp_DefPodElemDel;\r\n";
    // The block's quote: $$ unless the content holds it, then a tag the content does not hold.
    std::string tag = "$$";
    for (int i = 1; wnetrze.find(tag) != std::string::npos; ++i) tag = "$d" + std::to_string(i) + "$";
    skrypt = "DO " + tag + "\r\n" + wnetrze + "end " + tag + ";";
    return 1;
}

void SilnikDeklaracjiClass::GenerujSQL(std::string& skrypt, Byte postgreSQL) {
    if (postgreSQL == 1) GenerujSQLCorePG(skrypt);
    else GenerujSQLCore(skrypt, 0, 1);
}

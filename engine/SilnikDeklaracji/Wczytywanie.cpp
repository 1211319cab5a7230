// Loading a definition into the positions queue, the stored computation order, the checks before
// drawing and the company data the formulas read.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/schema/data_urodzenia.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/db/view.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

using namespace host;

namespace {

QTDEFINICJADEKLARACJI pozycjaZDefinicji(const DefPodElem& e) {
    QTDEFINICJADEKLARACJI p;
    p.ID = e.ID;
    p.Lp = e.Lp;
    p.Numer = e.Numer;
    p.Strona = e.Strona;
    p.WspX = e.WspX;
    p.WspY = e.WspY;
    p.WspXPoleNumer = e.WspXPoleNumer;
    p.Szerokosc = e.Szerokosc;
    p.Wysokosc = e.Wysokosc;
    p.OpisWspX = e.OpisWspX;
    p.OpisWspY = e.OpisWspY;
    p.OpisWspXPoleNumer = e.OpisWspXPoleNumer;
    p.OpisSzerokosc = e.OpisSzerokosc;
    p.OpisWysokosc = e.OpisWysokosc;
    p.OpisRozmiar = e.OpisRozmiar;
    p.OpisStyl = e.OpisStyl;
    p.OpisKolor = e.OpisKolor;
    // The no-save condition is kept in the label-font column.
    p.NieZapisuj = e.OpisCzcionka;
    p.Nazwa = e.Nazwa;
    p.Typ = e.Typ;
    p.Wyrazenie = e.Wyrazenie;
    p.Nieaktywne = e.Nieaktywne;
    p.Oblicz = e.Oblicz;
    p.NieliczGdyNieaktywne = e.NieLiczGdyNieaktywne;
    p.Definiowalne = e.Definiowalne;
    p.Platnosc = e.Platnosc;
    p.TypOgraniczenia = e.TypOgraniczenia;
    p.Ograniczenie = e.Ograniczenie;
    p.OgraniczenieDolne = e.OgraniczenieDolne;
    p.PusteGdy0 = e.PusteGdy0;
    p.Wymagane = e.Wymagane;
    p.Bezwzgledne = e.Bezwzgledne;
    p.Ukryte = e.Ukryte;
    p.DFNID = e.DFNID;
    p.DFNKwotaWmr = e.DFNKwotaWmr;
    p.OpisNrPodpoziomu = e.OpisNrPodpoziomu;
    p.Precyzja = e.Precyzja;
    p.Agreguj = e.Agreguj;
    p.KolejnoscObliczen = e.Kolor;
    // No column holds the "compute also on data entry" flag, so no end position is computed on
    // Accept.
    p.ObliczajPrzyAccept = 0;
    return p;
}

QTKOLUMNYLISTY kolumnaZDefinicji(const DefPodElemKolumny& k) {
    QTKOLUMNYLISTY c;
    c.DPNID = k.DPNId;
    c.DPELp = k.DPELp;
    c.ID = k.Id;
    c.NazwaPola = k.NazwaPola;
    c.NazwaNaglowka = k.NazwaNaglowka;
    c.Typ = k.Typ;
    c.Picture = k.Picture;
    c.NrKolumny = k.NrKolumny;
    c.PusteGdy0 = k.PusteGdy0;
    c.Ukryta = k.Ukryta;
    c.KluczGlowny = k.KluczGlowny;
    c.PominKolumne = k.PominKolumne;
    c.PrezentujWart = k.PrezentujWartoscWyr;
    c.ParentDPELp = k.ParentDPELp;
    c.ParentDPKId = k.ParentDPKId;
    return c;
}

}  // namespace

Byte SilnikDeklaracjiClass::WczytajDefinicje() {
    db::BufferGuard<DefPodNag> gn;
    auto& n = db::buf<DefPodNag>();
    n = DefPodNag{};
    n.ID = ID;
    if (db::GET<DefPodNag>() != 0) {
        HYKERR(1010, "DefPodNag", ERROR());
        return 0;
    }
    Symbol = n.Symbol;
    Wersja = n.Wersja;
    TypPodatku = n.TypPodatku;
    Nadrzedna = n.Nadrzedna;
    IloscStron = n.IloscStron;
    Platnosci = n.Platnosci;
    Ksiegowanie = n.Ksiegowanie;
    SumaKontrolna = n.SumaKontrolna;
    SymbolDatyPoczatku = n.PoczatekOkresu;
    SymbolDatyKonca = n.KoniecOkresu;
    SymbolDatyPoczatkuPodokresu = n.PoczatekPodOkresu;
    SymbolDatyKoncaPodokresu = n.KoniecPodOkresu;
    NrPozIloscPodpoziomow = n.NrPozIloscPodpoziomow;
    WersjaNadrzednej = n.WersjaNadrzednej;
    TypUrzedu = n.TypUrzedu;
    Lp = n.Lp;
    JestZalacznikiem = CLIP(Nadrzedna).empty() ? 0 : 1;
    PITMode = TypPodatku >= 206 && TypPodatku <= 209 ? 1 : 0;

    db::BufferGuard<DefPodElem> ge;
    db::ViewBrowser<DefPodElem> v;
    v.SetFilter("DPE_DPNID=" + std::to_string(ID));
    v.SetOrder("DPE_Kolor, DPE_Lp");
    int rc = v.Open();
    Long indeks = 0;
    while (rc == 0 && (rc = v.Next()) == 0) {
        auto p = pozycjaZDefinicji(db::buf<DefPodElem>());
        p.IndeksPola = p.Typ != TypSeparator ? ++indeks : 0;
        if (p.Typ == TypLista || p.Typ == TypListaDrop) {
            p.QListaKolumn = std::make_shared<Queue<QTKOLUMNYLISTY>>();
            db::BufferGuard<DefPodElemKolumny> gk;
            db::ViewBrowser<DefPodElemKolumny> vk;
            vk.SetFilter(fmt::format("DPK_DPNID={} AND DPK_DPELp= {}", ID, p.Lp));
            int rk = vk.Open();
            while (rk == 0 && (rk = vk.Next()) == 0) {
                auto c = kolumnaZDefinicji(db::buf<DefPodElemKolumny>());
                p.QListaKolumn->add(c);
                if (c.ParentDPELp > 0) {
                    RelacjaListy r;
                    r.ParDPELp = c.ParentDPELp;
                    r.ParDPKId = c.ParentDPKId;
                    r.ChDPELp = c.DPELp;
                    r.ChDPKId = c.ID;
                    r.TypKol = std::to_string(c.Typ);
                    r.KluczGlowny = c.KluczGlowny;
                    qListyRelacje.add(r);
                }
            }
            if (rk != ErrNoRecords) {
                HYKERR(1010, "DefPodElemKolumny", ERROR());
                return 0;
            }
            if (p.Typ == TypLista) qListyDisp.add(ListaDisp{Short(p.ID), std::make_shared<Queue<WierszListy>>()});
            else qListyDropListy.add(ListaDrop{Short(p.ID), std::make_shared<Queue<WierszDropListy>>()});
        }
        qDefinicja->add(p);
    }
    if (rc != ErrNoRecords) {
        HYKERR(1010, "DefPodElem", ERROR());
        return 0;
    }
    // Grandparent relations: a child of P also depends on P's parents.
    std::size_t istniejace = qListyRelacje.records();
    Long ostC = -1, ostP = -1;
    for (std::size_t i = 0; i < istniejace; ++i) {
        RelacjaListy r = qListyRelacje[i];
        if ((r.ParDPKId == 0 && r.ChDPKId == 0) || (r.ChDPELp == ostC && r.ParDPELp == ostP)) continue;
        ostC = r.ChDPELp;
        ostP = r.ParDPELp;
        Long ostatniDodany = -1;
        for (std::size_t j = 0; j < istniejace; ++j) {
            const RelacjaListy& g = qListyRelacje[j];
            if (g.ChDPELp != r.ParDPELp || g.ParDPELp == ostatniDodany) continue;
            RelacjaListy nowa;
            nowa.ChDPELp = r.ChDPELp;
            nowa.ParDPELp = g.ParDPELp;
            qListyRelacje.add(nowa);
            ostatniDodany = g.ParDPELp;
        }
    }
    return 1;
}

Byte SilnikDeklaracjiClass::UstalKolejnoscObliczen() {
    // Fields compute in row order, those computed at the end (Oblicz 4) after all others, by their
    // size. The order is decided here from one read of the definition's fields, and only rows
    // whose number changes are written: a re-sign after one field's save touches the few that moved.
    struct Pole {
        std::int64_t lp, klucz, kolor;
    };
    std::vector<Pole> pola;
    const std::int64_t id = ID;
    if (db::runSqlParams("SELECT DPE_Lp, CASE WHEN DPE_Oblicz<>4 THEN 0 ELSE DPE_Rozmiar END, DPE_Kolor "
                         "FROM HYK.DefPodElem WHERE DPE_DPNID=?",
                         {id}, [&](const std::vector<Value>& r) {
                             pola.push_back({valueInt(r[0]), valueInt(r[1]), valueInt(r[2])});
                         }) != 0)
        return 0;
    std::sort(pola.begin(), pola.end(),
              [](const Pole& a, const Pole& b) { return a.klucz != b.klucz ? a.klucz < b.klucz : a.lp < b.lp; });
    // The writes are one unit: a failure leaves the order as it was.
    std::optional<db::Transaction> t;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        const std::int64_t numer = std::int64_t(i) + 1;
        if (pola[i].kolor == numer) continue;
        if (!t && !t.emplace("UstalKolejnoscObliczen").begun()) return 0;
        if (db::runSqlParams("UPDATE HYK.DefPodElem SET DPE_Kolor=? WHERE DPE_DPNID=? AND DPE_Lp=?",
                             {numer, id, pola[i].lp}) != 0)
            return 0;   // the level rolls back as it goes
    }
    return !t || t->commit() ? 1 : 0;
}

Byte SilnikDeklaracjiClass::SprawdzLiczbePol(const char* gdzie) {
    if (qDefinicja->records() >= MaksPol) {
        HYKERR(1002, "Ilość pól deklaracji przekracza " + std::to_string(MaksPol) + ".", gdzie);
        Bledna = 1;
        return 0;
    }
    return 1;
}

Byte SilnikDeklaracjiClass::SprawdzPodpis() {
    Nieautoryzowana = 0;
    Bledna = 0;
    std::string podpis;
    if (!Podpis(podpis)) podpis.clear();
    if (CLIP(SumaKontrolna).empty()) {
        HYKERR(8356);
        Nieautoryzowana = 1;
        return 1;
    }
    if (CLIP(SumaKontrolna) != podpis) {
        HYKERR(8357);
        Bledna = 1;
        return 0;
    }
    return 1;
}

std::pair<std::string, std::string> NazwiskoIImieFirmy(std::string_view nazwa) {
    const auto czesci = splitText(nazwa, ",");
    return {CLIP(czesci.empty() ? std::string(nazwa) : czesci[0]), czesci.size() > 1 ? pierwszeImie(czesci[1]) : ""};
}

Byte SilnikDeklaracjiClass::WczytajDaneFirmy() {
    if (PieczatkaWczytana) return 1;
    std::string urzadKolumna = TypUrzedu == 1 ? "FRM_UrzNumer1" : TypUrzedu == 2 ? "FRM_UrzNumer2" : "FRM_UrzNumerVAT";
    std::string sql =
        "SELECT TOP 1 FRM_Nip, ISNULL(URZ_Nazwa,''), " + urzadKolumna +
        ", FRM_Nazwa, FRM_Kraj, FRM_Wojewodztwo, FRM_Powiat, FRM_Gmina, FRM_Ulica, FRM_NrDomu, FRM_NrLokalu, "
        "FRM_Miejscowosc, FRM_KodPocztowy, FRM_Poczta, FRM_Telefon, FRM_OsobaDane, FRM_OsobaObliczenie, FRM_Regon, "
        "FRM_Email, FRM_GUSImieNazwisko, FRM_GUSTelefon, FRM_GUSEmail, FRM_SymbolPKD, FRM_EmailP, FRM_PITImie, "
        "FRM_PITNazwisko, FRM_RodzajPodatnika, FRM_PlatnikId, FRM_DataUrodzenia FROM HYK.Firma JOIN HYK.FrmStruktura ON "
        "FRS_ID=FRM_FrsID LEFT JOIN HYK.Urzedy ON URZ_GIDNumer=" +
        urzadKolumna + " WHERE  FRM_DataArc=0 and FRS_Warstwa=1 and FRS_GRONumer=0 ORDER BY  FRM_Pozycja ";
    bool jest = false;
    db::runSql(sql, [&](const std::vector<Value>& r) {
        if (jest) return;
        jest = true;
        auto t = [&](int i) { return CLIP(valueText(r[std::size_t(i)])); };
        Nip = SSTRINGREPLACE(t(0), "-", "");
        Urzad = t(1);
        UrzadNumer = Long(valueInt(r[2]));
        Nazwa = t(3);
        Kraj = t(4);
        Wojewodztwo = t(5);
        Powiat = t(6);
        Gmina = t(7);
        Ulica = t(8);
        NrDomu = t(9);
        NrLokalu = t(10);
        Miejscowosc = t(11);
        KodPocztowy = t(12);
        Poczta = t(13);
        Telefon = t(14);
        OsobaDane = t(15);
        OsobaObliczenie = t(16);
        Regon = t(17);
        Email = t(18);
        GUSImieNazwisko = t(19);
        GUSTelefon = t(20);
        GUSEmail = t(21);
        SymbolPKD2007 = t(22);
        EmailP = t(23);
        OsobaObliczeniePITImie = t(24);
        OsobaObliczeniePITNazwisko = t(25);
        PlatnikRodzaj = Byte(valueInt(r[26]));
        if (PlatnikRodzaj == 1) {
            PlatnikRegon = t(27);
        } else {
            std::string nazwaFirmy = Nazwa;
            if (PITMode) Nazwa.clear();
            std::tie(PlatnikNazwisko, PlatnikImie) = NazwiskoIImieFirmy(nazwaFirmy);
            PlatnikDataUr = dataUrodzeniaKarty(Long(valueInt(r[28])));
            PlatnikIdOsFiz = CLIP(PlatnikNazwisko) + " " + CLIP(PlatnikImie) + " " + FORMAT(PlatnikDataUr, "@d17");
        }
    });
    if (!jest) return 0;
    PieczatkaWczytana = 1;
    return 1;
}

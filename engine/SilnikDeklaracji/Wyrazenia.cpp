// Bindings of the formula names, the computation of one position, and the preparation of the SQL
// that list, drop-down list and multi-value positions carry.
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/SilnikDeklaracji/KontekstFormul.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/ZapytaniaDefinicji.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/schema/declarations.h"
#include "host/db/schema/payments.h"
#include "host/db/schema/periods.h"
#include "host/rt/expr/accounting.h"
#include "host/rt/expr/expr.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

using namespace host;

void SilnikDeklaracjiClass::BindujZmienne() {
    kontekstFormul().KontekstGIDNumer = GIDNumer;
    kontekstFormul().KontekstGlowna = Glowna;
    for (const auto& p : *qDefinicja) {
        if (!TypMaSlot(p.Typ) || p.IndeksPola <= 0) continue;
        std::size_t i = std::size_t(p.IndeksPola);
        std::string id = std::to_string(p.ID);
        if (TypTekstowy(p.Typ)) {
            expr::bind("p" + id, sPole[i]);
            expr::bind("pp" + id, sPodPole[i]);
        } else {
            expr::bind("p" + id, nPole[i]);
            expr::bind("pp" + id, nPodPole[i]);
        }
    }
    PodajDatyOkresu(OkresDeklaracji, Rok, Miesiac, KoniecOkresu, PoczatekOkresu, SymbolDatyKonca, SymbolDatyPoczatku);
    PodajDatyOkresu(OkresDeklaracji, Rok, Miesiac, KoniecPodokresu, PoczatekPodokresu, SymbolDatyKoncaPodokresu,
                    SymbolDatyPoczatkuPodokresu);
    PodokresInny = SymbolDatyPoczatku == SymbolDatyPoczatkuPodokresu && SymbolDatyKonca == SymbolDatyKoncaPodokresu ? 0 : 1;
    USTAWBUFORFUNKCJI(1);

    expr::bind("Nip", Nip);
    expr::bind("Urząd", Urzad);
    expr::bind("TypUrzedu", TypUrzedu);
    expr::bind("KodUrzędu", KodUrzeduDekl);
    expr::bind("Nazwa", Nazwa);
    expr::bind("Kraj", Kraj);
    expr::bind("Województwo", Wojewodztwo);
    expr::bind("Powiat", Powiat);
    expr::bind("Gmina", Gmina);
    expr::bind("Ulica", Ulica);
    expr::bind("NrDomu", NrDomu);
    expr::bind("NrLokalu", NrLokalu);
    expr::bind("Miejscowość", Miejscowosc);
    expr::bind("Poczta", Poczta);
    expr::bind("KodPocztowy", KodPocztowy);
    expr::bind("Telefon", Telefon);
    expr::bind("OsobaDane", OsobaDane);
    expr::bind("OsobaObliczenie", OsobaObliczenie);
    expr::bind("REGON", Regon);
    expr::bind("email", Email);
    expr::bind("emailP", EmailP);
    expr::bind("OsobaGUS", GUSImieNazwisko);
    expr::bind("TelefonOsobaGUS", GUSTelefon);
    expr::bind("emailOsobaGUS", GUSEmail);
    expr::bind("PKD2007", SymbolPKD2007);
    expr::bind("Lp", Lp);
    expr::bind("PłatnikRodzaj", PlatnikRodzaj);
    expr::bind("PłatnikRegon", PlatnikRegon);
    expr::bind("PłatnikNazwisko", PlatnikNazwisko);
    expr::bind("PłatnikImię", PlatnikImie);
    expr::bind("PłatnikIdOsFiz", PlatnikIdOsFiz);
    expr::bind("PłatnikDataUr", PlatnikDataUr);
    expr::bind("OsobaObliczeniePITImię", OsobaObliczeniePITImie);
    expr::bind("OsobaObliczeniePITNazwisko", OsobaObliczeniePITNazwisko);
    expr::bind("DataPoczątkowa", PoczatekOkresu);
    expr::bind("DataKońcowa", KoniecOkresu);
    expr::bind("DataPoczątkowaPodOkresu", PoczatekPodokresu);
    expr::bind("DataKońcowaPodOkresu", KoniecPodokresu);
    expr::bind("Rok", Rok);
    expr::bind("Miesiąc", Miesiac);
    BindujFunkcjeFormul();
    expr::bind("AktZakładka", AktywnaZakladkaPozioma);
    // The current records of the engine's tables, by field name.
    expr::bindRecord(db::buf<DefPodNag>());
    expr::bindRecord(db::buf<DefPodElem>());
    expr::bindRecord(db::buf<DefPodElemKolumny>());
    expr::bindRecord(db::buf<PodElem>());
    expr::bindRecord(db::buf<PodElemListy>());
    expr::bindRecord(db::buf<PodElemNagListy>());
    expr::bindRecord(db::buf<Firma>());
    expr::bindRecord(db::buf<FrmStruktura>());
    expr::bindRecord(db::buf<TraPlat>());
    expr::bindRecord(db::buf<Urzedy>());
    expr::bindRecord(db::buf<PodNag>());
}

Byte SilnikDeklaracjiClass::ObliczPole(Long wyczyscGdyPuste, Byte podOkres, Byte poOdswiezeniu) {
    auto& p = qDefinicja->buf;
    std::size_t i = std::size_t(p.IndeksPola);
    std::string& sCel = podOkres ? sPodPole[i] : sPole[i];
    Decimal& nCel = podOkres ? nPodPole[i] : nPole[i];
    bool maKontrolke = p.Kontrolka != 0 || p.KontrolkaNazwy != 0;

    if (p.NieliczGdyNieaktywne && TypMaKontrolke(p.Typ)) {
        Wyszarz();
        Ukryj();
        if (p.Disabled || p.Hidden) {
            // The control shows the empty placeholder; the slot keeps its value.
            if (maKontrolke) p.WyswietlajZero = 1;
            PowiazKontrolkePola(p);
            qDefinicja->put();
            return 1;
        }
        if (maKontrolke) p.WyswietlajZero = 0;
        PowiazKontrolkePola(p);
    }
    expr::FormulaLink poprzednie = expr::setFormulaLink({p.DFNID, p.DFNKwotaWmr});
    struct Przywroc {
        expr::FormulaLink l;
        ~Przywroc() { expr::setFormulaLink(l); }
    } przywroc{poprzednie};

    Byte wynik = 1;
    if (CLIP(p.Wyrazenie).empty()) {
        if (wyczyscGdyPuste) {
            if (TypTekstowy(p.Typ)) sCel.clear();
            else nCel = Decimal{};
        }
        if (!podOkres) SprawdzOgraniczenia();
    } else if (p.Typ == TypLista || p.Typ == TypZmiennaWielowart || p.Typ == TypListaDrop) {
        const auto& przerwane = przerwaneWObliczeniu_;
        if (std::find(przerwane.begin(), przerwane.end(), p.ID) != przerwane.end()) {
            // Cut by the time limit earlier in this computation: it fails as it failed then.
            wynik = p.Typ == TypZmiennaWielowart ? 0 : 1;
        } else {
            const Long przerwanePrzed = LiczbaPrzerwanychZapytan();
            if (p.Typ == TypLista) ObliczListe(poOdswiezeniu);
            else if (p.Typ == TypZmiennaWielowart) wynik = ObliczZmiennaWielowartosciowa();
            else WczytajDropListe(true);
            if (wObliczeniu_ && LiczbaPrzerwanychZapytan() != przerwanePrzed) przerwaneWObliczeniu_.push_back(p.ID);
        }
    } else {
        std::string tekst;
        Long rc = 0;
        {
            // A division by zero gives the field no value, never 0.
            const expr::ScisleDzielenie scisle;
            rc = OBLICZWYRAZENIE(p.Wyrazenie, tekst, DlugoscTekstu, 1, 1);
        }
        if (rc == expr::ExprDivisionByZero) {
            HYKERR(1002, "Pole " + CLIP(p.Nazwa) + " (ID=" + std::to_string(p.ID) + "): " + tekst + " w wyrażeniu " +
                             CLIP(p.Wyrazenie) + "; wynik nie ma wartości, pole zostaje puste.",
                   "Wyrażenie=" + p.Wyrazenie, "ObliczPole");
            if (TypTekstowy(p.Typ)) sCel.clear();
            else nCel = Decimal{};
            wynik = 0;
        } else if (rc != 0) {
            HYKERR(1002, "Błąd obliczania wyrażenia: " + p.Wyrazenie, "Wynik=" + tekst, "ObliczPole");
            wynik = 0;
        } else if (TypTekstowy(p.Typ)) {
            sCel = tekst;
        } else {
            // A value that is no number (a statement's text, a number out of range) is named and
            // stored over nothing: 0 in its place would pass for a computed amount.
            std::optional<Decimal> liczba;
            try {
                liczba = expr::parseNumberText(tekst);
            } catch (const expr::RangeError&) {
            }
            if (!liczba) {
                HYKERR(1002, "Wartość pola " + CLIP(p.Nazwa) + " (ID=" + std::to_string(p.ID) + ") nie jest liczbą: '" +
                                 cut(tekst, 60) + "'",
                       "Wyrażenie=" + p.Wyrazenie, "ObliczPole");
                qDefinicja->put();
                return 0;
            }
            Decimal n = liczba->round(2);
            if (p.Typ == TypLiczbaCalk) n = n.round(0);
            else if (p.Typ == TypProcent) n = n.truncate(0);
            else if (p.Typ == TypLiczba) n = n.round(p.Precyzja);
            nCel = n.rescale(2);
        }
        if (wynik && !podOkres) SprawdzOgraniczenia();
    }
    qDefinicja->put();
    Loguj(fmt::format("Obliczanie pozycji ID={}; Typ={}; Nazwa={}; Wyrazenie={}; WynikS={}; WynikN={}", p.ID,
                      NazwaTypu(p.Typ), p.Nazwa, p.Wyrazenie, sCel, nCel.toString()));
    return wynik;
}

std::string PrzeliczWyrazenie(const std::string& wyrazenie) {
    std::string wynik;
    if (OBLICZWYRAZENIE(wyrazenie, wynik, 2000, 1, 1) != 0) {
        HYKERR(2861, "Błąd przeliczania wyrażenia w silniku deklaracji - " + CLIP(wyrazenie));
        return wyrazenie;
    }
    return CLIP(wynik);
}

// A reference that cannot be evaluated fails the query's position (its callers do not run the
// text): with "@p12" left in it the server would only refuse it with an error of its own.
Byte SilnikDeklaracjiClass::PodstawPolaSQL(std::string& tekst) {
    Long idPozycji = qDefinicja->buf.ID;
    std::string wynik;
    std::size_t i = 0;
    while (i < tekst.size()) {
        std::size_t at = tekst.find("@p", i);
        if (at == std::string::npos || at + 2 >= tekst.size() || tekst[at + 2] < '1' || tekst[at + 2] > '9') {
            if (at == std::string::npos) {
                wynik += tekst.substr(i);
                break;
            }
            wynik += tekst.substr(i, at + 2 - i);
            i = at + 2;
            continue;
        }
        std::size_t k = at + 2;
        while (k < tekst.size() && k - (at + 2) < 5 && tekst[k] >= '0' && tekst[k] <= '9') ++k;
        std::string nazwa = tekst.substr(at + 1, k - at - 1);
        wynik += tekst.substr(i, at - i);
        expr::ExprValue v;
        try {
            v = expr::evaluate(nazwa);
        } catch (const expr::EvalError&) {
            HYKERR(2861, "Błąd przeliczania pola " + nazwa + " jako zmienna do zapytania pola ID=(" + std::to_string(idPozycji) +
                             ")");
            return 0;
        }
        if (v.isText()) {
            // A text goes into SQL only inside the apostrophes the definition wrote around it.
            bool ujete = at > 0 && tekst[at - 1] == '\'' && k < tekst.size() && tekst[k] == '\'';
            if (!ujete) {
                HYKERR(2861, "Błąd przeliczania pola " + nazwa + " jako zmienna do zapytania pola ID=(" +
                                 std::to_string(idPozycji) + ") - pole tekstowe poza apostrofami");
                return 0;
            }
            wynik += VTQUOTE(v.str(), 1, 0, 0);
        } else {
            wynik += v.str();
        }
        Loguj("Obliczanie parametru zapytania " + nazwa + " dla pozycji ID=" + std::to_string(idPozycji));
        i = k;
    }
    tekst = wynik;
    return 1;
}

namespace {

enum class Rodzaj { Tekst, Liczba };
struct ParametrJPK {
    const char* nazwa;
    Rodzaj rodzaj;
    std::vector<Short> typy;   // the JPK kinds the parameter belongs to
};

}  // namespace

void SilnikDeklaracjiClass::PodstawParametrySQL(std::string& tekst) {
    const PodNag& n = db::buf<PodNag>();
    auto zastap = [&](const char* nazwa, const std::string& wartosc) { tekst = SSTRINGREPLACE(tekst, nazwa, wartosc); };
    zastap("@PONGIDNumer", std::to_string(n.GIDNumer));
    zastap("@POEGIDLp", std::to_string(qDefinicja->buf.ID));
    zastap("@PONDPNId", std::to_string(n.DPNID));
    zastap("@PONNumer", std::to_string(n.Numer));
    zastap("@PONDataOd", std::to_string(n.DataOd));
    zastap("@PONDataDo", std::to_string(n.DataDo));
    zastap("@PONRok", std::to_string(n.Rok));
    zastap("@PONMiesiac", std::to_string(n.Miesiac));
    zastap("@PONKwartal", std::to_string(n.Kwartal));

    const ParametrJPK parametry[] = {
        {"@FAKryteriumDatSprzedazy", Rodzaj::Tekst, {603}},  {"@FAKryteriumDatZakupu", Rodzaj::Tekst, {603}},
        {"@KRKryteriumDat", Rodzaj::Tekst, {601}},           {"@KRZapisyWBuforze", Rodzaj::Liczba, {601}},
        {"@VATWskStrukturySpr", Rodzaj::Liczba, {602, 606}}, {"@VATWskSzacunkowy", Rodzaj::Liczba, {602, 606}},
        {"@uzgodnijVAT7", Rodzaj::Liczba, {602}},            {"@MAGKryteriumDatSprzedazy", Rodzaj::Tekst, {604}},
        {"@MAGKryteriumDatZakupu", Rodzaj::Tekst, {604}},    {"@MAGTyp", Rodzaj::Liczba, {604}},
        {"@MAGMagazyn", Rodzaj::Liczba, {604}},              {"@WBRejestr", Rodzaj::Liczba, {605}},
    };
    auto wartosc = [&](std::string_view nazwa) -> std::string {
        if (nazwa == "@FAKryteriumDatSprzedazy" || nazwa == "@KRKryteriumDat" || nazwa == "@MAGKryteriumDatSprzedazy")
            return VTQUOTE(n.ParamS1);
        if (nazwa == "@FAKryteriumDatZakupu" || nazwa == "@MAGKryteriumDatZakupu") return VTQUOTE(n.ParamS2);
        if (nazwa == "@VATWskStrukturySpr") return n.StrukturaSprzedazy.toString();
        if (nazwa == "@VATWskSzacunkowy") return std::to_string(n.Szacunkowy);
        if (nazwa == "@MAGTyp") return std::to_string(n.ParamL2);
        return std::to_string(n.ParamL1);
    };
    bool jpk = TypPodatku >= 601 && TypPodatku <= 606;
    if (jpk) {
        for (const auto& par : parametry) {
            bool swoj = std::find(par.typy.begin(), par.typy.end(), TypPodatku) != par.typy.end();
            if (swoj) zastap(par.nazwa, wartosc(par.nazwa));
            else if (std::string_view(par.nazwa) == "@uzgodnijVAT7") {
                if (TypPodatku == 603) zastap(par.nazwa, "0");
            } else zastap(par.nazwa, par.rodzaj == Rodzaj::Tekst ? "''" : "0");
        }
    }
    zastap("@Waluta", VTQUOTE(n.ParamS3));
}

Byte SilnikDeklaracjiClass::ObliczZmiennaWielowartosciowa() {
    const auto& p = qDefinicja->buf;
    std::string blad = "Błąd przeliczania pola typu zmienna wielowartościowa o ID=(" + std::to_string(p.ID);
    if (CLIP(p.Wyrazenie).empty()) {
        HYKERR(2861, blad + ") - brak wyrażenia");
        return 0;
    }
    if (!qZmienneWielowart) {
        HYKERR(2861, blad + ") - inicjalizacja Obiektu ADO");
        return 0;
    }
    std::size_t pos = qZmienneWielowart->find([&](const ZmiennaWielowartosciowa& z) { return z.ID == p.ID; });
    if (pos == 0) {
        qZmienneWielowart->add(ZmiennaWielowartosciowa{p.ID, std::make_shared<db::ResultSet>(), {}});
        pos = qZmienneWielowart->records();
    }
    auto wynik = (*qZmienneWielowart)[pos - 1].oADO;
    std::string sql = p.Wyrazenie;
    if (!PodstawPolaSQL(sql)) return 0;
    PodstawParametrySQL(sql);
    if (!ObliczajZapisane) {
        *wynik = {};
        (*qZmienneWielowart)[pos - 1].odlozone = sql;
        return 1;
    }
    // Run now: a query put off earlier is not run again over this result when a formula reads it.
    (*qZmienneWielowart)[pos - 1].odlozone.clear();
    std::string przyczyna;
    if (WykonajZapytanieDefinicji(sql, *wynik, przyczyna) != 0) {
        HYKERR(2861, blad + ") - Błąd wykonania wyrażenia", przyczyna);
        return 0;
    }
    return 1;
}

Byte SilnikDeklaracjiClass::WczytajDropListe(bool podstaw) {
    const auto& p = qDefinicja->buf;
    std::size_t pos = qListyDropListy.find([&](const ListaDrop& l) { return l.POELp == Short(p.ID); });
    if (pos == 0) return 0;
    auto q = qListyDropListy[pos - 1].QLista;
    q->free();
    std::string sql = p.Wyrazenie;
    if (podstaw) {
        sql = SSTRINGREPLACE(sql, "'&PON:GIDNumer&'", std::to_string(db::buf<PodNag>().GIDNumer));
        sql = SSTRINGREPLACE(sql, "'&POE:GIDNumer&'", std::to_string(db::buf<PodElem>().GIDNumer));
        sql = SSTRINGREPLACE(sql, "'&POE:GIDLp&'", std::to_string(db::buf<PodElem>().GIDLp));
        sql = SSTRINGREPLACE(sql, "'&PEL:DPKId&'", std::to_string(db::buf<PodElemListy>().DPKId));
    }
    db::ResultSet rs;
    std::string przyczyna;
    if (WykonajZapytanieDefinicji(sql, rs, przyczyna) != 0) {
        HYKERR(2861, "Błąd odczytu listy wyboru pola ID=(" + std::to_string(p.ID) + ")", przyczyna);
        return 0;
    }
    for (const auto& row : rs.rows) {
        WierszDropListy w;
        for (std::size_t c = 0; c < row.size() && c < w.sPole.size(); ++c) w.sPole[c] = cut(valueText(row[c]), 511);
        q->add(w);
    }
    return 1;
}

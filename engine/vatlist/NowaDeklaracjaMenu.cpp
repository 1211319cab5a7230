#include "engine/vatlist/NowaDeklaracjaMenu.h"

#include <string>

#include "engine/vatlist/Dispatcher.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace vatlist {
namespace {

// ---- data ------------------------------------------------------------------------------------

// Which lists have an entry: the newer, the older or both.
enum Listy : Byte { N = 1, S = 2, B = N | S };
Byte maska(Lista lista) { return lista == Lista::Starsza ? S : N; }

// The VAT-7 tab offers one series of form versions per declaration kind, newest first. A VAT-7
// form of edition N is stored as internal version N+1; VAT-7K and VAT-7D versions are their
// edition numbers. The older list stops at the editions it was built for.
struct Zakres {
    int najstarsza, najnowsza;
};
struct Seria {
    Short kodTypu;        // sKodTypu of the tab
    const char* prefiks;  // item name = prefix + edition
    const char* etykieta; // item text = "Deklaracja " + label + " (edition)"
    Short gidTyp;
    Zakres nowsza, starsza;
    int wersjaPonadNumer;
    const Zakres& zakres(Lista l) const { return l == Lista::Starsza ? starsza : nowsza; }
};
constexpr Seria Serie[] = {
    {1, "VAT7", "VAT-7", typ::VAT7, {12, 20}, {10, 17}, 1},
    {15, "VAT7K", "VAT-7K", typ::VAT7K, {5, 14}, {5, 11}, 0},
    {16, "VAT7D", "VAT-7D", typ::VAT7D, {2, 8}, {2, 8}, 0},
};

enum class Pole : Byte { Brak, VatUE, VatUEK, Vat27 };
// The period words; "as stored" compares with the untranslated word.
enum class Okres : Byte { Dowolny, Kwartalna, KwartalnaJakZapisana, Miesieczna, MiesiecznaJakZapisana };
// Grouping words of VAT-27, as a set.
enum Grupowanie : Byte { Wielu = 1, Jednej = 2, Dowolne = 4, KazdeGrupowanie = 0 };
enum class Blokada : Byte { Nigdy, Zawsze, PrzedData, GrupowanieInneNizDowolne, GrupowanieWielu, GrupowanieJednej };

struct DefPozycji {
    Byte listy;
    const char* nazwa;
    const char* tekst;
    Pole pole;
    Okres okres;
    Blokada blokada = Blokada::Nigdy;
    int data = 0;                      // YYYYMMDD for PrzedData
    bool tylkoVat27Grupowana = false;  // offered only while CZYVAT27GRUPOWANA
};
// The summary tab, in menu order. The monthly VAT-UEK items of editions 3 to 5 follow the VAT-UE
// check box; the older list's monthly items of edition 2 follow the VAT-UEK one.
constexpr DefPozycji PozycjePodsumowania[] = {
    {B, "VATUE_3", "Informacja VAT-UE (3)", Pole::VatUE, Okres::KwartalnaJakZapisana},
    {B, "VATUEK_3b", "Informacja VAT-UEK (3)", Pole::VatUEK, Okres::Kwartalna},
    {B, "VATUE_2", "Informacja VAT-UE (2)", Pole::VatUE, Okres::Kwartalna},
    {B, "VATUEK_2", "Informacja VAT-UEK (2)", Pole::VatUEK, Okres::Kwartalna},
    {B, "VATUE", "Informacja VAT-UE (1)", Pole::VatUE, Okres::Kwartalna},
    {B, "VATUEK", "Informacja VAT-UEK (1)", Pole::VatUEK, Okres::Kwartalna},
    {N, "VATUE_5", "Informacja VAT-UE (5)", Pole::VatUE, Okres::Miesieczna, Blokada::PrzedData, 20200101},
    {N, "VATUEKm_5", "Informacja VAT-UEK (5)", Pole::VatUE, Okres::Miesieczna, Blokada::PrzedData, 20200101},
    {B, "VATUE_4", "Informacja VAT-UE (4)", Pole::VatUE, Okres::Miesieczna, Blokada::PrzedData, 20170101},
    {B, "VATUEKm_4", "Informacja VAT-UEK (4)", Pole::VatUE, Okres::Miesieczna, Blokada::PrzedData, 20170101},
    {B, "VATUEm_3", "Informacja VAT-UE (3)", Pole::VatUE, Okres::Miesieczna},
    {B, "VATUEKm_3b", "Informacja VAT-UEK (3)", Pole::VatUE, Okres::Miesieczna},
    {S, "VATUEm_2", "Informacja VAT-UE (2)", Pole::VatUEK, Okres::Miesieczna},
    {S, "VATUEKm_2", "Informacja VAT-UEK (2)", Pole::VatUEK, Okres::Miesieczna},
    {B, "separatorMenuAdd", "-", Pole::Brak, Okres::Dowolny, Blokada::Zawsze},
    {B, "VAT27_1", "Informacja VAT-27 (1)", Pole::Vat27, Okres::Kwartalna},
    {B, "VAT27m_1", "Informacja VAT-27 (1)", Pole::Vat27, Okres::Miesieczna, Blokada::GrupowanieInneNizDowolne},
    {B, "VAT27_2", "Informacja VAT-27 (2)", Pole::Vat27, Okres::Miesieczna, Blokada::GrupowanieWielu},
    {B, "VAT27_1Grp", "Informacja VAT-27gr (1)", Pole::Vat27, Okres::Kwartalna, Blokada::Nigdy, 0, true},
    {B, "VAT27_2Grp", "Informacja VAT-27gr (2)", Pole::Vat27, Okres::Miesieczna, Blokada::GrupowanieJednej},
};
constexpr const char* Separator = "separatorMenuAdd";

// Default item rules, tried top to bottom among those of the list: the first whose condition
// holds and whose date range contains today wins.
struct RegulaDomyslna {
    Byte listy;
    bool zakladkaVat7;
    Short kodTypu;   // on the VAT-7 tab
    Pole pole;       // on the summary tab: the check box that must be ticked
    Okres okres;
    Byte grupowanie; // set of grouping words; 0 = any
    int od;          // YYYYMMDD, today on or after; 0 = always
    int przed;       // YYYYMMDD, today before; 0 = no end
    const char* pozycja;
};
constexpr RegulaDomyslna RegulyDomyslne[] = {
    {N, true, 1, Pole::Brak, Okres::Dowolny, 0, 20191201, 0, "VAT720"},
    {N, true, 1, Pole::Brak, Okres::Dowolny, 0, 20190101, 0, "VAT719"},
    {N, true, 1, Pole::Brak, Okres::Dowolny, 0, 20180101, 0, "VAT718"},
    {B, true, 1, Pole::Brak, Okres::Dowolny, 0, 20170101, 0, "VAT717"},
    {B, true, 1, Pole::Brak, Okres::Dowolny, 0, 20160101, 0, "VAT716"},
    {B, true, 1, Pole::Brak, Okres::Dowolny, 0, 20150701, 0, "VAT715"},
    {B, true, 1, Pole::Brak, Okres::Dowolny, 0, 20130501, 0, "VAT714"},
    {B, true, 1, Pole::Brak, Okres::Dowolny, 0, 20130101, 0, "VAT713"},
    {B, true, 1, Pole::Brak, Okres::Dowolny, 0, 20110101, 0, "VAT712"},
    {S, true, 1, Pole::Brak, Okres::Dowolny, 0, 20100101, 0, "VAT711"},
    {S, true, 1, Pole::Brak, Okres::Dowolny, 0, 20090101, 0, "VAT710"},
    {N, true, 15, Pole::Brak, Okres::Dowolny, 0, 20200101, 0, "VAT7K14"},
    {N, true, 15, Pole::Brak, Okres::Dowolny, 0, 20190101, 0, "VAT7K13"},
    {N, true, 15, Pole::Brak, Okres::Dowolny, 0, 20180101, 0, "VAT7K12"},
    {B, true, 15, Pole::Brak, Okres::Dowolny, 0, 20170101, 0, "VAT7K11"},
    {B, true, 15, Pole::Brak, Okres::Dowolny, 0, 20160101, 0, "VAT7K10"},
    {B, true, 15, Pole::Brak, Okres::Dowolny, 0, 20130701, 0, "VAT7K9"},
    {B, true, 15, Pole::Brak, Okres::Dowolny, 0, 20130101, 0, "VAT7K7"},
    {B, true, 15, Pole::Brak, Okres::Dowolny, 0, 20110101, 0, "VAT7K6"},
    {B, true, 15, Pole::Brak, Okres::Dowolny, 0, 20100101, 0, "VAT7K5"},
    {B, true, 16, Pole::Brak, Okres::Dowolny, 0, 20170101, 0, "VAT7D8"},
    {B, true, 16, Pole::Brak, Okres::Dowolny, 0, 20160101, 0, "VAT7D7"},
    {B, true, 16, Pole::Brak, Okres::Dowolny, 0, 20130701, 0, "VAT7D6"},
    {B, true, 16, Pole::Brak, Okres::Dowolny, 0, 20130101, 0, "VAT7D4"},
    {B, true, 16, Pole::Brak, Okres::Dowolny, 0, 20110101, 0, "VAT7D3"},
    {B, true, 16, Pole::Brak, Okres::Dowolny, 0, 0, 0, "VAT7D2"},
    {B, false, 0, Pole::VatUE, Okres::KwartalnaJakZapisana, 0, 20130701, 0, "VATUE_3"},
    {B, false, 0, Pole::VatUE, Okres::Kwartalna, 0, 20100101, 0, "VATUE_2"},
    {B, false, 0, Pole::VatUE, Okres::Kwartalna, 0, 0, 0, "VATUE"},
    {N, false, 0, Pole::VatUE, Okres::Miesieczna, 0, 20200701, 0, "VATUE_5"},
    {B, false, 0, Pole::VatUE, Okres::Miesieczna, 0, 20170101, 0, "VATUE_4"},
    {B, false, 0, Pole::VatUE, Okres::Miesieczna, 0, 20130701, 0, "VATUEm_3"},
    {S, false, 0, Pole::VatUE, Okres::Miesieczna, 0, 20100101, 0, "VATUEm_2"},
    {B, false, 0, Pole::Vat27, Okres::Kwartalna, 0, 20140701, 0, "VAT27_1"},
    {B, false, 0, Pole::Vat27, Okres::MiesiecznaJakZapisana, Dowolne, 20140701, 20161231, "VAT27m_1"},
    {N, false, 0, Pole::Vat27, Okres::Miesieczna, Jednej, 20170101, 0, "VAT27_2"},
    {N, false, 0, Pole::Vat27, Okres::Miesieczna, Wielu | Dowolne, 20170101, 0, "VAT27_2Grp"},
    {S, false, 0, Pole::Vat27, Okres::Miesieczna, Jednej | Dowolne, 20170101, 0, "VAT27_2"},
    {S, false, 0, Pole::Vat27, Okres::Miesieczna, Wielu, 20140701, 0, "VAT27_2Grp"},
};

// What each item hands to the dispatcher (besides the VAT-7 series, which follow from `Serie`).
struct DefWyboru {
    Byte listy;
    const char* nazwa;
    Short gidTyp;
    Short wersja;
    Short typPodatku;  // -1: unchanged
    WyborNowejDeklaracji::Sprawdzenie sprawdzenie = WyborNowejDeklaracji::Sprawdzenie::Brak;
};
using S_ = WyborNowejDeklaracji::Sprawdzenie;
constexpr DefWyboru Wybory[] = {
    {B, "VATUE_3", typ::VATUE, 5, 11},
    {B, "VATUEK_3b", typ::VATUEK, 0, 14, S_::UEKKwartalna},
    {B, "VATUE_2", typ::VATUE, 2, 11},
    {B, "VATUEK_2", typ::VATUEK, 2, 14},
    {B, "VATUE", typ::VATUE, 1, -1},
    {B, "VATUEK", typ::VATUEK, 1, -1},
    {N, "VATUE_5", typ::VATUE, 7, 17},
    {N, "VATUEKm_5", typ::VATUEK, 7, 18},
    {B, "VATUE_4", typ::VATUE, 6, 17},
    {B, "VATUEKm_4", typ::VATUEK, 6, 18},
    {B, "VATUEm_3", typ::VATUE, 5, 17},
    {B, "VATUEKm_3b", typ::VATUEK, 0, 18, S_::UEKMiesieczna},
    {S, "VATUEm_2", typ::VATUE, 2, 17},
    {S, "VATUEKm_2", typ::VATUEK, 2, 18},
    {B, "VAT27_1", typ::VAT27, 1, 24},
    {B, "VAT27m_1", typ::VAT27, 1, 26},
    {B, "VAT27_2", typ::VAT27, 3, 26},
    {B, "VAT27_1Grp", typ::VAT27, 2, 24},
    {B, "VAT27_2Grp", typ::VAT27, 4, 26},
};

// ---- helpers ---------------------------------------------------------------------------------

int ymd(Long dzien) {
    auto d = host::calendarDate(dzien);
    return d.year * 10000 + d.month * 100 + d.day;
}

std::string przytnij(std::string_view t) { return host::CLIP(host::LEFT(t)); }

using host::tl;

// The older list compares every period and grouping word as stored; the newer one mostly after
// translation.
bool okresPasuje(Okres okres, const std::string& pokazany, bool jakZapisane) {
    auto slowo = [&](const char* t) { return jakZapisane ? std::string(t) : tl(t); };
    switch (okres) {
        case Okres::Dowolny: return true;
        case Okres::Kwartalna: return pokazany == slowo("Kwartalna");
        case Okres::KwartalnaJakZapisana: return pokazany == "Kwartalna";
        case Okres::Miesieczna: return pokazany == slowo("Miesięczna");
        case Okres::MiesiecznaJakZapisana: return pokazany == "Miesięczna";
    }
    return false;
}

Byte grupowanie(const std::string& pokazane, bool jakZapisane) {
    auto slowo = [&](const char* t) { return jakZapisane ? std::string(t) : tl(t); };
    if (pokazane == slowo("wielu kart kontrahenta")) return Wielu;
    if (pokazane == slowo("jednej karty kontrahenta")) return Jednej;
    if (pokazane == slowo("dowolne")) return Dowolne;
    return 0;
}

bool zaznaczone(Pole pole, const StanMenuNowejDeklaracji& s) {
    switch (pole) {
        case Pole::Brak: return true;
        case Pole::VatUE: return s.vatUE;
        case Pole::VatUEK: return s.vatUEK;
        case Pole::Vat27: return s.vat27;
    }
    return false;
}

bool zablokowana(const DefPozycji& d, const StanMenuNowejDeklaracji& s, Byte grup) {
    switch (d.blokada) {
        case Blokada::Nigdy: return false;
        case Blokada::Zawsze: return true;
        case Blokada::PrzedData: return ymd(s.dzis) < d.data;
        case Blokada::GrupowanieInneNizDowolne: return grup != Dowolne;
        case Blokada::GrupowanieWielu: return grup == Wielu;
        case Blokada::GrupowanieJednej: return grup == Jednej;
    }
    return false;
}

// The grouping words under which a grouping-locked entry is offered, as the drop-down shows them.
std::string czekaNaGrupowanie(Blokada b, bool jakZapisane) {
    auto slowo = [&](const char* t) { return "\"" + (jakZapisane ? std::string(t) : tl(t)) + "\""; };
    std::string slowa;
    switch (b) {
        case Blokada::GrupowanieInneNizDowolne: slowa = slowo("dowolne"); break;
        case Blokada::GrupowanieWielu: slowa = slowo("jednej karty kontrahenta") + " or " + slowo("dowolne"); break;
        case Blokada::GrupowanieJednej: slowa = slowo("wielu kart kontrahenta") + " or " + slowo("dowolne"); break;
        default: return {};
    }
    return "?sVAT27OpcjeGrupowania is " + slowa;
}

}  // namespace

StanMenuNowejDeklaracji stanMenu(bool zakladkaVat7, Short kodTypu, bool vatUE, bool vatUEK, bool vat27,
                                 std::string_view typDeklaracjiUE, std::string_view grupowanieVat27, Lista lista) {
    StanMenuNowejDeklaracji s;
    s.lista = lista;
    s.zakladkaVat7 = zakladkaVat7;
    s.kodTypu = kodTypu;
    s.vatUE = vatUE;
    s.vatUEK = vatUEK;
    s.vat27 = vat27;
    s.typDeklaracjiUE = std::string(typDeklaracjiUE);
    s.grupowanieVat27 = std::string(grupowanieVat27);
    s.dzis = host::TODAY();
    s.vat27Grupowana = CZYVAT27GRUPOWANA() > 0;
    return s;
}

std::vector<PozycjaMenu> PozycjeMenuNowejDeklaracji(const StanMenuNowejDeklaracji& s) {
    std::vector<PozycjaMenu> menu;
    if (s.zakladkaVat7) {
        for (auto& seria : Serie) {
            if (seria.kodTypu != s.kodTypu) continue;
            const Zakres& z = seria.zakres(s.lista);
            for (int n = z.najnowsza; n >= z.najstarsza; --n)
                menu.push_back({seria.prefiks + std::to_string(n),
                                "Deklaracja " + std::string(seria.etykieta) + " (" + std::to_string(n) + ")", true, {}});
        }
        menu.push_back({Separator, "-", false, {}});
        return menu;
    }
    const bool jakZapisane = s.lista == Lista::Starsza;
    const std::string okres = przytnij(s.typDeklaracjiUE);
    const Byte grup = grupowanie(przytnij(s.grupowanieVat27), jakZapisane);
    for (auto& d : PozycjePodsumowania) {
        if (!(d.listy & maska(s.lista))) continue;
        if (!zaznaczone(d.pole, s) || !okresPasuje(d.okres, okres, jakZapisane)) continue;  // the separator always passes
        if (d.tylkoVat27Grupowana && !s.vat27Grupowana) continue;
        const bool dostepna = !zablokowana(d, s, grup);
        menu.push_back({d.nazwa, d.tekst, dostepna, dostepna ? std::string() : czekaNaGrupowanie(d.blokada, jakZapisane)});
    }
    return menu;
}

std::string DomyslnaPozycjaMenu(const StanMenuNowejDeklaracji& s) {
    const int dzis = ymd(s.dzis);
    const bool jakZapisane = s.lista == Lista::Starsza;
    const std::string okres = przytnij(s.typDeklaracjiUE);
    const Byte grup = grupowanie(przytnij(s.grupowanieVat27), jakZapisane);
    for (auto& r : RegulyDomyslne) {
        if (!(r.listy & maska(s.lista)) || r.zakladkaVat7 != s.zakladkaVat7) continue;
        if (r.zakladkaVat7 && r.kodTypu != s.kodTypu) continue;
        if (!r.zakladkaVat7 && (!zaznaczone(r.pole, s) || !okresPasuje(r.okres, okres, jakZapisane))) continue;
        if (r.grupowanie && !(r.grupowanie & grup)) continue;
        if (r.od && dzis < r.od) continue;
        if (r.przed && dzis >= r.przed) continue;
        return r.pozycja;
    }
    return BrakDomyslnejPozycji;
}

std::string TekstMenuPopup(const std::vector<PozycjaMenu>& pozycje) {
    std::string tekst;
    for (auto& p : pozycje) {
        if (!tekst.empty()) tekst += '|';
        if (p.separator()) tekst += '-';
        else tekst += (p.dostepna ? "" : "~") + przytnij(p.tekst);
    }
    return tekst;
}

std::string NazwaWybranejPozycji(const std::vector<PozycjaMenu>& pozycje, Long numer) {
    Long n = 0;
    for (auto& p : pozycje) {
        if (p.separator()) continue;
        if (++n == numer) return p.dostepna ? p.nazwa : std::string();
    }
    return {};
}

std::optional<WyborNowejDeklaracji> WyborPozycjiMenu(std::string_view nazwa, Lista lista) {
    const std::string n = przytnij(nazwa);
    for (auto& seria : Serie) {
        std::string_view p = seria.prefiks;
        if (n.size() <= p.size() || n.compare(0, p.size(), p) != 0) continue;
        std::string_view reszta = std::string_view(n).substr(p.size());
        if (reszta.size() > 2 || reszta.front() == '0' ||
            reszta.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        int numer = std::stoi(std::string(reszta));
        const Zakres& z = seria.zakres(lista);
        if (numer < z.najstarsza || numer > z.najnowsza) continue;
        return WyborNowejDeklaracji{seria.gidTyp, Short(numer + seria.wersjaPonadNumer), std::nullopt, S_::Brak};
    }
    for (auto& w : Wybory) {
        if (!(w.listy & maska(lista)) || n != w.nazwa) continue;
        WyborNowejDeklaracji wybor{w.gidTyp, w.wersja, std::nullopt, w.sprawdzenie};
        if (w.typPodatku >= 0) wybor.typPodatku = w.typPodatku;
        return wybor;
    }
    return std::nullopt;
}

Short WersjaNowejVATUEK(bool kwartalna, Long dzis) {
    // The period the new correction gets: the one being filed now, not today's, held to the last
    // period the edition-3 forms serve, as those forms propose it (the fourth quarter of 2016, June
    // 2017).
    OkresNowejDeklaracji okres = ProponowanyOkres(dzis);
    if (kwartalna && okres.rok > 2016) okres = {2016, 12, 4};
    if (!kwartalna && (okres.rok > 2017 || (okres.rok == 2017 && okres.miesiac > 6))) okres = {2017, 6, 2};
    const int rok = okres.rok, miesiac = okres.miesiac;
    std::string sql = " if exists(select 1 from hyk.PodNag join hyk.PodElem on PON_GIDNumer = POE_GIDNumer "
                      "where PON_GIDTyp IN (" +
                      std::to_string(typ::VATUEK) + ", " + std::to_string(typ::VATUE) + ")";
    if (kwartalna) {
        const int c = (miesiac - 1) / 3 * 3 + 1;
        sql += " and PON_Miesiac between " + std::to_string(c) + " and " + std::to_string(c + 2) +
               " and PON_Rok = " + std::to_string(rok) + " and PON_Status <> " + std::to_string(3) +
               " and PON_Wersja in (3,4) )  select 0 else select 1";
    } else {
        sql += " and PON_Miesiac = " + std::to_string(miesiac) + " and PON_Rok = " + std::to_string(rok) +
               " and PON_Status <> " + std::to_string(3) + " and PON_Wersja in (3,4) )  select 0 else select 1 ";
    }
    Long brak = 0;
    host::db::EXECSQL_LONG(sql, brak);
    return brak == 1 ? 5 : 4;
}

std::optional<Short> ZastosujWyborPozycji(std::string_view nazwa, Long dzis, Lista lista) {
    auto w = WyborPozycjiMenu(nazwa, lista);
    if (!w) return std::nullopt;
    if (w->sprawdzenie == S_::Brak) NowaDeklaracjaWersja() = w->wersja;
    else NowaDeklaracjaWersja() = WersjaNowejVATUEK(w->sprawdzenie == S_::UEKKwartalna, dzis);
    if (w->typPodatku) NowaDeklaracjaTypPodatku() = *w->typPodatku;
    return w->gidTyp;
}

}  // namespace vatlist

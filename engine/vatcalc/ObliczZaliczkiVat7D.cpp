#include "engine/vatcalc/ObliczZaliczkiVat7D.h"

#include <algorithm>
#include <optional>

#include "engine/vatcalc/OkresArgumentu.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/view.h"
#include "host/rt/exports.h"
#include "host/svc/diagnostics.h"
#include "host/svc/services.h"

namespace vat7d {
namespace {

constexpr Short RodzajVat7 = 1, RodzajVat7K = 15, RodzajVat7D = 16;
// Items of a declaration read here.
constexpr Short PozycjaPodatek = 94, PozycjaNadwyzka97 = 97, PozycjaNadwyzka98 = 98, PozycjaDoPrzeniesienia = 99,
                PozycjaZaliczkaDoOdliczenia = 175;

Decimal zeroGdyUjemna(const Decimal& d) { return d.sign() < 0 ? Decimal(0).rescale(2) : d; }
Decimal kwota(const Decimal& d) { return d.rescale(2); }

void blad(const std::string& tekst) { host::OGE().SystemLog().Dopisz(host::LogBlad, "Zaliczki VAT-7D: " + tekst); }

// One item of a previous declaration, with the declaration it belongs to.
struct PozycjaPoprzednia {
    Short TYPPODATKU = 0;
    Decimal KWOTA;
    Short MIESIAC = 0;
    Short POEGIDLP = 0;
    Long GIDNUMER = 0;
    Long KOREKTA = 0;
    static const host::Layout<PozycjaPoprzednia>& layout() {
        using host::fld;
        using P = PozycjaPoprzednia;
        static const host::Layout<P> l{{fld("TYPPODATKU", &P::TYPPODATKU), fld("KWOTA", &P::KWOTA, 15, 2),
                                        fld("MIESIAC", &P::MIESIAC), fld("POEGIDLP", &P::POEGIDLP),
                                        fld("GIDNUMER", &P::GIDNUMER), fld("KOREKTA", &P::KOREKTA)}};
        return l;
    }
};

// The items of one declaration: the newest matching one (highest correction, then the latest
// created), so that an original and its correction are never mixed.
struct Deklaracja {
    bool jest = false;
    Decimal a, b, c, d;   // items 94, 97, 98, 175 (0 when absent)
    bool maPodatek = false;
    bool kwalifikuje() const { return a.sign() > 0 && b.sign() <= 0 && c.sign() <= 0; }
};

template <class Pred>
Deklaracja najnowsza(const host::Queue<PozycjaPoprzednia>& q, Pred pasuje) {
    const PozycjaPoprzednia* wybrana = nullptr;
    for (const auto& p : q)
        if (pasuje(p) && (!wybrana || std::tie(p.KOREKTA, p.GIDNUMER) > std::tie(wybrana->KOREKTA, wybrana->GIDNUMER)))
            wybrana = &p;
    Deklaracja d;
    if (!wybrana) return d;
    d.jest = true;
    for (const auto& p : q) {
        if (p.GIDNUMER != wybrana->GIDNUMER) continue;
        switch (p.POEGIDLP) {
            case PozycjaPodatek: d.a = p.KWOTA; d.maPodatek = true; break;
            case PozycjaNadwyzka97: d.b = p.KWOTA; break;
            case PozycjaNadwyzka98: d.c = p.KWOTA; break;
            case PozycjaZaliczkaDoOdliczenia: d.d = p.KWOTA; break;
            default: break;
        }
    }
    return d;
}

// Results 1 and 2; false when the query failed.
bool jednaTrzecia(Long rokPoprzedni, Long kwartalPoprzedni, Decimal& w1, Decimal& w2) {
    host::Queue<PozycjaPoprzednia> q;
    if (host::db::OADOQUERY().Read(zapytaniePoprzedniegoKwartalu(rokPoprzedni, kwartalPoprzedni), q) != 0) {
        blad("odczyt deklaracji za " + std::to_string(kwartalPoprzedni) + " kwartał " + std::to_string(rokPoprzedni) +
             " nie powiódł się: " + host::FERROR());
        return false;
    }
    Decimal r1, r2;
    auto vat7d = najnowsza(q, [](const PozycjaPoprzednia& p) { return p.TYPPODATKU == RodzajVat7D; });
    auto vat7k = najnowsza(q, [](const PozycjaPoprzednia& p) { return p.TYPPODATKU == RodzajVat7K; });
    if (vat7d.maPodatek) {
        if (vat7d.kwalifikuje()) {
            const Decimal t = vat7d.a.div(Decimal(3), 0);
            r1 = t - vat7d.d;
            r2 = t + (r1.sign() < 0 ? r1 : Decimal(0));
            r1 = zeroGdyUjemna(r1);
            r2 = zeroGdyUjemna(r2);
        }
    } else if (vat7k.maPodatek) {
        // The exact third is rounded once, to whole units, as the statute rounds an advance: held
        // at grosz first, 1000.49 / 3 = 333.4967 would become 333.50 and then 334 instead of 333.
        if (vat7k.kwalifikuje()) r1 = r2 = vat7k.a.div(Decimal(3), 0);
    } else {
        const Long m1 = 3 * kwartalPoprzedni - 2, m2 = 3 * kwartalPoprzedni - 1;
        auto pierwszy = najnowsza(q, [&](const PozycjaPoprzednia& p) { return p.TYPPODATKU == RodzajVat7 && p.MIESIAC == m1; });
        auto drugi = najnowsza(q, [&](const PozycjaPoprzednia& p) { return p.TYPPODATKU == RodzajVat7 && p.MIESIAC == m2; });
        if (pierwszy.kwalifikuje()) r1 = pierwszy.a;
        if (drugi.kwalifikuje()) r2 = drugi.a;
    }
    w1 = kwota(r1.round(0));
    w2 = kwota(r2.round(0));
    return true;
}

// The value of an item: POE_KwotaL divided by its count (a count of 0 counts as 1); 0 when absent.
// Nothing when the item could not be read: an unreadable item is not an item of 0.
std::optional<Decimal> wartoscPozycji(Long gidNumer, Short pozycja) {
    host::db::BufferGuard<PodElem> zachowany;
    host::db::CLEAR<PodElem>();
    host::db::buf<PodElem>().GIDNumer = gidNumer;
    host::db::buf<PodElem>().GIDLp = pozycja;
    const int rc = host::db::GET<PodElem>("PrimaryNoType");
    if (rc == host::ErrNotFound) return Decimal(0).rescale(2);
    if (rc != 0) {
        blad("odczyt pozycji " + std::to_string(pozycja) + " deklaracji " + std::to_string(gidNumer) +
             " nie powiódł się: " + host::FERROR());
        return std::nullopt;
    }
    const auto& e = host::db::buf<PodElem>();
    return e.KwotaL.div(e.KwotaM.isZero() ? Decimal(1) : e.KwotaM, 2);
}

struct Poprzednia {
    Decimal przeniesienie;        // item 99
    Decimal zaliczkaDoOdliczenia; // item 175 of a VAT-7D
};

// The carry-in of the quarter's first month: the last declaration of the previous quarter (a
// VAT-7D or VAT-7K of that quarter, or the VAT-7 of its last month) in the order of the month key.
// No such declaration carries in nothing; false (logged) when the search or an item read failed,
// since a carry-in of 0 taken for an unreadable one would overstate the advances.
bool poprzedniaDeklaracja(Long rokPoprzedni, Long kwartalPoprzedni, Poprzednia& wynik) {
    using namespace host::db;
    const PodNag biezaca = buf<PodNag>();
    bool ok = true;
    {
        ViewBrowser<PodNag> widok;
        widok.Init("KeyMiesiac");
        widok.SetFilter(" (((PON_TypPodatku=" + std::to_string(RodzajVat7D) + " OR PON_TypPodatku=" +
                        std::to_string(RodzajVat7K) + ") " + " AND 4*PON_Rok+PON_Miesiac=" +
                        std::to_string(4 * rokPoprzedni + kwartalPoprzedni) + ") " + " OR (PON_TypPodatku=" +
                        std::to_string(RodzajVat7) + " AND 12*PON_Rok+PON_Miesiac=" +
                        std::to_string(12 * rokPoprzedni + 3 * kwartalPoprzedni) + ")) " + " AND PON_GIDNumer<>" +
                        std::to_string(biezaca.GIDNumer) + " AND PON_Status <> 3 ");
        int rc = widok.Open();
        if (rc == 0) rc = widok.Previous();
        if (rc == 0) {
            const PodNag poprzednia = buf<PodNag>();
            const auto przeniesienie = wartoscPozycji(poprzednia.GIDNumer, PozycjaDoPrzeniesienia);
            std::optional<Decimal> zaliczka = Decimal{};
            if (poprzednia.TypPodatku == RodzajVat7D) {
                zaliczka = wartoscPozycji(poprzednia.GIDNumer, PozycjaZaliczkaDoOdliczenia);
                if (zaliczka) host::ODL().Dopisz("6 nRubryka= " + zaliczka->rescale(2).toPlainString());
            }
            ok = przeniesienie && zaliczka;
            if (ok) wynik = {*przeniesienie, *zaliczka};
        } else if (rc != host::ErrNoRecords) {
            blad("odczyt poprzedniej deklaracji nie powiódł się: " + host::FERROR());
            ok = false;
        }
        widok.Close();
    }
    buf<PodNag>() = biezaca;
    // A declaration not saved yet (computed before its first save) has no row to re-read.
    if (biezaca.GIDNumer != 0 && GET<PodNag>() != 0)
        host::HYKERR(120, "PodNag", std::to_string(biezaca.GIDNumer), "DeklEdycja-Reget");
    buf<PodNag>() = biezaca;
    return ok;
}

// Results 3 and 4; false when a service they rest on failed.
bool zaliczkiMiesieczne(Long kwartal, Long rok, Long rokPoprzedni, Long kwartalPoprzedni, Short wersja, Decimal& w3,
                        Decimal& w4) {
    Byte wskaznik = 0;
    if (host::bind<Vat7WskaznikStrSprzedazySig>("VAT7_WSKAZNIKSTRSPRZEDAZY")(Short(rok), Short(kwartal), 1, wskaznik) != 0) {
        blad("nie odczytano wskaźnika struktury sprzedaży");
        return false;
    }
    const PodNag& d = host::db::buf<PodNag>();
    const bool zaokraglanie = d.Rok > 2005 || (d.Rok == 2005 && d.Miesiac == 12);

    Decimal przeniesienie, zaliczkaDoOdliczenia, r3, r4;
    Decimal struktura;
    for (int i = 0; i < 2; ++i) {
        const Long miesiac = 3 * kwartal - 2 + i;
        if (i == 0) {
            Poprzednia p;
            if (!poprzedniaDeklaracja(rokPoprzedni, kwartalPoprzedni, p)) return false;
            przeniesienie = p.przeniesienie;
            zaliczkaDoOdliczenia = p.zaliczkaDoOdliczenia;
            // One structure for both months: the sales of the previous year are read once.
            const double s = host::bind<StrukturaSprzedazySig>("STRUKTURASPRZEDAZY")(Short(rok - 1), 0);
            if (s == StrukturaSprzedazyBlad) {
                blad("nie obliczono struktury sprzedaży roku " + std::to_string(rok - 1));
                return false;
            }
            struktura = Decimal::fromDouble(s, 2);
            if (struktura.round(0) < struktura) struktura = struktura.round(0) + Decimal(1);
            else struktura = struktura.round(0);
            if (wskaznik == 1) {
                if (struktura > Decimal(98)) struktura = Decimal(100);
                if (struktura < Decimal(2)) struktura = Decimal(0);
            }
        }

        VatQueue q;
        if (host::bind<ObliczVat7Sig>("OBLICZVAT7")(Short(rok), Byte(miesiac), q, 1, 0) != 0) {
            blad("obliczenie miesiąca " + std::to_string(miesiac) + "/" + std::to_string(rok) + " nie powiodło się");
            return false;
        }
        const Miesiac m = obliczMiesiac(q, przeniesienie, struktura, zaokraglanie, wersja);
        if (i == 0) {
            r3 = m.doZaplaty.round(0) - zaliczkaDoOdliczenia;
            przeniesienie = m.doPrzeniesienia;
        } else {
            r4 = m.doZaplaty.round(0) + (r3.sign() < 0 ? r3 : Decimal(0));
        }
    }
    w3 = kwota(zeroGdyUjemna(r3));
    w4 = kwota(zeroGdyUjemna(r4));
    return true;
}

struct KoniecProceduryZaliczek {
    host::VTProcedureManagerClass& pm;
    ~KoniecProceduryZaliczek() { pm.Zakonczenie(); }
};

}  // namespace

std::string zapytaniePoprzedniegoKwartalu(Long rokPoprzedni, Long kwartalPoprzedni) {
    // The items of every accepted or approved declaration of the period, each with its id and
    // correction number, so that one declaration of each kind and month can be chosen.
    return "SELECT POE_TypPodatku, POE_Kwotal, POE_Miesiac, POE_GIDLp, PON_GIDNumer, PON_Korekta FROM HYK.PodElem JOIN "
           "HYK.PodNag ON PON_GIDNumer = POE_GIDNumer AND POE_GIDTyp = PON_GIDTyp AND POE_GIdLp IN (" +
           std::to_string(PozycjaPodatek) + "," + std::to_string(PozycjaNadwyzka97) + "," +
           std::to_string(PozycjaNadwyzka98) + "," + std::to_string(PozycjaZaliczkaDoOdliczenia) + ") " +
           "AND POE_Rok = " + std::to_string(rokPoprzedni) + " AND (POE_TypPodatku IN (" + std::to_string(RodzajVat7D) +
           "," + std::to_string(RodzajVat7K) + ") AND POE_Miesiac = " + std::to_string(kwartalPoprzedni) + " " +
           "OR POE_TypPodatku = " + std::to_string(RodzajVat7) + " AND (POE_Miesiac = " +
           std::to_string(3 * kwartalPoprzedni - 2) + " OR POE_Miesiac = " + std::to_string(3 * kwartalPoprzedni - 1) +
           "))" + "AND PON_Status IN (1,2)";
}

Miesiac obliczMiesiac(const VatQueue& q, const Decimal& przeniesienie, const Decimal& struktura, bool zaokraglanie,
                      Short wersja) {
    auto R = [&](const Decimal& x) { return zaokraglanie ? x.round(0) : x.truncate(0); };
    auto V = [&](int id, int flaga = 0, int stawka = 0) { return vatKeyVat(q, Byte(id), Byte(flaga), Decimal(stawka)); };
    auto N = [&](int id, int flaga = 0, int stawka = 0) { return vatKeyNetto(q, Byte(id), Byte(flaga), Decimal(stawka)); };
    auto zeStruktura = [&](const Decimal& x) { return (x * struktura).div(Decimal(100), 8); };

    // The taxed keys of one pair of rates; version 1 keeps the first rate's key (153,1,r) in place
    // of the second rate's key with Id 0.
    auto paraStawek = [&](auto kwota, int pierwsza, int druga) {
        Decimal s = kwota(0, 1, pierwsza) + kwota(113, 1, pierwsza) + kwota(113, 1, druga);
        s += wersja == 1 ? kwota(153, 1, pierwsza) : kwota(0, 1, druga);
        return s;
    };
    const int pary[3][2] = {{3, 5}, {7, 8}, {22, 23}};

    Miesiac m;
    Decimal nalezny;
    for (auto& p : pary) nalezny += R(paraStawek(V, p[0], p[1]));
    nalezny += R(V(126) + V(128));
    nalezny += R(V(127) + V(152));
    if (wersja == 6) {
        Decimal d6 = V(155);
        for (int r : {0, 3, 5, 7, 8, 22, 23}) d6 += V(155, 1, r);
        nalezny += R(d6);
    } else {
        nalezny += R(V(135));
    }
    nalezny -= R(V(128));
    nalezny += zaokraglanie ? V(150).round(0) : V(150);

    std::vector<Decimal> znaczniki = {R(N(100, 1) + N(114, 1)),
                                      R(N(0, 1) + N(144, 1) + N(113, 1) + (wersja == 1 ? N(153, 1) : Decimal(0))),
                                      R(N(124))};
    for (auto& p : pary) znaczniki.push_back(R(paraStawek(N, p[0], p[1])));
    const bool sprzedaz = std::any_of(znaczniki.begin(), znaczniki.end(), [](const Decimal& x) { return !x.isZero(); });

    Decimal odliczenia = przeniesienie;
    odliczenia += R(V(120) + V(109) + V(105) + zeStruktura(V(121) + V(110) + V(106) + V(142)));
    odliczenia += R(V(122) + V(111) + V(107) + zeStruktura(V(123) + V(112) + V(108)));
    odliczenia += R(V(131) + zeStruktura(V(132)) + (sprzedaz ? V(136) + V(137) : Decimal(0)));
    odliczenia += R(V(133) + zeStruktura(V(134)) + (sprzedaz ? V(138) + V(139) : Decimal(0)));
    if (wersja == 6) odliczenia += V(158);

    m.nalezny = kwota(nalezny);
    m.odliczenia = kwota(odliczenia);
    m.doZaplaty = kwota(zeroGdyUjemna(nalezny - odliczenia));
    m.doPrzeniesienia = kwota(zeroGdyUjemna(odliczenia - nalezny));
    return m;
}

}  // namespace vat7d

Short OBLICZZALICZKI_VAT7D(Long kwartal, Long rok, Short, Decimal& w1, Decimal& w2, Decimal& w3, Decimal& w4,
                           Short wersja) {
    using namespace vat7d;
    vatcalc::okres::miesiacLubKwartal(1, "kwartal", kwartal, true);
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("ObliczZaliczki_VAT7D");
    if (!pm.Inicjalizacja()) return 1;
    KoniecProceduryZaliczek koniec{pm};
    Long uzytkownicy = 0;
    for (const char* tabela : {"PodElem", "PodNag"})
        if (host::db::VTCHECKOPEN("", tabela, uzytkownicy) != 0) return 1;

    try {
        const Long kwartalPoprzedni = kwartal == 1 ? 4 : kwartal - 1;
        const Long rokPoprzedni = kwartal == 1 ? rok - 1 : rok;
        bool wszystko = jednaTrzecia(rokPoprzedni, kwartalPoprzedni, w1, w2);
        wszystko = zaliczkiMiesieczne(kwartal, rok, rokPoprzedni, kwartalPoprzedni, wersja, w3, w4) && wszystko;
        return wszystko ? 0 : 1;
    } catch (const std::exception& e) {
        blad(e.what());
        return 1;
    }
}

HOST_EXPORT(OBLICZZALICZKI_VAT7D, "kwartal", "rok", "nieuzywany", "w1", "w2", "w3", "w4", "wersja")

#include "engine/vatregister/KorektaDokumentu.h"

#include <initializer_list>
#include <utility>

#include "host/rt/exports.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vatregister {

namespace {

constexpr Short TypKontrahenta = 32;
constexpr Short BitKorekty = 8;

bool jeden(Long typ, std::initializer_list<Long> typy) {
    for (Long t : typy)
        if (t == typ) return true;
    return false;
}

}  // namespace

Short TypKorekty(Short t) {
    switch (t) {
        case 1312: case 1320: return 1320;
        case 1520: case 1528: return 1528;
        case 1521: case 1529: return 1529;
        case 1824: case 1832: return 1832;
        case 1828: case 1836: return 1836;
        case 2033: case 2041: return 2041;
        case 2036: case 2044: return 2044;
        case 2037: case 2045: return 2045;
        default: return 0;
    }
}

bool CzySpinacz(Short gidTyp, Short trnTyp) {
    return host::bind<host::erp::CzySpinacz>(host::erp::CzySpinaczNazwa)(gidTyp, trnTyp) != 0;
}

Long TypKorektyPowiazanego(Short t, Long dotychczasowy) {
    switch (t) {
        case 1489: return 1497;
        case 2001: return 2009;
        case 2005: return 2013;
        case 2034: return 2042;
        default: return dotychczasowy;
    }
}

bool CzyKopiaDokumentu(Long rodzajKorekty, Short gidTyp, Short trnTyp, bool wiersze, bool trybKorekty) {
    return jeden(rodzajKorekty, {1521, 2033, 2036}) && !(gidTyp & BitKorekty) &&
           !jeden(gidTyp, {3376, 3378, 3379, 3386, 3387}) && (trnTyp == 12 || trnTyp == 13) && wiersze && !trybKorekty;
}

TraNag NaglowekNowegoDokumentu(NowyDokument d, bool korekta, Long strona, Short rok, const std::string& rejestr,
                               const TraNag& zrodlo) {
    TraNag n;
    const Short t = d.typ;
    n.VatTyp = Byte(strona);
    n.VatRok = rok;
    n.Stan = 3;
    n.VatRejestr = rejestr;
    n.GIDTyp = t;
    // The corrected document: the type alone for a manual correction, the whole identity of the
    // source when it is corrected.
    auto korygowany = [&] {
        n.ZwrTyp = korekta ? zrodlo.GIDTyp : t;
        if (korekta) n.ZwrFirma = zrodlo.GIDFirma, n.ZwrNumer = zrodlo.GIDNumer, n.ZwrLp = zrodlo.GIDLp;
    };
    auto zeZrodla = [&] {
        n.TrNSeria = zrodlo.TrNSeria;
        n.TrNLp = zrodlo.TrNLp;
    };
    if (strona == 1) {
        if (t == 1521) {
            n.TrNTyp = d.rodzaj ? d.rodzaj : 12;
            n.SpiTyp = t;
        } else if (jeden(t, {1320, 1497, 1528, 1529})) {
            korygowany();
            if (t == 1529) n.TrNTyp = korekta ? zrodlo.TrNTyp : 12;
            if (t != 1497) n.SpiTyp = t;
            zeZrodla();
        }
    } else if (t == 2033 || t == 2036) {
        n.TrNTyp = d.rodzaj ? d.rodzaj : 13;
        n.SpiTyp = t;
    } else if (jeden(t, {1832, 1836, 2009, 2013, 2041, 2042, 2044, 2045})) {
        korygowany();
        if (t == 2041 || t == 2044) n.TrNTyp = korekta ? zrodlo.TrNTyp : 13;
        if (jeden(t, {2041, 2044, 2045, 1832, 1836})) n.SpiTyp = t;
        zeZrodla();
    } else if (t == TypKorektyRS) {
        // A summary correction names the receipt summary it corrects.
        n.ZwrTyp = zrodlo.GIDTyp;
        n.ZwrNumer = zrodlo.GIDNumer;
    }
    return n;
}

void WyczyscDoKopii(TraNag& n) {
    n.GIDNumer = 0;
    n.GIDLp = 0;
    n.TrNNumer = 0;
    n.ZwrTyp = 0, n.ZwrFirma = 0, n.ZwrNumer = 0, n.ZwrLp = 0;
    n.KonTyp = 0, n.KonNumer = 0;
    n.VatZDPeDNumer = 0, n.VatZDPeDLp = 0;
    n.VatNumer = 0;
}

bool KontrahentZanonimizowany(const TraNag& n) {
    auto czy = host::bind<CzyAnonim>(CzyAnonimNazwa);
    for (const auto& [typ, numer] : {std::pair{n.KntTyp, n.KntNumer}, std::pair{n.KnATyp, n.KnANumer},
                                     std::pair{n.KnPTyp, n.KnPNumer}, std::pair{n.KndTyp, n.KndNumer},
                                     std::pair{n.OpeTyp, n.OpeNumer}, std::pair{n.KonTyp, n.KonNumer}}) {
        if (typ == TypKontrahenta && czy(typ, numer)) {
            host::HYKERR(2861,
                         host::OTLUMACZ().TlumaczTekst("Kontrahent powiązany z obiektem jest zanonimizowany. "
                                                       "Wykonanie operacji nie jest możliwe"),
                         "", "");
            return true;
        }
    }
    return false;
}

}  // namespace vatregister

#include "engine/exports/CITXmle.h"

#include <algorithm>

#include "engine/exports/CIT8.h"
#include "engine/exports/PonExportClass.h"
#include "engine/exports/XMLEasyClass.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/translator.h"

namespace {

// The exporter of this export: no overrides.
class PonGeneracjaExportClass : public PonExportClass {};

}  // namespace

std::string PONGeneracjaXML(Long PonGIDNumer, Byte NowaLinia, Byte BezPliku, Long MaxRozmiar) {
    host::Procedura procedura("PONGeneracjaXML");
    if (!procedura.dziala()) return {};
    PonGeneracjaExportClass eksport;
    XMLEasyClass writer;
    eksport.Init(&writer, PonGIDNumer, std::nullopt, std::string("Deklaracja %1"), Byte(BezPliku ? 0 : 1), MaxRozmiar,
                 BezPliku, NowaLinia);
    Long wynik = eksport.Generuj();
    // A failed generation never hands out a partial document.
    if (!BezPliku || wynik != 0) return {};
    return eksport.PodajTekst();
}

HOST_EXPORT(PONGeneracjaXML, "PonGIDNumer", "NowaLinia", "BezPliku", "MaxRozmiar")

// ---- CIT-8 ----

namespace cit8 {

namespace {

using vatxml::KontekstEksportu;
using vatxml::Krok;

using host::tl;

bool jestCIT(const PodNag& n) {
    return n.GIDTyp == vatxml::TypDeklaracjiDefiniowanej && n.TypPodatku == TypPodatkuCIT;
}

// Only the version whose form this writer knows builds a document.
bool obslugiwana(KontekstEksportu& k) { return jestCIT(k.Naglowek) && k.Naglowek.Wersja == WersjaCIT8; }

// The name is kept whole, as the frame's other exports keep it (a path cut to 99 characters names
// another file).
void ustalNazwe(KontekstEksportu& k) {
    vatxml::UstalKatalog(k);
    const PodNag& n = k.Naglowek;
    const std::string mm = (n.Miesiac >= 0 && n.Miesiac < 10 ? "0" : "") + std::to_string(n.Miesiac);
    k.NazwaPliku = jestCIT(n) ? k.KatalogEksportu + "CIT8_" + std::to_string(n.Rok) + "_Miesiac_" + mm +
                                    vatxml::PrzyrostekNazwyPliku(n.Numer, n.Korekta) + ".xml"
                              : std::string();
}

// Text items of the return; every other item from 1 to 200 is an amount (or a date's day number).
bool pozycjaTekstowa(Short n) { return n == 1 || n == 6 || (n >= 8 && n <= 19) || n == 63 || n == 144; }

// A read that failed names what it read and the driver's text.
void bladOdczytu(KontekstEksportu& k, std::string_view co) {
    const std::string tekst = host::FERROR().empty() ? host::ERROR() : host::FERROR();
    k.bladPrzetlumaczony(tl(co) + tekst);
}

Krok generuj(KontekstEksportu& k, bool obsl) {
    const PodNag& n = k.Naglowek;
    // A declaration this writer has no form for is an error of the export, never an "OK" without a file.
    if (!obsl) {
        k.bladPrzetlumaczony(tl("Nieobsługiwana wersja deklaracji CIT-8: ") + std::to_string(n.Wersja));
        return Krok::Dalej;
    }
    StanCIT s{k, {}, {}};
    WczytajWartosciCIT(s);
    k.Log->OtworzPoziom(host::OTLUMACZ().TlumaczZmiennyTekst(
        k.Tryb == 0 ? "Eksportowanie dokumentu CIT8 na miesiac %1 roku %2 o numerze: %3"
                    : "Generowanie pliku XML dla dokumentu CIT8 na miesiac %1 roku %2 o numerze: %3",
        std::to_string(n.Miesiac), std::to_string(n.Rok), std::to_string(n.GIDNumer)));
    // The one form this writer knows is the 2016 one: a later year's return is written in it, and
    // the user is told so.
    if (n.Rok > RokWzoruCIT8)
        k.Log->Dopisz(host::LogOstrzezenie,
                      host::OTLUMACZ().TlumaczZmiennyTekst(
                          "Zeznanie za rok %1 zapisano w formie CIT-8 (23), wzór z 2016 roku (%2): nowszej wersji "
                          "formularza program nie zna, urząd może nie przyjąć tego pliku.",
                          std::to_string(n.Rok), NamespaceCIT8));
    // Values that could not be read never make a document.
    if (k.BladEksportu) return Krok::Dalej;
    UtworzDokumentCIT8(s);
    return Krok::Dalej;
}

constexpr vatxml::RamkaEksportu RamkaCIT{"EksportXMLCIT", false, " ", obslugiwana, ustalNazwe, generuj};

}  // namespace

const PozycjaZalacznika* StanCIT::wiersz(Short lp) const {
    auto it = std::lower_bound(qPozycjeZalacznikow.begin(), qPozycjeZalacznikow.end(), lp,
                               [](const PozycjaZalacznika& p, Short v) { return p.GIDLp < v; });
    return it != qPozycjeZalacznikow.end() && it->GIDLp == lp ? &*it : nullptr;
}

void WczytajWartosciCIT(StanCIT& s) {
    KontekstEksportu& k = s.k;
    k.KwotyPozycji.fill(Decimal{});
    k.TekstyPozycji.fill(std::string());
    k.KodUS.clear();
    const Long numer = k.Naglowek.GIDNumer;
    int rc = host::db::runSqlParams(
        "SELECT POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? "
        "ORDER BY POE_GIDLp",
        {host::Value(std::int64_t(k.Naglowek.GIDTyp)), host::Value(std::int64_t(numer))},
        [&](const std::vector<host::Value>& r) {
            const auto n = host::valueInt(r[0]);
            const std::string opis = host::valueText(r[1]);
            if (n == 751) {
                k.KodUS = host::cut(host::LEFT(opis), 4);
            } else if (n >= 1 && n <= 200 && pozycjaTekstowa(Short(n))) {
                k.TekstyPozycji[std::size_t(n)] = host::cut(opis, 255);
            } else if (n >= 1 && n <= 200) {
                const Decimal l = host::valueDecimal(r[2]).value_or(Decimal{});
                const Decimal m = host::valueDecimal(r[3]).value_or(Decimal{});
                k.KwotyPozycji[std::size_t(n)] = m.isZero() ? Decimal{} : l.div(m, 2);
            }
        });
    if (rc != 0) bladOdczytu(k, "Błąd odczytu wartości deklaracji: ");
    // The code the editor shows: a draft's office's own, a filed one's as it was accepted.
    k.KodUS = host::cut(KodUrzeduDeklaracji(k.Naglowek.Status, k.Naglowek.USNumer, k.KodUS), 4);

    // The attachments' rows; the lowest declaration's row of an item comes first.
    s.qPozycjeZalacznikow.clear();
    rc = host::db::runSqlParams(
        "SELECT POE_GIDNumer, POE_TypPodatku, POE_GIDLp, POE_Pozycja, POE_KwotaL, POE_KwotaM, POE_Nazwa, POE_Opis "
        "FROM HYK.PodNag JOIN HYK.PodElem ON PON_GIDNumer = POE_GIDNumer WHERE PON_Glowna = ? "
        "ORDER BY POE_GIDLp, POE_GIDNumer",
        {host::Value(std::int64_t(numer))}, [&](const std::vector<host::Value>& r) {
            PozycjaZalacznika p;
            p.GIDNumer = Long(host::valueInt(r[0]));
            p.TypPodatku = Short(host::valueInt(r[1]));
            p.GIDLp = Short(host::valueInt(r[2]));
            p.Pozycja = Long(host::valueInt(r[3]));
            p.KwotaL = host::valueDecimal(r[4]).value_or(Decimal{});
            p.KwotaM = host::valueDecimal(r[5]).value_or(Decimal{});
            p.Nazwa = host::cut(host::valueText(r[6]), 255);
            p.Opis = host::cut(host::valueText(r[7]), 255);
            s.qPozycjeZalacznikow.push_back(std::move(p));
        });
    if (rc != 0) bladOdczytu(k, "Błąd odczytu załączników deklaracji: ");
    // The country's customs code by its name (bound, trimmed).
    s.KodKraju = host::cut(vatxml::kodKraju(host::LEFT(host::CLIP(k.TekstyPozycji[std::size_t(pozycjaPodmiotu("KodKraju"))]))), 30);
}

}  // namespace cit8

std::string EKSPORTXMLCIT(Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora, host::SystemLogClass* SystemLog) {
    return vatxml::wykonajEksport(cit8::RamkaCIT, PonGIDNumer, Tryb, RozmiarBufora, SystemLog);
}

HOST_EXPORT(EKSPORTXMLCIT, "PonGIDNumer", "Tryb", "RozmiarBufora", "SystemLog")

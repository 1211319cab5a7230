// Reading the stored values of a declaration into the slots and saving them as PodElem rows.
#include <fmt/format.h>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/record.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/table.h"
#include "host/db/transaction.h"
#include "host/rt/expr/bindings.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

using namespace host;

namespace {

std::string opisWiersza(const std::string& numer, const PodElem& e) {
    return fmt::format("Pozycja {} : PodElem - POE:GID ({}) POE:Pozycja={}, POE:SubPozycja={}, POE:Nazwa={}", numer,
                       GID2NORM(Gid{e.GIDTyp, e.GIDFirma, e.GIDNumer, e.GIDLp}), e.Pozycja, e.SubPozycja, e.Nazwa);
}

bool pozycjaSystemowa(Long id) {
    return id == PozycjaKodUrzedu || (id >= PierwszaPozycjaSystemowa && id <= OstatniaPozycjaSystemowa);
}

}  // namespace

bool ZapisRozpoczety(const db::Transaction& t) {
    if (t.begun()) return true;
    HYKERR(1012, "PodNag", FERROR().empty() ? ERROR() : FERROR());
    return false;
}

bool ZapisZatwierdzony(db::Transaction& t) {
    if (t.commit()) return true;
    HYKERR(1012, "PodNag", FERROR().empty() ? ERROR() : FERROR());
    return false;
}

Byte SilnikDeklaracjiClass::Odczyt() {
    if (!CzyZainicjalizowany()) return 0;
    db::Transaction t("SilnikDeklaracjiClass.Odczyt");
    if (!t.begun()) return 0;
    ObiGID = Gid{};
    struct Wiersz {
        Long lp;
        std::string opis;
        Decimal kwota;
        Byte zero;
        Byte wpisana;
    };
    std::vector<Wiersz> wiersze;
    int rc = db::runSqlParams(
        "SELECT POE_GIDLp, POE_Opis, POE_KwotaL, POE_WyswietlajZero, POE_Flaga FROM HYK.PodElem WHERE POE_GIDTyp=? AND "
        "POE_GIDFirma=? AND POE_GIDNumer=? ORDER BY POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp",
        {std::int64_t(GidTypDeklaracji), std::int64_t(Grupa_konfiguracji().Firma), std::int64_t(GIDNumer)},
        [&](const std::vector<Value>& r) {
            wiersze.push_back({Long(valueInt(r[0])), valueText(r[1]), valueDecimal(r[2]).value_or(Decimal{}).rescale(2),
                               Byte(valueInt(r[3])), Byte(valueInt(r[4]) == 1)});
        });
    if (rc != 0) return 0;
    for (const auto& w : wiersze) {
        if (w.lp == PozycjaKodUrzedu) {
            KodUrzeduDekl = CLIP(LEFT(w.opis));
            continue;
        }
        if (!PobierzPozycje(w.lp)) continue;
        auto& p = qDefinicja->buf;
        if (p.IndeksPola > 0 && TypMaSlot(p.Typ)) {
            std::size_t i = std::size_t(p.IndeksPola);
            if (TypTekstowyZapisu(p.Typ)) sPole[i] = w.opis;
            else nPole[i] = w.kwota;
        }
        if (w.zero) p.WyswietlajZero = w.zero;
        p.Wpisana = p.Oblicz == 4 ? w.wpisana : 0;
        // A drop-down list's choices are read with the declaration's numbers put in, as its
        // computation reads them: the tokens left as they stand would offer other choices.
        if (p.Typ == TypListaDrop) WczytajDropListe(true);
        qDefinicja->put();
        Loguj("---Odczytanie pozycji z bazy - ID=" + std::to_string(w.lp));
    }
    t.commit();
    ZmienionoWartosc = 0;
    sPolePokazane_ = sPole;
    nPolePokazane_ = nPole;
    return 1;
}

void SilnikDeklaracjiClass::wypelnijWiersz(const QTDEFINICJADEKLARACJI& p) {
    auto& e = db::buf<PodElem>();
    e = PodElem{};
    e.GIDTyp = GidTypDeklaracji;
    e.GIDFirma = Grupa_konfiguracji().Firma;
    e.GIDNumer = GIDNumer;
    e.GIDLp = Short(p.ID);
    e.TypPodatku = TypPodatku;
    e.Rok = Rok;
    e.Miesiac = Miesiac;
    e.Pozycja = p.Numer;
    e.SubPozycja = 0;
    e.Nazwa = cut(p.Nazwa, 255);
    std::size_t i = std::size_t(std::max<Long>(p.IndeksPola, 0));
    // A list's own row counts only types 1, 7 and 10 as text.
    bool tekst = p.Typ == TypLista ? false : TypTekstowyZapisu(p.Typ);
    if (tekst) {
        e.Opis = cut(sPole[i], DlugoscTekstu);
    } else {
        e.KwotaL = nPole[i].round(2);
        e.KwotaM = Decimal(1);
    }
    e.WyswietlajZero = p.WyswietlajZero ? 1 : 0;
    e.Flaga = p.Wpisana ? 1 : 0;
}

// A failed write reports and answers false; the transaction that the caller holds rolls back
// (rolling back here as well would close the caller's level a second time).
bool SilnikDeklaracjiClass::zapiszWiersz(const QTDEFINICJADEKLARACJI& p) {
    if (p.ID == 0 || p.Numer == 0 || pozycjaSystemowa(p.ID)) {
        if (p.ID == 0)
            HYKERR(2861, fmt::format("Błąd zapisu pozycji o Numer={}. Brak wartości (ID) na pozycji definicji deklaracji", p.Numer));
        else if (p.Numer == 0)
            HYKERR(2861, fmt::format("Błąd zapisu pozycji o ID={}. Brak wartości (Numer) na pozycji definicji deklaracji", p.ID));
        else
            HYKERR(2861, fmt::format("Błąd zapisu pozycji o ID={}. Pozycja systemowa", p.ID));
        return false;
    }
    wypelnijWiersz(p);
    PodElem wiersz = db::buf<PodElem>();
    std::string numer = PodajNumerPozycji(NrPozIloscPodpoziomow, p.Numer);
    // A result that the amount column cannot hold is refused, never stored (and paid) inexactly.
    const int precyzja = db::decimalPrecision("POE_KwotaL"), skala = db::decimalScale("POE_KwotaL");
    if (!wiersz.KwotaL.fits(precyzja, skala)) {
        HYKERR(2861, fmt::format("Błąd zapisu pozycji {} ({}). Wartość {} nie mieści się w polu kwoty (DECIMAL({},{}))",
                                 numer, CLIP(p.Nazwa), wiersz.KwotaL.toString(), precyzja, skala));
        return false;
    }
    int rc = db::GET<PodElem>();
    if (rc == 0) {
        db::buf<PodElem>() = wiersz;
        if (db::PUT<PodElem>() != 0) {
            std::string blad = FERROR().empty() ? ERROR() : FERROR();
                HYKERR(1012, opisWiersza(numer, wiersz), blad);
            return false;
        }
    } else if (rc == ErrNotFound) {
        db::buf<PodElem>() = wiersz;
        if (db::ADD<PodElem>() != 0) {
            std::string blad = FERROR().empty() ? ERROR() : FERROR();
                HYKERR(1011, opisWiersza(numer, wiersz), blad);
            return false;
        }
    } else {
        std::string blad = FERROR().empty() ? ERROR() : FERROR();
        HYKERR(1010, "PodElem", blad);
        return false;
    }
    return true;
}

bool SilnikDeklaracjiClass::usunWiersz(const QTDEFINICJADEKLARACJI& p) {
    wypelnijWiersz(p);
    PodElem wiersz = db::buf<PodElem>();
    int rc = db::GET<PodElem>();
    if (rc == ErrNotFound) return true;
    if (rc != 0 || db::DELETE<PodElem>() != 0) {
        std::string blad = FERROR().empty() ? ERROR() : FERROR();
        HYKERR(rc != 0 ? 1010 : 1013, rc != 0 ? "PodElem" : opisWiersza(PodajNumerPozycji(NrPozIloscPodpoziomow, p.Numer), wiersz),
               blad);
        return false;
    }
    return true;
}

Byte SilnikDeklaracjiClass::Zapis() {
    if (!CzyZainicjalizowany()) return 0;
    expr::BindScope scope;
    BindujZmienne();
    db::BufferGuard<PodElem> bufor;
    db::Transaction t("SilnikDeklaracjiClass.Zapis");
    if (!ZapisRozpoczety(t)) return 0;
    for (std::size_t k = 1; k <= qDefinicja->records(); ++k) {
        qDefinicja->get(k);
        const auto p = qDefinicja->buf;
        if (!CzyTypZapisywany(p.Typ)) continue;
        bool ok = CzyZapisacPozycje() ? zapiszWiersz(p) : usunWiersz(p);
        if (!ok) return 0;
    }
    // The office code row: its name stays once it exists, only the code changes.
    auto& e = db::buf<PodElem>();
    e = PodElem{};
    e.GIDTyp = GidTypDeklaracji;
    e.GIDFirma = Grupa_konfiguracji().Firma;
    e.GIDNumer = GIDNumer;
    e.GIDLp = Short(PozycjaKodUrzedu);
    int rc = db::GET<PodElem>();
    if (rc == ErrNotFound) {
        e.Pozycja = PozycjaKodUrzedu;
        e.Nazwa = "Kod urzędu skarbowego";
        e.TypPodatku = TypPodatku;
        e.Rok = Rok;
        e.Miesiac = Miesiac;
        e.KwotaM = Decimal(1);
    }
    e.Opis = KodUrzeduDekl;
    int zapis = rc == 0 ? db::PUT<PodElem>() : rc == ErrNotFound ? db::ADD<PodElem>() : rc;
    if (zapis != 0) {
        std::string blad = FERROR().empty() ? ERROR() : FERROR();
        t.rollback();
        if (rc != 0 && rc != ErrNotFound) HYKERR(1010, "PodElem", blad);
        else
            HYKERR(rc == 0 ? 1012 : 1011,
                   fmt::format("Pozycja : PodElem - POE:GID ({}) POE:Pozycja={}, POE:Nazwa={}",
                               GID2NORM(Gid{e.GIDTyp, e.GIDFirma, e.GIDNumer, e.GIDLp}), PozycjaKodUrzedu, e.Nazwa),
                   blad);
        return 0;
    }
    // Items written outside the declaration's own save (an attachment computed with its main
    // declaration, the values stored before an attachment opens) must not be saved over by a window
    // holding the declaration elsewhere: its change count moves with them.
    if (GIDNumer != 0 && db::markDeclarationChanged(GIDNumer) != 0) {
        std::string blad = FERROR().empty() ? ERROR() : FERROR();
        t.rollback();
        HYKERR(1012, "PodNag", blad);
        return 0;
    }
    // The values stored are those of the last computation: its date goes with them.
    if (DataObliczenia != 0 && GIDNumer != 0 &&
        db::runSqlParams("UPDATE HYK.PodNag SET PON_DataObliczenia = ? WHERE PON_GIDTyp = ? AND PON_GIDNumer = ? AND "
                         "PON_DataObliczenia <> ?",
                         {std::int64_t{DataObliczenia}, std::int64_t{GidTypDeklaracji}, std::int64_t{GIDNumer},
                          std::int64_t{DataObliczenia}}) != 0) {
        std::string blad = FERROR().empty() ? ERROR() : FERROR();
        t.rollback();
        HYKERR(1012, "PodNag", blad);
        return 0;
    }
    if (!ZapisZatwierdzony(t)) return 0;
    // Saved for good only when the caller's transaction commits: a refused step that rolls it back
    // leaves the values waiting for their save.
    db::OTRANS().onRollback([this, zmieniono = ZmienionoWartosc] { ZmienionoWartosc = zmieniono; });
    ZmienionoWartosc = 0;
    return 1;
}

WynikZapisuListy SilnikDeklaracjiClass::ZapiszPozycjeListy() {
    if (!CzyZainicjalizowany()) return WynikZapisuListy::Blad;
    db::BufferGuard<PodElem> bufor;
    return zapiszWiersz(qDefinicja->buf) ? WynikZapisuListy::Zapisano : WynikZapisuListy::Blad;
}

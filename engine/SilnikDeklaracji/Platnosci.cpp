// Payment generation: one TraPlat line per payment position with a non-zero value, owed to or by
// the declaration's tax office.
#include <fmt/format.h>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/vatcalc/PlatnosciVat7.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/schema/payments.h"
#include "host/db/transaction.h"
#include "host/erp/payment_logic.h"
#include "host/rt/gid.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

using namespace host;

namespace {
constexpr Short GidTypUrzedu = 4304;
constexpr Short GidTypRachunku = 752;
}  // namespace

// The due date is the 20th of the month after the period's last month: a monthly period's own
// month, a quarter's third month, a year's December. (The month after the stored month number
// would fall inside a quarter, or before a year had even begun for a year's month 0.)
static Long terminPlatnosci(Short rok, Short miesiac, Byte kwartal) {
    int ostatni = miesiac == 0 ? 12 : kwartal ? std::clamp<int>(miesiac, 1, 4) * 3 : std::clamp<int>(miesiac, 1, 12);
    return ostatni == 12 ? dayNumber(rok + 1, 1, 20) : dayNumber(rok, ostatni + 1, 20);
}

Long SilnikDeklaracjiClass::GenerujPlatnosci(const Gid& urzad) {
    if (!CzyZainicjalizowany() || !Platnosci || urzad.Typ != GidTypUrzedu || urzad.Numer == 0) return 1;
    db::Transaction t("SilnikDeklaracjiClass.GenerujPlatnosci");
    if (!t.begun()) return 0;

    Byte formaNr = 10;
    {
        db::BufferGuard<Urzedy> g;
        db::buf<Urzedy>() = Urzedy{};
        db::buf<Urzedy>().GIDTyp = urzad.Typ;
        db::buf<Urzedy>().GIDNumer = urzad.Numer;
        if (db::GET<Urzedy>() == 0 && db::buf<Urzedy>().FormaNr != 0) formaNr = db::buf<Urzedy>().FormaNr;
    }
    vatcalc::FormaPlatnosci forma;
    forma.Nazwa = "Gotówka";
    forma.FormaNr = formaNr;
    for (const auto& f : vatcalc::formyPlatnosci())
        if (f.FormaNr == formaNr) forma = f;
    const auto& konfiguracja = Grupa_konfiguracji();
    Long termin = terminPlatnosci(Rok, Miesiac, Kwartal);

    db::BufferGuard<TraPlat> g;
    Short lp = 0;
    for (const auto& p : *qDefinicja) {
        if ((p.Typ != TypLiczba && p.Typ != TypLiczbaCalk) || p.IndeksPola <= 0) continue;
        Decimal wartosc = nPole[std::size_t(p.IndeksPola)];
        if (wartosc.isZero() || (p.Platnosc != 1 && p.Platnosc != 2)) continue;
        Short rodzaj = p.Platnosc;
        if (wartosc.sign() < 0) rodzaj = Short(3 - rodzaj);
        Decimal kwota = wartosc.abs().round(2);
        auto& r = db::buf<TraPlat>();
        r = TraPlat{};
        r.GIDTyp = GidTypDeklaracji;
        r.GIDFirma = konfiguracja.Firma;
        r.GIDNumer = GIDNumer;
        r.GIDLp = ++lp;
        r.KntTyp = urzad.Typ;
        r.KntFirma = urzad.Firma;
        r.KntNumer = urzad.Numer;
        r.KntLp = urzad.Lp;
        r.Waluta = konfiguracja.Waluta;
        r.KursNr = 1;
        r.KursL = Decimal(1);
        r.KursM = Decimal(1);
        r.Typ = rodzaj;
        r.Termin = termin;
        r.Termin2 = termin;
        r.TerminPoProlongacie = termin;
        r.FormaNr = formaNr;
        r.FormaNazwa = forma.Nazwa;
        r.Kwota = kwota;
        r.Pozostaje = kwota;
        r.KwotaSys = kwota;
        r.PozostajeSys = kwota;
        Gid ope = konfiguracja.Operator();
        r.OpeTyp = ope.Typ;
        r.OpeFirma = ope.Firma;
        r.OpeNumer = ope.Numer;
        r.OpeLp = ope.Lp;
        r.ProlZrdTyp = r.GIDTyp;
        r.ProlZrdNumer = r.GIDNumer;
        r.ProlZrdLp = r.GIDLp;
        Gid rachunek = NUM2GID(GidTypRachunku, konfiguracja.Firma, forma.Numer);
        r.FplTyp = rachunek.Typ;
        r.FplFirma = rachunek.Firma;
        r.FplNumer = rachunek.Numer;
        r.Znacznik = 2;
        if (erp::UstawNumerRachunkuBankowego(0) != 0) r.RachunekNr = 0;
        const Gid wiersz{r.GIDTyp, r.GIDFirma, r.GIDNumer, r.GIDLp};
        if (db::ADD<TraPlat>() != 0) {
            t.rollback();
            HYKERR(120, GID2NORM(wiersz), "GenerujPlatnosci - Add", "TraPlat");
            return 0;
        }
        if (erp::DODAJATRYBUTY(-8209, wiersz.Typ, gidToText(wiersz), -8209, "") != 0) {
            t.rollback();
            HYKERR(120, GID2NORM(wiersz), "GenerujPlatnosci - Atrybuty", "Atrybuty~");
            return 0;
        }
    }
    return t.commit() ? 1 : 0;
}

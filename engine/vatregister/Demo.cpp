// The register's step of `hyk demo`: the first page of a month for both sides with the totals of
// the whole filter, read through the window's browse, and the renumbering of one register month
// inside a transaction that is rolled back (its messages printed).
#include <fmt/format.h>

#include <string>

#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/Renumeracja.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

namespace {

using namespace vatregister;

Short REJESTRVAT_DEMO(Short rok, Short miesiac, std::string& raport) {
    raport += fmt::format("\nVAT register window (ListaRejestrVAT), {:02}/{}, tab by number, first page:\n", miesiac, rok);
    Short wynik = 0;
    std::string rejestrDoRenumeracji;
    for (Long strona : {1L, 2L}) {
        PrzegladRejestru p;
        p.Filtr.Rejestr = strona == 1 ? WszystkieZakupu : WszystkieSprzedazy;
        p.Filtr.lZakupSprzedaz = strona;
        p.Filtr.FirmaNumer = host::Grupa_konfiguracji().Firma;
        p.Filtr.VATRok = rok;
        p.Filtr.VATMiesiac = Byte(miesiac);
        p.UstawSumowanie(true);
        const Long rc = p.PrzeladujOdPoczatku();
        raport += fmt::format("  {} {}:\n", strona == 1 ? "purchases" : "sales", p.Filtr.Rejestr);
        if (rc != 0 && rc != 1) {
            raport += "    the list cannot be read: " + host::FERROR() + "\n";
            wynik = 1;
            continue;
        }
        for (const auto& r : p.Lista()) {
            raport += fmt::format("    {:<5} {:>4}  {:<16} {:<18} {:<10} {:>12} {:>10} {:>12}\n", r.VatRejestr, r.VatNumer,
                                  r.NumerFaktury, r.NumerDokumentu.substr(0, 18), r.KnAAkronim, r.Netto.toString(),
                                  r.Vat.toString(), r.Brutto.toString());
            if (strona == 1 && rejestrDoRenumeracji.empty() && r.uTyp == 1) rejestrDoRenumeracji = r.VatRejestr;
        }
        raport += fmt::format("    totals: net {} VAT {} gross {}\n", p.SumaNetto().toString(), p.SumaVat().toString(),
                              p.SumaBrutto().toString());
    }
    if (rejestrDoRenumeracji.empty()) return wynik;
    raport += fmt::format("  renumbering of register {} {:02}/{} (rolled back):\n", rejestrDoRenumeracji, miesiac, rok);
    host::svc::clearShownMessages();
    {
        host::db::Transaction t("REJESTRVAT_DEMO");
        RenumeracjaRejestrowVAT(1, rejestrDoRenumeracji, rok, Byte(miesiac));
        t.rollback();
    }
    int ile = 0;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == 8048) raport += "    [8048] " + m.text + "\n", ++ile;
    if (!ile) raport += "    the numbers follow the VAT dates already: nothing changed\n";
    return wynik;
}

}  // namespace

HOST_EXPORT(REJESTRVAT_DEMO, "rok", "miesiac", "raport")

#include "engine/vatregister/PopupyRejestru.h"

#include <algorithm>

#include "engine/vatcalc/vatzd_queues.h"
#include "engine/vatregister/ListaRejestru.h"
#include "host/rt/exports.h"
#include "host/rt/queue.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vatregister {

namespace {

const std::string Odstep(8, ' ');

using GenerujDokumentyZD = Long(host::Queue<vatzd::PlatnoscZaznaczona>&, Byte, Byte, Long, const std::string&, Short,
                                Byte, Byte, Byte);

}  // namespace

std::vector<PozycjaMenu> PozycjeNowegoDokumentu(Long strona, Long firma, bool korektaAFW) {
    const auto& tl = host::OTLUMACZ();
    std::vector<PozycjaMenu> out;
    auto dodaj = [&](const char* tekst, const char* nazwa, bool jest) {
        if (jest) out.push_back({tl.TlumaczTekst(tekst) + Odstep, nazwa, true});
    };
    const bool zakup = strona == 1, sprzedaz = strona == 2, zd = firma == FirmaDokumentowZD;
    dodaj("Faktura a-vista", "FA", true);
    dodaj("Dokument wewnętrzny a-vista", "FW", !zakup);
    dodaj("Korekta ręczna FS a-vista", "FSK", !zakup);
    dodaj("Korekta ręczna FW a-vista", "FWK", !zakup);
    dodaj("Korekta ręczna FZ a-vista", "FZK", !sprzedaz);
    dodaj("Dokument ręczny (ZD)FS", "ZDFS", !zakup && zd);
    dodaj("Dokument ręczny (ZD)FZ", "ZDFZ", !sprzedaz && zd);
    dodaj("Korekta do dokumentów fiskalnych", "AFWK", !zakup && korektaAFW);
    return out;
}

NowyDokument DokumentPozycji(std::string_view n, Long strona) {
    if (n == "FA") return strona == 1 ? NowyDokument{1521, 12} : NowyDokument{2033, 13};
    if (n == "FW") return {2036, 13};
    if (n == "FSK") return {2041, 13};
    if (n == "FWK") return {2044, 13};
    if (n == "FZK") return {1529, 12};
    // The manual bad-debt documents are invoices of the bad-debt kinds, not headers of type 35/34.
    if (n == "ZDFS") return {2033, 35};
    if (n == "ZDFZ") return {1521, 34};
    return {};
}

std::vector<PozycjaMenu> PozycjeDekretuWynikowego(bool dokument, bool zaksiegowany) {
    const auto& tl = host::OTLUMACZ();
    return {{"-", "sep", true},
            {tl.TlumaczTekst("Dekret wynikowy"), PozycjaDekretu, dokument},
            {tl.TlumaczTekst("Usuń dekret wynikowy"), PozycjaUsunieciaDekretu, dokument && zaksiegowany}};
}

std::vector<PozycjaMenu> PozycjeStatusuVat() {
    return {{"Status w VAT na dzień wystawienia dokumentu" + Odstep, "StatusVATNaDzienDok", true},
            {"Bieżący status VAT" + Odstep, "BiezacyStatusVAT", true},
            {"Status w VAT na wskazany dzień" + Odstep, "StatusVATNaDzien", true}};
}

int TrybStatusuVat(std::string_view n) {
    if (n == "StatusVATNaDzienDok") return 1;
    if (n == "BiezacyStatusVAT") return 0;
    if (n == "StatusVATNaDzien") return 2;
    return -1;
}

std::vector<PozycjaMenu> PozycjeKorektyZD(bool mozna) {
    return {{"Generuj korektę z tyt. „Ulgi za złe długi”" + Odstep, "BezParam", mozna},
            {"Generuj korektę wg parametrów" + Odstep, "ZParametrami", mozna}};
}

Long GenerujKorekteZD(PrzegladRejestru& p, const std::string& biezacy, Byte zParametrami) {
    std::vector<host::erp::Zaznaczony> zaznaczone(p.Zaznaczone().begin(), p.Zaznaczone().end());
    std::stable_sort(zaznaczone.begin(), zaznaczone.end(),
                     [](const auto& a, const auto& b) { return a.KluczSortujacy < b.KluczSortujacy; });
    host::Queue<vatzd::PlatnoscZaznaczona> pozycje;
    for (const auto& z : zaznaczone) pozycje.add(vatzd::PlatnoscZaznaczona{z.Identyfikator, z.KluczSortujacy});
    if (pozycje.empty() && !biezacy.empty()) pozycje.add(vatzd::PlatnoscZaznaczona{biezacy, ""});
    if (pozycje.empty()) return -1;
    if (!host::exportHas<GenerujDokumentyZD>(GenerujDokumentyZDNazwa)) {
        host::HYKERR(8090, "generowanie korekt z tytułu ulgi za złe długi", GenerujDokumentyZDNazwa);
        return 8090;
    }
    const auto& f = p.Filtr;
    const std::string rejestr = f.Rejestr == WszystkieZakupu || f.Rejestr == WszystkieSprzedazy ? "" : f.Rejestr;
    return host::bind<GenerujDokumentyZD>(GenerujDokumentyZDNazwa)(
        pozycje, zParametrami, Byte(f.lZakupSprzedaz == 1 ? 1 : 0), f.DataRozliczenia, rejestr, p.TerminPlus150Rok,
        p.TerminPlus150Wg, p.TerminPlus150Miesiac, p.TerminPlus150Kwartal);
}

}  // namespace vatregister

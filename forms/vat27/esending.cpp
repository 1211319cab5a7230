// E-sending state and the approval that a processed sending brings.
#include <cstdlib>

#include "forms/vat27/form.h"
#include "host/db/record.h"
#include "host/svc/translator.h"

namespace vat27 {

std::string Formularz::tekst(std::string_view t) const {
    return rec.features.translation ? host::OTLUMACZ().TlumaczTekst(t) : std::string(t);
}

void Formularz::UstawStatusWysylki() {
    const auto& p = host::db::buf<PodNag>();
    const auto& d = dane;
    const bool odebrano = summary::odebranoUPO([&](Short item) -> const std::string& { return d.upo[size_t(item - 220)]; });
    if (const char* t = summary::stanWysylki(p.Rok, p.Miesiac, d.RefId, d.sEStatusUPO, odebrano)) dane.sStatusUPO = tekst(t);
}

void Formularz::PrzepiszUPO(vat7::Grupo& g) {
    auto& d = dane;
    summary::przejmijOdpowiedz(g, d.RefId, d.sEStatusUPO, d.OpisStatusu, d.UPO);
    for (Short item = 220; item <= 233; ++item)
        if (const std::string* pole = g.field(item)) d.upo[size_t(item - 220)] = *pole;
    UstawStatusWysylki();
    d.dataWyslaniaUPO = TekstZnacznikaCzasu(d.upo[224 - 220]);
    d.dataOdebraniaUPO = TekstZnacznikaCzasu(d.upo[229 - 220]);
}

bool Formularz::ZatwierdzPoUPO(const std::string& operatorAkronim) {
    if (sStatus != tekst("Zaakceptowana") || std::strtol(przytnij(dane.sEStatusUPO).c_str(), nullptr, 10) != 200) return false;
    host::db::buf<PodNag>().Status = 2;
    if (PoprzedniStatus <= 1) sZatwierdzil = operatorAkronim;
    sStatus = tekst("Zatwierdzona");
    PoprzedniStatus = 2;
    return true;
}

}  // namespace vat27

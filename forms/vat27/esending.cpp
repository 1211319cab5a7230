// E-sending state and the approval that a processed sending brings.
#include <cstdlib>

#include "forms/vat27/form.h"
#include "host/db/record.h"
#include "host/svc/translator.h"

namespace vat27 {

std::string Formularz::tekst(std::string_view t) const {
    return rec.features.translation ? host::OTLUMACZ().TlumaczTekst(t) : std::string(t);
}

void Formularz::UstawStatusWysylki() { dane.ustawStanWysylki(rec.features.translation); }

void Formularz::PrzepiszUPO(vat7::Grupo& g) {
    dane.PUPO = g;
    dane.przejmijUPO(rec.features.translation);
}

bool Formularz::ZatwierdzPoUPO(const std::string& operatorAkronim) {
    if (sStatus != tekst("Zaakceptowana") || std::strtol(przytnij(dane.StatusKod).c_str(), nullptr, 10) != 200) return false;
    host::db::buf<PodNag>().Status = 2;
    if (PoprzedniStatus <= 1) sZatwierdzil = operatorAkronim;
    sStatus = tekst("Zatwierdzona");
    PoprzedniStatus = 2;
    return true;
}

}  // namespace vat27

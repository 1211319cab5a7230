// E-sending state and the approval that a processed sending brings.
#include <cstdlib>

#include "forms/vat27/form.h"
#include "host/db/record.h"
#include "host/svc/translator.h"

namespace vat27 {

std::string Formularz::tekst(std::string_view t) const {
    return rec.tlumaczy ? host::OTLUMACZ().TlumaczTekst(t) : std::string(t);
}

void Formularz::UstawStatusWysylki() {
    const auto& p = host::db::buf<PodNag>();
    const auto& d = dane;
    const long kod = std::strtol(przytnij(d.sEStatusUPO).c_str(), nullptr, 10);
    // The receipt fields whose presence says the receipt came: 220-226, 228 and 229.
    bool odebrano = false;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) odebrano = odebrano || !przytnij(d.upo[size_t(i)]).empty();
    const char* t = nullptr;
    if (p.Rok < 2008 && p.Miesiac < 1) t = "Nie dotyczy";
    else if (przytnij(d.RefId).empty()) t = "Nie wysłano";
    else if (kod > 300 && kod < 400) t = "Wysłano/trwa przetwarzanie";
    else if (kod == 200) t = odebrano ? "Wysłano/odebrano UPO" : "Wysłano/nie odebrano UPO";
    else if (kod > 100 && kod < 200) t = "Błąd wysyłania";
    else if (kod > 400 && kod < 500) t = "Odrzucono";
    if (t) dane.sStatusUPO = tekst(t);
}

void Formularz::PrzepiszUPO(vat7::Grupo& g) {
    auto& d = dane;
    if (!przytnij(g.RefId).empty()) d.RefId = g.RefId;
    d.sEStatusUPO = g.sStatus;
    d.OpisStatusu = g.sOpisStatusu;
    d.UPO = g.sUPO;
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

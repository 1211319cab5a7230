// The e-sending status of a declaration, read from its PodElem rows 801 to 834.
#include <map>

#include "engine/declarations/PonEdycja.h"
#include "engine/vatxml/Eksport.h"
#include "host/db/sql.h"
#include "host/rt/text.h"

using namespace host;

namespace deklaracje {

std::string TekstZnacznikaCzasu(const std::string& t) {
    std::string wynik = t.substr(0, 10);
    std::size_t tPos = t.find('T');
    if (tPos != std::string::npos && tPos >= 10) {
        std::size_t d1 = t.find(':', tPos);
        std::size_t d2 = d1 == std::string::npos ? d1 : t.find(':', d1 + 1);
        if (d2 != std::string::npos) wynik += " " + t.substr(tPos + 1, d2 + 2 - tPos);
    }
    return wynik.substr(0, 20);
}

StatusWysylki WczytajStatusWysylki(const PodNag& n, bool jpk) {
    StatusWysylki s;
    // The kinds the sending window sends (the CIT-8, the PIT-4R and PIT-8AR, the JPK files...).
    const bool wysylana = n.TypPodatku == 301 || n.TypPodatku == 701 || n.TypPodatku == 702 || n.TypPodatku == 710 ||
                          n.TypPodatku == vatxml::TypPodatkuPIT4R || n.TypPodatku == vatxml::TypPodatkuPIT8AR;
    if (!wysylana && !jpk) {
        s.Status = "Nie dotyczy";
        return s;
    }
    std::map<Long, std::string> pola;
    db::runSqlParams("select POE_GIDLp, POE_Opis from hyk.PodElem where POE_GIDNumer=? AND POE_GIDLp BETWEEN 801 AND 834",
                     {std::int64_t{n.GIDNumer}},
                     [&](const std::vector<Value>& r) { pola[Long(valueInt(r[0]))] = trim(valueText(r[1])); });
    if (pola.empty()) {
        s.Status = "Nie wysłano";
        return s;
    }
    // Only the rows the status and the dates use are kept: the rest of the receipt (803, 827, 830,
    // 832, 833) is shown nowhere in this window.
    auto pole = [&](Long lp, std::size_t dl) { return pola.count(lp) ? pola[lp].substr(0, dl) : std::string(); };
    s.NrRef = pole(801, 60);
    s.MaUPO = !pole(804, 255).empty();
    const std::string kod = pole(802, 8);
    s.Kod = std::atol(kod.c_str());
    // A code outside the texts below leaves the status empty: the text shown before would be the
    // status of the declaration shown before.
    if (trim(s.NrRef).empty()) {
        s.Status = "Nie wysłano";
    } else if (s.Kod > 300 && s.Kod < 400) {
        s.Status = "Wysłano/trwa przetwarzanie";
    } else if (s.Kod == 200) {
        bool upo = false;
        for (Long lp : {820, 821, 822, 823, 824, 825, 826, 828, 829}) upo = upo || !pole(lp, 255).empty();
        s.Status = upo ? "Wysłano/odebrano UPO" : "Wysłano/nie odebrano UPO";
    } else if (s.Kod >= 100 && s.Kod < 200) {
        static const std::map<std::string, std::string> teksty{
            {"100", "Rozpoczęto sesję przesyłania plików"},
            {"101", "Odebrano część z zadeklarowanych plików"},
            {"102", "Proszę o ponowne przesłanie żądania UPO"},
            {"110", "Sesja wygasła, nie przesłano zadeklarowanej liczby plików"},
            {"120", "Trwa weryfikacja dokumentu"}};
        if (auto it = teksty.find(trim(kod)); it != teksty.end()) s.Status = it->second;
    } else if (s.Kod > 400 && s.Kod < 600) {
        s.Status = "Odrzucono";
    }
    s.DataRejestracji = TekstZnacznikaCzasu(pole(824, 255));
    s.DataPotwierdzenia = TekstZnacznikaCzasu(pole(829, 255));
    return s;
}

}  // namespace deklaracje

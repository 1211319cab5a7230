#include "engine/vatregister/MenuRejestru.h"

#include <algorithm>

#include "host/erp/numbers.h"
#include "host/rt/gid.h"
#include "host/svc/translator.h"

namespace vatregister {

std::string OpisZaznaczonych(bool zaznaczone) {
    return zaznaczone ? " " + host::OTLUMACZ().TlumaczTekst("zaznaczone") : std::string();
}

std::vector<PozycjaMenu> PozycjeMenuListy(const StanMenuListy& s) {
    const auto& tl = host::OTLUMACZ();
    const std::string odstep(8, ' ');
    // The new-document items without the manual bad-debt documents.
    std::vector<PozycjaMenu> out;
    for (auto& p : PozycjeNowegoDokumentu(s.strona, 0, s.korektaAFW))
        if (p.nazwa != "ZDFS" && p.nazwa != "ZDFZ") out.push_back(std::move(p));
    auto separator = [&] { out.push_back({"-", "-", true}); };
    separator();
    out.push_back({tl.TlumaczTekst("Korekta"), "KOR", s.korekta});
    out.push_back({tl.TlumaczTekst("Edytuj"), "CHN", s.zmiana});
    out.push_back({tl.TlumaczTekst("Usuń") + s.opisZaznaczonych, "DEL", s.usun});
    separator();
    if (s.dekretyWielu)
        out.push_back({tl.TlumaczTekst("Usuń dekret zaznaczone"), "DELDT",
                       s.zaksiegowany && s.usuwanieDekretu && s.usuwanieDekretowZazn});
    else
        out.push_back({tl.TlumaczTekst("Usuń dekret"), "DELDT", s.zaksiegowany && s.usuwanieDekretu});
    separator();
    out.push_back({tl.TlumaczTekst("Zmień seryjnie faktury") + odstep, "REJ", s.seryjnaZmiana});
    separator();
    out.push_back({tl.TlumaczTekst("Lista związanych") + odstep, tl.TlumaczTekst("Zwiazane"), s.zwiazane});
    return out;
}

std::vector<std::string> IdentyfikatoryJednejTabeli(const std::vector<std::string>& ids, long& pominiete) {
    std::vector<std::string> out;
    pominiete = 0;
    if (ids.empty()) return out;
    const Short tabela = GIDTYP2TABELA(host::gidFromText(ids.front()).Typ);
    for (const auto& id : ids) {
        if (GIDTYP2TABELA(host::gidFromText(id).Typ) == tabela) out.push_back(id);
        else ++pominiete;
    }
    return out;
}

std::vector<std::string> ZaznaczoneWgKolejnosci(const host::Queue<host::erp::Zaznaczony>& zaznaczone) {
    std::vector<host::erp::Zaznaczony> z(zaznaczone.begin(), zaznaczone.end());
    std::stable_sort(z.begin(), z.end(), [](const auto& a, const auto& b) { return a.KluczSortujacy < b.KluczSortujacy; });
    std::vector<std::string> out;
    for (const auto& e : z) out.push_back(e.Identyfikator);
    return out;
}

}  // namespace vatregister

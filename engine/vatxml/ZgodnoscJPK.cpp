#include "engine/vatxml/ZgodnoscJPK.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "engine/exports/JPKWalidacja.h"
#include "engine/exports/JPKXmle.h"
#include "engine/vatcalc/PolaVat7.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "host/db/sql.h"
#include "host/rt/decimal.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace vatxml {

namespace {

using host::Decimal;

// The returns that have a JPK twin: the return's kind and version, the JPK definition's symbol,
// and whether the return is the quarter's (the quarter's last JPK_V7K carries it).
struct Blizniak {
    Short gidTyp;
    Short wersja;
    const char* symbolJPK;
    bool kwartalny;
    const char* nazwa;
};
constexpr Blizniak Blizniaki[] = {
    {2768, 21, "JPK_V7M", false, "VAT-7 (20)"},
    {7696, 14, "JPK_V7K", true, "VAT-7K (14)"},
};

bool jestJPKV7(const PodNag& n) { return n.GIDTyp == TypDeklaracjiDefiniowanej && n.TypPodatku == 606; }

std::string symbolDefinicji(Long dpnId) {
    std::string s;
    host::db::runSqlParams("SELECT DPN_Symbol FROM HYK.DefPodNag WHERE DPN_ID = ?", {std::int64_t{dpnId}},
                           [&](const std::vector<host::Value>& r) { s = host::CLIP(host::valueText(r[0])); });
    return s;
}

Decimal kwotaTekstu(const std::string& t) {
    const std::string c = host::CLIP(t);
    if (c.empty()) return Decimal{};
    return Decimal::parse(c).value_or(Decimal{});
}

// The declaration part's stored boxes of a JPK_V7, by element name, with their typed mark.
struct PoleZapisane {
    Decimal kwota;
    bool wpisane = false;
    Long element = 0;
};
std::map<std::string, PoleZapisane> polaJPK(Long id, Long dpnId) {
    std::map<std::string, PoleZapisane> out;
    host::db::runSqlParams(
        "SELECT D.DPE_XMLTagNazwa, E.POE_Opis, E.POE_Flaga, D.DPE_ID FROM HYK.PodElem E JOIN HYK.DefPodElem D ON "
        "D.DPE_DPNID = ? AND D.DPE_ID = E.POE_GIDLp WHERE E.POE_GIDTyp = ? AND E.POE_GIDNumer = ? AND "
        "D.DPE_XMLParTagNazwa = 'PozycjeSzczegolowe'",
        {std::int64_t{dpnId}, std::int64_t{TypDeklaracjiDefiniowanej}, std::int64_t{id}},
        [&](const std::vector<host::Value>& r) {
            out[host::CLIP(host::valueText(r[0]))] = {kwotaTekstu(host::valueText(r[1])), host::valueInt(r[2]) == 1,
                                                      Long(host::valueInt(r[3]))};
        });
    return out;
}

// The stored amounts of a return, by item.
std::map<Short, Decimal> pozycjeDeklaracji(Short gidTyp, Long id) {
    std::map<Short, Decimal> out;
    host::db::runSqlParams("SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ?",
                           {std::int64_t{gidTyp}, std::int64_t{id}}, [&](const std::vector<host::Value>& r) {
                               out[Short(host::valueInt(r[0]))] = Decimal::of(host::valueText(r[1]).empty() ? "0" : host::valueText(r[1]));
                           });
    return out;
}

Long najnowszaZaakceptowana(const std::string& sql, const std::vector<host::Value>& p) {
    Long id = 0;
    host::db::runSqlParams(sql, p, [&](const std::vector<host::Value>& r) { id = Long(host::valueInt(r[0])); });
    return id;
}

std::string okresTekst(Short rok, Short okres, bool kwartal) {
    return kwartal ? fmt::format("kwartał {}/{}", okres, rok) : fmt::format("{:02}/{}", okres, rok);
}

std::string kwotaDoTekstu(const Decimal& d) { return d.toPlainString(); }

// The pair of one period: the JPK_V7 and the return, whichever is being accepted; the other
// one is the accepted one of the period (0: none, nothing to hold it against).
struct Para {
    const Blizniak* b = nullptr;
    Long jpk = 0, jpkDpn = 0, deklaracja = 0;
    Short rok = 0, okres = 0;
    bool akceptowanaJPK = false;
};
std::optional<Para> para(const PodNag& n) {
    Para p;
    if (jestJPKV7(n)) {
        const std::string symbol = symbolDefinicji(n.DPNID);
        for (const auto& b : Blizniaki)
            if (symbol == b.symbolJPK) p.b = &b;
        if (!p.b || (p.b->kwartalny && n.Miesiac % 3 != 0)) return std::nullopt;
        p.jpk = n.GIDNumer, p.jpkDpn = n.DPNID, p.rok = n.Rok, p.akceptowanaJPK = true;
        p.okres = p.b->kwartalny ? Short(n.Miesiac / 3) : n.Miesiac;
        p.deklaracja = najnowszaZaakceptowana(
            "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = ? AND PON_Rok = ? AND "
            "PON_Miesiac = ? AND PON_Status IN (1, 2) AND PON_GIDNumer <> ?",
            {std::int64_t{p.b->gidTyp}, std::int64_t{p.b->wersja}, std::int64_t{p.rok}, std::int64_t{p.okres},
             std::int64_t{n.GIDNumer}});
        if (p.deklaracja == 0) return std::nullopt;
        return p;
    }
    for (const auto& b : Blizniaki)
        if (n.GIDTyp == b.gidTyp && n.Wersja == b.wersja) p.b = &b;
    if (!p.b) return std::nullopt;
    p.deklaracja = n.GIDNumer, p.rok = n.Rok, p.okres = n.Miesiac;
    const Short miesiacJPK = p.b->kwartalny ? Short(n.Miesiac * 3) : n.Miesiac;
    host::db::runSqlParams(
        "SELECT N.PON_GIDNumer, N.PON_DPNID FROM HYK.PodNag N JOIN HYK.DefPodNag D ON D.DPN_ID = N.PON_DPNID WHERE "
        "N.PON_GIDTyp = ? AND N.PON_TypPodatku = 606 AND D.DPN_Symbol = ? AND N.PON_Rok = ? AND N.PON_Miesiac = ? AND "
        "N.PON_Status IN (1, 2) AND N.PON_GIDNumer <> ? ORDER BY N.PON_GIDNumer DESC LIMIT 1",
        {std::int64_t{TypDeklaracjiDefiniowanej}, std::string(p.b->symbolJPK), std::int64_t{n.Rok},
         std::int64_t{miesiacJPK}, std::int64_t{n.GIDNumer}},
        [&](const std::vector<host::Value>& r) {
            p.jpk = Long(host::valueInt(r[0]));
            p.jpkDpn = Long(host::valueInt(r[1]));
        });
    if (p.jpk == 0) return std::nullopt;
    return p;
}


}  // namespace

std::vector<std::string> BledyWalidacjiJPK(const PodNag& n) {
    if (!jestJPKV7(n)) return {};
    JPKWalidacjaClass w;
    return w.Bledy(n.GIDNumer, n.TypPodatku, n.Wersja);
}

bool PotwierdzPolaWpisaneJPK(const PodNag& n) {
    if (!jestJPKV7(n)) return true;
    std::string lista;
    // The register's total of a box as its definition computes it from the stored rows.
    eksport::SumyZapisaneJPK sumy(n.GIDNumer);
    const auto pola = polaJPK(n.GIDNumer, n.DPNID);
    for (const auto& p : vat7::g20::PolaJPK) {
        if (!p.rejestr) continue;
        const std::string nazwa = "P_" + std::to_string(p.poleJPK);
        const auto it = pola.find(nazwa);
        if (it == pola.end() || !it->second.wpisane || lista.find(nazwa + " ") != std::string::npos) continue;
        std::optional<Decimal> rejestr;
        try {
            if (const auto t = sumy.suma(it->second.element)) rejestr = kwotaTekstu(*t);
        } catch (const std::exception&) {
            continue;   // a stored value that is no amount: the sums check refuses it before this
        }
        if (!rejestr || *rejestr == it->second.kwota) continue;
        // A box no row carries (the stock-taking tax typed with no row of it) leaves the records'
        // control sums short of the declaration part just as a box typed over the rows does.
        lista += (lista.empty() ? "" : "; ") + nazwa + " wpisano " + kwotaDoTekstu(it->second.kwota) +
                 (rejestr->isZero() ? ", a żaden wiersz ewidencji nie niesie tej kwoty (kolumna K_" +
                                          std::to_string(p.poleJPK) + "), więc sumy kontrolne ewidencji jej nie obejmą"
                                    : ", z ewidencji " + kwotaDoTekstu(*rejestr));
    }
    if (lista.empty()) return true;
    return host::HYKERR(30468, "Pola części deklaracyjnej JPK wpisano ponad kwoty z ewidencji: " + lista + ".",
                        "Czy mimo to zaakceptować plik?") == host::ButtonYes;
}

bool PotwierdzZgodnoscZBlizniakiem(const PodNag& n) {
    const auto p = para(n);
    if (!p) return true;
    const auto pola = polaJPK(p->jpk, p->jpkDpn);
    const auto pozycje = pozycjeDeklaracji(p->b->gidTyp, p->deklaracja);
    // The return's boxes of each of the file's boxes, summed.
    std::map<Short, std::pair<Decimal, std::string>> zDeklaracji;
    for (const auto& pj : vat7::g20::PolaJPK) {
        auto& [kwota, numery] = zDeklaracji[pj.poleJPK];
        const auto it = pozycje.find(pj.item);
        if (it != pozycje.end()) kwota += it->second;
        numery += (numery.empty() ? "" : "+") + std::to_string(pj.poleVat7);
    }
    std::string lista;
    for (const auto& [pole, para] : zDeklaracji) {
        const auto it = pola.find("P_" + std::to_string(pole));
        const Decimal jpk = it != pola.end() ? it->second.kwota : Decimal{};
        if (jpk == para.first) continue;
        lista += fmt::format("{}P_{} JPK {} wobec poz. {} {}: {}", lista.empty() ? "" : "; ", pole, kwotaDoTekstu(jpk),
                             para.second, p->b->nazwa, kwotaDoTekstu(para.first));
    }
    if (lista.empty()) return true;
    const std::string okres = okresTekst(p->rok, p->okres, p->b->kwartalny);
    const std::string tekst =
        p->akceptowanaJPK
            ? fmt::format("Część deklaracyjna pliku {} różni się od zaakceptowanej deklaracji {} za {}: {}.", p->b->symbolJPK,
                          p->b->nazwa, okres, lista)
            : fmt::format("Deklaracja {} za {} różni się od części deklaracyjnej zaakceptowanego pliku {}: {}.", p->b->nazwa,
                          okres, p->b->symbolJPK, lista);
    return host::HYKERR(30468, tekst, "Czy mimo to zaakceptować?") == host::ButtonYes;
}

}  // namespace vatxml

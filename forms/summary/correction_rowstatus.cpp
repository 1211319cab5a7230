// VAT-UEK: the previous state of the period, the was/is pairs with their row statuses, their
// grouping into positions, the correction sums and the sheets of the period.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "forms/summary/form_data.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace summary {

using host::db::buf;

const host::Layout<QTParyNIP>& QTParyNIP::layout() {
    using R = QTParyNIP;
    using host::fld;
    static const host::Layout<R> l{
        {fld("IdGrupyNip", &R::IdGrupyNip), fld("KrajB", &R::KrajB, 20), fld("NipB", &R::NipB, 20),
         fld("WartoscB", &R::WartoscB, 15, 2), fld("TrojstronneB", &R::TrojstronneB),
         fld("StatusWierszaB", &R::StatusWierszaB), fld("KrajJ", &R::KrajJ, 20), fld("NipJ", &R::NipJ, 20),
         fld("WartoscJ", &R::WartoscJ, 15, 2), fld("TrojstronneJ", &R::TrojstronneJ),
         fld("StatusWierszaJ", &R::StatusWierszaJ)}};
    return l;
}

namespace {

std::string kluczKontrahenta(const WierszSekcji& r) {
    return std::to_string(r.KntNumer) + ':' + std::to_string(r.KnaPierwotny) + ':' + std::to_string(r.Trojstronne);
}
std::string tozsamosc(std::string_view kraj, std::string_view nip, Long troj) {
    return przytnij(kraj) + '\x1f' + przytnij(nip) + '\x1f' + std::to_string(troj);
}
std::string tozsamosc(const WierszSekcji& r) { return tozsamosc(r.Kraj, r.Nip, r.Trojstronne); }
bool pusty(const WierszSekcji& r) { return przytnij(r.Kraj).empty() && przytnij(r.Nip).empty(); }
bool obaWypelnione(const WierszSekcji& r) { return !przytnij(r.Kraj).empty() && !przytnij(r.Nip).empty(); }
// The declarations of the period that make the previous state: the two kinds of the form's kind.
std::string okresPoprzedniej(KindPair k) {
    return fmt::format("(PON_TypPodatku={} OR PON_TypPodatku={}) AND PON_Rok=? AND PON_Miesiac=?", k.summary,
                       k.correction);
}

// Groups looked up by the identity of one side: the first group (in creation order) whose side
// has the identity now. A side filled later joins the index; a stale entry is skipped.
class IndeksStrony {
public:
    IndeksStrony(host::Queue<QTParyNIP>& grupy, bool jest) : grupy_(grupy), jest_(jest) {}
    void dodaj(std::size_t i) { mapa_[klucz(grupy_[i])].push_back(i); }
    QTParyNIP* znajdz(const std::string& id) {
        auto it = mapa_.find(id);
        if (it == mapa_.end()) return nullptr;
        std::size_t best = SIZE_MAX;
        for (std::size_t i : it->second)
            if (i < best && klucz(grupy_[i]) == id) best = i;
        return best == SIZE_MAX ? nullptr : &grupy_[best];
    }

private:
    std::string klucz(const QTParyNIP& g) const {
        return jest_ ? tozsamosc(g.KrajJ, g.NipJ, g.TrojstronneJ) : tozsamosc(g.KrajB, g.NipB, g.TrojstronneB);
    }
    host::Queue<QTParyNIP>& grupy_;
    bool jest_;
    std::unordered_map<std::string, std::vector<std::size_t>> mapa_;
};

void stronaB(QTParyNIP& g, const WierszSekcji& b) {
    g.KrajB = b.Kraj;
    g.NipB = b.Nip;
    g.WartoscB = b.Wartosc;
    g.TrojstronneB = b.Trojstronne;
    g.StatusWierszaB = Byte(b.CzyscKnt);
}
void stronaJ(QTParyNIP& g, const WierszSekcji& j) {
    g.KrajJ = j.Kraj;
    g.NipJ = j.Nip;
    g.WartoscJ = j.Wartosc;
    g.TrojstronneJ = j.Trojstronne;
    g.StatusWierszaJ = Byte(j.CzyscKnt);
}

}  // namespace

void SummaryData::ZbudujKorekte(Section& s) {
    if (paryParzyste()) return ZbudujParyParzyste(s);
    std::vector<WierszSekcji> t(s.wyniki.begin(), s.wyniki.end());
    for (auto& r : t) {
        r.Kraj = host::CLIP(r.Kraj);
        r.Nip = host::CLIP(r.Nip);
    }
    s.wyniki.free();
    std::unordered_map<std::string, std::size_t> poprzedni;
    for (std::size_t i = 0; i < s.poprzedni.records(); ++i) poprzedni.try_emplace(kluczKontrahenta(s.poprzedni[i]), i);
    auto& pary = s.listaPar;
    pary.clear();
    std::unordered_set<std::string> klucze;
    auto dodajPare = [&](const WierszSekcji& b, const WierszSekcji& j) {
        pary.push_back(b);
        pary.push_back(j);
        klucze.insert(kluczKontrahenta(b));
        klucze.insert(kluczKontrahenta(j));
    };
    for (const auto& r : t) {
        auto it = poprzedni.find(kluczKontrahenta(r));
        WierszSekcji b, j = r;
        if (it == poprzedni.end()) {
            b.KntNumer = r.KntNumer;
            b.KnaPierwotny = r.KnaPierwotny;
            b.KnaNumer = r.KnaNumer;
            b.Akronim = r.Akronim;
            b.CzyscKnt = j.CzyscKnt = 1;
        } else {
            b = s.poprzedni[it->second];
            const bool inna = przytnij(b.Nip) != przytnij(r.Nip) || przytnij(b.Kraj) != przytnij(r.Kraj);
            b.CzyscKnt = j.CzyscKnt = inna ? 2 : b.Wartosc != r.Wartosc ? 4 : 5;
        }
        dodajPare(b, j);
    }
    for (const auto& p : s.poprzedni) {
        // A position an earlier correction withdrew (blank VAT number) is not withdrawn again.
        if (klucze.count(kluczKontrahenta(p)) || przytnij(p.Nip).empty()) continue;
        WierszSekcji b = p, j;
        j.Trojstronne = p.Trojstronne;
        j.KntNumer = p.KntNumer;
        j.KnaPierwotny = p.KnaPierwotny;
        j.KnaNumer = p.KnaNumer;
        b.CzyscKnt = j.CzyscKnt = 3;
        pary.push_back(b);
        pary.push_back(j);
    }
    GrupujParyKorekty(s);
}

void SummaryData::GrupujParyKorekty(Section& s) {
    s.pary.free();
    s.detale.free();
    Short n = 0;
    auto& grupy = s.pary;
    auto detal = [&](WierszSekcji b, WierszSekcji j, Short g1, Short g2) {
        b.Jest = 0;
        j.Jest = 1;
        b.IdGrupa1 = j.IdGrupa1 = g1;
        b.IdGrupa2 = j.IdGrupa2 = g2;
        s.detale.add(b);
        s.detale.add(j);
    };
    const auto& pary = s.listaPar;
    const std::size_t liczba = pary.size() / 2;

    // Pass 1: pairs whose two rows have one identity.
    std::unordered_map<std::string, std::size_t> obie;
    for (std::size_t k = 0; k < liczba; ++k) {
        const auto &b = pary[2 * k], &j = pary[2 * k + 1];
        if (tozsamosc(b) != tozsamosc(j)) continue;
        auto [it, nowa] = obie.try_emplace(tozsamosc(b) + '\x1e' + tozsamosc(j), grupy.records());
        if (nowa) {
            QTParyNIP g;
            g.IdGrupyNip = ++n;
            stronaB(g, b);
            stronaJ(g, j);
            grupy.add(g);
        } else {
            grupy[it->second].WartoscB += b.Wartosc;
            grupy[it->second].WartoscJ += j.Wartosc;
        }
        detal(b, j, grupy[it->second].IdGrupyNip, -1);
    }

    // Pass 2: pairs whose identity changed, new or withdrawn.
    IndeksStrony poJest(grupy, true), poBylo(grupy, false);
    for (std::size_t i = 0; i < grupy.records(); ++i) {
        poJest.dodaj(i);
        poBylo.dodaj(i);
    }
    auto nowaGrupa = [&](Short numer, const WierszSekcji* b, const WierszSekcji* j, Byte statusPustej) -> QTParyNIP* {
        QTParyNIP g;
        g.IdGrupyNip = numer;
        if (b) stronaB(g, *b); else g.StatusWierszaB = statusPustej;
        if (j) stronaJ(g, *j); else g.StatusWierszaJ = statusPustej;
        grupy.add(g);
        poJest.dodaj(grupy.records() - 1);
        poBylo.dodaj(grupy.records() - 1);
        return &grupy[grupy.records() - 1];
    };
    for (std::size_t k = 0; k < liczba; ++k) {
        const auto &b = pary[2 * k], &j = pary[2 * k + 1];
        if (tozsamosc(b) == tozsamosc(j)) continue;
        Short sGrupa = 0;  // set per pair: no row is listed under an unrelated group
        Short numer = 0;
        // b where no group has it on the is side or only with a blank was side: fill or add.
        auto wypelnijLubDodaj = [&](Short m) {
            QTParyNIP* k2 = poJest.znajdz(tozsamosc(b));
            if (k2 && przytnij(k2->KrajB).empty() && przytnij(k2->NipB).empty()) {
                stronaB(*k2, b);
                poBylo.dodaj(std::size_t(k2 - &grupy[0]));
                numer = k2->IdGrupyNip;
            } else {
                sGrupa = 0;
                numer = nowaGrupa(m ? m : ++n, &b, &j, 0)->IdGrupyNip;
            }
        };
        if (QTParyNIP* g = poJest.znajdz(tozsamosc(j))) {
            if (przytnij(b.Kraj) == przytnij(g->KrajB) && przytnij(b.Nip) == przytnij(g->NipB) &&
                b.Trojstronne == j.Trojstronne) {
                g->WartoscB += b.Wartosc;
                g->WartoscJ += j.Wartosc;
                numer = g->IdGrupyNip;
            } else if (pusty(b)) {
                g->WartoscJ += j.Wartosc;
                numer = g->IdGrupyNip;
            } else {
                if (obaWypelnione(j)) {
                    sGrupa = g->IdGrupyNip;
                    g->WartoscJ += j.Wartosc;
                }
                numer = g->IdGrupyNip;
                if (QTParyNIP* h = poBylo.znajdz(tozsamosc(b))) {
                    h->WartoscB += b.Wartosc;
                    numer = h->IdGrupyNip;
                } else if (!pusty(j)) {
                    numer = nowaGrupa(++n, &b, nullptr, Byte(j.CzyscKnt))->IdGrupyNip;
                } else {
                    wypelnijLubDodaj(0);
                }
            }
        } else {
            const Short m = ++n;
            if (QTParyNIP* h = poBylo.znajdz(tozsamosc(b))) {
                if (obaWypelnione(b)) {
                    sGrupa = h->IdGrupyNip;
                    h->WartoscB += b.Wartosc;
                }
                numer = nowaGrupa(m, nullptr, &j, Byte(j.CzyscKnt))->IdGrupyNip;
            } else if (!pusty(j)) {
                numer = nowaGrupa(m, &b, &j, 0)->IdGrupyNip;
            } else {
                wypelnijLubDodaj(m);
            }
        }
        detal(b, j, numer, sGrupa);
    }

    for (auto& g : grupy) {
        g.WartoscJ = zaokraglij(g.WartoscJ, NieZaokraglaj);
        g.WartoscB = zaokraglij(g.WartoscB, NieZaokraglajBylo);
    }
    grupy.sort(&QTParyNIP::KrajJ, &QTParyNIP::NipJ, &QTParyNIP::TrojstronneJ, &QTParyNIP::KrajB, &QTParyNIP::NipB,
               &QTParyNIP::TrojstronneB);
}

void SummaryData::SumujKorekty() {
    if (paryParzyste()) return SumujParyParzyste();
    for (auto& s : sekcje) {
        if (!s.def) continue;
        s.byloN = s.byloT = s.jestN = s.jestT = Decimal{};
        for (const auto& g : s.pary) {
            if (g.KrajB == g.KrajJ && g.NipB == g.NipJ && g.WartoscB == g.WartoscJ) continue;
            const bool split = s.def->triangular;
            (split && g.TrojstronneJ ? s.jestT : s.jestN) += g.WartoscJ;
            (split && g.TrojstronneB ? s.byloT : s.byloN) += g.WartoscB;
        }
        s.korektaN = s.jestN - s.byloN;
        s.korektaT = s.jestT - s.byloT;
    }
}

Step SummaryData::PoliczArkuszeOkresu() {
    PoliczArkusze();
    Long wlasne = 0;
    for (auto& s : sekcje) wlasne = std::max(wlasne, s.arkusze);
    IloscKorekt = wlasne;
    const auto& p = buf<PodNag>();
    Long inne = 0;
    int rc = host::db::runSqlParams(
        "SELECT ISNULL(SUM(POE_KwotaL),0) FROM HYK.PodElem INNER JOIN HYK.PodNag ON PON_GidTyp = POE_GidTyp and "
        "PON_GidNumer = POE_GidNumer WHERE PON_TypPodatku=? AND PON_Rok=? AND PON_Miesiac=? AND POE_GIDLp = 6 AND "
        "PON_Numer<> ? AND PON_Status<> 3",
        {std::int64_t(p.TypPodatku), std::int64_t(p.Rok), std::int64_t(p.Miesiac), std::int64_t(p.Numer)},
        [&](const std::vector<host::Value>& r) {
            if (!r.empty()) inne = Long(host::valueDecimal(r[0]).value_or(Decimal{}).toInt64());
        });
    if (rc != 0) inne = 0;
    const Long okresu = wlasne + inne;
    ArkuszeOkresu = okresu ? okresu : wlasne;
    return Step::GoOn;
}

Step SummaryData::szukajPoprzedniej() {
    const PodNag wlasna = buf<PodNag>();
    Znaleziono = false;
    IdPoprzedniej = 0;
    Short& typPoprzedniej = typPoprzedniej_;
    typPoprzedniej = 0;
    Long numerKorekty = -1;
    WersjaOkresu = 0;
    // The VAT-UE first, then the corrections by number: the last one read wins per contractor.
    const auto& okresRekordu = v_->period;
    const KindPair rodzaje = rodzajePoprzedniej();
    const std::string okres = okresPoprzedniej(rodzaje);
    const std::vector<host::Value> argumenty{std::int64_t(wlasna.Rok), std::int64_t(wlasna.Miesiac)};
    int rc = host::db::runSqlParams(
        "SELECT PON_GIDNumer, PON_TypPodatku, PON_Wersja, PON_Status, PON_Numer FROM HYK.PodNag WHERE " + okres +
            " ORDER BY PON_TypPodatku, PON_Numer, PON_GIDNumer",
        argumenty, [&](const std::vector<host::Value>& r) {
            const Long id = Long(host::valueInt(r[0]));
            const Short typ = Short(host::valueInt(r[1])), wersja = Short(host::valueInt(r[2]));
            const int status = int(host::valueInt(r[3]));
            const Long numer = Long(host::valueInt(r[4]));
            if (wersja < okresRekordu.minWersja || wersja > okresRekordu.maxWersja) return;
            if (id == wlasna.GIDNumer || status == 3) return;
            WersjaOkresu = wersja;
            if (status != 1 && status != 2) return;
            if (typ == rodzaje.summary) {
                Znaleziono = true;
                if (typPoprzedniej != rodzaje.correction) {
                    IdPoprzedniej = id;
                    typPoprzedniej = typ;
                }
            } else if (typ == rodzaje.correction && numer > numerKorekty) {
                numerKorekty = numer;
                IdPoprzedniej = id;
                typPoprzedniej = typ;
            }
        });
    if (rc != 0) {
        blad_ = host::db::POBIERZBLADADO();
        host::HYKERR(120, "PodNag", blad_, "ZnajdzPoprzedniaDeklaracje");
        return Step::Refused;
    }
    if (v_->hooks.workingVersion) v_->hooks.workingVersion(*this);
    if (!Znaleziono) {
        const std::string tekst =
            TypPodatku == v_->id.quarterlyKind
                ? host::TlumaczClass().TlumaczTekst("kwartale ") + fmt::format("{:04}/{}", wlasna.Rok, wlasna.Miesiac)
                : host::TlumaczClass().TlumaczTekst("miesiącu ") + fmt::format("{:04}/{:02}", wlasna.Rok, wlasna.Miesiac);
        // The form corrected is named: a VAT-27 correction has no VAT-UE to look for.
        const bool vat27 = v_->id.family == Family::Vat27 || v_->id.family == Family::Vat27K;
        host::HYKERR(8331, tekst, vat27 ? "VAT-27" : "VAT-UE");
        return Step::Refused;
    }
    return Step::GoOn;
}

Step SummaryData::ZnajdzPoprzedniaDeklaracje() {
    const bool bezPar = paryCoS.empty();
    const PodNag wlasna = buf<PodNag>();
    host::db::BufferGuard<PodNag> guard;
    if (Step s = szukajPoprzedniej(); stops(s)) return s;
    const Short typPoprzedniej = typPoprzedniej_;
    const auto& okresRekordu = v_->period;
    const KindPair rodzaje = rodzajePoprzedniej();
    const Short korekta = rodzaje.correction;
    // The rows are read from declarations of the versions the search above counted: one of another
    // form version of the period (a 3B filing beside a version-3 one) is no part of this form's
    // previous state, and its corrections' was rows would be read as positions, since the search
    // above found no accepted correction among them.
    const std::string okres = okresPoprzedniej(rodzaje) + " AND PON_Wersja BETWEEN ? AND ?";
    const std::vector<host::Value> argumenty{std::int64_t(wlasna.Rok), std::int64_t(wlasna.Miesiac),
                                             std::int64_t(okresRekordu.minWersja), std::int64_t(okresRekordu.maxWersja)};
    for (auto& s : sekcje) s.poprzedni.free();
    std::array<std::unordered_map<std::string, std::size_t>, 3> klucze;
    if (bezPar) paryCoSPrzeniesione.free();
    const auto& cos = v_->callOffStock;
    int rc = host::db::runSqlParams(
        "SELECT POE_GIDNumer, POE_GIDLp, PON_TypPodatku, PON_Status, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM, "
        "POE_KntNumer, POE_KNAIdGrupy, POE_KNAId, POE_StatusWiersza, ISNULL(KnA_Akronim, ''), POE_Pozycja, "
        "POE_SubPozycja FROM HYK.PodElem INNER JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = "
        "POE_GIDNumer LEFT JOIN HYK.KntAdresy ON KnA_GIDNumer = POE_KNAId WHERE " +
            okres + " AND (PON_Numer<? OR PON_TypPodatku<>?) ORDER BY PON_TypPodatku, PON_Numer, PON_GIDNumer, POE_GIDLp",
        {argumenty[0], argumenty[1], argumenty[2], argumenty[3], std::int64_t(wlasna.Numer), std::int64_t(korekta)},
        [&](const std::vector<host::Value>& r) {
            const Long id = Long(host::valueInt(r[0]));
            const Short lp = Short(host::valueInt(r[1])), typ = Short(host::valueInt(r[2]));
            const int status = int(host::valueInt(r[3]));
            const Decimal kwotaL = host::valueDecimal(r[6]).value_or(Decimal{});
            // The was side is rounded as the declaration it corrects was: that one's switch, not
            // the last one read (a draft or a cancelled declaration corrects nothing).
            if (lp == ItemNoRounding && id == IdPoprzedniej) NieZaokraglajBylo = kwotaL.isZero() ? 0 : 1;
            if (typPoprzedniej == korekta && lp % 2 == 1 && typ != rodzaje.summary) return;
            if (status != 1 && status != 2) return;
            PodElem e;
            e.Nazwa = host::valueText(r[4]);
            e.Opis = host::valueText(r[5]);
            e.KwotaL = kwotaL;
            e.KwotaM = host::valueDecimal(r[7]).value_or(Decimal{});
            e.KntNumer = Long(host::valueInt(r[8]));
            e.KNAIdGrupy = Long(host::valueInt(r[9]));
            e.KNAId = Long(host::valueInt(r[10]));
            e.StatusWiersza = Byte(host::valueInt(r[11]));
            // A row belongs to the section whose item range holds it, as the load reads it (the
            // last item of a range included).
            for (std::size_t i = 0; i < sekcje.size(); ++i) {
                auto& s = sekcje[i];
                if (!s.def || lp < s.def->firstItem || lp > s.def->lastItem) continue;
                WierszSekcji w = wierszPozycji(s.def->stored, e);
                w.Kraj = host::CLIP(w.Kraj);
                w.Nip = host::CLIP(w.Nip);
                w.Nazwa = host::CLIP(w.Nazwa);
                w.Akronim = host::CLIP(host::valueText(r[12]));
                if (paryParzyste()) {
                    // The corrected rows first, then the earlier corrections in number order: the
                    // row read last is the previous state of its position.
                    auto [it, nowy] = klucze[i].try_emplace(kluczPary(*OpcjePar, w), s.poprzedni.records());
                    if (nowy) s.poprzedni.add(w);
                    else nalozPare(*OpcjePar, s.poprzedni[it->second], w);
                    return;
                }
                auto [it, nowy] = klucze[i].try_emplace(kluczKontrahenta(w), s.poprzedni.records());
                if (nowy) {
                    w.CzyscKnt = 0;
                    s.poprzedni.add(w);
                } else {
                    auto& p = s.poprzedni[it->second];
                    p.Kraj = w.Kraj;
                    p.Nip = w.Nip;
                    p.CzyscKnt = w.CzyscKnt;
                    p.Akronim = w.Akronim;
                    p.Wartosc = w.Wartosc;
                }
                return;
            }
            if (bezPar && id == IdPoprzedniej && lp >= cos.firstItem && lp <= cos.lastItem) {
                if (typPoprzedniej == korekta && lp % 2 == 1) return;
                QTParyCoS para;
                para.Pozycja = Long(host::valueInt(r[13]));
                auto& b = para.B;
                b.GidLp = lp;
                b.SubPozycja = Short(host::valueInt(r[14]));
                b.tekst.unpackMain(host::valueText(r[4]), cos);
                b.tekst.unpackReplaced(host::valueText(r[5]), cos);
                if (b.tekst.akronim.empty() && b.tekst.knaAkronim.empty()) return;
                b.KntNumer = e.KntNumer;
                b.KnaIdGrupy = e.KNAIdGrupy;
                b.KnaId = e.KNAId;
                b.PowrotnePrzem = e.KwotaM.isZero() ? 0 : 1;
                paryCoSPrzeniesione.add(para);
            }
        });
    if (rc != 0) {
        blad_ = host::db::POBIERZBLADADO();
        host::HYKERR(120, "PodElem", blad_, "ZnajdzPoprzedniaDeklaracje");
        return Step::Refused;
    }
    return Step::GoOn;
}

}  // namespace summary

// The generation parameters of a JPK declaration, remembered after each computation so that the
// editor can tell whether the file must be computed again, and the classification tests.
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"

#include <fmt/format.h>

#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/wersje/RegulyPIT.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/erp/editors.h"
#include "host/erp/marked_rows.h"
#include "host/rt/exports.h"
#include "host/rt/expr/expr.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/ui/events.h"
#include "host/ui/window.h"

#include <fmt/format.h>

#include <algorithm>

using namespace host;

void SilnikDeklaracjiClass::ZapamietajParametryGeneracji() {
    const PodNag& n = db::buf<PodNag>();
    SavPonRok = n.Rok;
    SavPonMiesiac = n.Miesiac;
    SavPonKorekta = n.Korekta;
    SavPonParamL1 = n.ParamL1;
    SavPonDataOd = n.DataOd;
    SavPonDataDo = n.DataDo;
    SavPonParamS1 = n.ParamS1;
    SavPonParamS2 = n.ParamS2;
    SavPonParamS3 = n.ParamS3;
    SavPonStrukturaSpr = n.StrukturaSprzedazy;
    SavUSNumer = n.USNumer;
}

Byte SilnikDeklaracjiClass::ZmienionoParametryGeneracji() const {
    const PodNag& n = db::buf<PodNag>();
    bool okres = n.DataOd != SavPonDataOd || n.DataDo != SavPonDataDo;
    switch (n.TypPodatku) {
    case 601: return n.ParamL1 != SavPonParamL1 || n.ParamS1 != SavPonParamS1 || okres;
    case 602:
        if (n.Rok != SavPonRok || n.Miesiac != SavPonMiesiac) return 1;
        if (n.Wersja < 2) return n.ParamL1 != SavPonParamL1;
        return n.Korekta != SavPonKorekta || n.StrukturaSprzedazy != SavPonStrukturaSpr;
    case 603: return n.ParamS1 != SavPonParamS1 || n.ParamS2 != SavPonParamS2 || n.ParamS3 != SavPonParamS3 || okres;
    case 604: return n.ParamL1 != SavPonParamL1 || n.ParamS1 != SavPonParamS1 || okres;
    case 605: return n.ParamL1 != SavPonParamL1 || okres;
    case 606: return n.USNumer != SavUSNumer;
    default: return 0;
    }
}

Byte SilnikDeklaracjiClass::CzyJPK(Short typPodatku) const {
    Short t = typPodatku ? typPodatku : TypPodatku;
    return t >= 601 && t <= 606 ? 1 : 0;
}

Byte SilnikDeklaracjiClass::CzyGUS(Short typPodatku) const {
    Short t = typPodatku ? typPodatku : TypPodatku;
    return t >= 501 && t <= 503 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Window events of the controls the engine drew.

namespace {
using ui::ControlType;
std::size_t pozycjaKontrolki(Queue<QTDEFINICJADEKLARACJI>& q, Long kontrolka, Long QTDEFINICJADEKLARACJI::*pole) {
    if (!kontrolka) return 0;
    return q.find([&](const QTDEFINICJADEKLARACJI& p) { return p.*pole == kontrolka; });
}
}  // namespace

void SilnikDeklaracjiClass::ObsluzZdarzenie() {
    if (!CzyZainicjalizowany() || !Okno || Bledna == 1) return;
    const Long f = Okno->field(), ev = Okno->event();
    if (!f || f < FF || f > LF || Okno->acceptAllRunning()) return;
    const ui::Control* c = Okno->find(f);
    if (!c) return;
    const ControlType typ = c->type;
    if (Blokada == 1 && typ != ControlType::Check && typ != ControlType::List) return;
    const Long klawisz = Okno->current().key;
    auto& q = *qDefinicja;
    const std::size_t zapamietany = q.pointer();

    if (ev == EVENT::Accepted && typ != ControlType::Button) {
        if (typ == ControlType::Check && KEY::code(klawisz) != KEY::MouseLeft2) {
            if (std::size_t pos = pozycjaKontrolki(q, f, &QTDEFINICJADEKLARACJI::KontrolkaNazwy)) {
                q.get(pos);
                // A list loads no page while collapsed, so expanding loads its stored rows: a
                // detail list's always, an aggregate list's when it has any (else it keeps the rows
                // its computation read).
                if (q.buf.Typ == TypLista && RozwinZwinListe() && (q.buf.Agreguj == 0 || CzyListaZapisana()))
                    PrzywrocStroneListy(0, q.buf.Lp, 0);
                return;
            }
            if (TypPodatku == 602 || TypPodatku == 606 || db::buf<PodNag>().TypPodatku == 602 ||
                db::buf<PodNag>().TypPodatku == 606) {
                if (std::size_t pos = pozycjaKontrolki(q, f, &QTDEFINICJADEKLARACJI::PokazWszystko)) {
                    q.get(pos);
                    const Long id = q.buf.ID;
                    auto& v = PokazWszystkieZaznaczone;
                    v.erase(std::remove(v.begin(), v.end(), id), v.end());
                    if (valueInt(Okno->value(f)) != 0) v.push_back(id);
                    PrzywrocStroneListy(0, q.buf.Lp, 0);
                    Okno->display();
                    return;
                }
            }
        }
        if (Blokada == 1) return;
        std::size_t pos = pozycjaKontrolki(q, f, &QTDEFINICJADEKLARACJI::Kontrolka);
        if (!pos) return;
        q.get(pos);
        if (q.buf.Typ == TypLista) return;
        if (odmowWpisanejKwotyJPK() || odmowWpisanejKwotyPIT()) return;
        {
            expr::BindScope scope;
            BindujZmienne();
            SprawdzOgraniczenia();
        }
        // A value typed over one the end of the computation gives is the user's until cleared.
        if (q.buf.Oblicz == 4 && TypMaSlot(q.buf.Typ) && q.buf.IndeksPola > 0) {
            const std::size_t i = std::size_t(q.buf.IndeksPola);
            q.buf.Wpisana = TypTekstowyZapisu(q.buf.Typ) ? !CLIP(sPole[i]).empty() : !nPole[i].isZero();
            q.put();
        }
        const Long id = q.buf.ID;
        biezacaKontrolkaZdarzenia_ = f;
        Oblicz(TrybAccept, q.buf.IndeksPola);
        biezacaKontrolkaZdarzenia_ = 0;
        ObliczZalezne(id);
        return;
    }
    if ((ev == EVENT::Accepted && typ == ControlType::Button) || KEY::code(klawisz) == KEY::MouseRight) {
        std::size_t pos = typ == ControlType::Button ? pozycjaKontrolki(q, f, &QTDEFINICJADEKLARACJI::KontrolkaNazwy)
                                                     : pozycjaKontrolki(q, f, &QTDEFINICJADEKLARACJI::Kontrolka);
        if (!pos) return;
        q.get(pos);
        if (q.buf.Typ == TypLista) return;
        ZdefiniujWyrazeniePozycji();
        return;
    }
    if (ev == EVENT::NewSelection) {
        if (typ == ControlType::List) {
            std::size_t pos = pozycjaKontrolki(q, f, &QTDEFINICJADEKLARACJI::Kontrolka);
            if (!pos) return;
            q.get(pos);
            if (ZmianaWierszaListy(q.buf.Lp)) UstawObiektZWierszaListy();
        } else if (typ == ControlType::Sheet) {
            if (pozycjaKontrolki(q, f, &QTDEFINICJADEKLARACJI::Kontrolka)) return;
            const Long zakladka = Okno->selectedTab(f);
            std::size_t pos = q.find([&](const QTDEFINICJADEKLARACJI& p) {
                return p.Typ == TypZakladkaPozioma && p.KontrolkaParenta == f && p.Kontrolka == zakladka;
            });
            if (pos) {
                AktywnaZakladkaPozioma = q[pos - 1].ID;
                WyszarzUkryj();
            }
            q.get(zapamietany);
        }
    }
}

// A box of the JPK_V7's declaration part takes only what its file can carry there, as the VAT-7's
// boxes do: refused where it is typed, before any computation takes it (the totals would add it,
// the save store it, and only the acceptance's check of the file would say so), and the box shows
// again what it held.
bool SilnikDeklaracjiClass::odmowWpisanejKwotyJPK() {
    const auto& p = qDefinicja->buf;
    if (db::buf<PodNag>().TypPodatku != 606 || p.IndeksPola <= 0 || !TypMaSlot(p.Typ) || !TypTekstowyZapisu(p.Typ))
        return false;
    std::string tag, rodzic;
    db::runSqlParams("SELECT DPE_XMLTagNazwa, DPE_XMLParTagNazwa FROM HYK.DefPodElem WHERE DPE_DPNID = ? AND DPE_ID = ?",
                     {std::int64_t(ID), std::int64_t(p.ID)}, [&](const std::vector<Value>& r) {
                         tag = CLIP(valueText(r[0]));
                         rodzic = CLIP(valueText(r[1]));
                     });
    if (rodzic != "PozycjeSzczegolowe" || tag.size() < 3 || !tag.starts_with("P_") ||
        tag.find_first_not_of("0123456789", 2) != std::string::npos)
        return false;
    const auto znak = vatxml::wersje::znakPolaJPKV7(std::stoi(tag.substr(2)));
    if (!znak) return false;
    const std::size_t i = std::size_t(p.IndeksPola);
    const std::string odmowa = vatxml::wersje::odmowaKwotyTekstu(sPole[i], tag, *znak);
    if (odmowa.empty()) return false;
    sPole[i] = i < sPolePokazane_.size() ? sPolePokazane_[i] : std::string();
    if (Okno && p.Kontrolka) {
        Okno->display(p.Kontrolka);
        Okno->select(p.Kontrolka);
    }
    HYKERR(2861, odmowa);
    return true;
}

// An amount box of a PIT-4R or PIT-8AR takes whole złoty, never below 0, as its file does: refused
// where it is typed, and the box shows again what it held.
bool SilnikDeklaracjiClass::odmowWpisanejKwotyPIT() {
    const auto& p = qDefinicja->buf;
    const PodNag& n = db::buf<PodNag>();
    if (p.IndeksPola <= 0 || !TypMaSlot(p.Typ) || TypTekstowyZapisu(p.Typ) || vatxml::SchematPIT(n).empty()) return false;
    const std::string kod = std::string(n.TypPodatku == vatxml::TypPodatkuPIT4R ? "PIT-4R" : "PIT-8AR") + " (" +
                            std::to_string(n.Wersja) + ")";
    const auto* f = std::find_if(std::begin(vatxml::wersje::FormularzePIT), std::end(vatxml::wersje::FormularzePIT),
                                 [&](const vatxml::wersje::FormularzPIT& x) { return kod == x.kodSystemowy; });
    if (f == std::end(vatxml::wersje::FormularzePIT) || p.Numer < f->pierwszaKwota || p.Numer > f->ostatniaKwota) return false;
    const std::size_t i = std::size_t(p.IndeksPola);
    const Decimal kwota = nPole[i];
    const std::string pole = CLIP(NapisPola(p));
    std::string odmowa = vatxml::wersje::odmowaKwoty(kwota, pole, vatxml::wersje::ZnakPola::Nieujemny);
    if (odmowa.empty() && !(kwota == kwota.truncateWhole()))
        odmowa = fmt::format("Kwota {} w polu {} ma grosze: pole przyjmuje kwotę w pełnych złotych. Kwota nie została "
                             "przyjęta.",
                             kwota.toPlainString(), pole);
    if (odmowa.empty()) return false;
    nPole[i] = i < nPolePokazane_.size() ? nPolePokazane_[i] : Decimal();
    if (Okno && p.Kontrolka) {
        Okno->display(p.Kontrolka);
        Okno->select(p.Kontrolka);
    }
    HYKERR(2861, odmowa);
    return true;
}

void SilnikDeklaracjiClass::PokazObiekt() {
    if (ObiGID.Numer == 0) return;
    if (ObiGID.Typ == 432) {
        if (exportHas<void(std::string)>(erp::DekretWynikowyNazwa))
            bind<void(std::string)>(erp::DekretWynikowyNazwa)(
                erp::identyfikatorObiektu(ObiGID.Typ, ObiGID.Firma, ObiGID.Numer, ObiGID.Lp));
        return;
    }
    if (ObiGID.Typ == 448) {
        // This host keeps no chart of accounts: the account cannot be read.
        HYKERR(1010, "Konta");
        return;
    }
    using Formatka = void(Short, Long, Long, Short, Long, Byte);
    if (exportHas<Formatka>("FORMATKADOKUMENTU"))
        bind<Formatka>("FORMATKADOKUMENTU")(ObiGID.Typ, ObiGID.Firma, ObiGID.Numer, ObiGID.Lp, 6, 1);
}

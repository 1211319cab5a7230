#include "forms/vat7/engine/policies.h"

#include "forms/vat7/engine/form_data.h"
#include "host/rt/text.h"

namespace vat7 {
namespace {

// Which declarations a row of a status table is for.
enum class Gdy : Byte { Zawsze, Niezaksiegowana, Zaksiegowana, ZaksiegowanaLubKorekty };

struct WierszStatusow {
    StatusList tabela;
    Byte status;
    Gdy gdy;
    ListaStatusow lista;
};

constexpr Byte B = 0, Za = 1, Zt = 2, An = 3;

// The first row of the table that fits the declaration decides.
constexpr WierszStatusow Tabele[] = {
    {StatusList::T20, 0, Gdy::Zawsze, {{B, Za, Zt}, 3, 1}},
    {StatusList::T20, 1, Gdy::Niezaksiegowana, {{B, Za, Zt}, 3, 2}},
    {StatusList::T20, 1, Gdy::Zaksiegowana, {{Za, Zt}, 2, 1}},
    {StatusList::T20, 2, Gdy::ZaksiegowanaLubKorekty, {{Zt}, 1, 1}},
    {StatusList::T20, 2, Gdy::Zawsze, {{Zt, An}, 2, 1}},
    {StatusList::T20, 3, Gdy::Zawsze, {{An}, 1, 1}},
    // Approval only after posting (or by the official receipt).
    {StatusList::T19, 0, Gdy::Zawsze, {{B, Za}, 2, 1}},
    {StatusList::T19, 1, Gdy::Niezaksiegowana, {{B, Za}, 2, 2}},
    {StatusList::T19, 1, Gdy::Zaksiegowana, {{Za, Zt}, 2, 1}},
    {StatusList::T19, 2, Gdy::ZaksiegowanaLubKorekty, {{Zt}, 1, 1}},
    {StatusList::T19, 2, Gdy::Zawsze, {{Zt, An}, 2, 1}},
    {StatusList::T19, 3, Gdy::Zawsze, {{An}, 1, 1}},
    // Forms without VAT-ZD, and VAT-7K (7), whose change refuses a cancellation over VAT-ZD
    // correction documents only when it is chosen: only posting keeps an approved declaration
    // from being offered the cancellation.
    {StatusList::TnoZD, 0, Gdy::Zawsze, {{B, Za, Zt}, 3, 1}},
    {StatusList::TnoZD, 1, Gdy::Niezaksiegowana, {{B, Za, Zt}, 3, 2}},
    {StatusList::TnoZD, 1, Gdy::Zaksiegowana, {{Za, Zt}, 2, 1}},
    {StatusList::TnoZD, 2, Gdy::Zaksiegowana, {{Zt}, 1, 1}},
    {StatusList::TnoZD, 2, Gdy::Zawsze, {{Zt, An}, 2, 1}},
    {StatusList::TnoZD, 3, Gdy::Zawsze, {{An}, 1, 1}},
};

bool pasuje(Gdy g, bool zaksiegowana, bool korekty) {
    switch (g) {
    case Gdy::Zawsze: return true;
    case Gdy::Niezaksiegowana: return !zaksiegowana;
    case Gdy::Zaksiegowana: return zaksiegowana;
    case Gdy::ZaksiegowanaLubKorekty: return zaksiegowana || korekty;
    }
    return false;
}

}  // namespace

std::string_view ListaStatusow::tekst(Byte i) const {
    switch (i < ile ? statusy[i] : Byte(0xFF)) {
    case B: return StatusBufor;
    case Za: return StatusZaakceptowana;
    case Zt: return StatusZatwierdzona;
    case An: return StatusAnulowana;
    default: return {};
    }
}

ListaStatusow listaStatusow(StatusList tabela, Byte status, bool zaksiegowana, bool korektyVatZd) {
    for (const auto& w : Tabele)
        if (w.tabela == tabela && w.status == status && pasuje(w.gdy, zaksiegowana, korektyVatZd)) return w.lista;
    return {};
}

bool ksiegowanieMozliwe(PostingGate brama, const PodNag& p, bool saPredekrety, bool blokadaZapisu, bool listaWczytana) {
    if (p.Zaksiegowano != 0) return false;
    const bool schemat = p.SchematNumer != 0;
    switch (brama) {
    case PostingGate::Journal: return !host::CLIP(p.Dziennik).empty() && saPredekrety;
    case PostingGate::Loose: return p.NieKsiegowac == 0;
    case PostingGate::Scheme: return schemat && saPredekrety;
    case PostingGate::SchemeLock: return schemat && saPredekrety && !blokadaZapisu;
    case PostingGate::SchemeLoaded: return schemat && listaWczytana;
    }
    return false;
}

}  // namespace vat7

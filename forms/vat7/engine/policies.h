#pragma once
// The policies of a version record that the window reads as data: the entries of the status drop
// list for a declaration's state, and the gate of the posting button. The window builds its
// controls from these answers; no code asks which version it runs.
#include <array>
#include <string_view>

#include "forms/vat7/engine/form_version.h"
#include "host/db/schema/declarations.h"
#include "host/rt/types.h"

namespace vat7 {

// The drop list of a status: the status codes it offers (0 "Bufor" .. 3 "Anulowana") and the
// entry selected, counted from 1. No entries: the form has no status list.
struct ListaStatusow {
    std::array<Byte, 3> statusy{};
    Byte ile = 0;
    Byte wybrany = 0;
    std::string_view tekst(Byte i) const;  // untranslated text of entry i (0-based)
};

// `zaksiegowana`: PON_Zaksiegowano; `korektyVatZd`: VAT-ZD correction documents were generated on
// either side.
ListaStatusow listaStatusow(StatusList tabela, Byte status, bool zaksiegowana, bool korektyVatZd);

// Whether the posting button may be enabled for a declaration not yet posted: a journal or a
// scheme chosen as the gate says, and pre-postings to post.
bool ksiegowanieMozliwe(PostingGate brama, const PodNag& p, bool saPredekrety, bool blokadaZapisu, bool listaWczytana);

}  // namespace vat7

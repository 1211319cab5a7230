// The taxpayer's address section of the forms whose generation has one: the country drop list over
// the customs countries, the address controls' availability and the country check of acceptance.
// The controls are the generation's address rows ("?VAT7:Tekst_<item>"), so the shell needs no
// list of its own.
#include <algorithm>

#include "forms/vat7/window/form.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/view.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace vat7 {

namespace {

// The drop list shows the Polish name and the code; the name is what the box stores.
constexpr std::string_view FormatKrajow = "100L(2)~Nazwa PL~@s21@17L(2)|~Kod~@s3@";

std::string kontrolkaPola(Short item) { return "?VAT7:Tekst_" + std::to_string(item); }

}  // namespace

const host::Layout<Vat7Form::KrajCelny>& Vat7Form::KrajCelny::layout() {
    using host::fld;
    static const host::Layout<KrajCelny> l{{fld("KPC:NazwaPL", &KrajCelny::NazwaPL, 51), fld("KPC:Kod", &KrajCelny::Kod, 3)}};
    return l;
}

// Read when the window has opened. A table that cannot be read is reported with the host's
// warning and leaves the list empty; the window stays, the stored country is kept and the check
// before acceptance still asks for one. A stored name the table no longer has selects nothing and
// stays in the box, unless the record empties an unknown country.
void Vat7Form::WczytajKrajeCelne() {
    const Short kraj = countryItem(d.generation());
    if (!v.features.addressSection || !v.features.countryList || kraj == 0) return;
    const std::string lista = kontrolkaPola(kraj);
    krajeCelne.free();
    bool czytelna = true;
    {
        host::db::BufferGuard<KrajeCelne> zachowany;
        host::db::ViewBrowser<KrajeCelne> widok;
        widok.Init("KeyNazwa");
        if (widok.Open() != 0) {
            host::STANDARDWARNING(36);
            czytelna = false;
        } else {
            int r = 0;
            while ((r = widok.Next()) == 0) {
                krajeCelne.buf = KrajCelny{host::cut(host::CLIP(host::db::buf<KrajeCelne>().NazwaPL), 51),
                                           host::cut(host::CLIP(host::db::buf<KrajeCelne>().Kod), 3)};
                krajeCelne.add();
            }
            widok.Close();
            // Decision: a country table that cannot be read to its end is said (35) and leaves the
            // list empty, rather than closing the window: the declaration stays readable and
            // savable, and its stored country is kept.
            if (r != host::ErrNoRecords) {
                host::STANDARDWARNING(35, "KrajeCelne");
                czytelna = false;
            }
        }
    }
    if (!czytelna) krajeCelne.free();
    std::vector<std::string> nazwy;
    for (std::size_t i = 0; i < krajeCelne.records(); ++i) nazwy.push_back(krajeCelne[i].NazwaPL);
    w.setFrom(lista, nazwy);
    (void)w.setFormat(lista, FormatKrajow);
    const std::string zapisany = host::CLIP(d.Tekst[std::size_t(kraj)]);
    Long wybor = 0;
    if (!zapisany.empty()) {
        const auto it = std::find(nazwy.begin(), nazwy.end(), zapisany);
        if (it != nazwy.end()) wybor = Long(it - nazwy.begin()) + 1;
        // Only a list that was read can tell a country unknown: an empty or unreadable table
        // keeps what is stored.
        else if (v.kindData.unknownCountryEmptied && !nazwy.empty()) {
            d.Tekst[std::size_t(kraj)].clear();
            (void)w.setText(lista, "");
        }
    }
    w.setSelection(lista, wybor);
    w.display(w.id(lista));
}

// The country follows the header fields: open while the boxes may change ("Bufor", not sent). The
// other address boxes are entries of the first page and go read-only with the page's boxes, so that
// an accepted address can still be read and copied.
void Vat7Form::DostepnoscAdresu(bool bufor) {
    if (!v.features.addressSection) return;
    if (const Short kraj = countryItem(d.generation())) bufor ? w.enable(kontrolkaPola(kraj)) : w.disable(kontrolkaPola(kraj));
}

bool Vat7Form::BrakKraju() {
    const Short kraj = countryItem(d.generation());
    if (!v.features.addressSection || !v.features.countryList || kraj == 0 || !host::CLIP(d.Tekst[std::size_t(kraj)]).empty()) return false;
    przywrocStatus();
    w.select(kontrolkaPola(kraj));
    bladSprawdzenia = 1;
    host::HYKERR(8458);
    return true;
}

}  // namespace vat7

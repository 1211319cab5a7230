// The customs-country drop list of a summary window's address.
#include "forms/summary/window/countries.h"

#include <algorithm>
#include <vector>

#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/view.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace summary::window {

namespace {
// The drop list shows the Polish name and the code; the name is what the address stores.
constexpr std::string_view FormatListyKrajow = "100L(2)~Nazwa PL~@s50@17L(2)|~Kod~@s2@";
}  // namespace

const host::Layout<KrajCelny>& KrajCelny::layout() {
    using host::fld;
    static const host::Layout<KrajCelny> l{{fld("NazwaPL", &KrajCelny::NazwaPL, 50), fld("Kod", &KrajCelny::Kod, 2)}};
    return l;
}

bool ListaKrajow::Wypelnij(host::ui::Window& w, std::string_view kontrolka, const std::string& kraj) {
    kraje.free();
    // The rows in the order of the name key, each with its rank there (equal names share one).
    std::vector<std::pair<std::size_t, KrajCelny>> wiersze;
    bool przerwana = false;
    {
        host::db::BufferGuard<KrajeCelne> zachowany;
        host::db::ViewBrowser<KrajeCelne> widok;
        widok.Init("KeyNazwa");
        if (widok.Open() != 0) {
            host::STANDARDWARNING(36);
        } else {
            int r = 0;
            while ((r = widok.Next()) == 0) {
                const auto& k = host::db::buf<KrajeCelne>();
                KrajCelny kc{host::cut(host::CLIP(k.NazwaPL), 50), host::cut(host::CLIP(k.Kod), 2)};
                if (kc.Kod == "GR") kc.Kod = "EL";
                const std::size_t ranga =
                    !wiersze.empty() && wiersze.back().second.NazwaPL == kc.NazwaPL ? wiersze.back().first : wiersze.size();
                wiersze.emplace_back(ranga, std::move(kc));
            }
            widok.Close();
            if (r != host::ErrNoRecords) {
                host::STANDARDWARNING(35, "KrajeCelne");
                przerwana = true;
            }
        }
    }
    if (przerwana) wiersze.clear();
    // By code, then by name: the names in their key's order, one name's codes ascending.
    std::stable_sort(wiersze.begin(), wiersze.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.Kod < b.second.Kod;
    });
    std::vector<std::string> nazwy;
    for (auto& [ranga, k] : wiersze) {
        (void)ranga;
        nazwy.push_back(k.NazwaPL);
        kraje.buf = std::move(k);
        kraje.add();
    }
    w.bindList(kontrolka, kraje);
    w.setFrom(kontrolka, nazwy);
    (void)w.setFormat(kontrolka, FormatListyKrajow);
    // A stored country the list does not name stays in the box, selecting nothing; so does any
    // country while the table could not be read or is empty.
    const std::string szukany = host::CLIP(kraj);
    Long wybor = 0;
    if (!szukany.empty())
        if (const auto it = std::find(nazwy.begin(), nazwy.end(), szukany); it != nazwy.end()) wybor = Long(it - nazwy.begin()) + 1;
    w.setSelection(kontrolka, wybor);
    return przerwana;
}

}  // namespace summary::window

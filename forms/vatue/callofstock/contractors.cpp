// The contractor choice of the call-off stock editors (see contractors.h).
#include "forms/vatue/callofstock/contractors.h"

#include <fmt/format.h>

#include <algorithm>

#include "forms/vatue/callofstock/placeholders.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/contractor_api.h"
#include "host/erp/pickers.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/window.h"

namespace vatue::cos {
namespace {

using host::CLIP;
using host::db::buf;

constexpr const char* InnyKraj = "Kontrahent główny i zastąpiony są z różnych krajów.";

bool akceptuj(host::ui::Window& w, const KntKarty& k, const GrupaKontrahenta& g) {
    const std::string prefiks = CLIP(host::LEFT(k.NipPrefiks));
    if (prefiks.empty() || host::UPPER(prefiks) == "PL") {
        host::HYKERR(30522, "Nieprawidłowy kontrahent.", "Wybrano kontrahenta bez NIP lub kontrahenta krajowego");
        w.select(g.akronim);
        return false;
    }
    if (!CzyZgodneKraje(prefiks, g.drugi.Kod)) {
        host::HYKERR(30522, InnyKraj);
        w.select(g.akronim);
        return false;
    }
    return true;
}

void ustawAdres(Kontrahent& s, const KntAdresy& a) {
    s.KnaAkronim = CLIP(a.Akronim);
    s.KnaId = a.GIDNumer;
    s.KnaIdGrupy = a.KnAPierwotny;
    s.Kod = CLIP(a.NipPrefiks);
    // The VAT number without its country prefix, as the sections show it (the prefix is the code).
    s.Nip = CLIP(a.NipE).empty() ? CLIP(a.Nip) : CLIP(a.NipE);
}

void ustawKontrahenta(Kontrahent& s, const KntKarty& k) {
    s.KnaId = s.KnaIdGrupy = 0;
    s.Kod = s.Nip = s.KnaAkronim = {};
    s.GidNumer = k.GIDNumer;
    s.Akronim = s.AkronimKarty = CLIP(k.Akronim);
    s.Kod = CLIP(k.NipPrefiks);
    // The card's current address.
    host::db::BufferGuard<KntAdresy> zachowaj;
    auto& a = buf<KntAdresy>();
    a = KntAdresy{};
    a.GIDNumer = k.KnANumer;
    if (k.KnANumer == 0 || host::db::GET<KntAdresy>() != 0) {
        host::HYKERR(1010, "KntAdresy", host::FERROR());
        return;
    }
    ustawAdres(s, a);
}

}  // namespace

void WybierzKontrahenta(host::ui::Window& w, const GrupaKontrahenta& g) {
    host::db::BufferGuard<KntKarty> zachowaj;
    buf<KntKarty>() = KntKarty{};
    buf<KntKarty>().Akronim = g.k.Akronim;
    host::GLOBALREQUEST() = host::request::Select;
    host::bind<host::erp::ListaKontrahentow>(host::erp::ListaKontrahentowNazwa)();
    host::GLOBALREQUEST() = 0;
    if (host::GLOBALRESPONSE() != host::response::Completed) {
        w.select(g.akronim);
        return;
    }
    const KntKarty k = buf<KntKarty>();
    if (akceptuj(w, k, g)) ustawKontrahenta(g.k, k);
}

bool SprawdzAkronim(host::ui::Window& w, const GrupaKontrahenta& g) {
    if (CLIP(g.k.Akronim).empty()) return false;
    host::db::BufferGuard<KntKarty> zachowaj;
    buf<KntKarty>() = KntKarty{};
    buf<KntKarty>().Akronim = CLIP(g.k.Akronim);
    const bool znaleziony = host::db::GET<KntKarty>("KeyAkronim") == 0;
    const KntKarty k = buf<KntKarty>();
    if (znaleziony && akceptuj(w, k, g)) {
        ustawKontrahenta(g.k, k);
    } else {
        // Nothing of the group changes: the entry shows the contractor it still holds.
        g.k.Akronim = g.k.AkronimKarty;
        if (!znaleziony) w.select(g.akronim);
    }
    return true;
}

void WybierzAdres(host::ui::Window& w, const GrupaKontrahenta& g) {
    host::db::BufferGuard<KntKarty> zachowajKarte;
    host::db::BufferGuard<KntAdresy> zachowajAdres;
    buf<KntKarty>() = KntKarty{};
    buf<KntKarty>().GIDNumer = g.k.GidNumer;
    if (host::db::GET<KntKarty>() != 0) buf<KntKarty>() = KntKarty{};
    buf<KntAdresy>() = KntAdresy{};
    buf<KntAdresy>().Akronim = g.k.KnaAkronim;
    host::GLOBALREQUEST() = host::request::Select;
    host::bind<host::erp::ListaKontrahentow>(host::erp::ListaAdresowNazwa)();
    host::GLOBALREQUEST() = 0;
    if (host::GLOBALRESPONSE() != host::response::Completed) return;
    const KntAdresy a = buf<KntAdresy>();
    if (CzyZgodneKraje(a.NipPrefiks, g.drugi.Kod)) {
        ustawAdres(g.k, a);
    } else {
        host::HYKERR(30522, InnyKraj);
        w.select(g.akronim);
    }
}

summary::CallOffStockText tekstStrony(const Kontrahent& g, const Kontrahent& z) {
    summary::CallOffStockText t;
    t.kraj = g.Kod;
    t.nip = g.Nip;
    t.akronim = g.Akronim;
    t.knaAkronim = g.KnaAkronim;
    t.zKraj = z.Kod;
    t.zNip = z.Nip;
    t.zAkronim = z.Akronim;
    t.zKntNumer = z.GidNumer;
    t.zKnaIdGrupy = z.KnaIdGrupy;
    t.zKnaId = z.KnaId;
    t.zKnaAkronim = z.KnaAkronim;
    return t;
}

void stronaZTekstu(const summary::CallOffStockText& t, Long kntNumer, Long knaIdGrupy, Long knaId, Kontrahent& g,
                   Kontrahent& z) {
    g = Kontrahent{t.knaAkronim, kntNumer, knaIdGrupy, knaId, t.kraj, t.nip, t.akronim, t.akronim};
    z = Kontrahent{t.zKnaAkronim, t.zKntNumer, t.zKnaIdGrupy, t.zKnaId, t.zKraj, t.zNip, t.zAkronim, t.zAkronim};
}

bool PozycjaCoSPowtorzona(const summary::CallOffStockDef& def, const summary::CallOffStockText& t, bool powrotne,
                          Long gidTyp, Long gidNumer, StronaCoS strona, std::initializer_list<Short> wlasne,
                          std::string_view gdzie) {
    // The key as the file writes it: blanks and hyphens out (and case alike, as the card keeps it).
    auto klucz = [](const summary::CallOffStockText& x, long long zwrot) {
        const std::string z = host::NumerVatKarty(x.zNip);
        return host::NumerVatKarty(x.kraj) + "|" + host::NumerVatKarty(x.nip) + "|" +
               (z.empty() ? "zwrot " + std::to_string(zwrot) : z);
    };
    const std::string wlasny = klucz(t, powrotne ? 1 : 0);
    bool jest = false;
    (void)host::db::runSqlParams(
        "SELECT POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? "
        "AND POE_GIDLp BETWEEN ? AND ?",
        {gidTyp, gidNumer, Long(def.firstItem), Long(def.lastItem)}, [&](const std::vector<host::Value>& r) {
            const auto lp = host::valueInt(r[0]);
            if (std::find(wlasne.begin(), wlasne.end(), lp) != wlasne.end()) return;
            if (strona != StronaCoS::Kazda && (lp % 2 == 1) != (strona == StronaCoS::Bylo)) return;
            summary::CallOffStockText inny;
            inny.unpackMain(host::valueText(r[1]), def);
            inny.unpackReplaced(host::valueText(r[2]), def);
            if (klucz(inny, host::valueInt(r[3])) == wlasny) jest = true;
        });
    if (!jest) return false;
    const std::string z = host::NumerVatKarty(t.zNip);
    host::HYKERR(30522, gdzie.empty() ? std::string("Ta pozycja już jest w informacji:")
                                      : fmt::format("Ta pozycja ({}) już jest w informacji:", gdzie),
                 fmt::format("kontrahent {} {}, {}.", CLIP(t.kraj), CLIP(t.nip),
                             z.empty() ? std::string(powrotne ? "zwrot towarów" : "bez zwrotu towarów")
                                       : "zastąpiony " + z));
    return true;
}

}  // namespace vatue::cos

// VATUEKEdycjaPoz: one call-off stock was/is pair of a VAT-UEK (5) declaration (see pair_editor.h).
#include "forms/vatue/callofstock/pair_editor.h"

#include <algorithm>
#include <tuple>

#include "forms/vatue/callofstock/contractors.h"
#include "forms/vatue/callofstock/editor.h"
#include "forms/vatue/v5.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatue::cos {
namespace {

using host::CLIP;
using host::db::buf;
namespace ui = host::ui;
namespace EVENT = host::EVENT;

const ui::WindowDef& oknoPary() {
    using namespace ui;
    ControlDef linia;
    linia.type = ControlType::Line;
    linia.label = "?LINE1";
    // The 38 controls in tab order. The country codes beside the "Kod kraju:" prompts are shown,
    // never typed: a code comes with the contractor's address, checked against the other
    // contractor of its side, and goes into the stored text as it came.
    static const WindowDef def(
        "Pozycja VAT-UEK", NazwaEdytoraPary,
        {toolbar("?TOOLBAR1"), end(), sheet("?CurrentTab"), tab("?Tab1", "Ogólne"), prompt("?PROMPT1", "Jest:"),
         prompt("?PROMPT2", "Kod kraju:"), button("?BtnKontrahentJest", "Kontrahent"), button("?BtnAdresJest", "Adres"),
         button("?BtnKontrahentZastJest", "Kontrahent zastąpiony"), button("?BtnAdresZastJest", "Adres"),
         button("?BtnKontrahentBylo", "Kontrahent"), button("?BtnAdresBylo", "Adres"),
         button("?BtnKontrahentZastBylo", "Kontrahent zastąpiony"), button("?BtnAdresZastBylo", "Adres"),
         prompt("?PROMPT3", "Było:"), prompt("?PROMPT4", "Kod kraju:"), linia,
         entry("?GKNTB:KodKrajuB:2", "@s2").readOnly(), entry("?GKNTB:KodKrajuB", "@s2").readOnly(),
         entry("?GKNTB:AkronimB", "@s20"), entry("?GKNTB:KnaAkronimB", "@s20").readOnly(),
         entry("?GKNTB:NIPB", "@s20").readOnly(), entry("?ZKNTB:AkronimB", "@s20"),
         entry("?ZKNTB:KnaAkronimB", "@s20").readOnly(), entry("?ZKNTB:KodKrajuB", "@s2").readOnly(),
         entry("?ZKNTB:NIPB", "@s20").readOnly(), check("?PowrotnePrzemB", "Powrotne przemieszczenie"),
         check("?PowrotnePrzemJ", "Powrotne przemieszczenie"), entry("?GKNTJ:KodKrajuJ:2", "@s2").readOnly(),
         entry("?GKNTJ:KodKrajuJ", "@s2").readOnly(), entry("?ZKNTJ:KodKrajuJ", "@s2").readOnly(),
         entry("?GKNTJ:AkronimJ", "@s20"), entry("?GKNTJ:NIPJ", "@s20").readOnly(),
         entry("?GKNTJ:KnaAkronimJ", "@s20").readOnly(), entry("?ZKNTJ:AkronimJ", "@s20"),
         entry("?ZKNTJ:KnaAkronimJ", "@s20").readOnly(), entry("?ZKNTJ:NIPJ", "@s20").readOnly(), end(), end(),
         button("?Close", "Zamknij okno"), button("?BtnSave").tip("Zapisz zmiany")});
    return def;
}

// One side of the pair in the window: its main and replaced contractor, its return flag and the
// controls that name them.
struct Strona {
    Kontrahent g, z;
    Byte powrotne = 0;
    const char* btnKnt;
    const char* btnAdres;
    const char* btnZast;
    const char* btnAdresZast;
    const char* akronim;
    const char* knaAkronim;
    const char* zAkronim;
    const char* zKnaAkronim;
    const char* flaga;
    const char* tekstDlaBledu;  // the row's name in messages

    // Every id of both contractors is held as a number, the replaced contractor's address group
    // too (a copy of it as digits would only be converted back and forth).
    GrupaKontrahenta glowny() { return {g, z, akronim}; }
    GrupaKontrahenta zastapiony() { return {z, g, zAkronim}; }
    void wczytaj(const summary::CallOffStockSide& s) {
        stronaZTekstu(s.tekst, s.KntNumer, s.KnaIdGrupy, s.KnaId, g, z);
        powrotne = s.PowrotnePrzem;
    }
    void zapisz(summary::CallOffStockSide& s) const {
        s.tekst = tekstStrony(g, z);
        s.KntNumer = g.GidNumer;
        s.KnaIdGrupy = g.KnaIdGrupy;
        s.KnaId = g.KnaId;
        s.PowrotnePrzem = powrotne;
    }
};

bool wypelnione(const std::string& s) { return !CLIP(host::LEFT(s)).empty(); }

class EdytorPary {
public:
    explicit EdytorPary(PozycjaVATUEK& p) : poz(p), w(oknoPary()) {
        using ui::UseVar;
        for (Strona* s : {&b, &j}) {
            const std::string k = s == &b ? "B" : "J";
            w.use("?GKNT" + k + ":KodKraju" + k + ":2", UseVar(s->g.Kod, 2));
            w.use("?GKNT" + k + ":KodKraju" + k, UseVar(s->g.Kod, 2));
            w.use("?GKNT" + k + ":Akronim" + k, UseVar(s->g.Akronim, 20));
            w.use("?GKNT" + k + ":KnaAkronim" + k, UseVar(s->g.KnaAkronim, 20));
            w.use("?GKNT" + k + ":NIP" + k, UseVar(s->g.Nip, 20));
            w.use("?ZKNT" + k + ":KodKraju" + k, UseVar(s->z.Kod, 2));
            w.use("?ZKNT" + k + ":Akronim" + k, UseVar(s->z.Akronim, 20));
            w.use("?ZKNT" + k + ":KnaAkronim" + k, UseVar(s->z.KnaAkronim, 20));
            w.use("?ZKNT" + k + ":NIP" + k, UseVar(s->z.Nip, 20));
            w.use(s->flaga, UseVar(s->powrotne));
        }
    }
    void run();

private:
    PozycjaVATUEK& poz;
    ui::Window w;
    Long zadanie = 0, odpowiedz = host::response::Cancelled, id = 0;
    MenedzerEdytora pm{zadanie};
    bool okno = false;
    host::WindowHooks haki{HakiEdytorow, 0};
    Strona b{{}, {}, 0, "?BtnKontrahentBylo", "?BtnAdresBylo", "?BtnKontrahentZastBylo", "?BtnAdresZastBylo",
             "?GKNTB:AkronimB", "?GKNTB:KnaAkronimB", "?ZKNTB:AkronimB", "?ZKNTB:KnaAkronimB", "?PowrotnePrzemB",
             "PodElem-BYŁO"};
    Strona j{{}, {}, 0, "?BtnKontrahentJest", "?BtnAdresJest", "?BtnKontrahentZastJest", "?BtnAdresZastJest",
             "?GKNTJ:AkronimJ", "?GKNTJ:KnaAkronimJ", "?ZKNTJ:AkronimJ", "?ZKNTJ:KnaAkronimJ", "?PowrotnePrzemJ",
             "PodElem-JEST"};

    [[nodiscard]] bool OtworzOkno();
    void ZamknijOkno();
    void UstawDostepnosc();
    void obsluz(const std::string& c);
    [[nodiscard]] bool SprawdzPozycje();
    void Zapisz();
    // Both return true when the pair was written.
    [[nodiscard]] bool DodajParePozycji();
    [[nodiscard]] bool ZmienParePozycji();
    [[nodiscard]] bool zapiszWiersz(const Strona& s, const summary::CallOffStockSide& strona, Short lp);
};

void EdytorPary::run() {
    zadanie = host::GLOBALREQUEST();
    // The form always says what it wants; anything else only shows the pair.
    if (zadanie != host::request::Insert && zadanie != host::request::Change) zadanie = host::request::View;
    odpowiedz = host::response::Cancelled;
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    if (!host::db::checkOpenAll({"PodElem", "PodNag"})) {
        host::GLOBALRESPONSE() = odpowiedz;
        return;
    }
    if (!pm.start(NazwaEdytoraPary, id, haki) || !OtworzOkno()) return ZamknijOkno();
    while (w.next()) {
        if (haki.TakesEvent()) {
            w.cycle();
            continue;
        }
        const Long ev = w.event();
        if (ev == EVENT::Notify && host::NOTIFICATION() == 280) {
            w.breakLoop();
            continue;
        }
        if (ev == EVENT::Accepted)
            if (const auto* c = w.find(w.field())) obsluz(c->label);
        if (w.isOpen() && !w.cycled() && haki.ClosesEvent()) w.cycle();
    }
    ZamknijOkno();
}

bool EdytorPary::OtworzOkno() {
    w.open();
    okno = true;
    host::ZarejestrujKontrolkiOkna(w, haki, NazwaEdytoraPary);
    if (!haki.Opened()) return false;
    b.wczytaj(poz.para.B);
    j.wczytaj(poz.para.J);
    UstawDostepnosc();
    return true;
}

// As the VAT-UE position editor closes: the return hook while the window is still open, the exit
// hook last.
void EdytorPary::ZamknijOkno() {
    haki.Return();
    if (okno) w.close();
    pm.Zakonczenie();
    host::GLOBALRESPONSE() = odpowiedz;
    host::OGLOBALTHREADS().DeleteRecord(NazwaEdytoraPary, Long(host::THREAD()));
    haki.Exit();
}

void EdytorPary::UstawDostepnosc() {
    const auto przelacz = [&](const char* c, bool on) { on ? w.enable(c) : w.disable(c); };
    if (zadanie == host::request::View) {
        // Every button, entry and check box of both sides and the save: only "?Close" works.
        for (const auto& c : oknoPary().controls) {
            const bool strony = c.type == ui::ControlType::Entry || c.type == ui::ControlType::Check ||
                                (c.type == ui::ControlType::Button && c.label != "?Close");
            if (strony) w.disable(c.label);
        }
        return;
    }
    for (Strona* s : {&b, &j}) {
        const bool glowny = s->g.GidNumer != 0;
        przelacz(s->btnAdres, glowny);
        przelacz(s->flaga, glowny);
        if (!glowny) w.disable(s->knaAkronim);
        if (s->powrotne) {
            for (auto c : {s->btnZast, s->btnAdresZast, s->zAkronim, s->zKnaAkronim}) w.disable(c);
        } else {
            w.enable(s->btnZast);
            w.enable(s->zAkronim);
            const bool zast = s->z.GidNumer != 0;
            przelacz(s->btnAdresZast, zast);
            if (!zast) w.disable(s->zKnaAkronim);
        }
    }
}

void EdytorPary::obsluz(const std::string& c) {
    if (c == "?Close") {
        odpowiedz = host::response::Cancelled;
        w.breakLoop();
        return;
    }
    if (zadanie == host::request::View) return;
    if (c == "?BtnSave") return Zapisz();
    for (Strona* s : {&b, &j}) {
        const auto wyczyscGlownego = [&] {
            s->g = Kontrahent{};
            s->powrotne = 0;
        };
        if (c == s->btnKnt) WybierzKontrahenta(w, s->glowny());
        else if (c == s->btnZast) WybierzKontrahenta(w, s->zastapiony());
        else if (c == s->btnAdres) WybierzAdres(w, s->glowny());
        else if (c == s->btnAdresZast) WybierzAdres(w, s->zastapiony());
        else if (c == s->akronim) {
            if (!SprawdzAkronim(w, s->glowny())) wyczyscGlownego();
        } else if (c == s->zAkronim) {
            if (!SprawdzAkronim(w, s->zastapiony())) s->z = Kontrahent{};
        } else if (c == s->flaga) {
            if (s->powrotne) s->z = Kontrahent{};
        } else {
            continue;
        }
        break;
    }
    UstawDostepnosc();
}

bool EdytorPary::SprawdzPozycje() {
    // (rule holds, entry that takes the focus)
    const std::pair<bool, const char*> reguly[] = {
        {wypelnione(j.g.Akronim) || wypelnione(j.g.KnaAkronim) || wypelnione(b.g.Akronim) ||
             wypelnione(b.g.KnaAkronim),
         "?GKNTJ:AkronimJ"},
        {!wypelnione(j.g.Akronim) || wypelnione(j.g.KnaAkronim), "?GKNTJ:KnaAkronimJ"},
        {!wypelnione(j.g.KnaAkronim) || wypelnione(j.g.Akronim), "?GKNTJ:AkronimJ"},
        {!wypelnione(b.g.Akronim) || wypelnione(b.g.KnaAkronim), "?GKNTB:KnaAkronimB"},
        {!wypelnione(b.g.KnaAkronim) || wypelnione(b.g.Akronim), "?GKNTB:AkronimB"},
        {!wypelnione(b.z.Akronim) || wypelnione(b.g.Akronim), "?GKNTB:AkronimB"},
        {!wypelnione(j.z.Akronim) || wypelnione(j.g.Akronim), "?GKNTJ:AkronimJ"},
    };
    for (const auto& [spelniona, kontrolka] : reguly)
        if (!spelniona) {
            w.select(kontrolka);
            return false;
        }
    return true;
}

void EdytorPary::Zapisz() {
    if (!SprawdzPozycje()) return;
    b.zapisz(poz.para.B);
    j.zapisz(poz.para.J);
    // Each side is keyed against the same side of the other pairs, as the file's schema keys them; a
    // side without its main contractor is not written, so it has no key.
    for (const auto& [s, strona, gdzie] : {std::tuple{&b, &poz.para.B, StronaCoS::Bylo},
                                           std::tuple{&j, &poz.para.J, StronaCoS::Jest}}) {
        const bool pelny = !CLIP(s->g.Kod).empty() && !CLIP(s->g.Nip).empty();
        if (pelny && PozycjaCoSPowtorzona(uek5.callOffStock, strona->tekst, s->powrotne != 0, buf<PodNag>().GIDTyp,
                                          poz.GidNumer, gdzie, {poz.para.B.GidLp, poz.para.J.GidLp},
                                          gdzie == StronaCoS::Bylo ? "Było" : "Jest")) {
            w.select(s->akronim);
            return;
        }
    }
    odpowiedz = host::response::Completed;
    const bool zapisana = zadanie == host::request::Change ? ZmienParePozycji() : DodajParePozycji();
    if (zapisana) w.breakLoop();
}

bool EdytorPary::DodajParePozycji() {
    const auto& def = uek5.callOffStock;
    const auto& p = buf<PodNag>();
    host::db::BufferGuard<PodElem> zachowaj;
    {
        // The highest number is read and both rows added under one write lock.
        host::db::Transaction tx(NazwaEdytoraPary);
        if (!tx.begun()) {
            host::HYKERR(1012, "PodElem", host::FERROR());
            return false;
        }
        Long max = 0;
        if (host::db::runSqlParams("SELECT MAX(POE_GIDLp) FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND "
                                   "POE_GIDLp >= ? AND POE_GIDLp <= ?",
                                   {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{def.firstItem},
                                    std::int64_t{def.lastItem}},
                                   [&](const std::vector<host::Value>& r) {
                                       if (!r.empty() && !host::valueIsNull(r[0])) max = Long(host::valueInt(r[0]));
                                   }) != 0) {
            tx.rollback();
            host::HYKERR(2861, "Podczas odczytu z tabeli PodElem wystąpił błąd.");
            odpowiedz = host::response::Cancelled;
            return false;
        }
        // A failed read or a full section says so, as the VAT-UE editor does, instead of closing
        // the window without a word.
        if (max >= def.lastItem - 1) {
            // No room for two rows: said, and the window closes.
            tx.rollback();
            host::HYKERR(2861, "Osiągnięto maksymalną liczbę pozycji w seksji. Nie można dodać kolejnej pozycji.");
            odpowiedz = host::response::Cancelled;
            return true;
        }
        const Short n = Short(std::max<Long>(max, def.firstItem - 1) + 1);
        auto wiersz = [&](const Strona& s, const summary::CallOffStockSide& strona, Short lp, Short sub) {
            auto& e = kluczElementu(p, lp);
            e.Pozycja = n;
            e.SubPozycja = sub;
            e.TypPodatku = 17;
            e.Rok = p.Rok;
            e.Miesiac = p.Miesiac;
            e.Nazwa = strona.tekst.packMain(def);
            e.Opis = strona.tekst.packReplaced(def);
            e.KntNumer = strona.KntNumer;
            e.KNAIdGrupy = strona.KnaIdGrupy;
            e.KNAId = strona.KnaId;
            e.KwotaM = Decimal(int(s.powrotne));
            return host::db::ADD<PodElem>() == 0;
        };
        if (wiersz(b, poz.para.B, n, 1) && wiersz(j, poz.para.J, Short(n + 1), 2) && tx.commit()) {
            poz.para.J.GidLp = Short(n + 1);
            poz.para.J.SubPozycja = 2;
            return true;
        }
        // A row not added (a concurrent pair took the numbers): nothing of the pair stays, the
        // window stays open and the user saves again.
        const std::string blad = host::FERROR();
        tx.rollback();
        host::HYKERR(1012, "PodElem", blad);
        return false;
    }
}

bool EdytorPary::zapiszWiersz(const Strona& s, const summary::CallOffStockSide& strona, Short lp) {
    const auto& def = uek5.callOffStock;
    auto& e = buf<PodElem>();
    e = PodElem{};
    e.GIDTyp = buf<PodNag>().GIDTyp;
    e.GIDNumer = poz.GidNumer;
    e.GIDLp = lp;
    if (lp == 0 || host::db::GET<PodElem>("PrimaryNoType") != 0) {
        host::HYKERR(1010, s.tekstDlaBledu, host::FERROR());
        return false;
    }
    e.Nazwa = strona.tekst.packMain(def);
    e.Opis = strona.tekst.packReplaced(def);
    e.KwotaM = Decimal(int(s.powrotne));
    e.KntNumer = strona.KntNumer;
    e.KNAIdGrupy = strona.KnaIdGrupy;
    e.KNAId = strona.KnaId;
    if (host::db::PUT<PodElem>() != 0) {
        host::HYKERR(1012, s.tekstDlaBledu, host::FERROR());
        return false;
    }
    return true;
}

bool EdytorPary::ZmienParePozycji() {
    host::db::BufferGuard<PodElem> zachowaj;
    host::db::Transaction tx(NazwaEdytoraPary);
    if (!tx.begun()) {
        host::HYKERR(1012, "PodElem", host::FERROR());
        return false;
    }
    if (zapiszWiersz(b, poz.para.B, poz.para.B.GidLp) && zapiszWiersz(j, poz.para.J, poz.para.J.GidLp) && tx.commit())
        return true;
    tx.rollback();
    return false;
}

}  // namespace

void VATUEKEdycjaPoz(PozycjaVATUEK& pozycja) {
    EdytorPary e(pozycja);
    e.run();
}

}  // namespace vatue::cos

#include "forms/definicje/DPNLista.h"

#include <exception>

#include "forms/definicje/Definicje.h"
#include "forms/definicje/ListaStron.h"
#include "forms/definicje/MenuListy.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/exports.h"
#include "host/rt/layout.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/ui/window.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/window_manager.h"

namespace definicje {
namespace {

namespace EVENT = host::EVENT;
namespace KEY = host::KEY;
constexpr Long ZdarzenieKlawiszListyDPN = 0x401;

// One row of the list: symbol, version, validity, checksum and id, each with its four colours,
// and the row's position.
struct WierszDefinicji {
    LISTA_KOMORKA(std::string, Symbol, {})
    LISTA_KOMORKA(Short, Wersja, 0)
    LISTA_KOMORKA(Long, DataOd, 0)
    LISTA_KOMORKA(Long, DataDo, 0)
    LISTA_KOMORKA(std::string, SumaKontrolna, {})
    LISTA_KOMORKA(Long, ID, 0)
    std::string Position;
    static const host::Layout<WierszDefinicji>& layout() {
        using W = WierszDefinicji;
        static const host::Layout<W> l{{
            KOMORKA_LISTY(W, "DPN:Symbol", Symbol, 20), KOMORKA_LISTY(W, "DPN:Wersja", Wersja),
            KOMORKA_LISTY(W, "DPN:DataOd", DataOd), KOMORKA_LISTY(W, "DPN:DataDo", DataDo),
            KOMORKA_LISTY(W, "DPN:SumaKontrolna", SumaKontrolna, 32), KOMORKA_LISTY(W, "DPN:ID", ID),
            host::fld("Position", &W::Position, 2048),
        }};
        return l;
    }
};

// The columns as the window sets them when it opens: colours per cell in every column, the
// version's picture after the host's number settings.
std::string FormatListyDefinicji() {
    return "45L(2)|M*~Symbol~@s20@28R(2)|M~Wersja~L" + host::USTAWFORMAT("@n-7_") +
           "@*62C|M~Data początkowa~@d17b@*40C|M~Data końcowa~@D17B@*";
}

const host::ui::WindowDef& definicjaOknaListy() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Definicje deklaracji podatkowych", NazwaListy,
        {
            ui::toolbar("?TOOLBAR1"),
                ui::button("?PrintButton_Zaslepka"),
            ui::end(),
            ui::sheet("?CurrentTab"),
                ui::tab("?Tab1", "Ogólne"),
                    ui::listBox("?List", "45L(2)|M*~Symbol~@s20@28R(2)|M~Wersja~L@n-7_@62C|M~Data początkowa~@d17b@"
                                         "40C|M~Data końcowa~@D17B@")
                        .imm().tip("Przegląd danych"),
                ui::end(),
            ui::end(),
            ui::button("?Insert", "Nowy"),
            ui::button("?Change", "Karta"),
            ui::button("?Delete", "Usuń"),
            ui::button("?Close", "Zamknij okno"),
        }};
    return def;
}

class OknoDefinicji {
public:
    OknoDefinicji()
        : lista_("DefPodNag", "BRW1:", [](const std::vector<host::Value>& v, WierszDefinicji& r) {
              DefPodNag n{};
              DefPodNag::table().layout.fill(n, v);
              r.Symbol = n.Symbol, r.Wersja = n.Wersja, r.DataOd = n.DataOd, r.DataDo = n.DataDo;
              r.SumaKontrolna = n.SumaKontrolna, r.ID = n.ID;
              // A signed definition shows its symbol in blue, aqua while selected.
              const bool podpisana = !host::CLIP(n.SumaKontrolna).empty();
              r.SymbolNormalFG = podpisana ? Niebieski : -1;
              r.SymbolSelectedFG = podpisana ? Turkusowy : -1;
              return true;
          }) {}

    void run() {
        if (host::G_OTWARTEOKNOHYKERR) return;
        zadanie_ = host::GLOBALREQUEST();
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        pm_.UstawInfoProcedury(NazwaListy);
        pm_.PROCEDURAID = ProceduraListy;
        if (!host::db::checkOpenAll({"DefPodNag"}) || !pm_.Inicjalizacja()) return zamknij();
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = NazwaListy;
        wm_.OPROCEDUREMGR = &pm_;
        if (!wm_.ProcedureSetup()) return zamknij();
        if (!haki_.Start()) return zamknij();
        wm_.BeforeWindowOpening();
        lista_.podlacz(w_, "?List", ZdarzenieWymuszoneOdswiezenie);
        (void)w_.setFormat("?List", FormatListyDefinicji());
        if (auto* l = w_.find("?List")) l->keyEvent = ZdarzenieKlawiszListyDPN;
        // A column header orders the list by that column; the definition's id keeps it unique.
        lista_.sortujNaglowkiem({"DPN:ID"}, {}, [this] { poWczytaniu(); });
        wm_.AddEventTaker(lista_.naglowek());
        host::ZarejestrujKontrolkiOkna(w_, haki_, NazwaListy);
        // The tool bar holds only the print placeholder: with the host's ribbon or its docked tool
        // bar it is not shown.
        if (!host::G_DONTUSERIBBON || host::G_USEVTDOCKEDTOOLBAR) w_.hide("?TOOLBAR1");
        oknoOtwarte_ = true;
        if (!haki_.Opened()) return zamknij();
        lista_.paski(ProceduraListy, NumerListyDefinicji, "DPN:Symbol");
        wm_.Init();
        wm_.RestoreWindowPos();
        wm_.AfterWindowOpening();
        menu_.init(w_, "?List", ProceduraListy, NumerListyDefinicji);
        w_.open();
        wm_.SetAlerts();
        while (w_.next()) {
            if (wm_.OfferEvent(haki_)) {
                w_.cycle();
                continue;
            }
            obsluz();
            if (wm_.AfterHandling(haki_, nullptr)) w_.cycle();
        }
        zamknij();
    }

private:
    void obsluz() {
        const Long ev = w_.event(), f = w_.field();
        if (ev == EVENT::OpenWindow) {
            const bool naRekordzie = zadanie_ == host::request::Select || zadanie_ == host::request::SelectMany;
            if (naRekordzie) {
                lista_.otworzNa("DPN:Symbol,DPN:Wersja", "", host::db::buf<DefPodNag>());
            } else {
                lista_.otworz("DPN:Symbol,DPN:Wersja", "");
            }
            poWczytaniu();
            w_.select("?List");
            return;
        }
        if (ev == ZdarzenieBlokadyProcedury) {
            (void)host::OBANPROCEDURESMANAGER().AddProcedure(ProceduraListy);
            return;
        }
        if (ev == ZdarzenieWymuszoneOdswiezenie) {
            lista_.odswiez();
            poWczytaniu();
            return;
        }
        if (f == w_.id("?List")) {
            if (ev == ZdarzenieKlawiszListyDPN) klawisz(w_.current().key);
            else if (host::ui::listScrollOf(int(ev))) lista_.przewin(ev), biezacy();
            else if (ev == EVENT::NewSelection) biezacy();
            return;
        }
        if (ev != EVENT::Accepted) return;
        if (f == w_.id("?Close")) {
            w_.post(EVENT::CloseWindow);
        } else if (f == w_.id("?Insert") || f == w_.id("?Change") || f == w_.id("?Delete")) {
            if (!w_.enabled(f) || w_.hidden(f)) return;
            biezacy();
            const AkcjaListy a = AkcjaPrzycisku(f == w_.id("?Insert"), f == w_.id("?Delete"), !lista_.pusta());
            if (a.zadanie == host::request::Insert && !a.kopia) host::db::CLEAR<DefPodNag>();
            const bool zakonczona = WywolajEdytor(&DPNEdycja, a, f, zadanie_ == host::request::View);
            if (zakonczona) {
                if (a.zadanie == host::request::Delete) {
                    lista_.odswiez();
                } else {
                    lista_.znajdz(host::db::buf<DefPodNag>());
                }
                poWczytaniu();
            }
            w_.select("?List");
        }
    }

    void klawisz(Long k) {
        host::SETKEYCODE(k);
        if (menu_.klawisz(k)) return;
        if (lista_.klawiszPrzewijania(k)) return biezacy();
        const Long kod = KEY::code(k), mod = KEY::modifiers(k);
        if (kod == KEY::MouseLeft2 && mod == 0 && !lista_.pusta() && zadanie_ != host::request::Select) w_.press("?Change");
        else if (kod == KEY::Insert && (mod == 0 || mod == KEY::Ctrl)) w_.press("?Insert");
        else if (kod == KEY::Delete && mod == 0) w_.press("?Delete");
        else if (kod == KEY::Enter && mod == KEY::Ctrl) w_.press("?Change");
        else if (mod == 0 && ((kod >= KEY::A && kod <= KEY::A + 25) || (kod >= KEY::Digit0 && kod <= KEY::Digit0 + 9))) {
            // A typed character: the first definition at or after (that character, version 0).
            auto& n = host::db::buf<DefPodNag>();
            n.Symbol = std::string(1, char(kod));
            n.Wersja = 0;
            lista_.znajdz(n);
            poWczytaniu();
        }
    }

    void poWczytaniu() {
        const bool wiersze = !lista_.pusta();
        wiersze ? w_.enable("?Change") : w_.disable("?Change");
        wiersze && zadanie_ != host::request::Select ? w_.enable("?Delete") : w_.disable("?Delete");
        if (wiersze) biezacy();
        else host::db::CLEAR<DefPodNag>();
    }

    // The selected definition, read whole into the buffer.
    void biezacy() {
        const auto* r = lista_.wybrany();
        if (!r) return;
        host::db::CLEAR<DefPodNag>();
        host::db::buf<DefPodNag>().ID = r->ID;
        if (host::db::GET<DefPodNag>() != 0) host::db::CLEAR<DefPodNag>();
    }

    void zamknij() {
        haki_.Return();
        wm_.FinishWindow(oknoOtwarte_);
        pm_.Zakonczenie();
        host::GLOBALRESPONSE() = host::response::Cancelled;
        host::OGLOBALTHREADS().DeleteRecord(NazwaListy, Long(host::THREAD()));
        haki_.Exit();
    }

    host::ui::Window w_{definicjaOknaListy()};
    host::HYKWindowManagerClass wm_;
    host::VTProcedureManagerClass pm_;
    ListaStron<WierszDefinicji> lista_;
    MenuListy menu_;
    Long zadanie_ = 0;
    // The list's procedure calls every window hook of the host.
    host::WindowHooks haki_{host::AllWindowHooks, ProceduraListy};
    bool oknoOtwarte_ = false;
};

}  // namespace
}  // namespace definicje

void DPNLISTA() {
    try {
        definicje::OknoDefinicji o;
        o.run();
    } catch (const std::exception& e) {
        host::HYKERR(2861, std::string(definicje::NazwaListy) + ":", e.what());
    }
}
HOST_EXPORT(DPNLISTA)

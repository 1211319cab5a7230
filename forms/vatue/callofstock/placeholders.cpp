// The country-code test of the call-off stock editors, the placeholder element editor and the two
// empty exports.
#include "forms/vatue/callofstock/placeholders.h"

#include "forms/vatue/callofstock/editor.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/translator.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatue {

Byte CzyZgodneKraje(std::string_view a, std::string_view b) {
    const std::string x = host::CLIP(host::LEFT(a)), y = host::CLIP(host::LEFT(b));
    if (x.empty() || y.empty()) return 1;
    return x == y ? 1 : 0;
}

}  // namespace vatue

namespace {

namespace ui = host::ui;
constexpr const char* NazwaEdytoraElementu = "VATUEKEdycjaElem";
// The module's own events the editor answers: the ban of its procedure, the two refreshes, the
// end of the opening (from then on list selections count).
constexpr Long BlokadaProcedury = 0x50D, Odswiez = 0x501, OdswiezBezWymuszenia = 0x502, KoniecOtwierania = 0xFFE;
// The prompt the window starts in when its position names no field.
constexpr Long PierwszePole = 4;

// The window manager of the editor: its own Init only hides the tool bar of a window that the
// runtime opens without one.
class OknoElementu : public host::HYKWindowManagerClass {
public:
    void Init() override {
        if (host::PasekOknaUkryty()) WINDOW->hide("?TOOLBAR1");
        HYKWindowManagerClass::Init();
    }
};

}  // namespace

// An editor without an element: the window opens empty and the answer is always "cancelled". Its
// steps are those of every form window, so that extensions, bans and saved positions see it as one.
// Recorded: the title translation (the host's translator keeps the text), the heights adjusted in
// programmatic mode and for the hidden tool bar, the tab attribute and the docked tool bar have
// no effect headless.
void VATUEKEDYCJAELEM(std::string) {
    constexpr const char* nazwa = NazwaEdytoraElementu;
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    const Long odpowiedz = host::response::Cancelled;
    host::VTProcedureManagerClass pm;
    OknoElementu wm;
    static const ui::WindowDef def("Caption", nazwa,
                                   {ui::toolbar("?TOOLBAR1"), ui::end(), ui::sheet("?CurrentTab"), ui::tab("?Tab1", "Ogólne"),
                                    ui::prompt("?PROMPT1", "1"), ui::end(), ui::end()});
    ui::Window w(def);
    host::WindowHooks haki{vatue::cos::HakiEdytorow, 0};
    bool otwarte = false;
    Long id = 0;
    // The closing steps: the return hook while the window is still open, then the window, the
    // procedure, the answer, the thread's record and the exit hook.
    auto koniec = [&] {
        haki.Return();
        wm.FinishWindow(otwarte);
        if (otwarte) host::POPUPWYCZYSCKOLEJKEKONTROLEK(id);
        pm.Zakonczenie();
        host::GLOBALRESPONSE() = odpowiedz;
        host::OGLOBALTHREADS().DeleteRecord(nazwa, Long(host::THREAD()));
        haki.Exit();
    };
    if (host::G_OTWARTEOKNOHYKERR.load() > 0) return koniec();
    pm.UstawInfoProcedury(nazwa);
    if (pm.Inicjalizacja() == 0 || wm.ProcedureSetup() == 0) return koniec();
    id = pm.PodajProceduraID();
    // A right click that called the editor does not reach its window.
    if (host::KEYCODE() == host::KEY::MouseRight) host::SETKEYCODE(0);
    haki.setProcedureId(id);
    if (!haki.Start()) return koniec();
    wm.WINDOW = &w;
    wm.SPROCEDURENAME = nazwa;
    wm.OPROCEDUREMGR = &pm;
    wm.BeforeWindowOpening();
    w.open();
    otwarte = true;
    w.setTitle(host::OTLUMACZ().TlumaczTekst(w.title()));
    host::ZarejestrujKontrolkiOkna(w, haki, nazwa);
    if (!haki.Opened()) return koniec();
    host::ZWIEKSZOKNO();
    host::SUBCLASSUJKONTROLKIDLATLUMACZEN();
    wm.Init();
    if (!host::G_DONTUSERIBBON || host::G_USEVTDOCKEDTOOLBAR) w.hide("?TOOLBAR1");
    const Long pierwsze = wm.RestoreWindowPos();
    wm.AfterWindowOpening();
    wm.SetAlerts();
    bool otwierane = true;  // selections wait for the end of the opening
    bool wymus = false;
    const auto odswiez = [&] {
        if (w.acceptAllRunning()) return;
        wm.RefreshWindow(wymus ? 1 : 0);
        wymus = false;
    };
    while (w.next()) {
        const Long ev = w.event();
        if (wm.OfferEvent(haki)) {
            w.cycle();
            continue;
        }
        if (ev == host::EVENT::Notify && host::NOTIFICATION() == 280) {
            w.breakLoop();
            continue;
        }
        switch (ev) {
        case BlokadaProcedury: (void)host::OBANPROCEDURESMANAGER().AddProcedure(id); break;
        case Odswiez: wymus = true; [[fallthrough]];
        case OdswiezBezWymuszenia: odswiez(); break;
        case host::EVENT::OpenWindow:
            w.post(KoniecOtwierania);
            w.select(pierwsze ? pierwsze : PierwszePole);
            break;
        case host::EVENT::Rejected: w.select(w.field()); break;
        case KoniecOtwierania: otwierane = false; break;
        default: break;
        }
        if (ev == host::EVENT::NewSelection && otwierane) {
            w.cycle();
            continue;
        }
        if (ev == host::EVENT::NewSelection && w.field() == w.id("?CurrentTab")) odswiez();
        if (haki.ClosesEvent()) w.cycle();
    }
    koniec();
}

void VUECOSCZYDUPLIKACJAPOZYCJI() {}
void VUECOSCZYKNTGLOWNYZASTAPIONYTAKISAM() {}

HOST_EXPORT(VATUEKEDYCJAELEM, "element=")
HOST_EXPORT(VUECOSCZYDUPLIKACJAPOZYCJI)
HOST_EXPORT(VUECOSCZYKNTGLOWNYZASTAPIONYTAKISAM)

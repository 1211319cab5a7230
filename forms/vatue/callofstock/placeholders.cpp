// The country-code test of the call-off stock editors, the placeholder element editor and the two
// empty exports.
#include "forms/vatue/callofstock/placeholders.h"

#include <fmt/format.h>

#include <optional>

#include "forms/summary/callofstock_text.h"
#include "forms/vatue/callofstock/editor.h"
#include "forms/vatue/v5.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"

#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatue {

Byte CzyZgodneKraje(std::string_view a, std::string_view b) {
    const std::string x = host::CLIP(host::LEFT(a)), y = host::CLIP(host::LEFT(b));
    if (x.empty() || y.empty()) return 1;
    return x == y ? 1 : 0;
}

}  // namespace vatue

void VATUEKEDYCJAELEM(std::string) {
    namespace ui = host::ui;
    constexpr const char* nazwa = "VATUEKEdycjaElem";
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    const Long odpowiedz = host::response::Cancelled;
    host::VTProcedureManagerClass pm;
    host::WindowHooks haki{vatue::cos::HakiEdytorow, 0};
    auto koniec = [&] {
        haki.Return();
        pm.Zakonczenie();
        host::GLOBALRESPONSE() = odpowiedz;
        host::OGLOBALTHREADS().DeleteRecord(nazwa, Long(host::THREAD()));
        haki.Exit();
    };
    if (host::G_OTWARTEOKNOHYKERR.load() > 0) return koniec();
    pm.UstawInfoProcedury(nazwa);
    if (pm.Inicjalizacja() == 0) return koniec();
    const Long id = pm.PodajProceduraID();
    haki.setProcedureId(id);
    if (!haki.Start()) return koniec();
    static const ui::WindowDef def("Caption", nazwa,
                                   {ui::toolbar("?TOOLBAR1"), ui::end(), ui::sheet("?CurrentTab"), ui::tab("?Tab1", "Ogólne"),
                                    ui::prompt("?PROMPT1", "1"), ui::end(), ui::end()});
    ui::Window w(def);
    w.open();
    std::vector<std::pair<std::string, Long>> q;
    for (Long n : w.numbers()) host::DODAJKONTROLKEDOKOLEJKI(q, n, w.find(n)->label);
    haki.ControlIds(&q);
    host::POPUPWYPELNIJKOLEJKEKONTROLEK(id, q);
    w.setProp(Long(0), "Nazwa", "");
    w.setProp(Long(0), "NazwaProcedury", nazwa);
    if (!haki.Opened()) {
        w.close();
        host::POPUPWYCZYSCKOLEJKEKONTROLEK(id);
        return koniec();
    }
    while (w.next()) {
        if (haki.TakesEvent()) {
            w.cycle();
            continue;
        }
        if (w.event() == host::EVENT::Notify && host::NOTIFICATION() == 280) w.breakLoop();
        if (w.isOpen() && !w.cycled() && haki.ClosesEvent()) w.cycle();
    }
    w.close();
    host::POPUPWYCZYSCKOLEJKEKONTROLEK(id);
    koniec();
}

Byte VUECOSCZYDUPLIKACJAPOZYCJI() {
    const auto& e = host::db::buf<PodElem>();
    const auto& def = vatue::ue5.callOffStock;
    // The rows of one declaration share its period: the same contractors and kind make the same position.
    std::optional<Long> takaSama;
    std::string akronim;
    (void)host::db::runSqlParams(
        "SELECT POE_GIDLp, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND POE_GIDLp>=? AND "
        "POE_GIDLp<=? AND POE_GIDLp<>? AND POE_Nazwa=? AND POE_Opis=? AND POE_KntNumer=? AND POE_KNAIdGrupy=? AND "
        "POE_KNAId=? ORDER BY POE_GIDLp",
        {std::int64_t(e.GIDTyp), std::int64_t(e.GIDNumer), std::int64_t(def.firstItem), std::int64_t(def.lastItem),
         std::int64_t(e.GIDLp), e.Nazwa, e.Opis, std::int64_t(e.KntNumer), std::int64_t(e.KNAIdGrupy),
         std::int64_t(e.KNAId)},
        [&](const std::vector<host::Value>& r) {
            const Decimal kwota = host::valueDecimal(r[1]).value_or(Decimal{});
            if (!takaSama && kwota.isZero() == e.KwotaM.isZero()) takaSama = Long(host::valueInt(r[0]));
        });
    if (!takaSama) return 0;
    summary::CallOffStockText t;
    t.unpackMain(e.Nazwa, def);
    host::HYKERR(2861, fmt::format("Pozycja {} ({}) ma już tego samego kontrahenta, rodzaj i okres. Nie można dodać "
                                   "drugiej takiej samej pozycji.",
                                   *takaSama - (def.firstItem - 1), host::CLIP(t.akronim)));
    return 1;
}
void VUECOSCZYKNTGLOWNYZASTAPIONYTAKISAM() {}

HOST_EXPORT(VATUEKEDYCJAELEM, "element=")
HOST_EXPORT(VUECOSCZYDUPLIKACJAPOZYCJI)
HOST_EXPORT(VUECOSCZYKNTGLOWNYZASTAPIONYTAKISAM)

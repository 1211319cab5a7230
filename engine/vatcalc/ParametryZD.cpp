#include "engine/vatcalc/ParametryZD.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/services.h"
#include "host/ui/driver.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
namespace EVENT = host::EVENT;

constexpr std::string_view NazwaProcedury = "VAT_ParametryZD";

// One register offered by the window.
struct WierszRejestru {
    std::string SREJESTR;
    std::string SOPIS;
    Short LTYP = 0;
    Byte BARCHIWALNE = 0;

    static const host::Layout<WierszRejestru>& layout() {
        using host::fld;
        using W = WierszRejestru;
        static const host::Layout<W> l{{fld("SREJESTR", &W::SREJESTR, 5), fld("SOPIS", &W::SOPIS, 60),
                                        fld("LTYP", &W::LTYP), fld("BARCHIWALNE", &W::BARCHIWALNE)}};
        return l;
    }
};

// The symbol (5 characters) and the description (30 characters) of a register.
constexpr const char* FormatRejestrow = "24L(2)|M~Symbol~@s5@120L(2)|M~Opis~@s30@";

const host::ui::WindowDef& definicjaOknaParametrow() {
    namespace ui = host::ui;
    static const ui::WindowDef def{"Wg parametrów",
                                   std::string(NazwaProcedury),
                                   {
                                       ui::toolbar("?TOOLBAR1"),
                                       ui::end(),
                                       ui::sheet("?CurrentTab"),
                                           ui::tab("?Tab1", "Ogólne"),
                                               ui::prompt("?Rejestr:Prompt", "Rejestr VAT:"),
                                               ui::listBox("?Rejestr", FormatRejestrow),
                                               ui::prompt("", "Data:"),
                                               ui::entry("?Data", "@d17"),
                                               ui::button("?btnData", "...").tip("Kalendarz"),
                                           ui::end(),
                                       ui::end(),
                                       ui::button("?AcceptButton", "Zatwierdź"),
                                       ui::button("?Cancel", "Anuluj"),
                                   }};
    return def;
}

// The controls the window registers for the extension callbacks.
constexpr const char* KontrolkiRozszerzen[] = {"?TOOLBAR1", "?CurrentTab", "?Tab1", "?Rejestr:Prompt", "?Rejestr",
                                               "?Data", "?btnData", "?AcceptButton", "?Cancel"};

class OknoParametrowZD {
public:
    OknoParametrowZD(Byte rodzaj, std::string& rejestr, Long& data)
        : rodzaj_(rodzaj), rejestrWyjscie_(rejestr), dataWyjscie_(data), rejestr_(host::CLIP(rejestr)),
          data_(data != 0 ? data : host::TODAY()) {}

    void run() {
        host::GLOBALRESPONSE() = host::response::Cancelled;
        if (otworzOkno()) return;
        while (w_.next()) {
            if (obsluzZdarzenie()) return;
        }
        (void)zamknijOkno();
    }

private:
    void wypelnijRejestry() {
        rejestry_.free();
        for (const host::RejestrVat& r : host::RejestryVat_Queue())
            if (r.Typ == rodzaj_) rejestry_.add(WierszRejestru{r.Symbol, r.Opis, r.Typ, r.Archiwalny});
    }

    [[nodiscard]] bool otworzOkno() {
        wypelnijRejestry();
        if (!haki_.Start()) return zamknijOkno();

        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = std::string(NazwaProcedury);
        wm_.BeforeWindowOpening();
        host::OTLUMACZ().TlumaczOkno(w_);
        w_.setTitle(host::OTLUMACZ().TlumaczTekst(w_.title()));
        w_.use("?Data", data_);
        w_.bindList("?Rejestr", rejestry_);
        host::OTLUMACZ().TlumaczKolumnyList(w_, w_.id("?Rejestr"));

        std::vector<std::pair<std::string, Long>> kontrolki;
        for (const char* k : KontrolkiRozszerzen) host::DODAJKONTROLKEDOKOLEJKI(kontrolki, w_.id(k), k);
        haki_.ControlIds(&kontrolki);
        w_.setProp(Long(0), "Nazwa", "");
        w_.setProp(Long(0), "NazwaProcedury", std::string(NazwaProcedury));

        const std::string szukany = host::UPPER(rejestr_);
        const std::size_t wiersz = rejestry_.find(
            [&](const WierszRejestru& r) { return !szukany.empty() && host::UPPER(host::CLIP(r.SREJESTR)) == szukany; });
        if (wiersz != 0) w_.setSelection("?Rejestr", Long(wiersz));

        oknoOtwarte_ = true;
        wm_.Init();
        (void)wm_.RestoreWindowPos();
        w_.open();
        wm_.AfterWindowOpening();
        return false;
    }

    [[nodiscard]] bool zamknijOkno() {
        if (oknoOtwarte_) wm_.FinishWindow(true);
        host::GLOBALRESPONSE() = potwierdzono_ ? host::response::Completed : host::response::Cancelled;
        host::OGLOBALTHREADS().DeleteRecord(NazwaProcedury, Long(host::THREAD()));
        haki_.Exit();
        return true;
    }

    [[nodiscard]] bool obsluzZdarzenie() {
        if (wm_.OfferEvent(haki_)) {
            w_.cycle();
            return false;
        }
        const Long f = w_.field();
        switch (w_.event()) {
        case EVENT::NewSelection:
            if (f == w_.id("?Rejestr")) wybierzRejestr();
            break;
        case EVENT::Accepted:
            if (f == w_.id("?btnData")) {
                data_ = host::KALENDARZ(data_);
                w_.display(Long(w_.id("?Data")));
            } else if (f == w_.id("?AcceptButton")) {
                return zatwierdz();
            } else if (f == w_.id("?Cancel")) {
                return zamknijOkno();
            }
            break;
        default: break;
        }
        if (wm_.AfterHandling(haki_, nullptr)) w_.cycle();
        return false;
    }

    void wybierzRejestr() {
        const Long wiersz = w_.selection("?Rejestr");
        if (wiersz >= 1 && std::size_t(wiersz) <= rejestry_.records())
            rejestr_ = host::CLIP(rejestry_[std::size_t(wiersz) - 1].SREJESTR);
    }

    [[nodiscard]] bool zatwierdz() {
        rejestrWyjscie_ = rejestr_;
        dataWyjscie_ = data_;
        potwierdzono_ = true;
        return zamknijOkno();
    }

    const Byte rodzaj_;
    std::string& rejestrWyjscie_;
    Long& dataWyjscie_;
    std::string rejestr_;
    Long data_;
    host::Queue<WierszRejestru> rejestry_;
    const Long idProcedury_ = host::svc::procedureIdFor(NazwaProcedury);
    // The callbacks on init, events and exit and the control registry; no after-opening or return hook.
    host::WindowHooks haki_{{.onInit = true, .setControlIds = true, .events = true, .eventsAfterHandling = true, .onExit = true},
                            idProcedury_};
    bool oknoOtwarte_ = false, potwierdzono_ = false;
    Window w_{definicjaOknaParametrow()};
    host::HYKWindowManagerClass wm_;
};

}  // namespace

void VAT_ParametryZD(Byte rodzajRejestru, std::string& rejestr, Long& data) {
    try {
        OknoParametrowZD okno{rodzajRejestru, rejestr, data};
        okno.run();
    } catch (const std::exception& e) {
        host::GLOBALRESPONSE() = host::response::Cancelled;
        host::HYKERR(1002, std::string(NazwaProcedury), e.what());
    }
}

HOST_EXPORT(VAT_ParametryZD, "rodzajRejestru", "rejestr", "data")

// VAT-UE (5) of the latest complete month of the register that has intra-community lines, made
// headless through the summary engine for the host program's demo: the period search opens the
// month's declaration (a second run takes over the stored one and adds none), the computation
// fills sections C, D and E, the save stores them, and the result is described as text.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "forms/summary/callofstock_text.h"
#include "forms/summary/form_data.h"
#include "forms/vatue/callofstock/editor.h"
#include "forms/vatue/v5.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/global_request.h"
#include "host/ui/driver.h"

namespace {

using host::db::buf;
using summary::Step;
namespace ui = host::ui;

// Plays the user of the call-off stock position editor: the contractor button, the pick of the
// customer, the save. Any other window is closed as a user would.
class SkryptPozycji : public ui::Driver {
public:
    explicit SkryptPozycji(std::string akronim) : akronim_(std::move(akronim)) {}
    ui::IdleAction idle(ui::Window& w) override {
        if (w.title() != "Pozycja VAT-UE" || krok_ > 1) return ui::IdleAction::Close;
        (void)ui::runCommand(w, krok_++ == 0 ? "press ?BtnKnt" : "press ?Cli_Zapisz");
        return ui::IdleAction::Acted;
    }
    Long popup(const ui::Menu&) override { return 0; }
    std::optional<std::string> dialog(const ui::DialogRequest& r) override {
        if (r.kind == ui::DialogKind::Picker) return akronim_;
        return std::nullopt;
    }

private:
    std::string akronim_;
    int krok_ = 0;
};

// One call-off stock position for the month's first EU customer of section C, added through the
// position editor as the form's list adds it. True when a row was added.
bool dodajPozycjeCoS(const summary::SummaryData& f) {
    const auto& detale = f.sekcje[0].detale;
    if (detale.empty()) return false;
    const std::string akronim = host::valueText(host::db::scalar(
        "SELECT KNT_Akronim FROM HYK.KntKarty WHERE KNT_GIDNumer = ?", {std::int64_t{detale[0].KntNumer}}));
    if (akronim.empty()) return false;
    host::db::BufferGuard<PodElem> zachowany;
    auto& e = buf<PodElem>();
    e = PodElem{};
    e.GIDTyp = buf<PodNag>().GIDTyp;
    e.GIDNumer = buf<PodNag>().GIDNumer;
    SkryptPozycji skrypt(akronim);
    ui::Driver* poprzedni = &ui::driver();
    ui::setDriver(&skrypt);
    host::GLOBALREQUEST() = host::request::Insert;
    VATUEEDYCJAPOZ();
    ui::setDriver(poprzedni);
    return host::GLOBALRESPONSE() == host::response::Completed;
}

}  // namespace

// raport: the description. 0 when the declaration was computed and saved (or shown, when the
// month's declaration is no longer in "Bufor").
Short VATUE_5_DEMO(std::string& raport) {
    const auto& v = vatue::ue5;
    const Long dzis = host::TODAY();
    const int biezacy = host::YEAR(dzis) * 12 + host::MONTH(dzis) - 1;
    host::Value rok, miesiac;
    host::db::runSqlParams(
        "SELECT TRV_DeklRok, TRV_DeklMiesiac FROM HYK.TraVat WHERE TRV_ExpoNorm IN (6,7,8,9,10,11,12,13,16,17,18,19,21) "
        "AND TRV_DeklRok * 12 + TRV_DeklMiesiac - 1 < ? ORDER BY TRV_DeklRok DESC, TRV_DeklMiesiac DESC LIMIT 1",
        {std::int64_t(biezacy)}, [&](const std::vector<host::Value>& r) {
            rok = r[0];
            miesiac = r[1];
        });
    if (host::valueIsNull(rok)) {
        raport += "VAT-UE (5): the register has no intra-community lines before the current month\n";
        return 0;
    }
    host::db::BufferGuard<PodNag> zachowany;
    summary::SummaryData f(v, v.id.monthlyKind);
    host::db::CLEAR<PodNag>();
    auto& p = buf<PodNag>();
    p.Rok = Short(host::valueInt(rok));
    p.Miesiac = Short(host::valueInt(miesiac));
    f.ZadanieWejsciowe = f.Zadanie = 1;
    f.NowaDeklaracja = true;
    if (f.UstawStatus() != Step::GoOn) return 1;
    const bool nowa = f.Zadanie == 1;
    const bool bufor = p.Status == 0;
    if (bufor && (f.ObliczFormularz() != Step::GoOn || f.ZapiszFormularz() != Step::GoOn)) {
        if (nowa) (void)f.UsunNaglowek();
        return 1;
    }
    raport += fmt::format("{} for {:02}/{:04} ({}), number {}, status {}, id {}\n", v.id.title, p.Miesiac, p.Rok,
                          nowa ? "new" : bufor ? "taken over and recomputed" : "stored, shown as it is", p.Numer,
                          f.sStatus, p.GIDNumer);
    static constexpr const char* nazwy[] = {"C supplies", "D acquisitions", "E services"};
    for (std::size_t i = 0; i < f.sekcje.size(); ++i) {
        const auto& s = f.sekcje[i];
        raport += fmt::format("  section {}: {} position(s), {} continuation sheet(s)\n", nazwy[i], s.grupy.records(),
                              s.arkusze);
        for (const auto& g : s.grupy)
            raport += fmt::format("    {:<3}{:<22}{:>14}{}\n", g.Kraj, g.Nip, g.Wartosc.toString(2),
                                  g.Trojstronne ? "  triangular" : "");
        raport += fmt::format("    total {} (triangular {})\n", s.sumaN.toString(2), s.sumaT.toString(2));
    }
    const auto wierszeCoS = [&] {
        return host::valueInt(host::db::scalar(
            "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp BETWEEN ? AND ?",
            {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{v.callOffStock.firstItem},
             std::int64_t{v.callOffStock.lastItem}}));
    };
    // The month's first declaration gets one call-off stock position; a second run adds none.
    if (bufor && wierszeCoS() == 0 && dodajPozycjeCoS(f)) raport += "  call-off stock position added\n";
    host::db::runSqlParams(
        "SELECT POE_GIDLp, POE_Nazwa, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND "
        "POE_GIDLp BETWEEN ? AND ? ORDER BY POE_GIDLp",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{v.callOffStock.firstItem},
         std::int64_t{v.callOffStock.lastItem}},
        [&](const std::vector<host::Value>& r) {
            summary::CallOffStockText t;
            t.unpackMain(host::valueText(r[1]), v.callOffStock);
            raport += fmt::format("    call-off stock {}: {} {} {}{}\n", host::valueText(r[0]), t.kraj, t.nip,
                                  t.akronim, host::valueInt(r[2]) > 0 ? "  return movement" : "");
        });
    const auto cos = host::valueInt(host::db::scalar(
        "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp BETWEEN ? AND ?",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{v.callOffStock.firstItem},
         std::int64_t{v.callOffStock.lastItem}}));
    raport += fmt::format("  call-off stock rows: {}\n", cos);
    return 0;
}

HOST_EXPORT(VATUE_5_DEMO, "raport")

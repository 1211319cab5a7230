// The register's step of `hyk demo`: the window LISTAREJESTRVAT played from a built-in script: the
// first page of a month for both sides with the totals of the whole filter, and the renumbering
// of one register month (its 8048 messages), all inside a transaction that is rolled back.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/ListaRejestru.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/driver.h"
#include "host/ui/window.h"

namespace {

using namespace vatregister;
namespace ui = host::ui;

// Plays the user of the register window: each command in turn, followed by what the window then
// shows (the list's rows with their totals, or the messages the command gave); then closes it.
class SkryptRejestru : public ui::Driver {
public:
    SkryptRejestru(std::vector<std::string> polecenia, std::string& raport)
        : polecenia_(std::move(polecenia)), raport_(raport), poprzedni_(&ui::driver()) {
        ui::setDriver(this);
    }
    ~SkryptRejestru() override { ui::setDriver(poprzedni_); }
    ui::IdleAction idle(ui::Window& w) override {
        if (!ostatnie_.empty()) pokaz(w);
        if (polecenia_.empty()) return ui::IdleAction::Close;
        ostatnie_ = polecenia_.front();
        polecenia_.erase(polecenia_.begin());
        host::svc::clearShownMessages();
        const std::string why = ui::runCommand(w, ostatnie_);
        raport_ += "  > " + ostatnie_ + (why.empty() ? "" : "  (" + why + ")") + "\n";
        if (!why.empty()) polecenia_.clear(), ostatnie_.clear();
        return ui::IdleAction::Acted;
    }
    Long popup(const ui::Menu&) override { return 0; }
    std::optional<std::string> dialog(const ui::DialogRequest&) override { return std::nullopt; }

private:
    // The messages the command gave, then the list's rows (not while the period is still being
    // set, nor after a button: the next command shows the list from its top).
    void pokaz(ui::Window& w) {
        const bool przycisk = ostatnie_.rfind("press ", 0) == 0;
        ostatnie_.clear();
        for (const auto& m : host::svc::shownMessages()) raport_ += fmt::format("    [{}] {}\n", m.number, m.text);
        if (przycisk || (polecenia_.size() && polecenia_.front().rfind("type ", 0) == 0)) return;
        const ui::ListBinding* l = w.list("?BrowseQueue");
        if (!l) return;
        auto pole = [&](std::size_t r, const char* nazwa) { return host::valueText(l->cell(r, std::size_t(l->fieldIndex(nazwa)))); };
        raport_ += "    " + w.title() + "\n";
        for (std::size_t r = 1; r <= l->rows(); ++r)
            raport_ += fmt::format("    {:<5} {:>4}  {:<16} {:<18} {:<10} {:>12} {:>10} {:>12}\n", pole(r, "VatRejestr"),
                                   pole(r, "VatNumer"), pole(r, "NumerFaktury"), pole(r, "NumerDokumentu").substr(0, 18),
                                   pole(r, "KnAAkronim"), pole(r, "Netto"), pole(r, "Vat"), pole(r, "Brutto"));
        raport_ += "    totals (net | VAT | gross): " + w.prop("?BrowseQueue", "Sumy") + "\n";
    }

    std::vector<std::string> polecenia_;
    std::string& raport_;
    ui::Driver* poprzedni_;
    std::string ostatnie_;
};

// Opens the window (kind 0) and plays the commands on it.
void wOknie(std::vector<std::string> polecenia, std::string& raport) {
    SkryptRejestru skrypt(std::move(polecenia), raport);
    host::GLOBALREQUEST() = 0;
    ListaRejestrVAT(0, 0, 0, 0);
}

Short REJESTRVAT_DEMO(Short rok, Short miesiac, std::string& raport) {
    raport += fmt::format("\nVAT register window (LISTAREJESTRVAT), {:02}/{}, tab by number, first page of each side:\n",
                          miesiac, rok);
    const std::string okres[] = {"type ?VATRok " + std::to_string(rok), "type ?VATMiesiac " + std::to_string(miesiac)};
    // Everything the window changes (its settings, the renumbering) is rolled back at the end.
    host::db::Transaction t("REJESTRVAT_DEMO");
    wOknie({okres[0], okres[1], std::string("select ?Rejestr ") + WszystkieSprzedazy}, raport);
    // The month's first purchase register of trade documents, its numbers first reversed (as a
    // user's manual numbering might leave them), then renumbered from the window.
    std::string rejestr;
    host::db::runSqlParams("SELECT MIN(TRN_VatRejestr) FROM HYK.TraNag WHERE TRN_VatTyp = 1 AND TRN_VatRok = ? AND "
                           "TRN_VatMiesiac = ? AND TRN_VatRejestr <> ''",
                           {std::int64_t{rok}, std::int64_t{miesiac}},
                           [&](const std::vector<host::Value>& r) { rejestr = host::valueText(r[0]); });
    if (!rejestr.empty()) {
        raport += fmt::format("  renumbering of register {} {:02}/{}, its numbers reversed first (all rolled back):\n",
                              rejestr, miesiac, rok);
        host::db::execParams("UPDATE HYK.TraNag SET TRN_VatNumer = 1000 - TRN_VatNumer WHERE TRN_VatTyp = 1 AND "
                             "TRN_VatRejestr = ? AND TRN_VatRok = ? AND TRN_VatMiesiac = ?",
                             {rejestr, std::int64_t{rok}, std::int64_t{miesiac}});
        wOknie({okres[0], okres[1], "select ?Rejestr " + rejestr, "press ?Renumeruj", "key ?BrowseQueue Home"},
               raport);
    }
    t.rollback();
    return 0;
}

}  // namespace

HOST_EXPORT(REJESTRVAT_DEMO, "rok", "miesiac", "raport")

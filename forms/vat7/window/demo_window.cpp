// The host program's demo of the form: the month's VAT-7 (20) opened for view in its window and
// printed as the terminal shows it (the general tab, the boxes of page 2, and the payments tab
// when the declaration's status opens it).
#include <fmt/format.h>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/svc/global_request.h"
#include "host/ui/driver.h"

namespace {

using host::ui::IdleAction;
using host::ui::Window;

// Plays the user who looks at the three tabs and closes the window.
class Ogladajacy : public host::ui::Driver {
public:
    explicit Ogladajacy(std::string& out) : out_(out) {}
    IdleAction idle(Window& w) override {
        switch (krok_++) {
        case 0: out_ += host::ui::render(w); return w.userSelect("?CurrentTab", 3) ? IdleAction::Acted : idle(w);
        case 1: out_ += host::ui::render(w); return w.userPress("?PlatnosciTab") ? IdleAction::Acted : IdleAction::Close;
        case 2: out_ += host::ui::render(w); return IdleAction::Close;
        default: return IdleAction::Close;
        }
    }
    Long popup(const host::ui::Menu&) override { return 0; }
    std::optional<std::string> dialog(const host::ui::DialogRequest&) override { return std::nullopt; }

private:
    std::string& out_;
    int krok_ = 0;
};

}  // namespace

// rok, miesiac: the period; raport: the window as shown. 0 when the month's declaration was shown.
Short VAT7_20_OKNO_DEMO(Short rok, Short miesiac, std::string& raport) {
    const vat7::FormVersion& v = vat7::v20;
    const auto id = host::valueInt(host::db::scalar(
        "SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_Wersja = ? AND PON_Rok = ? AND "
        "PON_Miesiac = ? AND PON_Glowna = 0",
        {std::int64_t{v.id.gidTyp}, std::int64_t{v.id.ponWersja}, std::int64_t{rok}, std::int64_t{miesiac}}));
    if (id == 0) return 1;
    host::db::BufferGuard<PodNag> zachowany;
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = v.id.gidTyp;
    p.GIDNumer = Long(id);
    if (host::db::GET<PodNag>() != 0) return 1;
    raport += fmt::format("\n{} in its window, for view:\n", v.id.title);
    Ogladajacy ogladajacy(raport);
    host::ui::Driver& poprzedni = host::ui::driver();
    host::ui::setDriver(&ogladajacy);
    host::GLOBALREQUEST() = host::request::View;
    Short r = rok, m = miesiac;
    vat7::Vat7Form f{v, r, m};
    (void)f.run();
    host::ui::setDriver(&poprzedni);
    return 0;
}

HOST_EXPORT(VAT7_20_OKNO_DEMO, "rok", "miesiac", "raport")

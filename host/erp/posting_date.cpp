#include "host/erp/posting_date.h"

#include "host/db/schema/declarations.h"
#include "host/rt/date.h"
#include "host/rt/gid.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/ui/driver.h"
#include "host/ui/events.h"
#include "host/ui/window.h"

namespace host::erp {

GTDataKsiegowaniaParam ParametryDatyDeklaracji(const ui::Window& w, PodNag& n, Long zadanie, std::string_view ksieguj,
                                               Queue<QSchemat>& schematy) {
    GTDataKsiegowaniaParam p;
    p.WindowRequest = Short(zadanie);
    p.MaPrawo = Grupa_konfiguracji().DataKsiegowaniaDokumentu;
    p.CheckControl = w.id("?chkDataKsiegowania");
    p.ButtonControl = w.id("?btnDataKsiegowania");
    p.EntryControl = w.id("?txtDataKsiegowania");
    p.Entry = &n.DataKsiegowania;
    p.SchematControl = w.id("?sSchemat");
    p.KsiegujControl = w.id(ksieguj);
    p.Zaksiegowano = &n.Zaksiegowano;
    p.NieKsiegowacControl = w.id("?PON:NieKsiegowac");
    p.NieKsiegowac = &n.NieKsiegowac;
    p.Schematy = &schematy;
    p.GIDDokumentu = GID2NORM(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0});
    p.Deklaracja = &n;
    return p;
}

void DataKsiegowaniaClass::Init(const GTDataKsiegowaniaParam& parametry) {
    p_ = parametry;
    ui::Window* w = window();
    if (!w) return;
    if (p_.CheckControl) w->use(p_.CheckControl, wlaczona_);
    if (p_.EntryControl && p_.Entry) w->use(p_.EntryControl, *p_.Entry);
    Ustaw(0);
}

bool DataKsiegowaniaClass::Edytowalna() const {
    const bool zadanie = p_.WindowRequest == request::Insert || p_.WindowRequest == request::Change;
    return zadanie && p_.MaPrawo != 0 && p_.Entry && !(p_.Zaksiegowano && *p_.Zaksiegowano) &&
           !(p_.NieKsiegowac && *p_.NieKsiegowac);
}

void DataKsiegowaniaClass::Ustaw(Byte) {
    ui::Window* w = window();
    if (!w) return;
    wlaczona_ = p_.Entry && *p_.Entry != 0 ? 1 : 0;
    const bool zmiana = Edytowalna();
    auto ustaw = [&](Long c, bool on) {
        if (c) on ? w->enable(c) : w->disable(c);
    };
    ustaw(p_.CheckControl, zmiana);
    ustaw(p_.ButtonControl, zmiana && wlaczona_);
    ustaw(p_.EntryControl, zmiana && wlaczona_);
    w->display();
}

std::vector<Long> DataKsiegowaniaClass::OwnControls() const {
    return {p_.CheckControl, p_.ButtonControl, p_.EntryControl, p_.NieKsiegowacControl};
}

Long DataKsiegowaniaClass::TakeControlEvent() {
    ui::Window* w = window();
    if (!w || w->event() != EVENT::Accepted || !p_.Entry) return 0;
    const Long f = w->field();
    // "Do not post" is the editor's own control: the dates follow it, the editor handles it too.
    if (f == p_.NieKsiegowacControl) {
        Ustaw(0);
        return 0;
    }
    // The window's accept-all pass of a save changes nothing here.
    if (w->acceptAllRunning() || !Edytowalna()) return 1;
    // Without a date of its own the day proposed is the one the posting would take.
    const Long proponowany = p_.Deklaracja ? domyslnyDzienKsiegowania(*p_.Deklaracja) : TODAY();
    if (f == p_.CheckControl) {
        *p_.Entry = wlaczona_ ? (*p_.Entry ? *p_.Entry : proponowany) : 0;
    } else if (f == p_.ButtonControl) {
        const Long dzien = KALENDARZ(*p_.Entry ? *p_.Entry : proponowany);
        if (dzien > 0) *p_.Entry = dzien;
    }
    // A date typed empty clears the check.
    Ustaw(0);
    return 1;
}

}  // namespace host::erp

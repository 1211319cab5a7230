#pragma once
// The forms on the summary shell (VAT-UE, VAT-UEK (5) and (1), the three VAT-27 forms, VAT-27K,
// VAT-ZD), each opened as its list opens it, for tests that run one rule over all of them.
#include <string>
#include <vector>

#include "forms/summary/summary_fixture.h"
#include "forms/summary/window/shell.h"
#include "forms/vat27/record.h"
#include "forms/vat27/window.h"
#include "forms/vatue/v1.h"
#include "forms/vatue/v5.h"
#include "forms/vatue/window.h"
#include "forms/vatzd/window.h"
#include "forms/vatzd/zawiadomienie.h"
#include "host/rt/exports.h"
#include "host/svc/callbacks.h"
#include "host/svc/global_request.h"

namespace summary::test {

struct Forma {
    const char* eksport;
    const summary::window::WindowDesc& okno;
    Short gidTyp, rodzaj, wersja;
};

class FormyPowloki : public SummaryTest {
protected:
    static std::vector<Forma> formy() {
        return {{"VAT_UE_5", vatue::Ue5Desc, vatue::ue5.id.gidTyp, vatue::ue5.id.monthlyKind, vatue::ue5.id.ponWersja},
                {"VAT_UEK_5", vatue::Uek5Desc, vatue::uek5.id.gidTyp, vatue::uek5.id.monthlyKind, vatue::uek5.id.ponWersja},
                {"VAT_27_2", vat27::Vat27Desc, vat27::GidTyp, vat27::KindMonthly, vat27::v2.id.ponWersja},
                {"VAT_27_2GRP", vat27::Vat27GrpDesc, vat27::GidTyp, vat27::KindMonthly, vat27::v2grp.id.ponWersja},
                {"VAT_27_1GRP", vat27::Vat27V1Desc, vat27::GidTyp, vat27::KindMonthly, vat27::v1grp.id.ponWersja},
                {"VAT_27K_1", vat27::Vat27K1Desc, vat27::GidTypK, vat27::KindMonthlyK, vat27::k1.id.ponWersja},
                {"VATZD_2", vatzd::ZdDesc, vatzd::GidTypZD, vatzd::TypPodatkuZD, vatzd::WersjaZD},
                {"VAT_UE", vatue::Ue1Desc, vatue::ue1.id.gidTyp, vatue::ue1.id.quarterlyKind, vatue::ue1.id.ponWersja},
                {"VAT_UEK", vatue::Uek1Desc, vatue::uek1.id.gidTyp, vatue::uek1.id.quarterlyKind, vatue::uek1.id.ponWersja}};
    }
    // Opens the form as its list does: the request, the header in the buffer, the form's export.
    static Long otworz(const Forma& f, Long zadanie, const PodNag& p) {
        host::db::buf<PodNag>() = p;
        host::GLOBALREQUEST() = zadanie;
        Short rok = p.Rok, miesiac = p.Miesiac;
        if (f.gidTyp == vatzd::GidTypZD)
            host::bind<void(Short&, Short&)>(f.eksport)(rok, miesiac);
        else if (host::exportHas<Short()>(f.eksport))
            (void)host::bind<Short()>(f.eksport)();
        else
            (void)host::bind<Short(Short)>(f.eksport)(f.rodzaj);
        return host::GLOBALRESPONSE();
    }
    // A stored declaration of the form (March 2022, in "Bufor"), as its list reads it.
    static PodNag zapisana(const Forma& f) {
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ?", {std::int64_t{f.gidTyp}});
        PodNag p;
        p.GIDTyp = f.gidTyp;
        p.GIDNumer = naglowek(f.gidTyp, f.rodzaj, 2022, 3, 0, f.wersja);
        host::db::buf<PodNag>() = p;
        EXPECT_EQ(host::db::GET<PodNag>(), 0);
        return host::db::buf<PodNag>();
    }
    static bool wywolano(const char* hak, Long akcja = -1) {
        for (const auto& c : host::svc::callbackCalls())
            if (c.name == hak && (akcja < 0 || c.action == akcja)) return true;
        return false;
    }
    static bool oknoOtwarte() {
        for (const auto& c : host::svc::callbackCalls())
            if (c.name == "CALLBACKAFTERWINDOWOPENING") return true;
        return false;
    }
};

}  // namespace summary::test

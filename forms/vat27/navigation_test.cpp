// The VAT-27 forms started by their list on a thread of their own: a next declaration that cannot
// be read again (another user deleted it) is said with message 1024 and the window closes; the
// list hears of the close. A grouped form's next row shows none of the previous one's contractors.
#include <memory>
#include <mutex>
#include <vector>

#include "forms/vat27/vat27_fixture.h"
#include "host/rt/exports.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/list_thread.h"
#include "host/test/ui_script.h"
#include "host/ui/hand_over.h"

namespace {

namespace przekazanie = host::przekazanie;

// The list's answer to the form's "next": show the row at `pozycja`; any other request goes unanswered.
auto nastepnyPokazuje(std::string pozycja) {
    return [pozycja = std::move(pozycja)](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
        if (listy.code != przekazanie::Nastepny) return false;
        forma.code = przekazanie::PokazWiersz;
        forma.position = pozycja;
        forma.flags = 0;
        return true;
    };
}
using host::ui::Window;

class NawigacjaVat27 : public vat27::test::Vat27BezWstegiTest {
protected:
    static std::string pozycja(Long id) { return host::test::pozycjaNaglowka(id); }
};

TEST_F(NawigacjaVat27, ANextRowAnotherUserDeletedIsSaidAndTheWindowCloses) {
    struct Forma {
        const char* eksport;
        const char* okno;  // the procedure's name: its window and its record in the registry
        Short wersja;
    };
    for (const Forma f : {Forma{"VAT_27_2", "VAT_27_2", 3}, Forma{"VAT_27_2GRP", "VAT_27_2Grp", 4},
                          Forma{"VAT_27_1GRP", "VAT_27_1Grp", 2}}) {
        SCOPED_TRACE(f.okno);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697");
        const Long luty = naglowek(vat27::KindMonthly, 2017, 2, 1, 0, 0, f.wersja);
        const Long styczen = naglowek(vat27::KindMonthly, 2017, 1, 1, 0, 0, f.wersja);
        const std::string pLuty = pozycja(luty), pStyczen = pozycja(styczen);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(styczen));
        // The form's thread keeps its own messages: they are taken when its procedure returns.
        auto komunikaty = std::make_shared<std::vector<Long>>();
        auto m = std::make_shared<std::mutex>();
        const std::string eksport = f.eksport;
        host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
        lista.uruchom(f.okno, host::request::Change, pLuty, 1, [eksport, komunikaty, m] {
            host::bind<Short(Short)>(eksport)(vat27::KindMonthly);
            std::lock_guard l(*m);
            for (const auto& k : host::svc::shownMessages()) komunikaty->push_back(k.number);
        });
        host::test::UiScript s;
        // No step waits for the answer: the window closes itself on it, which may come before it is
        // idle again; it stays open for it (no close when the steps are done).
        s.in(f.okno).press("?Cli_GetNext");
        s.closeWhenDone(false);
        const auto otrzymane = lista.obsluguj(nastepnyPokazuje(pStyczen));
        EXPECT_EQ(otrzymane, (std::vector<Long>{przekazanie::Nastepny, przekazanie::Zamknieto}));
        std::lock_guard l(*m);
        EXPECT_EQ(*komunikaty, std::vector<Long>{1024});
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(luty)), 1)
            << "the shown declaration stays as it was";
    }
}

// The grouped forms show under "Według kontrahentów" the contractors of the group the user selected
// in the declaration shown: the list's next row is loaded with no group selected, so nothing of the
// previous declaration's contractors stays there until a row of the new one is selected.
TEST_F(NawigacjaVat27, ANextRowShowsNoContractorOfThePreviousDeclaration) {
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697");
    const Long luty = naglowek(vat27::KindMonthly, 2017, 2, 1, 0, 0, 4);
    const Long styczen = naglowek(vat27::KindMonthly, 2017, 1, 1, 0, 0, 4);
    Vat27Test::pozycja(luty, 1001, "5260250274", "Alfa", "100.00", 1, 11, 11);
    Vat27Test::pozycja(styczen, 1001, "1234563218", "Beta", "200.00", 2, 21, 21);
    const std::string pLuty = pozycja(luty), pStyczen = pozycja(styczen);
    host::test::ListaNaWatku lista(przekazanie::Komunikat, przekazanie::Zamknieto);
    lista.uruchom("VAT_27_2Grp", host::request::Change, pLuty, 1,
                  [] { host::bind<Short(Short)>("VAT_27_2GRP")(vat27::KindMonthly); });
    const auto kontrahenci = [](Window& w) {
        std::vector<std::string> v;
        for (Long r = 1; r <= Long(w.list("?BrowseDostawyDet")->rows()); ++r) v.push_back(w.cellText("?BrowseDostawyDet", r, 3));
        return v;
    };
    using V = std::vector<std::string>;
    host::test::UiScript s;
    s.in("VAT_27_2Grp")
        .command("select ?CurrentTab 3")
        .command("set ?WgKontrahentow on")
        .command("select ?BrowseDostawy 1")
        .check([&](Window& w) { EXPECT_EQ(kontrahenci(w), V{"Alfa"}); })
        .press("?Cli_GetNext")
        .check(lista.czekaj(1))
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, styczen);
            EXPECT_EQ(w.cellText("?BrowseDostawy", 1, 3), "Beta");
            EXPECT_EQ(kontrahenci(w), V{}) << "the previous declaration's contractor is still shown";
        })
        .command("select ?BrowseDostawy 1")
        .check([&](Window& w) { EXPECT_EQ(kontrahenci(w), V{"Beta"}); })
        .close();
    s.closeWhenDone(false);
    const auto otrzymane = lista.obsluguj(nastepnyPokazuje(pStyczen));
    EXPECT_EQ(otrzymane, (std::vector<Long>{przekazanie::Nastepny, przekazanie::Zamknieto}));
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace

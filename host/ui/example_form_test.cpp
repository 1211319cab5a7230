// The intended style of a window procedure, on a small form: the procedure builds its form object
// and runs it; the form's local routines are member functions that answer go on (false) or leave
// (true), and nothing of the form runs after its closing routine.
#include <gtest/gtest.h>

#include "host/rt/threads.h"
#include "host/svc/services.h"
#include "host/test/ui_script.h"
#include "host/ui/window_manager.h"

namespace {

using namespace host;
using ui::Window;

// The window definition is static data: controls in declaration order, containers closed by end().
const ui::WindowDef& okresWindow() {
    static const ui::WindowDef def{
        "Okres deklaracji", "OKRES",
        {
            ui::group("?OkresGroup", "Okres"),
                ui::prompt("?RokPrompt", "Rok:"),
                ui::spin("?Rok", "@n04").req(),
                ui::prompt("?MiesiacPrompt", "Miesiąc:"),
                ui::spin("?Miesiac", "@n02"),
            ui::end(),
            ui::check("?Kwartalnie", "Rozliczenie kwartalne"),
            ui::button("?Ok", "OK").acceptAll(),
            ui::button("?Anuluj", "Anuluj"),
        }};
    return def;
}

class OkresForm {
public:
    OkresForm(Short& rok, Short& miesiac) : rok_(rok), miesiac_(miesiac) {}

    Short run() {
        if (otworzOkno()) return result_;
        while (w_.next()) {
            if (obsluzZdarzenie()) return result_;
        }
        (void)zamknijOkno();
        return result_;
    }

private:
    [[nodiscard]] bool otworzOkno() {
        w_.use("?Rok", rok_);
        w_.use("?Miesiac", miesiac_);
        w_.use("?Kwartalnie", kwartalnie_);
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = "OKRES";
        wm_.Init();
        w_.open();
        return false;
    }
    [[nodiscard]] bool obsluzZdarzenie() {
        if (wm_.OfferEvent(0)) {
            w_.cycle();
            return false;
        }
        switch (w_.event()) {
        case EVENT::Accepted:
            if (w_.field() == w_.id("?Miesiac")) return sprawdzMiesiac();
            if (w_.field() == w_.id("?Kwartalnie")) return ustawKwartal();
            if (w_.field() == w_.id("?Anuluj")) return zamknijOkno();
            break;
        case EVENT::Completed:
            result_ = 1;
            return zamknijOkno();
        default: break;
        }
        return false;
    }
    [[nodiscard]] bool sprawdzMiesiac() {
        if (miesiac_ < 1 || miesiac_ > (kwartalnie_ ? 4 : 12)) w_.select("?Miesiac");  // rejects the pass
        return false;
    }
    [[nodiscard]] bool ustawKwartal() {
        w_.setCaption("?MiesiacPrompt", kwartalnie_ ? "Kwartał:" : "Miesiąc:");
        return false;
    }
    [[nodiscard]] bool zamknijOkno() {
        w_.close();
        return true;
    }

    Short& rok_;
    Short& miesiac_;
    Byte kwartalnie_ = 0;
    Short result_ = 0;
    Window w_{okresWindow()};
    HYKWindowManagerClass wm_;
};

// The exported procedure.
Short OKRES(Short& rok, Short& miesiac) {
    OkresForm f{rok, miesiac};
    return f.run();
}

class ExampleFormTest : public ::testing::Test {
protected:
    void SetUp() override { enterHostThread(); }
};

TEST_F(ExampleFormTest, CompletesWhenEveryFieldIsAccepted) {
    Short rok = 2024, miesiac = 5;
    test::UiScript s;
    s.in("Okres deklaracji")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?Rok"), "2024");
            EXPECT_EQ(w.text("?Miesiac"), "05");
            EXPECT_EQ(w.parent("?Miesiac"), w.id("?OkresGroup"));
        })
        .type("?Rok", "2025")
        .press("?Ok");
    EXPECT_EQ(OKRES(rok, miesiac), 1);
    EXPECT_EQ(rok, 2025);
}

TEST_F(ExampleFormTest, RejectedMonthStopsTheSaveAndKeepsTheWindow) {
    Short rok = 2024, miesiac = 5;
    test::UiScript s;
    s.in("OKRES")
        .press("?Kwartalnie")
        .check([](Window& w) { EXPECT_EQ(w.caption("?MiesiacPrompt"), "Kwartał:"); })
        .press("?Ok")  // month 5 is no quarter: the pass stops there
        .check([](Window& w) {
            EXPECT_EQ(w.passStoppedAt(), w.id("?Miesiac"));
            EXPECT_EQ(w.focus(), w.id("?Miesiac"));
        })
        .type("?Miesiac", "2")
        .press("?Ok");
    EXPECT_EQ(OKRES(rok, miesiac), 1);
    EXPECT_EQ(miesiac, 2);
}

TEST_F(ExampleFormTest, EscCancels) {
    Short rok = 2024, miesiac = 5;
    test::UiScript s;  // no steps: the idle window is closed as a user would
    EXPECT_EQ(OKRES(rok, miesiac), 0);
    EXPECT_EQ(KEYCODE(), KEY::Esc);
}

}  // namespace

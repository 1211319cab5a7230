#include "shell/terminal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "host/rt/threads.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"

namespace {

using host::ui::Window;

// A terminal reading `commands` from a script file, its output caught.
class TerminalTest : public ::testing::Test {
protected:
    void SetUp() override { host::enterHostThread(); }
    void TearDown() override {
        std::cout.rdbuf(saved_);
        std::filesystem::remove(path_);
    }
    hyk::shell::Terminal& terminal(const std::string& commands) {
        // One file per process and test: ctest runs the tests of this binary side by side.
        path_ = std::filesystem::temp_directory_path() /
                ("hyk-terminal-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
        std::ofstream(path_) << commands;
        saved_ = std::cout.rdbuf(out_.rdbuf());
        term_.emplace(path_.string());
        return *term_;
    }
    std::string output() const { return out_.str(); }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    std::filesystem::path path_;
    std::ostringstream out_;
    std::streambuf* saved_ = nullptr;
    std::optional<hyk::shell::Terminal> term_;
};

const host::ui::WindowDef& def() {
    static const host::ui::WindowDef d{"Okno", "", {host::ui::entry("?Tekst", "@s20")}};
    return d;
}

// A window opened again where the closed one stood looks the same, but the user must see that
// it is open and takes the commands.
TEST_F(TerminalTest, AWindowOpenedAgainIsShownAgain) {
    terminal("close\nclose\n");
    Window w{def()};
    for (int i = 0; i < 2; ++i) {
        w.open();
        while (w.next()) {
        }
        w.close();
    }
    term_.reset();
    EXPECT_EQ(count(output(), "== Okno =="), 2u) << output();
}

// A command that changes the window only where it does not show (a computation filling another
// tab) has the window printed again, as one that changes what it shows.
TEST_F(TerminalTest, AWindowChangedOutsideItsShownTabIsPrintedAgain) {
    terminal("press ?Oblicz\nshow\n");
    static const host::ui::WindowDef d{"Okno", "",
                                       {host::ui::sheet("?Arkusz"), host::ui::tab("?Tab1", "Ogólne"),
                                        host::ui::button("?Oblicz", "Przelicz"), host::ui::end(),
                                        host::ui::tab("?Tab2", "Kwoty"), host::ui::entry("?Wynik", "@s20"),
                                        host::ui::end(), host::ui::end()}};
    std::string wynik;
    Window w{d};
    w.use("?Wynik", host::ui::UseVar(wynik, 20));
    w.open();
    while (w.next())
        if (w.event() == host::EVENT::Accepted && w.field() == w.id("?Oblicz")) wynik = "42";
    w.close();
    term_.reset();
    // Opened, printed after the computation, then by `show`.
    EXPECT_EQ(count(output(), "== Okno =="), 3u) << output();
    EXPECT_LT(output().find("> press ?Oblicz\n== Okno =="), output().find("> show")) << output();
}

// A window on a thread the job started is played from the same input; at its end it is closed.
TEST_F(TerminalTest, AWindowOnAnotherThreadTakesTheCommands) {
    terminal("type ?Tekst nowy\n");
    std::string tekst = "stary";
    host::START([&] {
        Window w{def()};
        w.use("?Tekst", host::ui::UseVar(tekst, 20));
        w.open();
        while (w.next()) {
        }
        w.close();
    });
    host::waitForStartedThreads();
    term_.reset();
    EXPECT_EQ(tekst, "nowy");
    EXPECT_NE(output().find("(end of input)"), std::string::npos) << output();
}

// From a script, a command that cannot be carried out (on a window, in a popup, or with no window
// left to take it) ends the input there: the failure names the line (comments and blank lines
// counted) and the command, and nothing after it is read.
TEST_F(TerminalTest, ACommandThatCannotBeCarriedOutEndsTheScript) {
    struct Case {
        const char* script;
        bool popup;            // the typed text's acceptance shows a popup
        const char* failure;   // after the script's path
    };
    const Case cases[] = {
        {"# okno\n\ntype ?Tekst nowy\npress ?Nope\nshow\n", false, " line 4: press ?Nope: no control ?Nope"},
        {"type ?Tekst nowy\nmenu Trzecia\nshow\n", true, " line 2: menu Trzecia: no such item: Trzecia"},
        {"type ?Tekst nowy\nclose\nshow\nshow\n", false, " line 3: show: no window is open to take it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto& term = terminal(c.script);
        std::string tekst = "stary";
        Window w{def()};
        w.use("?Tekst", host::ui::UseVar(tekst, 20));
        w.open();
        while (w.next()) {
            if (c.popup && w.event() == host::EVENT::Accepted) {
                EXPECT_EQ(term.popup(host::ui::Menu::parse("Pierwsza|Druga")), 0);
            }
        }
        w.close();
        term.endOfSession();
        EXPECT_EQ(term.failure(), path_.string() + c.failure);
        EXPECT_EQ(tekst, "nowy");
        term_.reset();
        std::cout.rdbuf(saved_);
        EXPECT_EQ(output().find("> show"), output().rfind("> show")) << output();   // at most the failing one
        EXPECT_EQ(output().find("(end of input)"), std::string::npos) << output();
        out_.str("");
    }
}

// At the end of the input a window that refuses every close is given up after a number of tries:
// its loop ends, the session says so and reports it.
TEST_F(TerminalTest, AWindowRefusingEveryCloseAtTheEndIsLeft) {
    terminal("type ?Tekst nowy\n");
    Window w{def()};
    int zamkniecia = 0;
    w.open();
    while (w.next()) {
        if (w.event() == host::EVENT::CloseWindow) {
            ++zamkniecia;
            w.cycle();
        }
    }
    w.close();
    EXPECT_TRUE(term_->windowLeftOpen());
    term_.reset();
    EXPECT_EQ(zamkniecia, 20);
    EXPECT_NE(output().find("window \"Okno\" refuses to close at the end of input: it is left without closing. Save or undo its changes first in the script"), std::string::npos) << output();
}

}  // namespace

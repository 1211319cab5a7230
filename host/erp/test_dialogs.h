#pragma once
// Tests of the host's dialogs: a driver that answers each dialog with the next answer (nullopt
// cancels) and keeps what it was asked. An unexpected dialog fails the test and is cancelled.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/driver.h"

namespace host::test {

class DialogAnswers : public ui::Driver {
public:
    DialogAnswers() { ui::setDriver(this); }
    ~DialogAnswers() override { ui::setDriver(nullptr); }
    DialogAnswers& answer(std::optional<std::string> a) {
        answers.push_back(std::move(a));
        return *this;
    }
    ui::IdleAction idle(ui::Window&) override { return ui::IdleAction::Close; }
    Long popup(const ui::Menu&) override { return 0; }
    std::optional<std::string> dialog(const ui::DialogRequest& r) override {
        asked.push_back(r);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected dialog \"" << r.title << "\"";
            return std::nullopt;
        }
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<ui::DialogRequest> asked;
};

}  // namespace host::test

#pragma once
// The terminal driver of `hyk`: prints every message as it is shown and answers questions from
// the --script file (lines "answer yes|no|ok|retry|cancel") or, without one, from stdin.
#include <fstream>
#include <iosfwd>
#include <optional>
#include <string>

#include "host/svc/messages.h"

namespace hyk::shell {

class Terminal : public host::svc::AnswerSource {
public:
    explicit Terminal(const std::string& scriptPath);
    ~Terminal() override;
    std::optional<host::Short> answer(const host::svc::ShownMessage& question) override;
    void shown(const host::svc::ShownMessage& m) override;
    void logReviewed(std::string_view title, std::string_view rendered) override;
    // Prints the thread's system log if anything was written to it and not yet reviewed.
    void printLog(std::ostream& out);

private:
    std::optional<std::string> nextCommand();
    std::ifstream script_;
    bool useScript_ = false;
};

}  // namespace hyk::shell

#include "shell/terminal.h"

#include <iostream>

#include "host/svc/error_manager.h"
#include "host/svc/system_log.h"

namespace hyk::shell {

Terminal::Terminal(const std::string& scriptPath) {
    if (!scriptPath.empty()) {
        script_.open(scriptPath);
        if (!script_) throw std::runtime_error("cannot read script " + scriptPath);
        useScript_ = true;
    }
    host::svc::setAnswerSource(this);
}

Terminal::~Terminal() { host::svc::setAnswerSource(nullptr); }

std::optional<std::string> Terminal::nextCommand() {
    std::string line;
    std::istream& in = useScript_ ? static_cast<std::istream&>(script_) : std::cin;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        return line;
    }
    return std::nullopt;
}

std::optional<host::Short> Terminal::answer(const host::svc::ShownMessage& q) {
    std::cout << "? [" << q.number << "] " << q.text << " (answer yes|no|ok|retry|cancel)\n" << std::flush;
    auto cmd = nextCommand();
    if (!cmd) return std::nullopt;
    std::string word = cmd->rfind("answer ", 0) == 0 ? cmd->substr(7) : *cmd;
    if (word == "yes") return host::ButtonYes;
    if (word == "no") return host::ButtonNo;
    if (word == "ok") return host::ButtonOk;
    if (word == "retry") return host::ButtonRetry;
    if (word == "cancel") return host::ButtonCancel;
    std::cout << "  unknown answer '" << word << "'\n";
    return std::nullopt;
}

void Terminal::shown(const host::svc::ShownMessage& m) {
    if (m.captured) return;
    std::cout << (m.question() ? "  -> " : "! ") << "[" << m.number << "] " << m.text;
    if (m.question()) std::cout << " = " << m.answer;
    std::cout << "\n";
}

void Terminal::logReviewed(std::string_view title, std::string_view rendered) {
    std::cout << "--- system log" << (title.empty() ? "" : ": ") << title << "\n" << rendered << "---\n";
}

void Terminal::printLog(std::ostream& out) {
    auto& log = host::OGE().SystemLog();
    if (!log.root().children.empty()) out << "--- system log\n" << host::svc::renderLog(log) << "---\n";
}

}  // namespace hyk::shell

#pragma once
// The demo's user of the windows: runs its commands in order on the idle window (each echoed into
// the report, with the reason when it could not be done; a refused command ends the script), then
// closes whatever is open. File dialogs take the proposed name when `przyjmijNazwy` is set (the
// demo's own files, replaced without a question); every other dialog and popup is cancelled. Installed for its lifetime.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/ui/driver.h"

namespace vatxml {

class SkryptDemo : public host::ui::Driver {
public:
    SkryptDemo(std::vector<std::string> polecenia, std::string& raport, bool przyjmijNazwy = false)
        : polecenia_(std::move(polecenia)), raport_(raport), przyjmijNazwy_(przyjmijNazwy), poprzedni_(&host::ui::driver()) {
        host::ui::setDriver(this);
    }
    ~SkryptDemo() override { host::ui::setDriver(poprzedni_); }
    SkryptDemo(const SkryptDemo&) = delete;
    SkryptDemo& operator=(const SkryptDemo&) = delete;

    host::ui::IdleAction idle(host::ui::Window& w) override {
        if (polecenia_.empty()) return host::ui::IdleAction::Close;
        const std::string p = polecenia_.front();
        polecenia_.erase(polecenia_.begin());
        const std::string why = host::ui::runCommand(w, p);
        raport_ += "  > " + p + (why.empty() ? "" : "  (" + why + ")") + "\n";
        if (!why.empty()) polecenia_.clear();
        return host::ui::IdleAction::Acted;
    }
    host::Long popup(const host::ui::Menu&) override { return 0; }
    std::optional<std::string> dialog(const host::ui::DialogRequest& r) override {
        if (przyjmijNazwy_ && r.kind == host::ui::DialogKind::File) return r.initial;
        return std::nullopt;
    }
    bool namesOwnFiles() const override { return przyjmijNazwy_; }

private:
    std::vector<std::string> polecenia_;
    std::string& raport_;
    bool przyjmijNazwy_;
    host::ui::Driver* poprzedni_;
};

}  // namespace vatxml

#include "host/svc/opener.h"

#include <mutex>

#include "host/rt/exports.h"
#include "host/rt/text.h"

namespace host::svc {
namespace {

struct State {
    std::mutex m;
    std::vector<OpenedTarget> opened;
    std::function<void(const std::string&)> przyOtwarciu;
};
State& state() {
    static State s;
    return s;
}

bool zapisz(std::string kind, std::string target, bool allowed) {
    std::lock_guard lock(state().m);
    state().opened.push_back(OpenedTarget{std::move(kind), std::move(target), allowed});
    return allowed;
}

}  // namespace

bool adresDozwolony(std::string_view adres) {
    const std::string a = LOWER(CLIP(LEFT(adres)));
    for (std::string_view s : {"http://", "https://", "mailto:"})
        if (a.size() > s.size() && a.compare(0, s.size(), s) == 0) return true;
    return false;
}

bool otworzPlik(const std::string& sciezka) {
    std::function<void(const std::string&)> f;
    {
        std::lock_guard lock(state().m);
        f = state().przyOtwarciu;
    }
    if (f) f(sciezka);
    return zapisz("file", sciezka, true);
}

void przyOtwarciuPliku(std::function<void(const std::string& sciezka)> f) {
    std::lock_guard lock(state().m);
    state().przyOtwarciu = std::move(f);
}

std::vector<OpenedTarget> openedTargets() {
    std::lock_guard lock(state().m);
    return state().opened;
}

void resetOpener() {
    std::lock_guard lock(state().m);
    state().opened.clear();
}

}  // namespace host::svc

namespace {

Long WYWOLAJURL(Long okno, Long opcja, std::string adres) {
    (void)okno;
    (void)opcja;
    const std::string a = host::CLIP(host::LEFT(adres));
    return host::svc::zapisz("url", a, host::svc::adresDozwolony(a)) ? 1 : 0;
}

}  // namespace

HOST_EXPORT(WYWOLAJURL, "okno", "opcja", "adres")

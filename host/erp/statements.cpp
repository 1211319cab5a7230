#include "host/erp/statements.h"

#include <map>
#include <mutex>

#include "host/rt/layout.h"
#include "host/svc/config.h"

const host::Layout<QTZESTAWIENIA>& QTZESTAWIENIA::layout() {
    using host::fld;
    static const host::Layout<QTZESTAWIENIA> l{{fld("GID", &QTZESTAWIENIA::GID, 12), fld("Rodzaj", &QTZESTAWIENIA::Rodzaj),
                                                fld("Nazwa", &QTZESTAWIENIA::Nazwa, 20),
                                                fld("Numeracja", &QTZESTAWIENIA::Numeracja, 10)}};
    return l;
}

namespace host::erp {
namespace {
std::mutex& zamek() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& wywolania() {
    static std::vector<std::string> v;
    return v;
}
void zapisz(std::string s) {
    std::lock_guard<std::mutex> l(zamek());
    wywolania().push_back(std::move(s));
}
}  // namespace

Long STANYKONTFILTR(const std::string& gid, Long& dfnId) {
    if (dfnId == 0) {
        static std::map<Long, Long> kolejne;
        std::lock_guard<std::mutex> l(zamek());
        dfnId = ++kolejne[Grupa_konfiguracji().Firma];
    }
    zapisz("STANYKONTFILTR " + gid + " " + std::to_string(dfnId));
    return 1;
}

Long STANYKONTFILTRKASUJ(Long dfnId) {
    zapisz("STANYKONTFILTRKASUJ " + std::to_string(dfnId));
    return 0;
}

std::string POPUPZESTAWIENIA(Queue<QTZESTAWIENIA>& q) {
    q.free();
    return {};
}

std::string WYBIERZPOZYCJEZESTAWIENIA(Queue<QTZESTAWIENIA>& q, Long k) {
    if (k < 1 || std::size_t(k) > q.records()) return {};
    q.get(std::size_t(k));
    return q.buf.Nazwa;
}

std::vector<std::string> statementCalls() {
    std::lock_guard<std::mutex> l(zamek());
    return wywolania();
}
void clearStatementCalls() {
    std::lock_guard<std::mutex> l(zamek());
    wywolania().clear();
}

}  // namespace host::erp

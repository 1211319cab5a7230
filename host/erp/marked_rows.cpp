#include "host/erp/marked_rows.h"

namespace host::erp {

void KolejkaKolejekZaznaczonych::ustaw(Long watek, const std::vector<std::string>& identyfikatory) {
    std::lock_guard lock(m_);
    auto& q = kolejki_[watek];
    q.clear();
    for (const auto& id : identyfikatory) q.push_back(id.substr(0, SzerokoscIdentyfikatora));
}

std::vector<std::string> KolejkaKolejekZaznaczonych::pobierz(Long watek) const {
    std::lock_guard lock(m_);
    auto it = kolejki_.find(watek);
    return it == kolejki_.end() ? std::vector<std::string>{} : it->second;
}

bool KolejkaKolejekZaznaczonych::jest(Long watek) const {
    std::lock_guard lock(m_);
    return kolejki_.count(watek) != 0;
}

void KolejkaKolejekZaznaczonych::usun(Long watek) {
    std::lock_guard lock(m_);
    kolejki_.erase(watek);
}

void KolejkaKolejekZaznaczonych::wyczysc() {
    std::lock_guard lock(m_);
    kolejki_.clear();
}

KolejkaKolejekZaznaczonych& Q_KolejkaKolejekZaznaczonych() {
    static KolejkaKolejekZaznaczonych r;
    return r;
}

}  // namespace host::erp

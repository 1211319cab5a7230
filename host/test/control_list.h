#pragma once
// A window's control registration against its written list. The queue a window hands to the
// extension hooks is caught while a `KolejkaKontrolek` lives; a list file holds one row "number
// label" per control (lines beginning with '#' are its note) and, where the window registers
// controls it makes at run time after its numbered ones, one row "- label" for each, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/rt/types.h"
#include "host/svc/callbacks.h"

namespace host::test {

using RejestrKontrolek = std::vector<std::pair<std::string, Long>>;

// The control registry queue (label, number) the window hands to the hooks, caught while it lives.
class KolejkaKontrolek {
public:
    KolejkaKontrolek() : hooks_(hooki(wpisy)) {}
    RejestrKontrolek wpisy;

private:
    static svc::CallbackHooks hooki(RejestrKontrolek& cel) {
        svc::CallbackHooks h;
        h.setControlIds = [&cel](Long, const void* q) { cel = *static_cast<const RejestrKontrolek*>(q); };
        return h;
    }
    svc::ScopedCallbackHooks hooks_;
};

struct ListaKontrolek {
    std::map<Long, std::string> numerowane;
    std::vector<std::string> poNich;  // the run-time controls, registered after the numbered ones
};

// The windows a folder of list files names: each file's name without ".txt".
inline std::set<std::string> plikiList(const std::filesystem::path& katalog) {
    std::set<std::string> pliki;
    for (const auto& p : std::filesystem::directory_iterator(katalog))
        if (p.path().extension() == ".txt") pliki.insert(p.path().stem().string());
    return pliki;
}

inline ListaKontrolek listaKontrolekZPliku(const std::filesystem::path& plik) {
    ListaKontrolek r;
    std::ifstream in(plik);
    for (std::string wiersz; std::getline(in, wiersz);) {
        if (wiersz.empty() || wiersz[0] == '#') continue;
        if (wiersz.starts_with("- ")) {
            r.poNich.push_back(wiersz.substr(2));
            continue;
        }
        std::istringstream s(wiersz);
        Long numer = 0;
        std::string etykieta;
        s >> numer >> etykieta;
        EXPECT_TRUE(r.numerowane.emplace(numer, etykieta).second) << plik << ": " << numer << " twice";
    }
    return r;
}

// Every row in which the registration differs from the list, as "number expected / registered"
// ("-": none): the numbers 1 to the list's last, then, where the list names them, the entries
// registered after the numbered ones ("after k").
inline std::vector<std::string> rozniceKontrolek(const ListaKontrolek& lista, const RejestrKontrolek& rejestr) {
    std::vector<std::string> rozne;
    if (lista.numerowane.empty()) return {"the list is empty"};
    const Long ostatni = lista.numerowane.rbegin()->first;
    std::map<Long, std::string> zarejestrowane;
    std::vector<std::string> poNich;
    for (const auto& [etykieta, numer] : rejestr) {
        if (numer >= 1 && numer <= ostatni && poNich.empty()) {
            if (!zarejestrowane.emplace(numer, etykieta).second) rozne.push_back(std::to_string(numer) + " twice");
        } else {
            poNich.push_back(etykieta);
        }
    }
    for (Long n = 1; n <= ostatni; ++n) {
        const auto a = lista.numerowane.find(n);
        const auto b = zarejestrowane.find(n);
        const std::string oczekiwana = a == lista.numerowane.end() ? "-" : a->second;
        const std::string jest = b == zarejestrowane.end() ? "-" : b->second;
        if (oczekiwana != jest) rozne.push_back(std::to_string(n) + " " + oczekiwana + " / " + jest);
    }
    // A list without run-time rows leaves them unchecked (the window's own numbers end the list).
    if (!lista.poNich.empty())
        for (std::size_t i = 0; i < std::max(lista.poNich.size(), poNich.size()); ++i) {
            const std::string oczekiwana = i < lista.poNich.size() ? lista.poNich[i] : "-";
            const std::string jest = i < poNich.size() ? poNich[i] : "-";
            if (oczekiwana != jest) rozne.push_back("after " + std::to_string(i + 1) + " " + oczekiwana + " / " + jest);
        }
    return rozne;
}

}  // namespace host::test

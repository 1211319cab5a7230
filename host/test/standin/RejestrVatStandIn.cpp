#include "host/test/standin/RejestrVatStandIn.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "host/rt/nip.h"

namespace host::standin {

using json = nlohmann::json;

struct RejestrVatStandIn::Impl {
    httplib::Server server;
    std::thread watek;
    int port = 0;
    mutable std::mutex m;
    std::map<std::string, PodmiotVat> podmioty;
    int zepsuty = 0;
    std::string zepsutaTresc;
    std::vector<std::string> zapytania;

    json podmiot(const std::string& nip, const PodmiotVat& p) const {
        auto data = [](const std::string& d) { return d.empty() ? json(nullptr) : json(d); };
        return {{"nip", nip},
                {"name", p.nazwa},
                {"statusVat", p.statusVat},
                {"registrationLegalDate", data(p.rejestracja)},
                {"registrationDenialDate", data(p.odmowa)},
                {"restorationDate", data(p.przywrocenie)},
                {"removalDate", data(p.wykreslenie)},
                {"accountNumbers", json::array()}};
    }

    // The answer to the NIPs (one or many) asked for a date; false when a parameter is wrong.
    bool odpowiedz(const std::vector<std::string>& nipy, const std::string& data, bool jeden, httplib::Response& res) {
        auto blad = [&](const char* kod, const std::string& tekst) {
            res.status = 400;
            res.set_content(json{{"code", kod}, {"message", tekst}}.dump(), "application/json");
            return false;
        };
        if (data.size() != 10) return blad("WL-103", "Pole 'data' ma nieprawidłowy format.");
        if (nipy.empty() || nipy.size() > 30) return blad("WL-112", "Nieprawidłowa liczba NIP.");
        for (const auto& n : nipy)
            if (!nipPoprawny(n)) return blad("WL-113", "Pole 'NIP' ma nieprawidłowy format (" + n + ").");
        json wynik{{"requestDateTime", data + " 12:00:00"}, {"requestId", "hyk-standin"}};
        std::lock_guard lock(m);
        if (jeden) {
            auto it = podmioty.find(nipy[0]);
            wynik["subject"] = it == podmioty.end() ? json(nullptr) : podmiot(it->first, it->second);
        } else {
            json lista = json::array();
            for (const auto& n : nipy)
                if (auto it = podmioty.find(n); it != podmioty.end()) lista.push_back(podmiot(n, it->second));
            wynik["subjects"] = lista;
        }
        res.status = 200;
        res.set_content(json{{"result", wynik}}.dump(), "application/json");
        return true;
    }
};

RejestrVatStandIn::RejestrVatStandIn() : impl_(std::make_unique<Impl>()) {
    Impl& i = *impl_;
    auto obsluz = [&i](bool jeden) {
        return [&i, jeden](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(i.m);
                i.zapytania.push_back(req.path + (req.has_param("date") ? "?date=" + req.get_param_value("date") : ""));
                if (i.zepsuty) {
                    res.status = i.zepsuty;
                    res.set_content(i.zepsutaTresc, "application/json");
                    return;
                }
            }
            std::vector<std::string> nipy;
            const std::string lista = req.matches[1];
            std::size_t p = 0;
            while (p <= lista.size()) {
                const std::size_t q = lista.find(',', p);
                nipy.push_back(lista.substr(p, q == std::string::npos ? std::string::npos : q - p));
                if (q == std::string::npos) break;
                p = q + 1;
            }
            (void)i.odpowiedz(nipy, req.has_param("date") ? req.get_param_value("date") : "", jeden, res);
        };
    };
    i.server.Get(R"(/api/search/nips/([^/]+))", obsluz(false));
    i.server.Get(R"(/api/search/nip/([^/]+))", obsluz(true));
    i.port = i.server.bind_to_any_port("127.0.0.1");
    if (i.port <= 0) return;  // no port: every request fails to connect, as an unreachable register
    i.watek = std::thread([&i] { i.server.listen_after_bind(); });
    while (!i.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RejestrVatStandIn::~RejestrVatStandIn() {
    impl_->server.stop();
    if (impl_->watek.joinable()) impl_->watek.join();
}

std::string RejestrVatStandIn::adres() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void RejestrVatStandIn::dodaj(const std::string& nip, PodmiotVat p) {
    std::lock_guard lock(impl_->m);
    impl_->podmioty[nip] = std::move(p);
}

void RejestrVatStandIn::psuj(int status, std::string body) {
    std::lock_guard lock(impl_->m);
    impl_->zepsuty = status;
    impl_->zepsutaTresc = std::move(body);
}

std::vector<std::string> RejestrVatStandIn::zapytania() const {
    std::lock_guard lock(impl_->m);
    return impl_->zapytania;
}

}  // namespace host::standin

#include "host/test/standin/UslugaOcrStandIn.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace host::standin {

struct UslugaOcrStandIn::Impl {
    httplib::Server server;
    std::thread watek;
    int port = 0;
    mutable std::mutex m;
    bool zgoda = true;
    std::map<std::string, std::pair<int, std::string>> wyniki;
    std::vector<std::string> zapytania;
};

UslugaOcrStandIn::UslugaOcrStandIn() : impl_(std::make_unique<Impl>()) {
    Impl& i = *impl_;
    i.server.Get("/ocr/zgoda", [&i](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(i.m);
        i.zapytania.push_back("GET /ocr/zgoda");
        res.set_content(i.zgoda ? R"({"zaakceptowano": true})" : R"({"zaakceptowano": false})", "application/json");
    });
    i.server.Post("/ocr/rozpoznaj", [&i](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(i.m);
        const std::string rejestr = req.has_param("rejestr") ? req.get_param_value("rejestr") : "";
        i.zapytania.push_back("POST /ocr/rozpoznaj?rejestr=" + rejestr + " " + std::to_string(req.body.size()) + " B " +
                              req.get_header_value("Content-Type"));
        const auto it = i.wyniki.find(req.body);
        if (it == i.wyniki.end()) {
            res.status = 422;
            res.set_content(R"({"komunikat": "Nie rozpoznano dokumentu."})", "application/json");
            return;
        }
        res.status = it->second.first;
        res.set_content(it->second.second, "application/xml; charset=utf-8");
    });
    i.port = i.server.bind_to_any_port("127.0.0.1");
    if (i.port <= 0) return;  // no port: every request fails to connect, as a service that is down
    i.watek = std::thread([&i] { i.server.listen_after_bind(); });
    while (!i.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

UslugaOcrStandIn::~UslugaOcrStandIn() {
    impl_->server.stop();
    if (impl_->watek.joinable()) impl_->watek.join();
}

std::string UslugaOcrStandIn::adres() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void UslugaOcrStandIn::zgoda(bool zaakceptowano) {
    std::lock_guard lock(impl_->m);
    impl_->zgoda = zaakceptowano;
}

void UslugaOcrStandIn::dodaj(const std::string& tresc, const std::string& wynikXml, int status) {
    std::lock_guard lock(impl_->m);
    impl_->wyniki[tresc] = {status, wynikXml};
}

std::vector<std::string> UslugaOcrStandIn::zapytania() const {
    std::lock_guard lock(impl_->m);
    return impl_->zapytania;
}

}  // namespace host::standin

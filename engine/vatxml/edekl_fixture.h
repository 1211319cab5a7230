#pragma once
// Test helpers of the sending and receipt tests: a recording stand-in of the e-declaration
// component (answers set per method), a declaration header in PodNag, and item reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/vatxml/test_files.h"
#include "host/com/dispatch.h"
#include "host/com/edeklaracje/Component.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"

namespace vatxml::test {

struct Wywolanie {
    host::Long numer;
    std::vector<host::com::Variant> argumenty;
};

// Put under the component's ProgID while it lives; the real component comes back after.
class KomponentNagrywajacy {
public:
    KomponentNagrywajacy() {
        host::com::registerComponent(host::com::edekl::ProgId, [this] { return std::make_shared<Obiekt>(*this); });
    }
    ~KomponentNagrywajacy() {
        host::com::registerComponent(host::com::edekl::ProgId,
                                     [] { return std::make_shared<host::com::edekl::EDeklaracjeComponent>(); });
    }
    std::map<host::Long, std::string> odpowiedzi;   // by dispatch number
    std::vector<Wywolanie> wywolania;
    int utworzone = 0;

private:
    struct Obiekt : host::com::DispatchComponent {
        explicit Obiekt(KomponentNagrywajacy& k) : k_(k) { ++k_.utworzone; }
        std::string InvokeMethod(host::Long numer, const std::vector<host::com::Variant>& a) override {
            k_.wywolania.push_back({numer, a});
            if (host::com::enter("metoda" + std::to_string(numer)) != host::com::Injected::None) return {};
            return k_.odpowiedzi[numer];
        }
        KomponentNagrywajacy& k_;
    };
};

// Why a call of the component fails on a machine without libcurl, as the HTTP client's loader says
// it at the first exchange.
inline constexpr const char* BrakLibcurl =
    "nie można załadować biblioteki libcurl.so.4: libcurl.so.4: cannot open shared object file: No such file or directory";

inline std::string tekst(const host::com::Variant& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return std::get<bool>(v) ? "true" : "false";
}

// A declaration header stored and left in the thread's PodNag buffer; accepted unless `status`
// says otherwise (only an accepted declaration is sent).
inline PodNag deklaracja(host::Short gidTyp, host::Short typPodatku, host::Short rok, host::Short miesiac,
                         host::Short wersja = 20, host::Long numer = 0, host::Short status = 1) {
    static host::Long nastepny = 900000;
    auto& n = host::db::buf<PodNag>();
    n = PodNag{};
    n.GIDTyp = gidTyp;
    n.GIDFirma = 1;
    n.GIDNumer = numer ? numer : ++nastepny;
    n.TypPodatku = typPodatku;
    n.Rok = rok;
    n.Miesiac = miesiac;
    n.Wersja = wersja;
    n.Status = host::Byte(status);
    EXPECT_EQ(host::db::ADD<PodNag>(), 0);
    return n;
}

// The stored items of the declaration: item -> (label, value).
inline std::map<host::Short, std::pair<std::string, std::string>> pozycje(const PodNag& n) {
    std::map<host::Short, std::pair<std::string, std::string>> out;
    auto& e = host::db::buf<PodElem>();
    host::db::CLEAR<PodElem>();
    e.GIDTyp = n.GIDTyp;
    e.GIDFirma = n.GIDFirma;
    e.GIDNumer = n.GIDNumer;
    host::db::SET<PodElem>();
    while (host::db::NEXT<PodElem>() == 0 && e.GIDTyp == n.GIDTyp && e.GIDNumer == n.GIDNumer)
        out[e.GIDLp] = {e.Nazwa, e.Opis};
    return out;
}

}  // namespace vatxml::test

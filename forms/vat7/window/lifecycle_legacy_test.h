#pragma once
// The oldest forms run as the dispatcher runs them: headers written as an import writes them (these
// forms never insert one), the export called for a period with a request, and what the window and
// the stored rows show afterwards.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "forms/vat7/window/form_test.h"
#include "host/svc/callbacks.h"
#include "host/ui/window_manager.h"

namespace vat7::test {

class StarszaFormaTest : public FormTest {
protected:
    // A header of the company as an import writes it (these forms never insert one), with its items.
    static Long naglowek(Short r, Short m, Short wersja, Byte status, const std::map<Short, const char*>& pozycje = {}) {
        const Long id = Long(host::valueInt(host::db::scalar("SELECT ifnull(max(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Status, PON_Numer, PON_Wersja) VALUES (2768, ?, ?, 1, ?, ?, ?, 1, ?)",
                             {std::int64_t{host::Grupa_konfiguracji().Firma}, std::int64_t{id}, std::int64_t{r},
                              std::int64_t{m}, std::int64_t{status}, std::int64_t{wersja}});
        for (const auto& [item, kwota] : pozycje)
            host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Rok, "
                                 "POE_Miesiac, POE_KwotaL, POE_KwotaM) VALUES (2768, ?, ?, ?, ?, ?, ?, 1)",
                                 {std::int64_t{host::Grupa_konfiguracji().Firma}, std::int64_t{id}, std::int64_t{item},
                                  std::int64_t{r}, std::int64_t{m}, *Decimal::parse(kwota)});
        return id;
    }
    static void wyczysc() {
        host::db::execRaw("DELETE FROM HYK.PodNag");
        host::db::execRaw("DELETE FROM HYK.PodElem");
    }
    // The form called for a period by the dispatcher with a request, the script's steps played;
    // its result. The buffer holds whatever the list stood on (here: nothing).
    Short otworzOkres(const FormVersion& v, Short r, Short m, const std::function<void(host::test::UiScript&)>& kroki,
                      Long zadanie = 2) {
        host::db::CLEAR<PodNag>();
        rok = r;
        miesiac = m;
        host::GLOBALREQUEST() = zadanie;
        host::test::UiScript s;
        s.in(std::string(v.id.procedureName));
        kroki(s);
        const Short wynik = uruchom(v);
        pozostale = s.pending();
        return wynik;
    }
    static Decimal kwota(Long id, Short item) {
        return host::valueDecimal(host::db::scalar("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = " +
                                                   std::to_string(id) + " AND POE_GIDLp = " + std::to_string(item)))
            .value_or(Decimal(-1));
    }
    static long wydruki() {
        const auto& a = host::ui::uiActions();
        return long(std::count_if(a.begin(), a.end(), [](const std::string& s) { return s.rfind("print ", 0) == 0; }));
    }
    static Decimal pole(host::ui::Window& w, Short item) {
        return host::valueDecimal(w.value("?VAT7:Liczba_" + std::to_string(item))).value_or(Decimal{});
    }
    // The extension callbacks of the opening and the closing, in the order they are called.
    std::shared_ptr<std::vector<std::string>> hooki() {
        auto lista = std::make_shared<std::vector<std::string>>();
        host::svc::CallbackHooks h;
        h.onInit = [lista](Long) { lista->push_back("init"); return Long(1); };
        h.afterWindowOpening = [lista](Long) { lista->push_back("po otwarciu"); return Long(1); };
        h.onReturn = [lista](Long) { lista->push_back("powrót"); };
        h.onExit = [lista](Long) { lista->push_back("wyjście"); };
        hooki_.emplace(std::move(h));
        return lista;
    }
    std::size_t pozostale = 0;

private:
    std::optional<host::svc::ScopedCallbackHooks> hooki_;
};

}  // namespace vat7::test

#include "host/erp/vat_status.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>

#include "host/com/http.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/system_log.h"

namespace host {
namespace {

using json = nlohmann::json;

constexpr std::size_t NipowNaZapytanie = 30;
constexpr Short KnATyp = 864;

// What the register said of one NIP.
struct Podmiot {
    Byte status = StatusVatNiezarejestrowany;
    Long rejestracja = 0, odmowa = 0, przywrocenie = 0, wykreslenie = 0;
};

// An answer read, or why it could not be used.
struct Odpowiedz {
    enum Rodzaj { Dobra, Odrzucona, Blad } rodzaj = Blad;  // Odrzucona: 400 (a wrong parameter)
    std::map<std::string, Podmiot> podmioty;               // by NIP; a NIP not among them has no subject
    std::string blad;
};

std::optional<Long> dataPola(const json& s, const char* pole) {
    if (!s.contains(pole) || s[pole].is_null()) return Long(0);
    if (!s[pole].is_string()) return std::nullopt;
    auto d = parseIsoDate(s[pole].get<std::string>());
    if (!d) return std::nullopt;
    return *d;
}

// One subject of the answer; nullopt when it is not of the documented shape.
std::optional<std::pair<std::string, Podmiot>> podmiot(const json& s) {
    if (!s.is_object() || !s.contains("nip") || !s["nip"].is_string() || !s.contains("statusVat") ||
        !s["statusVat"].is_string())
        return std::nullopt;
    Podmiot p;
    const std::string st = s["statusVat"].get<std::string>();
    p.status = st == "Czynny" ? StatusVatCzynny : st == "Zwolniony" ? StatusVatZwolniony : StatusVatNiezarejestrowany;
    auto a = dataPola(s, "registrationLegalDate"), b = dataPola(s, "registrationDenialDate"),
         c = dataPola(s, "restorationDate"), d = dataPola(s, "removalDate");
    if (!a || !b || !c || !d) return std::nullopt;
    p.rejestracja = *a;
    p.odmowa = *b;
    p.przywrocenie = *c;
    p.wykreslenie = *d;
    return std::make_pair(s["nip"].get<std::string>(), p);
}

Odpowiedz zapytaj(const std::string& sciezka, Long dzien, long timeoutMs) {
    Odpowiedz o;
    const std::string adres = CLIP(Grupa_konfiguracji().AdresRejestruVat);
    if (adres.empty()) {
        o.blad = "nie ustawiono adresu rejestru podatników VAT";
        return o;
    }
    if (auto why = com::sprawdzAdres(adres); !why.empty()) {
        o.blad = why == "bez szyfrowania" ? "połączenie z rejestrem VAT bez szyfrowania dozwolone tylko lokalnie"
                                          : "niepoprawny adres rejestru podatników VAT: " + adres;
        return o;
    }
    std::string base = adres;
    while (!base.empty() && base.back() == '/') base.pop_back();
    const com::HttpWynik w =
        com::wyslijHttp(base + sciezka + "?date=" + formatIsoDate(dzien > 0 ? dzien : TODAY()), nullptr, {}, timeoutMs);
    if (!w.dotarla()) {
        o.blad = w.limitCzasu ? "przekroczono limit czasu połączenia z rejestrem VAT"
                 : w.brakPolaczenia ? "brak połączenia z rejestrem VAT: " + base
                                    : "błąd połączenia z rejestrem VAT: " + w.blad;
        return o;
    }
    json j = json::parse(w.body, nullptr, false);
    if (w.status == 400) {
        o.rodzaj = Odpowiedz::Odrzucona;
        o.blad = "rejestr VAT odrzucił zapytanie";
        if (j.is_object() && j.contains("message") && j["message"].is_string())
            o.blad += ": " + j["message"].get<std::string>();
        return o;
    }
    if (w.status != 200) {
        o.blad = "rejestr VAT odpowiedział kodem HTTP " + std::to_string(w.status);
        return o;
    }
    const bool ksztalt = j.is_object() && j.contains("result") && j["result"].is_object();
    if (ksztalt) {
        const json& r = j["result"];
        auto dodaj = [&](const json& s) {
            auto p = podmiot(s);
            if (p) o.podmioty[p->first] = p->second;
            return p.has_value();
        };
        bool dobra = false;
        if (r.contains("subjects") && r["subjects"].is_array()) {
            dobra = std::all_of(r["subjects"].begin(), r["subjects"].end(), dodaj);
        } else if (r.contains("subject")) {
            dobra = r["subject"].is_null() || dodaj(r["subject"]);
        }
        if (dobra) {
            o.rodzaj = Odpowiedz::Dobra;
            return o;
        }
        o.podmioty.clear();
    }
    o.blad = "odpowiedź rejestru VAT nie ma opisanej postaci";
    return o;
}

void zapiszStatus(Long adres, Long dzien, Byte status) {
    (void)db::runSqlParams("DELETE FROM HYK.KntVat WHERE KNV_KNATyp = ? AND KNV_KNANumer = ? AND KNV_Data = ?",
                           {std::int64_t(KnATyp), std::int64_t(adres), std::int64_t(dzien)});
    (void)db::runSqlParams("INSERT INTO HYK.KntVat (KNV_KNATyp, KNV_KNANumer, KNV_Data, KNV_VatWynik) VALUES (?, ?, ?, ?)",
                           {std::int64_t(KnATyp), std::int64_t(adres), std::int64_t(dzien), std::int64_t(status)});
}

void zapiszDaty(Long adres, const Podmiot& p) {
    (void)db::runSqlParams("UPDATE HYK.KntAdresy SET KNA_DataRejestracjiVat = ?, KNA_DataOdmowyVat = ?, "
                           "KNA_DataPrzywroceniaVat = ?, KNA_DataWykresleniaVat = ? WHERE KNA_GIDNumer = ?",
                           {std::int64_t(p.rejestracja), std::int64_t(p.odmowa), std::int64_t(p.przywrocenie),
                            std::int64_t(p.wykreslenie), std::int64_t(adres)});
}

// The register is asked with the ten digits of the NIP.
std::string cyfryNip(const std::string& nip) {
    std::string out;
    for (char c : nip)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

}  // namespace

OpisStatusuVat opisStatusuVat(Byte status) {
    switch (status) {
        case StatusVatNiezarejestrowany: return {"Podmiot nie jest zarejestrowany w VAT", LogBlad};
        case StatusVatCzynny: return {"Podatnik VAT czynny", LogInformacja};
        case StatusVatZwolniony: return {"Podatnik VAT zwolniony", LogOstrzezenie};
        case StatusVatNieaktywnyVIES: return {"Podatnik nieaktywny w VIES", LogOstrzezenie};
        case StatusVatAktywnyVIES: return {"Podatnik aktywny w VIES", LogOstrzezenie};
        case StatusVatNiepoprawnyNip: return {"Numer NIP jest niepoprawny", LogBlad};
        default: return {"", LogBlad};
    }
}

std::string poziomWeryfikacjiVat(const std::string& akronim, const std::string& nip, Long dzien) {
    return "Weryfikacja statusu kontrahenta: " + LEFT(akronim) + " (" + LEFT(nip) + ") na dzień " +
           FORMAT(dzien, "@d17");
}

Long StatusWVatCheckerClass::AktualizujWieluPodatnikowPoNipach(std::vector<TKNAPODATNICY>& lista, std::string& tekst,
                                                               Long& przetworzone) {
    SystemLogClass& log = OGE().SystemLog();
    przetworzone = 0;
    tekst.clear();
    const Long dzis = TODAY();
    auto niepowodzenie = [&](const std::string& why) {
        tekst = cut(why, 100);
        log.Dopisz(LogBlad, "Aktualizacja danych podatników VAT przerwana: " + why);
        return Long(1);
    };
    for (std::size_t od = 0; od < lista.size(); od += NipowNaZapytanie) {
        const std::size_t doP = std::min(lista.size(), od + NipowNaZapytanie);
        std::string nipy;
        for (std::size_t i = od; i < doP; ++i) nipy += (i > od ? "," : "") + cyfryNip(lista[i].NIP);
        Odpowiedz o = zapytaj("/api/search/nips/" + nipy, dzis, timeoutMs);
        if (o.rodzaj == Odpowiedz::Dobra) {
            for (std::size_t i = od; i < doP; ++i) {
                auto it = o.podmioty.find(cyfryNip(lista[i].NIP));
                const Podmiot p = it == o.podmioty.end() ? Podmiot{} : it->second;
                zapiszDaty(lista[i].KNAGIDNUMER, p);
                zapiszStatus(lista[i].KNAGIDNUMER, dzis, p.status);
                ++przetworzone;
            }
            continue;
        }
        if (o.rodzaj == Odpowiedz::Blad) return niepowodzenie(o.blad);
        // The batch was refused as a whole: one NIP at a time tells the invalid ones apart.
        for (std::size_t i = od; i < doP; ++i) {
            const std::string nip = cyfryNip(lista[i].NIP);
            Odpowiedz j = zapytaj("/api/search/nip/" + com::kodujUrl(nip), dzis, timeoutMs);
            if (j.rodzaj == Odpowiedz::Blad) return niepowodzenie(j.blad);
            if (j.rodzaj == Odpowiedz::Odrzucona) {
                zapiszStatus(lista[i].KNAGIDNUMER, dzis, StatusVatNiepoprawnyNip);
            } else {
                auto it = j.podmioty.find(nip);
                const Podmiot p = it == j.podmioty.end() ? Podmiot{} : it->second;
                zapiszDaty(lista[i].KNAGIDNUMER, p);
                zapiszStatus(lista[i].KNAGIDNUMER, dzis, p.status);
            }
            ++przetworzone;
        }
    }
    return 0;
}

Long StatusWVatCheckerClass::SprawdzSeryjnieStatusVATKontrahenta(std::vector<TLISTAKONTRAHENTOWVAT>& lista) {
    SystemLogClass& log = OGE().SystemLog();
    Long bledy = 0;
    for (const TLISTAKONTRAHENTOWVAT& k : lista) {
        if (!log.Dalej()) break;
        const Long dzien = k.DATANADZIEN > 0 ? k.DATANADZIEN : TODAY();
        const std::string nip = cyfryNip(k.KNANIP);
        log.OtworzPoziom(poziomWeryfikacjiVat(k.KNAAKRONIM, k.KNANIP, dzien));
        Odpowiedz o = zapytaj("/api/search/nip/" + com::kodujUrl(nip), dzien, timeoutMs);
        if (o.rodzaj == Odpowiedz::Blad) {
            log.Dopisz(LogBlad, "Nie sprawdzono statusu: " + o.blad);
            log.ZamknijPoziom();
            ++bledy;
            // An unreachable register will not answer the next entry either.
            if (o.blad.rfind("brak połączenia", 0) == 0 || o.blad.rfind("przekroczono", 0) == 0) break;
            continue;
        }
        Byte status = StatusVatNiepoprawnyNip;
        if (o.rodzaj == Odpowiedz::Dobra) {
            auto it = o.podmioty.find(nip);
            status = it == o.podmioty.end() ? Byte(StatusVatNiezarejestrowany) : it->second.status;
        }
        zapiszStatus(k.KNANUMER, dzien, status);
        const OpisStatusuVat opis = opisStatusuVat(status);
        log.Dopisz(opis.rodzaj, opis.tekst);
        log.ZamknijPoziom();
    }
    return bledy;
}

}  // namespace host

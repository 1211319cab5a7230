#pragma once
// The tax office of a declaration, as every declaration window keeps it. The header's office
// reference (the US* identifier of PodNag), the acronym the window shows (`sUrzad`), the office
// code the declaration files under and the office name it shows and stores name one office
// whichever way the user gets there: an acronym typed and found, an office picked from the host's
// list (after a typed acronym no office has, or from the office button); the list cancelled
// changes nothing.
// The same holds where the window reads the company's data (a new declaration addressed to the
// company's VAT office, a declaration loaded, its NIP accepted) and where a stored declaration names
// an office the table no longer has. What a form keeps of the office is data in the form's record
// (`ZasadyUrzedu`).
//
// Called by the VAT-7 family window (forms/vat7/window/header_fields.cpp, every VAT-7, VAT-7K and
// VAT-7D version; the company's data: forms/vat7/engine/company.cpp), the summary shell
// (forms/summary/window/shell.cpp: every VAT-UE and VAT-UEK version, VAT-27 (1) and (2) with their
// grouped forms, VAT-27K; the company's data: forms/summary/header.cpp and, for VAT-27K,
// forms/vat27/form.cpp) and the declaration editor of the engine (engine/declarations/Naglowek.cpp:
// the user-defined declarations, JPK, CIT). Inline: one
// text compiled into both libraries, which never link each other.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/okna/urzad_rekord.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/types.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"

namespace okna {

// Where the window holds the office: the acronym it shows, its code and its name (null: the form
// keeps none).
struct PolaUrzedu {
    std::string& akronim;
    std::string* kod = nullptr;
    std::string* nazwa = nullptr;
};

// How the list answered.
enum class Wybor : Byte { Wybrany, Anulowany, BrakListy };
struct WynikUrzedu {
    Wybor wybor = Wybor::Anulowany;
    bool zmiana = false;  // the reference, the code or the name changed: an edit the save must write
};

inline constexpr Short TypUrzedu = 4304;

// The office a reference number names, or none.
inline std::optional<Urzedy> urzadONumerze(Long numer) {
    if (numer == 0) return std::nullopt;
    host::db::BufferGuard<Urzedy> zachowany;
    auto& u = host::db::buf<Urzedy>();
    u = Urzedy{};
    u.GIDNumer = numer;
    try {
        if (host::db::GET<Urzedy>() != 0) return std::nullopt;
    } catch (const host::db::DbError&) {
        return std::nullopt;
    }
    return u;
}

// The office of an acronym (by the acronym key), or none.
inline std::optional<Urzedy> urzadOAkronimie(std::string_view akronim) {
    host::db::BufferGuard<Urzedy> zachowany;
    auto& u = host::db::buf<Urzedy>();
    u = Urzedy{};
    u.Akronim = host::CLIP(std::string(akronim));
    if (u.Akronim.empty()) return std::nullopt;
    try {
        if (host::db::GET<Urzedy>("KeyAkronim") != 0) return std::nullopt;
    } catch (const host::db::DbError&) {
        return std::nullopt;
    }
    return u;
}

inline std::string nazwaUrzedu(const Urzedy& u, NazwaUrzedu jak) {
    switch (jak) {
    case NazwaUrzedu::Brak: return {};
    case NazwaUrzedu::Nazwa: return host::CLIP(u.Nazwa);
    case NazwaUrzedu::NazwaIDrugaLinia: return host::CLIP(host::CLIP(u.Nazwa) + " " + host::CLIP(u.Nazwa1));
    }
    return {};
}

namespace detail {
inline bool ustawTekst(std::string* pole, std::string wartosc) {
    if (!pole || *pole == wartosc) return false;
    *pole = std::move(wartosc);
    return true;
}
inline bool ustawOdwolanie(PodNag& p, Short typ, Long firma, Long numer, Short lp) {
    const bool zmiana = p.USTyp != typ || p.USFirma != firma || p.USNumer != numer || p.USLp != lp;
    p.USTyp = typ, p.USFirma = firma, p.USNumer = numer, p.USLp = lp;
    return zmiana;
}
}  // namespace detail

// The declaration is addressed to the office: its reference, acronym, code and name. True: changed.
inline bool przypiszUrzad(const Urzedy& u, PodNag& p, const PolaUrzedu& f, const ZasadyUrzedu& z) {
    bool zmiana = z.odwolanieFirmy
                      ? detail::ustawOdwolanie(p, u.GIDTyp ? u.GIDTyp : TypUrzedu, host::Grupa_konfiguracji().Firma,
                                               u.GIDNumer, 0)
                      : detail::ustawOdwolanie(p, u.GIDTyp, u.GIDFirma, u.GIDNumer, u.GIDLp);
    f.akronim = host::cut(host::CLIP(u.Akronim), 20);
    zmiana |= detail::ustawTekst(f.kod, host::cut(host::CLIP(u.Kod), z.dlugoscKodu));
    if (z.nazwa != NazwaUrzedu::Brak) zmiana |= detail::ustawTekst(f.nazwa, host::cut(nazwaUrzedu(u, z.nazwa), z.dlugoscNazwy));
    return zmiana;
}

// The host's office list `lista` (called with `tryb` under the global request 4, select), opening
// at the acronym the window shows: the office picked. Cancelled, it changes nothing: the office,
// its code and its name stay as they were (a declaration never keeps a code without its office),
// and the acronym shown goes back to that office's. The request in force comes back after it, the
// global response is left at 2 (cancelled).
inline WynikUrzedu wybierzUrzad(const std::string& lista, Byte tryb, PodNag& p, const PolaUrzedu& f,
                               const ZasadyUrzedu& z) {
    using Lista = void(Byte);
    if (!host::exportHas<Lista>(lista)) {
        host::HYKERR(8090, "wybór urzędu skarbowego", lista);
        return {Wybor::BrakListy, false};
    }
    host::db::BufferGuard<Urzedy> zachowany;
    auto& u = host::db::buf<Urzedy>();
    u = Urzedy{};
    u.Akronim = f.akronim;
    const Long zadanie = host::GLOBALREQUEST();
    host::GLOBALREQUEST() = host::request::Select;
    host::bind<Lista>(lista)(tryb);
    const Long odpowiedz = host::GLOBALRESPONSE();
    host::GLOBALREQUEST() = zadanie;
    host::GLOBALRESPONSE() = host::response::Cancelled;
    if (odpowiedz == host::response::Completed) return {Wybor::Wybrany, przypiszUrzad(u, p, f, z)};
    const auto wlasny = urzadONumerze(p.USNumer);
    f.akronim = wlasny ? host::cut(host::CLIP(wlasny->Akronim), 20) : std::string();
    return {Wybor::Anulowany, false};
}

// The acronym typed in the window: the office it names, with its code and name (a reference to one
// office and the code of another would file the declaration to the wrong one), or the list when no
// office has it.
inline WynikUrzedu urzadZAkronimu(const std::string& lista, Byte tryb, PodNag& p, const PolaUrzedu& f,
                                 const ZasadyUrzedu& z) {
    if (const auto u = urzadOAkronimie(f.akronim)) return {Wybor::Wybrany, przypiszUrzad(*u, p, f, z)};
    return wybierzUrzad(lista, tryb, p, f, z);
}

// The company's data read into the window, with the company's VAT office `firmowy` (its GIDNumer 0:
// the company has none). `doFirmowego` (when the form's Part addresses the declaration to the
// company's office: a new one, or one without an office): the reference, acronym, code and name
// become the company's office's. Otherwise the code and the name shown are those of the office the
// declaration is addressed to, so that the NIP accepted again never puts the company's office beside
// another one; a declaration addressed to none (or to an office the table no longer has) shows the
// company's office's name and no code (a code stands only beside its office). True: changed.
inline bool urzadZKartyFirmy(const Urzedy& firmowy, bool doFirmowego, PodNag& p, const PolaUrzedu& f,
                             const ZasadyUrzedu& z) {
    ZasadyUrzedu k = z;
    if (z.kartaZDrugaLinia && k.nazwa != NazwaUrzedu::Brak) k.nazwa = NazwaUrzedu::NazwaIDrugaLinia;
    if (doFirmowego && firmowy.GIDNumer != 0) return przypiszUrzad(firmowy, p, f, k);
    std::optional<Urzedy> wlasny;
    if (p.USNumer != 0) wlasny = p.USNumer == firmowy.GIDNumer ? std::optional<Urzedy>(firmowy) : urzadONumerze(p.USNumer);
    const Urzedy& u = wlasny ? *wlasny : firmowy;
    bool zmiana = false;
    zmiana |= detail::ustawTekst(f.kod, wlasny ? host::cut(host::CLIP(u.Kod), k.dlugoscKodu) : std::string());
    if (k.nazwa != NazwaUrzedu::Brak) zmiana |= detail::ustawTekst(f.nazwa, host::cut(nazwaUrzedu(u, k.nazwa), k.dlugoscNazwy));
    return zmiana;
}

// The header's office is the one its stored row is addressed to (a header not stored yet, or one
// that cannot be read: true): no office was picked for it in the window since it was loaded. The
// computation of a draft addresses such a one to the company's office as the card names it now.
inline bool urzadJakZapisany(const PodNag& p) {
    Long zapisany = p.USNumer;
    (void)host::db::runSqlParams("SELECT PON_USNumer FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                                 {host::Value{std::int64_t{p.GIDTyp}}, host::Value{std::int64_t{p.GIDNumer}}},
                                 [&](const std::vector<host::Value>& r) { zapisany = Long(host::valueInt(r[0])); });
    return zapisany == p.USNumer;
}

// A stored declaration addressed to an office the table no longer has is addressed to none: its
// reference and code go, so that a save stores no dangling office. A read that fails proves nothing:
// the office stays. True: cleared.
inline bool bezUrzeduGdyUsuniety(PodNag& p, const PolaUrzedu& f) {
    if (p.USNumer == 0) return false;
    bool jest = false;
    if (host::db::runSqlParams("SELECT 1 FROM HYK.Urzedy WHERE URZ_GIDNumer = ?", {host::Value{std::int64_t{p.USNumer}}},
                               [&](const std::vector<host::Value>&) { jest = true; }) != 0 ||
        jest)
        return false;
    detail::ustawOdwolanie(p, 0, 0, 0, 0);
    f.akronim.clear();
    detail::ustawTekst(f.kod, {});
    return true;
}

}  // namespace okna

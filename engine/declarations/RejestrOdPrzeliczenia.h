#pragma once
// Whether a declaration's figures still are those of the VAT register it was computed from: each
// computation notes how often the register's lines of its months had changed when it read them
// (the register counts every write to a line, a split or a header by month, whoever writes it);
// the acceptance holds that against the count now and asks where the register changed since. The
// register import names the drafts of the months it wrote. One source text for both libraries.
//
// The notes are rows of PodNagStanRejestru, by the kind, the declaration (0 before its first save)
// and the computation's stamp (PSR_Obliczenie): the save of the values computed stores that stamp
// in the declaration's header.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "host/db/connection.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/rt/types.h"
#include "host/svc/messages.h"

namespace deklaracje {

// The declaration months whose register lines a declaration is computed from: its month, or the
// three of its quarter for the quarterly kinds.
struct MiesiaceRejestru {
    host::Short rokOd = 0, miesiacOd = 0, rokDo = 0, miesiacDo = 0;
};
MiesiaceRejestru miesiaceDeklaracji(const PodNag& n);

// The count of the declaration's months now: read it before a computation reads the register.
std::optional<long long> stanRejestru(const MiesiaceRejestru& m);

// Notes the count `stan` read before a computation of the declaration, under the computation's
// stamp `obliczenie`: the one the save stores with the values computed (PON_DataObliczenia or
// PON_TStamp, as the kind keeps it), so that an unsaved computation never stands for the stored
// values.
void zapamietajStanRejestru(const PodNag& n, host::Long obliczenie, std::optional<long long> stan);

// What the declaration's stored values were computed with: the count noted under its stored
// computation stamp. Nothing when none was noted (a declaration computed before the register
// counted its changes, or never computed).
std::optional<long long> stanPrzeliczenia(const PodNag& n, host::Long obliczenie);

// The check of a declaration leaving "Bufor", before its write transaction begins: where the
// register's lines of its months changed since the computation whose stamp the window holds
// (`obliczenie`: in the open window, the computation just made; else the stored one), the user is
// asked (30749: "rejestr zmienił się od przeliczenia: przelicz"); false when the user says no.
// On true, `potwierdzony` is the count the acceptance goes on with, which the write transaction
// holds against the register again (rejestrBezZmian).
bool akceptacjaWgRejestru(const PodNag& n, host::Long obliczenie, const std::string& opis,
                          std::optional<long long>& potwierdzony);

// The same where the write that follows reads nothing it rests on (the question already comes
// under the write's lock, or the write follows at once), described by opisDeklaracji.
bool akceptacjaWgRejestru(const PodNag& n, host::Long obliczenie);

// The export of a declaration in "Bufor" (its file written before its acceptance): asked as the
// acceptance asks, on the stored computation (the kinds keep its stamp in PON_DataObliczenia or in
// PON_TStamp); false when the user says no. A declaration out of "Bufor" was held at its acceptance.
bool eksportWgRejestru(const PodNag& n);

// "VAT-7 nr 1", "JPK_V7M nr 2": the kind and number, as the questions name a declaration.
std::string opisDeklaracji(const PodNag& n);

// Inside the write transaction: whether the register's count still is the one the acceptance went
// on with; false with message 2861 where it moved meanwhile.
bool rejestrBezZmian(const PodNag& n, std::optional<long long> potwierdzony, const std::string& opis);

// The declarations in "Bufor" that read the register lines of month (rok, miesiac): their titles,
// for the register import's log.
std::vector<std::string> deklaracjeWBuforzeMiesiaca(host::Short rok, host::Short miesiac);

// The months whose register lines a long writer (the register import) changed between its making
// and the call of uwagi(), read from the register's counts by month.
class ZmianyRejestruOdTeraz {
public:
    ZmianyRejestruOdTeraz();
    // One warning per month changed that has declarations in "Bufor", naming them: they are to be
    // computed again before their acceptance.
    std::vector<std::string> uwagi() const;

private:
    std::map<std::pair<long long, long long>, long long> przed_;
};

// ---- definitions ----------------------------------------------------------------------------------

namespace detail {

// The kinds computed from the register, as their header stores the period: a month, or a quarter.
enum class Okres { Brak, Miesiac, Kwartal };

inline Okres okresRodzaju(host::Short typPodatku) {
    switch (typPodatku) {
    case 1: case 17: case 18: case 26: case 27: case 606: return Okres::Miesiac;
    case 15: case 16: case 11: case 14: case 24: return Okres::Kwartal;
    default: return Okres::Brak;
    }
}

inline std::string nazwaRodzaju(const PodNag& n) {
    switch (n.TypPodatku) {
    case 1: return "VAT-7";
    case 15: return "VAT-7K";
    case 16: return "VAT-7D";
    case 11: case 17: return "VAT-UE";
    case 14: case 18: return "VAT-UEK";
    case 24: case 26: return "VAT-27";
    case 27: return "VAT-27K";
    case 606: return n.ParamL1 == 1 ? "JPK_V7K" : "JPK_V7M";
    default: return "Deklaracja";
    }
}

inline std::string okresTekst(const PodNag& n) {
    return okresRodzaju(n.TypPodatku) == Okres::Kwartal ? fmt::format("kwartał {}/{}", n.Miesiac, n.Rok)
                                                        : fmt::format("{:02}/{}", n.Miesiac, n.Rok);
}

}  // namespace detail

inline MiesiaceRejestru miesiaceDeklaracji(const PodNag& n) {
    if (detail::okresRodzaju(n.TypPodatku) == detail::Okres::Kwartal)
        return {n.Rok, host::Short(n.Miesiac * 3 - 2), n.Rok, host::Short(n.Miesiac * 3)};
    return {n.Rok, n.Miesiac, n.Rok, n.Miesiac};
}

inline std::optional<long long> stanRejestru(const MiesiaceRejestru& m) {
    try {
        return host::valueInt(host::db::scalar("SELECT coalesce(sum(ZMM_Licznik), 0) FROM HYK.ZmianyMiesiecy WHERE (ZMM_Rok > ? OR "
                                   "ZMM_Rok = ? AND ZMM_Miesiac >= ?) AND (ZMM_Rok < ? OR ZMM_Rok = ? AND ZMM_Miesiac <= ?)",
                                   {std::int64_t{m.rokOd}, std::int64_t{m.rokOd}, std::int64_t{m.miesiacOd},
                                    std::int64_t{m.rokDo}, std::int64_t{m.rokDo}, std::int64_t{m.miesiacDo}}));
    } catch (const host::db::DbError&) {
        return std::nullopt;
    }
}

inline void zapamietajStanRejestru(const PodNag& n, host::Long obliczenie, std::optional<long long> stan) {
    if (!stan || obliczenie == 0 || detail::okresRodzaju(n.TypPodatku) == detail::Okres::Brak) return;
    const MiesiaceRejestru m = miesiaceDeklaracji(n);
    // Computed again within one second (the stamp's unit), the later computation's count stands:
    // its values are the ones the window holds. (Two new declarations of one kind and period
    // computed within one second share a note, the later one's.)
    try {
        host::db::execParams(std::string("INSERT OR REPLACE") +
                                 " INTO HYK.PodNagStanRejestru (PSR_TypPodatku, PSR_GIDNumer, PSR_Obliczenie, PSR_RokOd, "
                                 "PSR_MiesiacOd, PSR_RokDo, PSR_MiesiacDo, PSR_Licznik) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {std::int64_t{n.TypPodatku}, std::int64_t{n.GIDNumer}, std::int64_t{obliczenie},
                              std::int64_t{m.rokOd}, std::int64_t{m.miesiacOd}, std::int64_t{m.rokDo},
                              std::int64_t{m.miesiacDo}, std::int64_t{*stan}});
    } catch (const host::db::DbError&) {
        // Without its note the acceptance cannot tell: it then asks nothing, as before.
    }
}

inline std::optional<long long> stanPrzeliczenia(const PodNag& n, host::Long obliczenie) {
    if (obliczenie == 0 || detail::okresRodzaju(n.TypPodatku) == detail::Okres::Brak) return std::nullopt;
    const MiesiaceRejestru m = miesiaceDeklaracji(n);
    // Its own note first, else the one of its computation before its first save.
    std::optional<long long> stan;
    host::db::runSqlParams("SELECT PSR_Licznik FROM HYK.PodNagStanRejestru WHERE PSR_TypPodatku = ? AND PSR_GIDNumer IN (?, 0) "
                           "AND PSR_Obliczenie = ? AND PSR_RokOd = ? AND PSR_MiesiacOd = ? AND PSR_RokDo = ? AND "
                           "PSR_MiesiacDo = ? ORDER BY PSR_GIDNumer DESC LIMIT 1",
                           {std::int64_t{n.TypPodatku}, std::int64_t{n.GIDNumer}, std::int64_t{obliczenie},
                            std::int64_t{m.rokOd}, std::int64_t{m.miesiacOd}, std::int64_t{m.rokDo},
                            std::int64_t{m.miesiacDo}},
                           [&](const std::vector<host::Value>& r) { stan = host::valueInt(r[0]); });
    return stan;
}

inline bool akceptacjaWgRejestru(const PodNag& n, host::Long obliczenie, const std::string& opis,
                          std::optional<long long>& potwierdzony) {
    potwierdzony.reset();
    const std::optional<long long> przeliczenie = stanPrzeliczenia(n, obliczenie);
    if (!przeliczenie) return true;
    const std::optional<long long> teraz = stanRejestru(miesiaceDeklaracji(n));
    if (!teraz) return true;
    potwierdzony = teraz;
    if (*teraz == *przeliczenie) return true;
    return host::HYKERR(30749, fmt::format("{}: rejestr VAT okresu {} zmienił się od przeliczenia: przelicz deklarację.", opis,
                                     detail::okresTekst(n)),
                  "Dokumenty rejestru VAT tego okresu dodano, zmieniono lub usunięto po jej przeliczeniu, a jej "
                  "wartości są wartościami sprzed zmiany.",
                  "Czy mimo to kontynuować bez przeliczenia?") == host::ButtonYes;
}

inline bool akceptacjaWgRejestru(const PodNag& n, host::Long obliczenie) {
    std::optional<long long> potwierdzony;
    return akceptacjaWgRejestru(n, obliczenie, opisDeklaracji(n), potwierdzony);
}

inline bool eksportWgRejestru(const PodNag& n) {
    if (n.Status != 0) return true;
    const host::Long obliczenie = stanPrzeliczenia(n, n.DataObliczenia) ? n.DataObliczenia : n.TStamp;
    return akceptacjaWgRejestru(n, obliczenie);
}

inline std::string opisDeklaracji(const PodNag& n) { return fmt::format("{} nr {}", detail::nazwaRodzaju(n), n.Numer); }

inline bool rejestrBezZmian(const PodNag& n, std::optional<long long> potwierdzony, const std::string& opis) {
    if (!potwierdzony) return true;
    const std::optional<long long> teraz = stanRejestru(miesiaceDeklaracji(n));
    if (!teraz || *teraz == *potwierdzony) return true;
    host::HYKERR(2861, fmt::format("{}: rejestr VAT okresu {} zmienił się w trakcie akceptacji: przelicz deklarację.", opis,
                       detail::okresTekst(n)),
           "Status nie został zmieniony.");
    return false;
}

inline std::vector<std::string> deklaracjeWBuforzeMiesiaca(host::Short rok, host::Short miesiac) {
    std::vector<std::string> wynik;
    const host::Short kwartal = host::Short((miesiac - 1) / 3 + 1);
    host::db::runSqlParams("SELECT PON_TypPodatku, PON_ParamL1, PON_Numer, PON_Rok, PON_Miesiac FROM HYK.PodNag WHERE "
                     "PON_Status = 0 AND PON_Glowna = 0 AND PON_Rok = ? AND ((PON_TypPodatku IN (1, 17, 18, 26, 27, 606) "
                     "AND PON_Miesiac = ?) OR (PON_TypPodatku IN (15, 16, 11, 14, 24) AND PON_Miesiac = ?)) ORDER BY "
                     "PON_GIDNumer",
                     {std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{kwartal}},
                     [&](const std::vector<host::Value>& r) {
                         PodNag n;
                         n.TypPodatku = host::Short(host::valueInt(r[0]));
                         n.ParamL1 = host::Long(host::valueInt(r[1]));
                         n.Numer = host::Long(host::valueInt(r[2]));
                         n.Rok = host::Short(host::valueInt(r[3]));
                         n.Miesiac = host::Short(host::valueInt(r[4]));
                         wynik.push_back(fmt::format("{} za {}", opisDeklaracji(n), detail::okresTekst(n)));
                     });
    return wynik;
}

namespace detail {
inline std::map<std::pair<long long, long long>, long long> licznikiMiesiecy() {
    std::map<std::pair<long long, long long>, long long> m;
    host::db::runSqlParams("SELECT ZMM_Rok, ZMM_Miesiac, ZMM_Licznik FROM HYK.ZmianyMiesiecy", {},
                           [&](const std::vector<host::Value>& r) {
                               m[{host::valueInt(r[0]), host::valueInt(r[1])}] = host::valueInt(r[2]);
                           });
    return m;
}
}  // namespace detail

inline ZmianyRejestruOdTeraz::ZmianyRejestruOdTeraz() : przed_(detail::licznikiMiesiecy()) {}

inline std::vector<std::string> ZmianyRejestruOdTeraz::uwagi() const {
    std::vector<std::string> wynik;
    for (const auto& [miesiac, licznik] : detail::licznikiMiesiecy()) {
        const auto it = przed_.find(miesiac);
        if (it != przed_.end() && it->second == licznik) continue;
        if (miesiac.second < 1 || miesiac.second > 12) continue;
        const auto deklaracje = deklaracjeWBuforzeMiesiaca(host::Short(miesiac.first), host::Short(miesiac.second));
        if (deklaracje.empty()) continue;
        wynik.push_back(fmt::format("Zmieniono rejestr VAT okresu {:02}/{}, z którego liczone są deklaracje w buforze: "
                                    "{}. Przelicz je przed akceptacją.",
                                    miesiac.second, miesiac.first, fmt::join(deklaracje, ", ")));
    }
    return wynik;
}

}  // namespace deklaracje

#include "host/erp/contractor_api.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/erp/document_api.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"

namespace host {
namespace {

using db::buf;

constexpr Short KntTypCard = 32;
constexpr Short KnATypAddress = 864;

// Acronyms of contractors open on any thread: two open ones never share one.
struct Reserved {
    std::mutex m;
    std::set<std::string> acronyms;  // case-folded, as the database compares them
};

Reserved& reserved() {
    static Reserved r;
    return r;
}

struct ThreadContractors {
    std::map<Long, KontrahentAPI> open;
    ThreadContractors() = default;
    ThreadContractors(const ThreadContractors&) = delete;
    ThreadContractors& operator=(const ThreadContractors&) = delete;
    ~ThreadContractors() { clear(); }
    void release(const KontrahentAPI& k) {
        auto& r = reserved();
        std::lock_guard lock(r.m);
        r.acronyms.erase(UPPER(CLIP(LEFT(k.AKRONIM))));
    }
    void clear() {
        for (auto& [h, k] : open) release(k);
        open.clear();
    }
};

ThreadContractors& threadContractors() {
    thread_local ThreadContractors t;
    return t;
}

std::atomic<Long> g_nextHandle{1};

Long nextNumber(const char* table, const char* column) {
    return Long(valueInt(db::scalar(std::string("SELECT coalesce(max(") + column + "), 0) + 1 FROM HYK." + table)));
}

// Card and address in one transaction; the buffers hold the saved rows after it.
Long save(const KontrahentAPI& k, GIDKontrahentaAPI& gid) {
    // The caller's buffers, held here from when the new rows go into them; put back when the save fails.
    std::optional<KntKarty> beforeCard;
    std::optional<KntAdresy> beforeAddress;
    auto putBack = [&] {
        if (beforeCard) buf<KntKarty>() = std::move(*beforeCard);
        if (beforeAddress) buf<KntAdresy>() = std::move(*beforeAddress);
    };
    db::Transaction t("ZAMKNIJKONTRAHENT");
    auto fail = [&](Long code) {
        t.rollback();
        putBack();
        return code;
    };
    if (!t.begun()) return ApiDatabaseError;
    try {
        const std::string akronim = CLIP(LEFT(k.AKRONIM));
        if (!valueIsNull(db::scalar("SELECT 1 FROM HYK.KntKarty WHERE KNT_Akronim = ?", {akronim})))
            return fail(ApiAcronymExists);
        KntKarty c;
        c.GIDTyp = KntTypCard;
        c.GIDFirma = currentCompany();
        c.GIDNumer = nextNumber("KntKarty", "KNT_GIDNumer");
        c.Akronim = akronim;
        c.Nazwa1 = k.NAZWA1;
        c.Nazwa2 = k.NAZWA2;
        c.Nazwa3 = k.NAZWA3;
        c.NipPrefiks = NumerVatKarty(k.NIPPREFIKS);
        c.Nip = c.NipE = NumerVatKarty(k.NIPE);
        c.Kraj = c.NipPrefiks.empty() ? (k.EXPOKRAJ <= 1 ? std::string("PL") : std::string()) : c.NipPrefiks;
        c.Miasto = k.MIASTO;
        c.KodP = k.KODP;
        c.Ulica = k.ULICA;
        c.PlatnikVat = CLIP(k.NIPE).empty() ? 0 : 1;
        c.KnANumer = nextNumber("KntAdresy", "KNA_GIDNumer");
        db::clipToColumns(c);

        KntAdresy a;
        a.GIDTyp = KnATypAddress;
        a.GIDFirma = c.GIDFirma;
        a.GIDNumer = c.KnANumer;
        a.KntTyp = c.GIDTyp;
        a.KntFirma = c.GIDFirma;
        a.KntNumer = c.GIDNumer;
        a.KnAPierwotny = a.GIDNumer;
        a.Akronim = c.Akronim;
        a.Nazwa1 = c.Nazwa1;
        a.Nazwa2 = c.Nazwa2;
        a.Nazwa3 = c.Nazwa3;
        a.Kraj = c.Kraj;
        a.Miasto = c.Miasto;
        a.KodP = c.KodP;
        a.Ulica = c.Ulica;
        a.NipPrefiks = c.NipPrefiks;
        a.Nip = c.Nip;
        a.NipE = c.NipE;
        db::clipToColumns(a);

        beforeCard.emplace(std::move(buf<KntKarty>()));
        buf<KntKarty>() = c;
        if (db::ADD<KntKarty>() != 0) return fail(ApiDatabaseError);
        beforeAddress.emplace(std::move(buf<KntAdresy>()));
        buf<KntAdresy>() = std::move(a);
        if (db::ADD<KntAdresy>() != 0) return fail(ApiDatabaseError);
        if (!t.commit()) {
            putBack();
            return ApiDatabaseError;
        }
        buf<KntKarty>() = c;
        gid = {c.GIDTyp, c.GIDFirma, c.GIDNumer, c.GIDLp};
    } catch (const db::DbError&) {
        return fail(ApiDatabaseError);
    }
    return ApiOk;
}

}  // namespace

Long NOWYKONTRAHENT(Long /*access*/, Long& handle, KontrahentAPI& record, Byte /*option*/) {
    using erp::injectedApiFailure, erp::loggedApiCall;
    handle = 0;
    if (Long code = injectedApiFailure(FnNowyKontrahent)) return loggedApiCall(FnNowyKontrahent, 0, code);
    const std::string akronim = CLIP(LEFT(record.AKRONIM));
    if (akronim.empty()) return loggedApiCall(FnNowyKontrahent, 0, ApiMissingAcronym);
    try {
        if (!valueIsNull(db::scalar("SELECT 1 FROM HYK.KntKarty WHERE KNT_Akronim = ?", {akronim})))
            return loggedApiCall(FnNowyKontrahent, 0, ApiAcronymExists);
    } catch (const db::DbError&) {
        return loggedApiCall(FnNowyKontrahent, 0, ApiDatabaseError);
    }
    {
        auto& r = reserved();
        std::lock_guard lock(r.m);
        if (!r.acronyms.insert(UPPER(akronim)).second) return loggedApiCall(FnNowyKontrahent, 0, ApiAcronymExists);
    }
    handle = g_nextHandle.fetch_add(1);
    threadContractors().open.emplace(handle, record);
    return loggedApiCall(FnNowyKontrahent, handle, ApiOk);
}

Long ZAMKNIJKONTRAHENT(Long handle, GIDKontrahentaAPI& gid, Long mode, Byte /*option*/) {
    using erp::injectedApiFailure, erp::loggedApiCall;
    const Long injected = injectedApiFailure(FnZamknijKontrahent);
    auto& tc = threadContractors();
    auto it = tc.open.find(handle);
    if (it == tc.open.end()) return loggedApiCall(FnZamknijKontrahent, handle, injected ? injected : ApiUnknownHandle);
    if (injected) return loggedApiCall(FnZamknijKontrahent, handle, injected);
    if (mode == -1) {
        tc.release(it->second);
        tc.open.erase(it);
        return loggedApiCall(FnZamknijKontrahent, handle, ApiOk);
    }
    if (mode != 0 && mode != 1) return loggedApiCall(FnZamknijKontrahent, handle, ApiInvalidMode);
    // No document number is read from a card: the numbers kept for a batch's documents stand.
    const Long rc = erp::writeBesideDocuments([&] { return save(it->second, gid); });
    if (rc == ApiOk) {
        tc.release(it->second);
        tc.open.erase(it);
    }
    return loggedApiCall(FnZamknijKontrahent, handle, rc);
}

std::string NumerVatKarty(std::string_view nip) {
    std::string out;
    for (char c : nip)
        if (c != '-' && c != ' ') out += (c >= 'a' && c <= 'z') ? char(c - 32) : c;
    return out;
}

bool PrefiksVatUE(std::string_view kod) {
    if (kod == "EL") return true;
    return valueInt(db::scalar(
               "SELECT CASE WHEN EXISTS (SELECT * FROM HYK.KrajeCelne WHERE KPC_gkrID = 1 AND KPC_Kod = ?) THEN 1 ELSE 0 END",
               {std::string(kod)})) == 1;
}

namespace erp {

std::string contractorApiText(Long code) {
    switch (code) {
        case ApiMissingAcronym: return "Nie podano akronimu kontrahenta.";
        case ApiAcronymExists: return "Kontrahent o takim akronimie już istnieje.";
        case ApiUnknownHandle: return "Nie ma otwartego kontrahenta o podanym identyfikatorze.";
        case ApiDatabaseError: return "Błąd bazy danych; kontrahent nie został zapisany.";
        default: return {};
    }
}

void resetContractorApi() { threadContractors().clear(); }

}  // namespace erp
}  // namespace host

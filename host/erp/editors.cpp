#include "host/erp/editors.h"

#include <cstdint>
#include <optional>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/transaction.h"
#include "host/erp/numbers.h"
#include "host/erp/picker.h"
#include "host/erp/settlements.h"
#include "host/rt/date.h"
#include "host/rt/picture.h"
#include "host/svc/messages.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/global_request.h"

namespace host::erp {
namespace {

struct EditorState {
    std::mutex m;
    std::vector<EditorCall> calls;
    Long response = response::Cancelled;
    Long postingResult = 0;
};
EditorState& editorState() {
    static EditorState s;
    return s;
}

Long record(std::string name, std::vector<std::string> ids, std::vector<Long> numbers, bool answersResponse) {
    auto& s = editorState();
    std::lock_guard lock(s.m);
    Long answer = answersResponse ? s.response : 0;
    s.calls.push_back(EditorCall{std::move(name), GLOBALREQUEST(), std::move(ids), std::move(numbers), answer, THREAD()});
    return answer;
}

std::string idOf(const TraNag& n) { return gidToText(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, n.GIDLp}); }

// The editor of a trade document on the TraNag buffer: insert and change are recorded only (the
// prepared record is what the caller hands over), except the correction of a bad-debt relief
// document after its invoice was paid, which the module asks and saves (KOREKTAULGIPOZAPLACIE); a
// completed delete removes the document.
void edycja(const char* name) {
    const TraNag& n = db::buf<TraNag>();
    // A bad-debt relief's correction after payment is the one document this editor makes.
    using KorektaUlgi = Short(Short, Short, Long);
    if (GLOBALREQUEST() == request::Insert && exportHas<KorektaUlgi>("KOREKTAULGIPOZAPLACIE")) {
        const TraNag przygotowany = n;
        if (const Short odpowiedz = bind<KorektaUlgi>("KOREKTAULGIPOZAPLACIE")(przygotowany.GIDTyp, przygotowany.ZwrTyp,
                                                                               przygotowany.ZwrNumer)) {
            GLOBALRESPONSE() = odpowiedz;
            record(name, {idOf(przygotowany)}, {przygotowany.GIDTyp, przygotowany.SpiTyp, przygotowany.Stan, przygotowany.VatTyp}, false);
            return;
        }
    }
    Long answer = record(name, {idOf(n)}, {n.GIDTyp, n.SpiTyp, n.Stan, n.VatTyp}, true);
    if (GLOBALREQUEST() == request::Delete && answer == response::Completed && usunDokumenty({idOf(n)}) == 0)
        answer = response::Cancelled;
    GLOBALRESPONSE() = answer;
}

}  // namespace

std::vector<EditorCall> editorCalls() {
    auto& s = editorState();
    std::lock_guard lock(s.m);
    return s.calls;
}

std::vector<EditorCall> editorCalls(const std::string& name) {
    std::vector<EditorCall> out;
    for (auto& c : editorCalls())
        if (c.name == name) out.push_back(c);
    return out;
}

void setEditorResponse(Long r) {
    std::lock_guard lock(editorState().m);
    editorState().response = r;
}

void setPostingResult(Long r) {
    std::lock_guard lock(editorState().m);
    editorState().postingResult = r;
}

void resetEditors() {
    auto& s = editorState();
    std::lock_guard lock(s.m);
    s.calls.clear();
    s.response = response::Cancelled;
    s.postingResult = 0;
}

Long KOLORDOKUMENTUTRN(std::string_view, Short, Short, Short, Long, Byte, Short, Byte, Short, Long) { return -1; }
Long KOLORDOKUMENTUSAN(Short, Long, Byte, Short, std::string_view, Long) { return -1; }
Long KOLORKWOTYPLATNOSCI(Short, std::string_view, const Decimal&) { return -1; }

Long usunDokumenty(const std::vector<std::string>& ids12) {
    using Check = Short(Long);
    const bool checked = exportHas<Check>("VAT7_ZD_MOZNAUSUNACKOREKTE");
    Long deleted = 0;
    for (const auto& id : ids12) {
        const Gid g = gidFromText(id);
        if (valueInt(db::scalar("SELECT count(*) FROM HYK.TraNag WHERE TrN_GIDNumer = ?", {std::int64_t(g.Numer)})) == 0)
            continue;
        if (checked && bind<Check>("VAT7_ZD_MOZNAUSUNACKOREKTE")(g.Numer) == 0) continue;
        db::Transaction t("USUWANIE_DOKUMENTOW");
        // Without its own transaction (the database busy, or a caller's transaction already
        // rolled back) a document could be left half deleted.
        if (!t.begun()) continue;
        try {
            for (const char* sql : {"DELETE FROM HYK.TraSVat WHERE TSV_GIDTyp = ? AND TSV_GIDNumer = ?",
                                    "DELETE FROM HYK.TraVat WHERE TrV_GIDTyp = ? AND TrV_GIDNumer = ?",
                                    "DELETE FROM HYK.TraPlat WHERE TrP_GIDTyp = ? AND TrP_GIDNumer = ?",
                                    "DELETE FROM HYK.TraNag WHERE TrN_GIDTyp = ? AND TrN_GIDNumer = ?"})
                db::execParams(sql, {std::int64_t(g.Typ), std::int64_t(g.Numer)});
            if (t.commit()) ++deleted;
        } catch (const std::exception&) {
            t.rollback();
        }
    }
    return deleted;
}

}  // namespace host::erp

namespace {

using host::Byte;
using host::Long;
using host::Short;
using host::erp::record;

void TRNZEWEDYCJA() { host::erp::edycja("TRNZEWEDYCJA"); }
void TRNZEWEDYCJA_A() { host::erp::edycja("TRNZEWEDYCJA_A"); }
// The export and RS documents' editors on the TraNag buffer.
void TRNEXPEDYCJA() { host::erp::edycja("TRNEXPEDYCJA"); }
void TRNRSEDYCJA() { host::erp::edycja("TRNRSEDYCJA"); }

// A document in its own form on the TraNag buffer.
void WOLANIEFORMULARZA(Short gidTyp, Long zadanie) {
    const TraNag& n = host::db::buf<TraNag>();
    host::GLOBALRESPONSE() = record("WOLANIEFORMULARZA", {host::erp::idOf(n)}, {gidTyp, zadanie}, true);
}

// The contractor history, started on its own thread; its parameters wait in the global-thread
// registry under the caller's name.
void HISTORIAKONTRAHENTA_CALL() { record("HISTORIAKONTRAHENTA_CALL", {}, {}, false); }

Long KSIEGUJLISTETRANSAKCJI(host::Queue<host::erp::Zaznaczony>& zaznaczone, Long typObiektu, Long opcja) {
    std::vector<std::string> ids;
    for (auto& z : zaznaczone) ids.push_back(z.Identyfikator);
    record("KSIEGUJLISTETRANSAKCJI", std::move(ids), {typObiektu, opcja}, false);
    std::lock_guard lock(host::erp::editorState().m);
    return host::erp::editorState().postingResult;
}

Long DZKKASUJWIELE(host::Queue<host::erp::Zaznaczony>& zaznaczone, Long opcja1, Long opcja2) {
    std::vector<std::string> ids;
    for (auto& z : zaznaczone) ids.push_back(z.Identyfikator);
    record("DZKKASUJWIELE", std::move(ids), {opcja1, opcja2}, false);
    return 0;
}

void DEKRETWYNIKOWY(std::string gid12) { record("DEKRETWYNIKOWY", {std::move(gid12)}, {}, false); }
void KASUJDEKRETWYNIKOWY(std::string gid12) { record("KASUJDEKRETWYNIKOWY", {std::move(gid12)}, {}, false); }

// A manual correction: a correction document (a correction type, or an ordinary invoice marked as
// a correction) that names no document it corrects. Bad-debt and AFW documents are corrections of
// the register, not of a document, and are never manual corrections.
Byte CZYKOREKTARECZNA(std::string gid12, std::string korygowany12) {
    const Gid g = host::gidFromText(gid12);
    Byte reczna = 0;
    if (host::gidFromText(korygowany12).Numer == 0) {
        host::Value typ = host::db::scalar(
            "SELECT CASE WHEN TrN_GIDTyp IN (1529, 2041, 2044) OR (TrN_VatKorekta = 1 AND TrN_TrNTyp = 1) "
            "THEN 1 ELSE 0 END FROM HYK.TraNag WHERE TrN_GIDNumer = ?",
            {std::int64_t(g.Numer)});
        reczna = Byte(host::valueInt(typ));
    }
    record("CZYKOREKTARECZNA", {std::move(gid12), std::move(korygowany12)}, {reczna}, false);
    return reczna;
}

Long USUWANIE_DOKUMENTOW(host::Queue<host::erp::Identyfikator>& identyfikatory) {
    std::vector<std::string> ids;
    for (auto& i : identyfikatory) ids.push_back(i.Identyfikator);
    Long usuniete = host::erp::usunDokumenty(ids);
    record("USUWANIE_DOKUMENTOW", std::move(ids), {usuniete}, false);
    return usuniete;
}

void ZMIENSERYJNIETRN(host::Queue<host::erp::Identyfikator>& identyfikatory) {
    std::vector<std::string> ids;
    for (auto& i : identyfikatory) ids.push_back(i.Identyfikator);
    record("ZMIENSERYJNIETRN", std::move(ids), {}, false);
}

void _HISTORIAZWIAZANYCH(std::string gid12, Long opcja1, Long opcja2) {
    record("_HISTORIAZWIAZANYCH", {std::move(gid12)}, {opcja1, opcja2}, false);
}
void WFLHISTORIAPROCESU(std::string gid12) { record("WFLHISTORIAPROCESU", {std::move(gid12)}, {}, false); }

// An editor of a document in its table's record buffer: records the buffer's GID and answers.
template <class T>
void edytorBufora(const char* name, std::vector<Long> numbers = {}) {
    const T& b = host::db::buf<T>();
    host::GLOBALRESPONSE() = record(name, {host::gidToText(Gid{b.GIDTyp, b.GIDFirma, b.GIDNumer, b.GIDLp})},
                                    std::move(numbers), true);
}

// Whether a payment line is one of a document of the VAT register (a trade document in a register):
// what was paid on such a line is recorded in this editor.
bool platnoscDokumentuRejestru(const TraPlat& t) {
    return host::valueInt(host::db::scalar(
               "SELECT count(*) FROM HYK.TraNag WHERE TRN_GIDTyp = ? AND TRN_GIDNumer = ? AND TRN_VatRejestr <> ''",
               {std::int64_t(t.GIDTyp), std::int64_t(t.GIDNumer)})) > 0;
}

// An amount asked at a payment's prompt, read as every such prompt reads it
// (host::erp::kwotaWpisana); nullopt when cancelled or refused (said as `co`).
std::optional<Decimal> pytanieOKwote(std::string_view tytul, const std::string& propozycja, std::string_view co) {
    const auto tekst = host::erp::zapytajOWartosc(tytul, propozycja);
    if (!tekst) return std::nullopt;
    std::string powod;
    auto kwota = host::erp::kwotaWpisana(*tekst, powod);
    if (kwota && kwota->isZero()) kwota.reset(), powod = "\"" + *tekst + "\" nie jest kwotą.";
    if (!kwota) host::HYKERR(2861, co, powod);
    return kwota;
}

// A payment's day asked at its prompt: not before the document's issue, and for a new payment a day
// after today only when the user says so (a typing slip of the year is the usual cause). nullopt
// when cancelled or refused (said as `co`).
std::optional<Long> pytanieODzien(const TraPlat& t, std::string_view tytul, Long propozycja, std::string_view co,
                                  bool nowa = true) {
    const auto tekst = host::erp::zapytajOWartosc(tytul, host::FORMAT(propozycja, "@D17"));
    if (!tekst) return std::nullopt;
    const auto d = host::DEFORMAT(*tekst, "@D17");
    if (!d || d->sign() <= 0) {
        host::HYKERR(2861, co, "\"" + *tekst + "\" nie jest datą.");
        return std::nullopt;
    }
    const Long dzien = Long(d->toInt64());
    std::string numer;
    Long wystawiony = 0;
    if (PARAMETRYDOKUMENTU(t.GIDTyp, t.GIDNumer, numer, wystawiony) && dzien < wystawiony) {
        host::HYKERR(2861, co, "data zapłaty " + host::FORMAT(dzien, "@D17") + " jest wcześniejsza niż data wystawienia dokumentu " +
                                   numer + " (" + host::FORMAT(wystawiony, "@D17") + ").");
        return std::nullopt;
    }
    if (nowa && dzien > host::TODAY() &&
        host::HYKERR(30468, "Data zapłaty " + host::FORMAT(dzien, "@D17") + " to data po dzisiejszej (" +
                                host::FORMAT(host::TODAY(), "@D17") + ").", "Czy zapisać zapłatę z tą datą?") != host::ButtonYes)
        return std::nullopt;
    return dzien;
}

// A change of a register document's payment: the amount paid (proposing what remains) and the day
// it was paid (proposing today), recorded as the cash module records a payment and settled against
// the line (host::erp::zaplacPlatnosc). Completed when the payment was recorded.
Long zaplataPlatnosci(TraPlat& t) {
    if (host::db::GET<TraPlat>() != 0) {
        host::HYKERR(1024);
        return host::response::Cancelled;
    }
    const Decimal pozostaje = t.Pozostaje.rescale(2);
    if (pozostaje.isZero()) {
        host::HYKERR(2862, "Płatność jest rozliczona w całości: nie pozostaje nic do zapłaty. Zapłatę zapisaną "
                           "omyłkowo cofa się na liście płatności rozliczonych (Płatności: Rozliczone).");
        return host::response::Cancelled;
    }
    constexpr std::string_view co = "Nie zapisano zapłaty:";
    const auto kwota = pytanieOKwote("Kwota zapłaty (pozostaje " + pozostaje.toString(2) + ")", pozostaje.toString(2), co);
    if (!kwota) return host::response::Cancelled;
    const auto dzien = pytanieODzien(t, "Data zapłaty", host::TODAY(), co);
    if (!dzien) return host::response::Cancelled;
    const Gid g{t.GIDTyp, t.GIDFirma, t.GIDNumer, t.GIDLp};
    if (host::erp::zaplacPlatnosc(g, *kwota, *dzien, "Zapłata") != host::erp::rozliczenie::Wykonane)
        return host::response::Cancelled;
    (void)host::db::GET<TraPlat>();
    return host::response::Completed;
}

// A payment of a register document's line taken back (the payments view of settled payments): the
// amount and the day of the payment recorded by mistake (proposing the latest), with the checks of
// a payment; its entry and settlement go (host::erp::cofnijZaplate). Completed when it was taken back.
Long cofniecieZaplaty(TraPlat& t) {
    if (host::db::GET<TraPlat>() != 0) {
        host::HYKERR(1024);
        return host::response::Cancelled;
    }
    const Gid g{t.GIDTyp, t.GIDFirma, t.GIDNumer, t.GIDLp};
    const auto zaplaty = host::erp::zaplatyPlatnosci(g);
    if (zaplaty.empty()) {
        host::HYKERR(2862, "Płatność nie ma zapłat zapisanych w rejestrze: nie ma czego cofnąć.");
        return host::response::Cancelled;
    }
    std::string lista;
    for (const auto& z : zaplaty) lista += (lista.empty() ? "" : ", ") + host::FORMAT(z.dzien, "@D17") + " " + z.kwota.toString(2);
    constexpr std::string_view co = "Nie cofnięto zapłaty:";
    const auto kwota = pytanieOKwote("Kwota cofanej zapłaty (zapłaty: " + lista + ")", zaplaty.front().kwota.toString(2), co);
    if (!kwota) return host::response::Cancelled;
    const auto dzien = pytanieODzien(t, "Data cofanej zapłaty", zaplaty.front().dzien, co, false);
    if (!dzien) return host::response::Cancelled;
    if (host::erp::cofnijZaplate(g, *kwota, *dzien) != host::erp::rozliczenie::Wykonane) return host::response::Cancelled;
    (void)host::db::GET<TraPlat>();
    return host::response::Completed;
}

void TRPEDYCJA(Short typ, Byte opcja, std::string opis) {
    (void)opis;
    auto& t = host::db::buf<TraPlat>();
    const Long zadanie = host::GLOBALREQUEST();
    if ((zadanie == host::request::Change || zadanie == host::request::Delete) && platnoscDokumentuRejestru(t)) {
        const std::string id = host::gidToText(Gid{t.GIDTyp, t.GIDFirma, t.GIDNumer, t.GIDLp});
        const Long odpowiedz = zadanie == host::request::Change ? zaplataPlatnosci(t) : cofniecieZaplaty(t);
        record("TRPEDYCJA", {id}, {typ, opcja}, false);
        host::GLOBALRESPONSE() = odpowiedz;
        return;
    }
    edytorBufora<TraPlat>("TRPEDYCJA", {typ, opcja});
}
void TRNZEWEDYCJA_CALL() { edytorBufora<TraNag>("TRNZEWEDYCJA_CALL"); }
void KAZEDYCJA_CALL() { edytorBufora<Zapisy>("KAZEDYCJA_CALL"); }
void PINEDYCJA_CALL() { edytorBufora<PikNag>("PINEDYCJA_CALL"); }
void SANEDYCJA_CALL() { edytorBufora<SadNag>("SANEDYCJA_CALL"); }
// The customs documents' editors on the SadNag buffer.
void SANEDYCJA() { edytorBufora<SadNag>("SANEDYCJA"); }
void FWEDYCJA() { edytorBufora<SadNag>("FWEDYCJA"); }
void IMNEDYCJA_CALL() { edytorBufora<ImpNag>("IMNEDYCJA_CALL"); }
void MENEDYCJA() { edytorBufora<MemNag>("MENEDYCJA"); }
void UPNEDYCJA_CALL() { edytorBufora<UpoNag>("UPNEDYCJA_CALL"); }
void KMNEDYCJA_CALL() { edytorBufora<KompNag>("KMNEDYCJA_CALL"); }

void POKAZPOZYCJEBO(Gid pozycja, Long zadanie) {
    host::GLOBALRESPONSE() = record("POKAZPOZYCJEBO", {host::gidToText(pozycja)}, {zadanie}, true);
}

void FORMATKADOKUMENTU(Short typ, Long firma, Long numer, Short lp, Long zadanie, Byte opcja) {
    host::GLOBALRESPONSE() = record("FORMATKADOKUMENTU", {host::gidToText(Gid{typ, firma, numer, lp})}, {zadanie, opcja}, true);
}

void POKAZPOMOC(std::string temat, std::string opcja) {
    record("POKAZPOMOC", {std::move(temat), std::move(opcja)}, {}, false);
}

Long KOLORDOKUMENTUVAT(Byte, Byte, std::string, Byte) { return -1; }
Long KOLORDOKUMENTUPIN(Byte, std::string, Byte) { return -1; }

}  // namespace

HOST_EXPORT(KOLORDOKUMENTUVAT, "status", "zaksiegowano", "kind", "nieKsiegowac")
HOST_EXPORT(KOLORDOKUMENTUPIN, "zaksiegowano", "kind", "nieKsiegowac")
HOST_EXPORT(TRNZEWEDYCJA)
HOST_EXPORT(TRNZEWEDYCJA_A)
HOST_EXPORT(TRNEXPEDYCJA)
HOST_EXPORT(TRNRSEDYCJA)
HOST_EXPORT(SANEDYCJA)
HOST_EXPORT(FWEDYCJA)
HOST_EXPORT(WOLANIEFORMULARZA, "gidTyp", "zadanie")
HOST_EXPORT(HISTORIAKONTRAHENTA_CALL)
HOST_STAND_IN(KSIEGUJLISTETRANSAKCJI, "zaznaczone", "typObiektu", "opcja")
HOST_STAND_IN(DEKRETWYNIKOWY, "gid12")
HOST_STAND_IN(KASUJDEKRETWYNIKOWY, "gid12")
HOST_STAND_IN(DZKKASUJWIELE, "zaznaczone", "opcja1", "opcja2")
HOST_EXPORT(CZYKOREKTARECZNA, "gid12", "korygowany12")
HOST_EXPORT(USUWANIE_DOKUMENTOW, "identyfikatory")
HOST_STAND_IN(ZMIENSERYJNIETRN, "identyfikatory")
HOST_STAND_IN(_HISTORIAZWIAZANYCH, "gid12", "opcja1", "opcja2")
HOST_STAND_IN(WFLHISTORIAPROCESU, "gid12")
HOST_EXPORT(TRPEDYCJA, "typ", "opcja", "opis")
HOST_EXPORT(TRNZEWEDYCJA_CALL)
HOST_EXPORT(KAZEDYCJA_CALL)
HOST_EXPORT(PINEDYCJA_CALL)
HOST_EXPORT(SANEDYCJA_CALL)
HOST_EXPORT(IMNEDYCJA_CALL)
HOST_EXPORT(MENEDYCJA)
HOST_EXPORT(UPNEDYCJA_CALL)
HOST_EXPORT(KMNEDYCJA_CALL)
HOST_EXPORT(POKAZPOZYCJEBO, "pozycja", "zadanie")
HOST_EXPORT(FORMATKADOKUMENTU, "typ", "firma", "numer", "lp", "zadanie", "opcja")
HOST_EXPORT(POKAZPOMOC, "temat", "opcja")

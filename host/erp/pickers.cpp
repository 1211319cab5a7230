#include "host/erp/pickers.h"

#include <algorithm>
#include <mutex>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/marked_rows.h"
#include "host/erp/picker.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/global_request.h"

namespace host::erp {
namespace {

struct PickerState {
    std::mutex m;
    std::vector<PickerCall> calls;
};
PickerState& pickerState() {
    static PickerState s;
    return s;
}

void zapamietaj(PickerCall c) {
    std::lock_guard lock(pickerState().m);
    pickerState().calls.push_back(std::move(c));
}

// Shows (number, text) rows and, under request 4, reads the chosen row into T's buffer.
template <class T>
Long wybierz(std::string_view tytul, const std::string& sql, std::vector<Value> parametry, const std::string& poczatek) {
    const Long zadanie = GLOBALREQUEST();
    std::vector<Long> numery;
    std::vector<std::string> teksty;
    db::Statement st(sql);
    st.bindAll(parametry);
    while (st.step()) {
        numery.push_back(Long(valueInt(st.column(0))));
        teksty.push_back(CLIP(valueText(st.column(1))));
    }
    Long odpowiedz = response::Cancelled;
    const auto wybor = wybierzZListy(tytul, teksty, poczatek);
    if (wybor && zadanie == request::Select) {
        auto& b = db::buf<T>();
        const T poprzedni = b;
        b = T{};
        b.GIDNumer = numery[*wybor];
        if (db::GET<T>() == 0) odpowiedz = response::Completed;
        else b = poprzedni;
    }
    GLOBALRESPONSE() = odpowiedz;
    return odpowiedz;
}

constexpr const char* KartyKontrahentow =
    "SELECT KNT_GIDNumer, KNT_Akronim FROM HYK.KntKarty WHERE KNT_Archiwalny = 0 ORDER BY KNT_Akronim";

// Several cards: the driver is asked again after each choice until it cancels; the cards chosen
// are pickersRegistered for the calling thread in the order they were chosen (each once).
Long wybierzWiele() {
    std::vector<Long> numery;
    std::vector<std::string> teksty;
    db::Statement st(KartyKontrahentow);
    while (st.step()) {
        numery.push_back(Long(valueInt(st.column(0))));
        teksty.push_back(CLIP(valueText(st.column(1))));
    }
    std::vector<std::string> wybrane;
    while (auto wybor = wybierzZListy("Kontrahenci", teksty, {})) {
        KntKarty k;
        k.GIDNumer = numery[*wybor];
        db::BufferGuard<KntKarty> zachowaj;
        db::buf<KntKarty>() = k;
        if (db::GET<KntKarty>() != 0) continue;
        const auto& b = db::buf<KntKarty>();
        std::string id = gidToText(Gid{b.GIDTyp, b.GIDFirma, b.GIDNumer, b.GIDLp});
        if (std::find(wybrane.begin(), wybrane.end(), id) == wybrane.end()) wybrane.push_back(std::move(id));
    }
    if (wybrane.empty()) return GLOBALRESPONSE() = response::Cancelled;
    Q_KolejkaKolejekZaznaczonych().ustaw(Long(THREAD()), wybrane);
    return GLOBALRESPONSE() = response::Completed;
}

void listaKontrahentow() {
    const Long zadanie = GLOBALREQUEST();
    const std::string poczatek = CLIP(db::buf<KntKarty>().Akronim);
    const Long odp = zadanie == request::SelectMany ? wybierzWiele() : wybierz<KntKarty>("Kontrahenci", KartyKontrahentow, {}, poczatek);
    zapamietaj(PickerCall{ListaKontrahentowNazwa, zadanie, poczatek, odp});
}

void listaAdresow() {
    const Long zadanie = GLOBALREQUEST();
    const Long karta = db::buf<KntKarty>().GIDNumer;
    const std::string poczatek = CLIP(db::buf<KntAdresy>().Akronim);
    const Long odp = wybierz<KntAdresy>(
        "Adresy kontrahenta",
        "SELECT KNA_GIDNumer, KNA_Akronim FROM HYK.KntAdresy WHERE KNA_KntNumer = ? AND KNA_DataArc = 0 ORDER BY KNA_GIDNumer",
        {std::int64_t{karta}}, poczatek);
    zapamietaj(PickerCall{ListaAdresowNazwa, zadanie, poczatek, odp});
}

void listaMagazynow() {
    const Long zadanie = GLOBALREQUEST();
    const std::string poczatek = CLIP(db::buf<Magazyny>().Kod);
    const Short typ = db::buf<Magazyny>().GIDTyp;
    const Long odp = wybierz<Magazyny>("Magazyny", "SELECT MAG_GIDNumer, MAG_Kod FROM HYK.Magazyny ORDER BY MAG_Kod", {},
                                       poczatek);
    zapamietaj(PickerCall{ListaMagazynowNazwa, zadanie, poczatek, odp, StanLokatora(), typ});
}

void listaSkladowCelnych() {
    const Long zadanie = GLOBALREQUEST();
    const std::string poczatek = CLIP(db::buf<SkladyCelne>().Kod);
    const Long odp = wybierz<SkladyCelne>("Składy celne", "SELECT SC_GIDNumer, SC_Kod FROM HYK.SkladyCelne ORDER BY SC_Kod",
                                          {}, poczatek);
    zapamietaj(PickerCall{ListaSkladowCelnychNazwa, zadanie, poczatek, odp});
}

// Every warehouse in the order of its code key (the buffer is the caller's again afterwards).
void wczytajMagazyny(Queue<Magazyny>& magazyny) {
    magazyny.free();
    db::BufferGuard<Magazyny> zachowaj;
    db::SET<Magazyny>("KeyKod", false);
    while (db::NEXT<Magazyny>() == 0) magazyny.add(db::buf<Magazyny>());
}

const bool pickersRegistered = (registerExport<ListaKontrahentow>(ListaKontrahentowNazwa, &listaKontrahentow, "", {}),
                         registerExport<ListaKontrahentow>(ListaAdresowNazwa, &listaAdresow, "", {}),
                         registerExport<ListaKontrahentow>(ListaMagazynowNazwa, &listaMagazynow, "", {}),
                         registerExport<ListaKontrahentow>(ListaMagazynowEdytoraNazwa, &listaMagazynow, "", {}),
                         registerExport<ListaKontrahentow>(ListaSkladowCelnychNazwa, &listaSkladowCelnych, "", {}),
                         registerExport<WczytajMagazyny>(MagazynyNazwa, &wczytajMagazyny, "", {"magazyny"}), true);

}  // namespace

bool QueueMagazynyClass::Pobierz(const Gid& gid) {
    db::BufferGuard<Magazyny> zachowaj;
    db::buf<Magazyny>() = Magazyny{};
    db::buf<Magazyny>().GIDNumer = gid.Numer;
    const bool jest = db::GET<Magazyny>() == 0;
    Magazyn = jest ? db::buf<Magazyny>() : Magazyny{};
    return jest;
}

Byte& StanLokatora() {
    thread_local Byte stan = 0;
    return stan;
}

std::vector<PickerCall> pickerCalls() {
    std::lock_guard lock(pickerState().m);
    return pickerState().calls;
}

void resetPickers() {
    std::lock_guard lock(pickerState().m);
    pickerState().calls.clear();
}

}  // namespace host::erp

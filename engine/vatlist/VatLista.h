#pragma once
// The VAT declaration list, window "Deklaracje": the declarations of the VAT-7 family on the tab
// "VAT-7" and the summaries on the tab "Inf. podsumowujące", filtered by period and kind, paged
// over `PodNag`, with marking, the row actions through the form dispatcher, and the actions that
// other subsystems do (XML export, sending, posting, result posting, help).
//
// Both declaration lists are this one window; a variant says what differs (procedure name,
// dispatcher, list number).
//
// Procedures of other subsystems are called by name with these signatures; one that is not
// registered yet is reported as not available (message 8090) and the list goes on:
//   EKSPORTXMLVAT7            std::string(Long gidNumer, Byte tryb, Long*, SystemLogClass*)  tryb 0: file chosen in a dialog
//   Wysylanie_eDeklaracji     void(Long gidNumer)
//   KSIEGUJLISTETRANSAKCJI, DEKRETWYNIKOWY, KASUJDEKRETWYNIKOWY   as host/erp/editors.h states them
//   POKAZPOMOC                void(std::string, std::string)
// The older list's VAT-ZD sub-list and the two forms it opens itself are engine/vatlist/ListaVatZD.h.
#include <string>

#include "host/erp/editors.h"
#include "host/erp/marked_rows.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/svc/system_log.h"
#include "engine/vatlist/Dispatcher.h"

// The exported window procedures of the newer list and of its older twin.
void VAT7LISTA();
void VAT7LISTA_NOWA_VAT7KOR();

namespace vatlist {

// One marked row (`ZAZNACZONEQUEUE`): the declaration's 12-byte identifier and the running
// number of its marking.
using Zaznaczony = host::erp::Zaznaczony;

// What tells the two declaration lists apart.
struct WariantListy {
    const char* nazwaProcedury;  // to the procedure manager, the global-thread registry, the window
    const char* dyspozytor;      // the form dispatcher its row actions call
    Long numerListy;             // the host's list number (list set-up, layouts)
    Lista lista;
};
inline constexpr WariantListy ListaNowsza{"VAT7Lista", "VAT_7", 273, Lista::Nowsza};
inline constexpr WariantListy ListaStarsza{"VAT7Lista_Nowa_VAT7Kor", "VAT_7_NOWA_VAT7KOR", 10, Lista::Starsza};

// Runs the list window of a variant on the calling thread until it closes.
// The list opens every form through the dispatcher on its own thread, never on a thread of the
// form's own, so no form has the list as partner of the next/previous-row exchange through the
// global-thread records: a form opened so disables those two buttons, and the list answers no
// such command.
void UruchomListeDeklaracji(const WariantListy& wariant);

// Names of the procedures the list calls (posting and the result posting are the host's).
inline constexpr const char* EksportXmlNazwa = "EKSPORTXMLVAT7";
inline constexpr const char* WysylanieNazwa = "Wysylanie_eDeklaracji";
inline constexpr const char* PomocNazwa = "POKAZPOMOC";
inline constexpr const char* IstotneObiektyNazwa = "ISTOTNEOBIEKTY";  // void(), on its own thread
// declaration id, mode, buffer capacity (null), system log (null) -> "OK", the XML text or ""
using EksportXml = std::string(Long, Byte, Long*, host::SystemLogClass*);
using Wysylanie = void(Long);
using Pomoc = void(std::string, std::string);
using host::erp::DekretWynikowyNazwa;
using host::erp::KasujDekretWynikowyNazwa;
using host::erp::KsiegowanieNazwa;
using DekretWynikowy = host::erp::DekretWynikowy;
using Ksiegowanie = host::erp::Ksiegowanie;

// The object type of a declaration for posting.
inline constexpr Long TypObiektuDeklaracji = 6336;

// User events of the list.
inline constexpr Long ZdarzenieWymuszoneOdswiezenie = 0x501;
inline constexpr Long ZdarzenieOdswiezenie = 0x502;
inline constexpr Long ZdarzenieBlokadaProcedury = 0x50D;
inline constexpr Long ZdarzenieKlawiszListy = 0x401;
inline constexpr Long ZdarzeniePierwszeOdswiezenie = 1840;
inline constexpr Long ZdarzenieOknoOtwarte = 0xFFE;

}  // namespace vatlist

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
//   EKSPORTXMLVAT7            Short(Long gidNumer, Byte tryb)          tryb 0: file chosen in a dialog
//   Wysylanie_eDeklaracji     void(Long gidNumer)
//   KSIEGUJLISTETRANSAKCJI    Long(host::Queue<vatlist::Zaznaczony>&, Long typObiektu, Long opcja)   0: posted
//   DEKRETWYNIKOWY, KASUJDEKRETWYNIKOWY   void(std::string gid12)
//   POKAZPOMOC                void(std::string, std::string)
#include <string>

#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "engine/vatlist/Dispatcher.h"

// The exported window procedure of the newer list.
void VAT7LISTA();

namespace vatlist {

// One marked row (`ZAZNACZONEQUEUE`): the declaration's 12-byte identifier and the running
// number of its marking (seven digits, so the text sorts in the order of marking).
struct Zaznaczony {
    std::string Identyfikator;
    std::string KluczSortujacy;
};

// What tells the two declaration lists apart.
struct WariantListy {
    const char* nazwaProcedury;  // to the procedure manager, the global-thread registry, the window
    const char* dyspozytor;      // the form dispatcher its row actions call
    Long numerListy;             // the host's list number (list set-up, layouts)
    Lista lista;
};
inline constexpr WariantListy ListaNowsza{"VAT7Lista", "VAT_7", 273, Lista::Nowsza};

// Runs the list window of a variant on the calling thread until it closes.
void UruchomListeDeklaracji(const WariantListy& wariant);

// Names of the procedures the list calls.
inline constexpr const char* EksportXmlNazwa = "EKSPORTXMLVAT7";
inline constexpr const char* WysylanieNazwa = "Wysylanie_eDeklaracji";
inline constexpr const char* KsiegowanieNazwa = "KSIEGUJLISTETRANSAKCJI";
inline constexpr const char* DekretWynikowyNazwa = "DEKRETWYNIKOWY";
inline constexpr const char* KasujDekretWynikowyNazwa = "KASUJDEKRETWYNIKOWY";
inline constexpr const char* PomocNazwa = "POKAZPOMOC";
using EksportXml = Short(Long, Byte);
using Wysylanie = void(Long);
using Ksiegowanie = Long(host::Queue<Zaznaczony>&, Long, Long);
using DekretWynikowy = void(std::string);
using Pomoc = void(std::string, std::string);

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

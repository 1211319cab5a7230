#pragma once
// The VAT register window (`ListaRejestrVAT`, procedure 2700) and its two doors:
//   LISTAREJESTRVAT(kind, date, year)            on the caller's thread; request 4 picks one
//                                                document into the thread's TraNag/SadNag buffer,
//                                                request 103 leaves the marked rows' identifiers
//                                                in the thread's queue of marked-row queues;
//   ListaRejestrVat_DlaDeklaracji(kind, year, month)   the body of a thread of its own, started
//                                                by UruchomListeRejestruDlaDeklaracji, which
//                                                keeps the thread's global-thread record.
// The window is defined from its 176 controls with fixed ids (DefinicjaOknaRejestru); the list is
// the paged browse of ListaRejestru.h. Procedures of other parts are called by name and reported
// as not available (message 8090) when missing: REJVAT2COMMA, ImportRejestruVat,
// SprawdzStatusVat (void() each), the editors and posting of host/erp/editors.h.
#include <functional>
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host::ui {
struct WindowDef;
}

namespace vatregister {

inline constexpr Long ProceduraOkna = 2700;
inline constexpr const char* NazwaOknaRejestru = "ListaRejestrVAT";
inline constexpr const char* NazwaProceduryOkna = "_ListaRejestrVAT";
inline constexpr const char* NazwaEksportu = "ListaRejestrVAT";
inline constexpr const char* NazwaDrzwiWatku = "ListaRejestrVat_DlaDeklaracji";

const host::ui::WindowDef& DefinicjaOknaRejestru();

// The window procedure (runs the window on the calling thread until it closes).
void ListaRejestrVAT(Byte rodzaj, Long data, Short rok, Short miesiac);

// The thread body: the three numbers as texts (trailing blanks clipped, not a number: 0).
void ListaRejestrVat_DlaDeklaracji(std::string rodzaj, std::string rok, std::string miesiac);

// Starts the thread body on a new thread (`start`, host::START by default) with the declaration's
// kind, year and month; when the start gives a thread number its global-thread record
// ("ListaRejestrVat_DlaDeklaracji", the caller "PonListaJPK" or "PonEdycja") is added before the
// window runs, and the thread removes it when it ends. Returns the thread number (0: not started,
// no record).
Long UruchomListeRejestruDlaDeklaracji(Long rodzaj, Long rok, Long miesiac, std::string_view wolajacy,
                                       const std::function<long(std::function<void()>)>& start = {});

}  // namespace vatregister

void LISTAREJESTRVAT(Byte rodzaj, Long data, Short rok);

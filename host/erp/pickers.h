#pragma once
// The contractor and address pickers the position editors call by name.
//
//   _KNTLISTAGRUP   void()   the contractor cards (archived ones left out) through the driver's
//       picker, opening at the acronym in the KntKarty buffer. Under the global request 4 (select)
//       the chosen card goes into the KntKarty buffer with the response 1; cancelled: response 2,
//       buffer unchanged. Under the global request 103 (several) the driver is asked until it
//       cancels; the cards chosen are registered for the calling thread in the marked-row queues
//       (Q_KolejkaKolejekZaznaczonych, the card's identifier text), in the order they were chosen,
//       with the response 1; nothing chosen: response 2.
//   KNALISTA        void()   the addresses of the card in the KntKarty buffer (archived ones left
//       out); under request 4 the chosen one goes into the KntAdresy buffer with the response 1.
//   _MAGLISTA       void()   the warehouses by code, opening at the code in the Magazyny buffer;
//       under request 4 the chosen one goes into the Magazyny buffer with the response 1;
//       cancelled: response 2, buffer unchanged.
//   MAGLISTA        void()   the same warehouse list, under the name the declaration editor uses.
//   SCLISTA         void()   the customs warehouses by code, as _MAGLISTA over the SkladyCelne buffer.
//   DOKWCZYTAJMAGAZYNY  void(Queue<Magazyny>&)   the available warehouses, by code.
//
// The warehouse lists take a range-locator state (`StanLokatora`, per thread) from the chooser
// that opens them; what the states 0, 1 and 2 mean is the list's own affair.
#include <string>
#include <vector>

#include "host/db/schema/warehouses.h"
#include "host/rt/gid.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace host::erp {

inline constexpr const char* ListaKontrahentowNazwa = "_KNTLISTAGRUP";
inline constexpr const char* ListaAdresowNazwa = "KNALISTA";
inline constexpr const char* ListaMagazynowNazwa = "_MAGLISTA";
inline constexpr const char* ListaMagazynowEdytoraNazwa = "MAGLISTA";
inline constexpr const char* ListaSkladowCelnychNazwa = "SCLISTA";
inline constexpr const char* MagazynyNazwa = "DOKWCZYTAJMAGAZYNY";
using ListaKontrahentow = void();
using WczytajMagazyny = void(Queue<Magazyny>&);

// The warehouse details: `Pobierz` reads the warehouse of a GID into `Magazyn`; false when there
// is none (then `Magazyn` is empty).
class QueueMagazynyClass {
public:
    Magazyny Magazyn;
    bool Pobierz(const Gid& gid);
};

Byte& StanLokatora();

// Every call of either picker since the last reset: (name, request, opening text, response).
struct PickerCall {
    std::string picker;
    Long request = 0;
    std::string opening;
    Long response = 0;
    Byte locator = 0;      // the range-locator state the list was opened with
    Short openingType = 0; // the GID type of the starting record
};
std::vector<PickerCall> pickerCalls();
void resetPickers();

}  // namespace host::erp

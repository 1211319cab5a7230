#pragma once
// The receipt download and the approval it brings ("Pobieranie UPO"), one rule for every
// declaration form with a receipt button: the VAT-7 family window (forms/vat7/window, every
// version record whose receipt mode is not None), the summary shell's VAT-UE and VAT-UEK windows
// of every version (forms/vatue) and the VAT-27 and VAT-27K windows (forms/vat27). The download
// itself is engine/okna/upo.h, which the declaration list calls too.
//
// The steps: the service fills the receipt group (or, where the record approves nothing, stores
// the receipt under the declaration, which the form reads back); the form takes the group over;
// an accepted declaration ("Zaakceptowana") whose receipt has status code 200 becomes approved
// ("Zatwierdzona", PON_Status 2, the current operator as approver where the status in force was
// "Bufor" or "Zaakceptowana"), by what its record says:
//   AndSave  approved and saved at once; a save that does not go through puts everything back;
//   InForm   approved in the window only: the window holds an edit, so that "Zapisz" stores it
//            with its approver and a close asks first;
//   None     nothing approved (the oldest summaries).
// Either way the status list afterwards offers what an approved declaration offers, as when it is
// opened again ("Zatwierdzona | Anulowana"), not the accepted one's.
// Each shell gives its side through the two interfaces below, once for all its versions; what
// differs between forms is the record's ReceiptApproval.
#include <string>

#include "engine/okna/upo.h"
#include "host/rt/types.h"

namespace okna {

// What a receipt of status 200 does to an accepted declaration (the form's record says).
enum class ReceiptApproval : host::Byte { AndSave, InForm, None };

// How a save the approval runs at once ended.
enum class Zapis : host::Byte { Zapisano, Odmowa, Koniec };

// The answer of the receipt routines: nothing approved, approved (in the form, or stored), the
// save at once was refused (everything as it was), or the window's procedure ended in that save.
enum class Wynik : host::Byte { BezZmian, Zatwierdzona, Odmowa, Koniec };

// The declaration's side: the receipt fields, the status and the save.
class DaneOdbioru {
public:
    virtual ~DaneOdbioru() = default;
    virtual ReceiptApproval zatwierdzanie() const = 0;
    virtual std::string numerReferencyjny() const = 0;
    virtual vatxml::GRUPO& grupa() = 0;
    // The group's reference, status code, description and receipt text into the form, and the
    // e-sending texts and receipt dates made again.
    virtual void przejmij() = 0;
    // No group was handed over: the receipt the service stored under the declaration, read back.
    virtual void wczytajZapisany() {}
    virtual bool zaakceptowana() const = 0;  // the status in force is "Zaakceptowana"
    virtual std::string kodStatusu() const = 0;
    virtual bool mozeZatwierdzic() const { return true; }
    virtual void zatwierdz() = 0;   // PON_Status 2 and the status text "Zatwierdzona"
    virtual Zapis zapisz() = 0;     // AndSave only
    virtual void cofnij() = 0;      // the status and its text as before zatwierdz()
};

// The window's side: what the user sees and what the window holds.
class OknoOdbioru {
public:
    virtual ~OknoOdbioru() = default;
    virtual bool wolnoZatwierdzic() const { return true; }  // the rights of the window's user
    // The approver: the current operator where the status in force was 0 or 1 (before the save).
    virtual void zatwierdzajacy() {}
    virtual void cofnijZatwierdzajacego() {}
    virtual void zmieniona() {}     // InForm: an edit, stored by the next save, asked about at a close
    virtual void zatwierdzona(bool /*zapisana*/) {}  // the status list of an approved declaration
    virtual void pokaz() {}         // the e-sending texts and the availability after the download
};

// The approval alone (after the group was taken over).
Wynik ZatwierdzPoUPO(DaneOdbioru& d, OknoOdbioru& o);
// The button: download, take-over, approval, the window shown again. Nothing happens (message
// 8090) when no receipt service is bound.
Wynik PobierzUPO(DaneOdbioru& d, OknoOdbioru& o);

}  // namespace okna

#pragma once
// VATUEEDYCJAPOZ: the editor of one call-off stock position of a VAT-UE (5) declaration (a PodElem
// row with an item number 16001-21000). Called with the request in GLOBALREQUEST (1 insert, 2
// change, 3 delete, 6 view; 0 takes it from the editor's own global-thread record, else view),
// the row in the PodElem buffer and the declaration in the PodNag buffer; answers 1 in
// GLOBALRESPONSE when it wrote or deleted, else 2.
//
// An insert adds its row at opening (the item number is read and the row added under one write
// lock, so two editors never share a number); saving writes it again, cancelling removes it.
#include <string>

#include "host/rt/types.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/extension_hooks.h"

namespace vatue::cos {

inline constexpr const char* NazwaEdytora = "VATUEEdycjaPoz";
inline constexpr Long IdEdytora = 8685;

// The procedure manager of both call-off stock editors (VAT-UE and the VAT-UEK pair): one
// procedure id, one context, the editor's own request.
class MenedzerEdytora : public host::VTProcedureManagerClass {
public:
    explicit MenedzerEdytora(Long& zadanie) : zadanie_(zadanie) {}
    // The start both editors make: no error dialog open, the procedure may run, the extensions'
    // init hook agrees. Once `haki` started, the closing hooks are due.
    [[nodiscard]] bool start(const char* nazwa, Long& id, host::WindowHooks& haki);
    Long PodajAktualnyKontekstID() override { return 1; }
    void UstawParametry() override {
        PROCEDURAID = IdEdytora;
        PLOCALREQUEST = &zadanie_;
    }

private:
    Long& zadanie_;
};

// Both editors and the element editor call every window hook of the host.
inline constexpr host::HookList HakiEdytorow = host::AllWindowHooks;

}  // namespace vatue::cos

void VATUEEDYCJAPOZ();

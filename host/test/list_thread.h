#pragma once
// A calling list for tests of window procedures that a list starts on a thread of their own: the
// list is a window on the test's thread with the control it is told at and its record in the
// registry of global-thread records; the procedure runs on a started thread with a record naming
// the list. The list answers what the procedure writes into its record and collects, in order,
// the commands it received and the close.
//
//     ListaNaWatku lista(1280, 1285);
//     lista.uruchom("DPNEdycja", request::Change, pozycja, 1, [] { DPNEdycja(); });
//     UiScript s;  ...  .press("?Cli_GetNext").check(lista.czekaj(1))  ...
//     auto otrzymane = lista.obsluguj([&](const VTGTBufferType& listy, VTGTBufferType& procedury) {...});
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <string>
#include <vector>

#include "host/svc/global_threads.h"
#include "host/ui/window.h"

namespace host::test {

class ListaNaWatku {
public:
    // `komunikat`: the event a side posts after writing the other's record; `zamknieto`: the event
    // of the procedure's close; `zmieniono` (0: none): a notice that the procedure saved a change,
    // collected with the commands.
    ListaNaWatku(Long komunikat, Long zamknieto, Long zmieniono = 0);
    ~ListaNaWatku();
    ListaNaWatku(const ListaNaWatku&) = delete;
    ListaNaWatku& operator=(const ListaNaWatku&) = delete;

    // Starts `procedura` (run by `cialo`) on a thread of its own, held until `obsluguj`; its record
    // carries the request, the row position, the flags (1 no previous row, 2 no next row) and, for
    // an insert, whether the row is kept as the new one's template.
    void uruchom(std::string procedura, Long zadanie, std::string pozycja, Long flagi, std::function<void()> cialo,
                 Long zostawBufor = 0);

    // A step of a window script: waits until the list has handled `ile` messages of the procedure.
    std::function<void(ui::Window&)> czekaj(int ile);

    // Lets the procedure go and runs the list until the procedure closes and its thread ended.
    // Each message is passed with the list's record (the command the procedure wrote) and the
    // procedure's record (a blank one once the procedure closed); when `odpowiedz` returns true and
    // the procedure is still there, its record is written back and it is posted the message. Returns the commands received, the close last.
    using Odpowiedz = std::function<bool(const VTGTBufferType& listy, VTGTBufferType& procedury)>;
    std::vector<Long> obsluguj(const Odpowiedz& odpowiedz);

    // The procedure's record is gone after its close.
    bool rekordProcedury() const;

private:
    Long komunikat_, zamknieto_, zmieniono_;
    ui::Window okno_;
    Long watekListy_ = 0;
    long watek_ = 0;
    std::string procedura_;
    std::shared_ptr<std::latch> brama_ = std::make_shared<std::latch>(1);
    std::atomic<int> obsluzone_{0};
    bool puszczona_ = false;
};

// The position a list hands over for the declaration header of id `id` (its primary key).
std::string pozycjaNaglowka(Long id);

}  // namespace host::test

#pragma once
// The per-thread formula context that the engine fills and the formula functions read, and the
// eight formula functions of user-defined declarations (bound by the engine's BindujZmienne).
#include <memory>
#include <string>
#include <vector>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/rt/types.h"

struct KontekstFormul {
    Long KontekstGIDNumer = 0;
    Long KontekstGlowna = 0;
    Long KontekstNumer = 0;
    Byte KontekstTypOkresu = 0;
    Long KontekstOkres = 0;
    std::weak_ptr<QZmienneWielowart> KontekstZmienne;
    Long KontekstKontrolka = 0;
    // The window of that control: the drawing engine's, forgotten when the engine lets its window go.
    host::ui::Window* KontekstOkno = nullptr;
};
// The calling thread's context (all zero when the thread starts).
KontekstFormul& kontekstFormul();

// The formula functions; arguments as texts, as the evaluator passes them.
std::string PolePoprzedniejWspolne(const std::string& symbol, const std::string& pole, const std::string& okres,
                                   const std::string& wersja, const std::string& pominNumer, const std::string& ile,
                                   Byte bezDolnejGranicy);
std::string PolePoprzedniej(const std::string& symbol, const std::string& pole, const std::string& okres,
                            const std::string& wersja);
std::string PolePoprzedniejZTegoSamegoOkresu(const std::string& symbol, const std::string& pole);
std::string PolePoprzedniejWgOkresu(const std::string& symbol, const std::string& pole, const std::string& okres,
                                    const std::string& ile);
std::string PoleNadrzednej(const std::string& pole);
std::string PoleZalacznika(const std::string& symbol, const std::string& pole, const std::string& wersja);
Long IloscZalacznikow(const std::string& symbol, const std::string& wersja);
std::string PoleZmiennej(const std::string& zmienna, const std::string& kolumna, const std::string& domyslna);
std::string Kolor(const std::string& kolor);

// The target period ordinal (100 x year + month, or quarter) of the PolePoprzedniej family:
// `d` periods of kind `t` before `p`; 0 for an unknown kind.
Long OkresWstecz(Long p, Byte t, Short d);

// Binds the eight functions under their formula names into the current binding scope.
void BindujFunkcjeFormul();

#pragma once
// Data checks of one JPK declaration: the check set of its kind, each check one call of a
// `HYK.JPK_Valid_` procedure over the stored list rows; every row it returns is a line of the
// system log, which is shown for review at the end. Nothing in the database changes.
#include <string>
#include <vector>

#include "host/rt/types.h"

class JPKWalidacjaClass {
public:
    void Waliduj(Long PonNumer, Short TypPodatku, Short Wersja);
    void UstawTypPodatku(Short typ);

    // One check as the sets describe it.
    struct Sprawdzenie {
        const char* tytul;
        Byte blad;              // 1 error lines, 0 warnings
        const char* wywolanie;  // the procedure's call text, with its trailing blank
        const char* ogon;       // the arguments after the declaration number
        const char* ogon2;      // JPK_FA: after the list number L (the tail is ogon, L, ogon2)
        const char* komunikat;
        bool tvp;               // the document types 2039 and 2047 go along as a table
    };
    // The SQL text of one check for this declaration.
    std::string TekstSQL(const Sprawdzenie& s) const;
    // The checks the kind and version run, in order.
    std::vector<const Sprawdzenie*> ZestawSprawdzen() const;

    // One check's lines: each with its kind (host::LogBlad an error, else a warning).
    struct Wynik {
        Short rodzaj;
        std::string tekst;
    };
    std::vector<Wynik> Wyniki(const Sprawdzenie& s) const;
    // Runs one check and writes its lines into a level of its own.
    void WykonajSprawdzenie(const Sprawdzenie& s);
    // The lines the checks call errors, as "Walidacja" shows them, without a log: acceptance refuses
    // a file with any.
    std::vector<std::string> Bledy(Long PonNumer, Short TypPodatku, Short Wersja);

    Short TypPodatku = 0;
    Long PonNumer = 0;
    Short Wersja = 0;
    std::string NazwaDeklaracji;
};

// The export for the declaration list and the shell: reads the kind and version of the
// declaration and runs the checks.
void JPKWalidacja(Long PonNumer);

#pragma once
// The few declaration-engine operations the exporter needs, behind one narrow interface: prepare
// the engine on a stored declaration (Init, period, start computation, read the stored values,
// bind the variables), evaluate an expression text, split a position number. The declaration
// engine registers its adapter; tests register a recording fake. Without one the exporter stays
// uninitialised: tag texts are used as they stand and numbers split in plain base 1000.
#include <functional>
#include <memory>
#include <string>

#include "host/rt/types.h"

class SilnikEksportu {
public:
    virtual ~SilnikEksportu() = default;
    // 1 when the engine holds the declaration's definition.
    virtual Byte Init(Long dpnId, Long ponGidNumer, Long ponGlowna) = 0;
    virtual void UstawOkres(Short rok, Short miesiac, Byte kwartal) = 0;
    virtual void ObliczStart(Byte wyczyscNajpierw) = 0;
    virtual Byte Odczyt() = 0;
    virtual void BindujZmienne() = 0;
    // The expression's value as text (the text itself when it cannot be evaluated).
    virtual std::string PrzeliczWyrazenie(const std::string& wyrazenie) = 0;
    virtual Long PodajSkladnikNumeru(Byte poziomy, Long numer, Byte ktory) = 0;
    virtual void Kill() = 0;
};

using FabrykaSilnikaEksportu = std::function<std::unique_ptr<SilnikEksportu>()>;

// Installs the factory (process-wide; an empty one means no engine) and gives the previous one back.
FabrykaSilnikaEksportu UstawFabrykeSilnikaEksportu(FabrykaSilnikaEksportu fabryka);
// A new engine from the installed factory, or nullptr.
std::unique_ptr<SilnikEksportu> UtworzSilnikEksportu();

// Component `ktory` (0 = the main number) of a position number of `poziomy` sub-levels, each
// sub-level three decimal digits: the split the exporter uses while no engine is installed.
Long SkladnikNumeruBazowo(Byte poziomy, Long numer, Byte ktory);

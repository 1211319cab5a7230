// The declaration engine as the exporter of user-defined declarations sees it: one engine over a
// stored declaration, prepared without drawing, whose bindings stay open while the file is
// written, so tag texts and skip conditions read the declaration's values. Registered with the
// exporter when the module loads.
#include <memory>
#include <optional>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/exports/SilnikEksportu.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/expr/bindings.h"

using namespace host;

namespace {

class SilnikEksportuDeklaracji final : public SilnikEksportu {
public:
    SilnikEksportuDeklaracji() {
        silnik_->PrzeliczajZalaczniki = 0;
        silnik_->ObliczajZapisane = 0;
    }
    ~SilnikEksportuDeklaracji() override { Kill(); }

    Byte Init(Long dpnId, Long ponGidNumer, Long ponGlowna) override {
        Kill();
        // Formulas read the declaration's header through the thread's record (PON: names, the
        // number and kind the computation publishes); the caller's record comes back at Kill.
        naglowek_.emplace();
        db::buf<PodNag>() = PodNag{};
        db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
        db::buf<PodNag>().GIDNumer = ponGidNumer;
        if (db::GET<PodNag>() != 0) db::buf<PodNag>() = PodNag{};
        return silnik_->Init(dpnId, ponGidNumer, ponGlowna, kolejka_);
    }
    void UstawOkres(Short rok, Short miesiac, Byte kwartal) override { silnik_->UstawOkres(rok, miesiac, kwartal); }
    // The stored values first: the positions left to compute read them.
    void ObliczStart(Byte wyczyscNajpierw) override {
        silnik_->Odczyt();
        silnik_->ObliczStart(wyczyscNajpierw);
    }
    Byte Odczyt() override { return silnik_->Odczyt(); }
    void BindujZmienne() override {
        if (!silnik_->CzyZainicjalizowany()) return;
        zakres_.reset();
        zakres_.emplace();
        silnik_->BindujZmienne();
    }
    std::string PrzeliczWyrazenie(const std::string& wyrazenie) override { return ::PrzeliczWyrazenie(wyrazenie); }
    Long PodajSkladnikNumeru(Byte poziomy, Long numer, Byte ktory) override {
        return SilnikDeklaracjiClass::PodajSkladnikNumeru(poziomy, numer, ktory);
    }
    void Kill() override {
        zakres_.reset();
        silnik_->Kill();
        naglowek_.reset();
    }

private:
    // The engine empties its queue when it goes, so the queue is declared first.
    host::Queue<QTDEFINICJADEKLARACJI> kolejka_;
    std::unique_ptr<SilnikDeklaracjiClass> silnik_ = std::make_unique<SilnikDeklaracjiClass>();
    std::optional<db::BufferGuard<PodNag>> naglowek_;
    std::optional<expr::BindScope> zakres_;
};

const bool eksportZarejestrowany = [] {
    UstawFabrykeSilnikaEksportu([] { return std::make_unique<SilnikEksportuDeklaracji>(); });
    return true;
}();

}  // namespace

// E-sending state and the approval that a processed sending brings.

#include "forms/vat27/form.h"
#include "host/db/record.h"
#include "host/svc/translator.h"

namespace vat27 {

std::string Formularz::tekst(std::string_view t) const {
    return rec.features.translation ? host::OTLUMACZ().TlumaczTekst(t) : std::string(t);
}

void Formularz::UstawStatusWysylki() { dane.ustawStanWysylki(rec.features.translation); }

void Formularz::PrzepiszUPO(vat7::Grupo& g) {
    dane.PUPO = g;
    dane.przejmijUPO(rec.features.translation);
}

bool Formularz::ZatwierdzPoUPO(const std::string& operatorAkronim) {
    // The approver shown follows the status in force (0 or 1: the operator approves).
    class Etykieta final : public okna::OknoOdbioru {
    public:
        Etykieta(Formularz& f, const std::string& op) : f_(f), op_(op) {}
        void zatwierdzajacy() override {
            if (f_.PoprzedniStatus <= 1) f_.sZatwierdzil = op_;
        }
        void zatwierdzona(bool) override { f_.PoprzedniStatus = 2; }

    private:
        Formularz& f_;
        const std::string& op_;
    };
    Odbior d{*this};
    Etykieta o{*this, operatorAkronim};
    return okna::ZatwierdzPoUPO(d, o) == okna::Wynik::Zatwierdzona;
}

void Formularz::Odbior::zatwierdz() {
    auto& p = host::db::buf<PodNag>();
    statusPrzed_ = p.Status;
    tekstPrzed_ = f_.sStatus;
    zmienionyPrzed_ = f_.Zmieniony;
    p.Status = 2;
    f_.sStatus = f_.tekst("Zatwierdzona");
    f_.Zmieniony = true;
}

okna::Zapis Formularz::Odbior::zapisz() {
    switch (f_.ZapiszFormularz()) {
    case Krok::Dalej: return okna::Zapis::Zapisano;
    case Krok::Koniec: return okna::Zapis::Koniec;
    case Krok::Odmowa: break;
    }
    return okna::Zapis::Odmowa;
}

void Formularz::Odbior::cofnij() {
    host::db::buf<PodNag>().Status = statusPrzed_;
    f_.sStatus = tekstPrzed_;
    f_.Zmieniony = zmienionyPrzed_;
}

}  // namespace vat27

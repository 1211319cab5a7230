// The summary shell's side of the receipt rule (see upo.h and forms/okna/upo.h).
#include "forms/summary/window/upo.h"

#include "host/svc/config.h"

namespace summary::window {

namespace {

class OknoPodsumowania final : public okna::OknoOdbioru {
public:
    explicit OknoPodsumowania(SummaryForm& f) : f_(f) {}
    bool wolnoZatwierdzic() const override {
        return !f_.tylkoOdczyt && f_.ReadOnlyMode == 0 && host::Grupa_konfiguracji().ZmianaStatusu;
    }
    void zatwierdzajacy() override {
        zatwierdzilPrzed_ = f_.sZatwierdzil;
        if (f_.poprzedniStatus <= 1) f_.sZatwierdzil = vat7::operatorIdent(host::Grupa_konfiguracji().OperatorNumer);
    }
    void cofnijZatwierdzajacego() override { f_.sZatwierdzil = zatwierdzilPrzed_; }
    void zmieniona() override { f_.edytowano = true; }
    void zatwierdzona(bool zapisana) override {
        if (!zapisana) {
            f_.PokazListeStatusow();
            return;
        }
        ++f_.liczbaZapisow;
        f_.edytowano = false;
        f_.m.zapisana();
        f_.UstawListeStatusow();
    }
    void pokaz() override {
        f_.m.pokaz(f_);
        f_.UstawDostepnoscKontrolek();
    }

private:
    SummaryForm& f_;
    std::string zatwierdzilPrzed_;
};

}  // namespace

okna::Wynik PobierzUPO(SummaryForm& f, okna::DaneOdbioru& d) {
    OknoPodsumowania o{f};
    return okna::PobierzUPO(d, o);
}

}  // namespace summary::window

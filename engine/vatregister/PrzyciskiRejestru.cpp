#include "engine/vatregister/PrzyciskiRejestru.h"

#include "host/rt/picture.h"
#include "host/svc/translator.h"

namespace vatregister {

void EksportRejestru::DefineColumns() {
    const auto& tl = host::OTLUMACZ();
    DodajKolumne(tl.TlumaczTekst("Numer"), host::KolumnaLiczba);
    DodajKolumne(tl.TlumaczTekst("Rejestr"), host::KolumnaTekst);
    DodajKolumne(tl.TlumaczTekst("Data wyst/odpraw."), host::KolumnaTekst);
    DodajKolumne(tl.TlumaczTekst(p_.Filtr.lZakupSprzedaz == 2 ? "Data sprzedaży" : "Data wpływu"), host::KolumnaTekst);
    if (!bezKolumnyDaty_)
        DodajKolumne(tl.TlumaczTekst(dataPrawa_ ? "Data powstania prawa do odliczenia" : "Data powst. obow. podatk."),
                     host::KolumnaTekst);
    for (const char* n : {"Numer faktury", "Numer dokumentu", "Kontrahent Akronim", "Kontrahent Miasto"})
        DodajKolumne(tl.TlumaczTekst(n), host::KolumnaTekst);
    for (const char* n : {"Netto", "Vat", "Brutto"}) DodajKolumne(tl.TlumaczTekst(n), host::KolumnaKwota);
}

Long EksportRejestru::NextRecord() {
    if (!lista_) Init();
    const Long rc = lista_->Nastepny();
    return rc == 2 ? 33 : rc;
}

void EksportRejestru::FillLine(host::EksportLinia& line) {
    const QTLISTAREJESTRUVAT& r = lista_->Wiersz();
    auto data = [](Long d) { return host::FORMAT(d, "@d17"); };
    auto& p = line.pola;
    p = {std::to_string(r.VatNumer), r.VatRejestr, data(r.DataWyst), data(r.DataWplyw)};
    if (!bezKolumnyDaty_) p.push_back(data(r.DataVat));
    for (const std::string* t : {&r.NumerFaktury, &r.NumerDokumentu, &r.KnAAkronim, &r.KnAMiasto}) p.push_back(*t);
    for (const Decimal* k : {&r.Netto, &r.Vat, &r.Brutto}) p.push_back(k->toString());
}

}  // namespace vatregister

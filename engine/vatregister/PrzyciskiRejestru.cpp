#include "engine/vatregister/PrzyciskiRejestru.h"

#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "host/rt/picture.h"
#include "host/svc/config.h"
#include "host/svc/translator.h"
#include "host/ui/window.h"

namespace vatregister {

namespace {

// A drop list's value for a print: -1 when the list is hidden or disabled.
std::string wartoscListy(const host::ui::Window* w, const char* kontrolka, Long wartosc) {
    if (!w || !w->id(kontrolka) || w->hidden(kontrolka) || !w->enabled(kontrolka)) return "-1";
    return std::to_string(wartosc);
}

Long wartoscKontrolki(const host::ui::Window* w, const char* kontrolka) {
    return w && w->id(kontrolka) ? Long(host::valueInt(w->value(kontrolka))) : 0;
}

bool widoczna(const host::ui::Window* w, const char* kontrolka) { return w && w->id(kontrolka) && w->shown(kontrolka); }

}  // namespace

std::vector<std::string> ZaznaczoneGidy(PrzegladRejestru& p) {
    std::vector<std::string> out;
    auto& q = p.Zaznaczone();
    for (std::size_t i = 0; i < q.records(); ++i) out.push_back(q[i].Identyfikator.substr(0, 512));
    return out;
}

std::vector<host::DynamicVariable> ZmienneWydruku(const PrzegladRejestru& p, const host::ui::Window* w) {
    const StanFiltru& f = p.Filtr;
    const auto& cfg = host::Grupa_konfiguracji();
    std::vector<host::DynamicVariable> v;
    auto dodaj = [&](const char* nazwa, Byte flaga, std::string wartosc) {
        v.push_back(host::DynamicVariable{nazwa, std::move(wartosc), {}, "R", flaga});
    };
    auto n = [](long long x) { return std::to_string(x); };
    dodaj("DeklVAT7", 1, n(f.DeklVat7));
    dodaj("DeklVATUE", 1, n(f.DeklVatUE));
    dodaj("Zaksiegowano", 1, n(f.Zaksiegowano));
    dodaj("OdliczenieVAT", 1, n(f.OdliczenieVAT));
    dodaj("RodzajZakupu", 1, n(f.RodzajZakupu));
    dodaj("Kwalifikacja do deklaracji", 1, n(f.KwalifikacjaDoDeklaracji));
    dodaj("Rodzaj transakcji", 1, n(f.lKrajoweZagraniczne));
    dodaj("Metoda Kasowa", 1, wartoscListy(w, "?KrajoweZagraniczne:MetodaKasowa:Drop", f.MetodaKasowa));
    dodaj("Metoda kasowa-Pozycje", 1,
          wartoscListy(w, "?KrajoweZagraniczne:MetodaKasowaPozycje:Drop", f.MetodaKasowaPozycje));
    dodaj("MPP", 1, wartoscListy(w, "?KrajoweZagraniczne:MPP:Drop", f.MPP));
    dodaj("Rejestr", 0, f.Rejestr);
    dodaj("Właściciel", 0, w && w->id("?cWlasciciel") ? w->text("?cWlasciciel") : std::string{});
    dodaj("Miesiąc czy kwartał", 1, n(f.MiesiacCzyKwartal));
    dodaj("VatRok", 1, n(f.VATRok));
    dodaj("VatMiesiac", 1, n(f.VATMiesiac));
    dodaj("VatKwartal", 1, n(f.VATKwartal));
    dodaj("KwalifikacjaDoDeklaracji Rok", 1, n(f.KwalifikacjaDataVATRok));
    dodaj("KwalifikacjaDoDeklaracji Miesiac", 1, n(f.KwalifikacjaDataVATMc));
    dodaj("bPokazDataObowPodatk", 0, n(wartoscKontrolki(w, "?bPokazDataObowPodatk")));
    dodaj("Platnosc", 1, n(f.Platnosc));
    dodaj("PlatnoscRodzaj", 1, n(f.PlatnoscRodzaj));
    dodaj("PlatnoscPrezentacjaCtl", 1, widoczna(w, "?Lista:Flt:PlatnoscPrezentacja:Drop") ? "1" : "0");
    dodaj("PlatnoscPrezentacja", 1, n(f.PlatnoscPrezentacja));
    dodaj("PrzeterminowaneCtl", 1, widoczna(w, "?Lista:Flt:Przeterminowane:Drop") ? "1" : "0");
    dodaj("Przeterminowane", 1, n(f.Przeterminowane));
    dodaj("DniZwlokiOd", 1, n(p.DniZwlokiOd));
    dodaj("DniZwlokiDo", 1, n(p.DniZwlokiDo));
    dodaj("DataRozliczenia", 1, n(f.DataRozliczenia));
    dodaj("WyswietlanieDanychKontrahenta", 1, n(p.WyswietlanieDanychKontrahenta));
    dodaj("DokBezVAT", 1, n(f.DokBezVAT));
    dodaj("VatOkresOd", 1, n(f.VATOkresOd));
    dodaj("VatOkresDo", 1, n(f.VATOkresDo));
    dodaj("ZgloszenieVATZD", 1, n(w && w->id("?DeklVatZD:Drop") ? w->selection("?DeklVatZD:Drop") - 1 : -1));
    dodaj("KwalifikacjaDoDeklVATZD", 1, n(f.DataVATZD));
    dodaj("KwalifikacjaDoDeklVATZDRok", 1, n(f.DataVATZDRok));
    dodaj("KwalifikacjaDoDeklVATZDMiesiac", 1, n(f.DataVATZDMc));
    dodaj("PlatnikVAT", 1, n(f.PlatnikVAT));
    dodaj("PlatnikVATLikwUpadl", 1, n(f.PlatnikVATLikwUpadl));
    dodaj("PlatnikVATLikwUpadlCheck", 1, n(f.PlatnikVATLikwUpadlCheck));
    dodaj("KwalifikacjaDoDeklaracji DataOd", 1, n(f.KwalifikacjaDataVATOd));
    dodaj("KwalifikacjaDoDeklaracji DataDo", 0, n(f.KwalifikacjaDataVATDo));
    dodaj("bPokazDataObowPodatkPrzed2014", 1, n(wartoscKontrolki(w, "?bPokazDataObowPodatkPrzed2014")));
    const Byte ujeto = f.WariantUjetoNaZakladce == 0   ? f.UjetoNaZakladce
                       : f.WariantUjetoNaZakladce == 1 ? f.UjetoNaZakladceZ
                                                       : f.UjetoNaZakladceS;
    dodaj("UjetoNaZakladce", 1, n(ujeto));
    dodaj("KategoriaDatyOP", 1, f.KategoriaDatyOPCheck ? n(f.KategoriaDatyOP) : "-1");
    dodaj("bNieZaokraglajKwotNaDeklar", 1, n(cfg.KwotyBezZaokraglen));
    dodaj("bNieZaokraglajWspolczynnik", 1, n(cfg.NieZaokraglajWspolczynnika));
    dodaj("TerminWg", 1, n(f.TerminWg));
    dodaj("TerminPlusLiczbaDni", 1, n(p.TerminPlusLiczbaDni));
    dodaj("TerminPlus150Wg", 1, n(p.TerminPlus150Wg));
    dodaj("TerminPlus150_Rok", 1, n(p.TerminPlus150Rok));
    dodaj("TerminPlus150_Miesiac", 1, n(p.TerminPlus150Miesiac));
    dodaj("TerminPlus150_Kwartal", 1, n(p.TerminPlus150Kwartal));
    dodaj("KntStatusVat", 1, "Lista:Flt:TypKnt:StatusVAT:Check");
    dodaj("KntStatusVatKod", 1, "Lista:Flt:TypKnt:StatusVAT");
    return v;
}

// ---- graph --------------------------------------------------------------------------------------

PrzyciskWykresu::PrzyciskWykresu(PrzegladRejestru& p)
    : PrzyciskWykresuOkna([&p](host::GraphManagerVTClass& m) {
          m.CzyscZmienneDynamiczne();
          m.CzyscParametryBI();
          m.condition1 = ZbudujWarunekRejestru(p.Warunki(), p.FiltrUzytkownika).substr(0, 32768);
          m.condition2.clear();
          m.condition3.clear();
          m.WypelnijKolejkeZaznaczen(ZaznaczoneGidy(p));
          if (m.condition1.empty()) m.condition1 = m.PobierzZmiennaDynamiczna("FiltrApp");
          if (m.PobierzZmiennaDynamiczna("FiltrApp").empty()) m.DodajZmiennaDynamiczna("FiltrApp", m.condition1);
      }) {}

// ---- print and mail -----------------------------------------------------------------------------

PrzyciskWydruku::PrzyciskWydruku(PrzegladRejestru& p, host::VTProcedureManagerClass& pm)
    : PrzyciskWydrukuOkna(
          pm,
          [&p, this](host::PrintManagerClass& m, Long) {
              m.CzyscZmienneDynamiczne();  // recomputed at every print: nothing of the last one stays
              m.WypelnijKolejkeZaznaczen(ZaznaczoneGidy(p));
              m.filter1 = m.filter2 = p.FiltrUzytkownika;
              m.reportFormat = "@TXR";
              m.options = {};
              const WarunkiFiltru& wf = p.Warunki();
              m.UstawZmiennaDynamiczna("HYK_Tekst1", wf.WarunekTraNag, "@s255", "R", 0);
              m.UstawZmiennaDynamiczna("HYK_Tekst2", wf.WarunekSadNag, "@s255", "R", 0);
              m.UstawZmiennaDynamiczna("HYK_Tekst3", wf.WarunekGlowny, "@s255", "R", 0);
              for (auto& v : ZmienneWydruku(p, window()))
                  m.UstawZmiennaDynamiczna(v.name, v.value, v.picture, v.kind, v.flag);
          },
          nullptr, ProceduraOkna) {}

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
    p_.Kolumny.Przelacz(p_.Definicja().WariantFormatu);
    const auto& kolumny = p_.Kolumny.EksportLinia;
    for (Long i = 1; i <= Long(kolumny.columns().size()); ++i) DodajKolumne(kolumny.GetFieldHeader(i), host::KolumnaTekst);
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
    const std::size_t n = p_.Kolumny.EksportLinia.columns().size();
    for (std::size_t i = 0; i < n; ++i) p.push_back(i < r.PolaUzytkownika.size() ? r.PolaUzytkownika[i] : std::string());
}

}  // namespace vatregister

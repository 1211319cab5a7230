// The taxpayer boxes from the company card, and the tax office of the declaration with it.
#include <optional>
#include <tuple>

#include "engine/okna/urzad.h"
#include "forms/vat7/engine/form_data.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/schema/data_urodzenia.h"
#include "host/db/sql.h"
#include "host/db/view.h"
#include "host/erp/pesel.h"
#include "host/rt/date.h"
#include "host/rt/text.h"

namespace vat7 {

using host::db::buf;

// A person's name, surname first, split into surname and first names by the record's rule. At the
// first comma ("Surname, First names"): one blank right after the comma skipped, the first name
// running to the next comma. At the first blank ("Surname First names"): the first names are the
// rest of the text. Without the separator the surname is empty and the whole text is the first
// name, whichever the rule.
// Some older forms skip the blank after the comma only when it is the name's first blank, so that
// after a surname of two words the first name begins with a blank; that blank would be stored
// and sent with the declaration, so every form skips it.
// The first name is stored without blanks at either end, also where the blank after the comma is
// not the name's first one ("Nowak Kowalska, Anna"): a leading blank in box 158 would reach the
// official file as part of the name, and the card cannot mean one.
std::pair<std::string, std::string> podzielNazwe(const std::string& nazwa, NameSplit podzial) {
    const char separator = podzial == NameSplit::FirstBlank ? ' ' : ',';
    const auto pozycja = nazwa.find(separator);
    if (pozycja == std::string::npos) return {{}, host::CLIP(nazwa)};
    std::size_t od = pozycja + 1;
    if (podzial == NameSplit::FirstBlank) return {nazwa.substr(0, pozycja), host::CLIP(nazwa.substr(od))};
    if (od < nazwa.size() && nazwa[od] == ' ') ++od;
    const auto koniec = nazwa.find(',', od);
    return {nazwa.substr(0, pozycja),
            host::CLIP(nazwa.substr(od, koniec == std::string::npos ? std::string::npos : koniec - od))};
}

namespace {

// A date the card keeps as its digits (day first); none when 0.
std::string cyfryDaty(Long cyfry) { return cyfry > 0 ? std::to_string(cyfry) : std::string(); }

// The text of a company-card field.
std::string poleKarty(const Firma& k, CompanyField f) {
    switch (f) {
    case CompanyField::Kraj: return k.Kraj;
    case CompanyField::Wojewodztwo: return k.Wojewodztwo;
    case CompanyField::Powiat: return k.Powiat;
    case CompanyField::Gmina: return k.Gmina;
    case CompanyField::Ulica: return k.Ulica;
    case CompanyField::NrDomu: return k.NrDomu;
    case CompanyField::NrLokalu: return k.NrLokalu;
    case CompanyField::Miejscowosc: return k.Miejscowosc;
    case CompanyField::KodPocztowy: return k.KodPocztowy;
    case CompanyField::Poczta: return k.Poczta;
    case CompanyField::Telefon: return k.Telefon;
    case CompanyField::Email: return k.Email;
    case CompanyField::SymbolPKD: return k.SymbolPKD;
    case CompanyField::OsobaImie: return k.OsobaImie;
    case CompanyField::OsobaNazwisko: return k.OsobaNazwisko;
    case CompanyField::OsobaTelefon: return k.OsobaTelefon;
    case CompanyField::OsobaEmail: return k.OsobaEmail;
    case CompanyField::NazwaZDataUrodzenia: {
        std::string t = host::CLIP(k.Nazwa);
        if (const Long dzien = dataUrodzeniaKarty(k.DataUrodzenia); k.RodzajPodatnika == 2 && dzien > 0)
            t += ", " + host::formatIsoDate(dzien);
        return t;
    }
    case CompanyField::Nazwa: return k.Nazwa;
    case CompanyField::Akronim: return k.Akronim;
    case CompanyField::Regon: return k.Regon;
    case CompanyField::DataRozpoczecia: return cyfryDaty(k.DataRozpoczecia);
    case CompanyField::OrganRejestrowy: return k.OrganRejestrowy;
    case CompanyField::NazwaRejestru: return k.NazwaRejestru;
    case CompanyField::DataRejestracji: return cyfryDaty(k.DataRejestracji);
    case CompanyField::NrRejestru: return k.NrRejestru;
    case CompanyField::SkrytkaPocztowa: return k.SkrytkaPocztowa;
    case CompanyField::Teleks: return k.Teleks;
    case CompanyField::Faks: return k.Faks;
    }
    return k.Kraj;
}

}  // namespace

Step FormData::WczytajOddzialyFirmy() { return kartaFirmy(true); }

// Loading changes nothing the declaration stores in its header: a stored declaration without a tax
// office keeps none until the user sets one or types its NIP.
Step FormData::WczytajOddzialyFirmyZapisanej() { return kartaFirmy(false); }

// Decision: "Przelicz" of a declaration in "Bufor" takes the company card as it is now (name, NIP,
// REGON, address, and the card's office unless one was picked in the window since the declaration
// was loaded), where the form loads the card and then its stored boxes, which win: a draft made
// before the card changed would otherwise be accepted and filed with the old data. The same rule
// as the summaries' and the JPK's computation.
Step FormData::WczytajKarteFirmyBiezaca() { return kartaFirmy(true, true); }

Step FormData::kartaFirmy(bool urzadDlaBraku, bool biezaca) {
    const std::string nip = host::CLIP(Tekst[1]);
    Firma karta;
    Urzedy urzad;
    bool jest = false;
    std::optional<std::pair<Firma, Urzedy>> pierwsza;
    {
        host::db::BufferGuard<Firma> gf;
        host::db::BufferGuard<Urzedy> gu;
        host::db::ViewBrowser<Firma> v;
        v.SetFilter(" FRM_DataArc=0 ");
        v.SetOrder(" FRM_Pozycja ");
        // The company's VAT office: its name fills box 6.
        v.JoinOuter<Urzedy>({{"URZ_GIDNumer", "FRM_UrzNumerVAT"}});
        if (v.Open() == 0) {
            while (v.Next() == 0) {
                if (!pierwsza) pierwsza.emplace(buf<Firma>(), buf<Urzedy>());
                if (!nip.empty() && host::CLIP(buf<Firma>().Nip) != nip) continue;
                karta = buf<Firma>();
                urzad = buf<Urzedy>();
                jest = true;
                break;
            }
            v.Close();
        }
    }
    if (!jest && biezaca && pierwsza) {
        std::tie(karta, urzad) = *pierwsza;
        jest = true;
    }
    if (!jest) return Step::GoOn;
    Tekst[1] = karta.Nip;
    // The oldest forms fill the names only: their taxpayer kind is what the user chose.
    if (v_->kindData.companyCardSetsKind) Liczba[6] = Decimal(int(karta.RodzajPodatnika));
    const Long dzien = dataUrodzeniaKarty(karta.DataUrodzenia);
    const std::string data = dzien ? std::to_string(dzien) : std::string();
    // Decision: a natural person's REGON box (item 9) keeps what it holds; the first quarterly form
    // with advances filled it with the card's next field, the PESEL, which box 160 already shows: a
    // PESEL under the caption "REGON" misleads, and item 9 is stored for a company only.
    if (karta.RodzajPodatnika == 2) {
        auto [nazwisko, imie] = podzielNazwe(karta.Nazwa, v_->policies.nameSplit);
        Tekst[157] = nazwisko;
        Tekst[158] = imie;
        Tekst[159] = data;
        Tekst[160] = host::erp::peselKarty(karta.Pesel);  // the box shows a PESEL only
    } else {
        Tekst[7] = karta.Nazwa;
        Tekst[9] = karta.Regon;
    }
    Tekst[8] = karta.Akronim;
    Tekst[10] = data;
    // The address and contact texts by the generation's table; a box the catalogue stores with
    // another meaning (an amount, an option) is left alone, a date typed as digits is a text.
    for (const auto& r : generation().companyFields) {
        const auto z = zrodlo(r.item);
        if (z && *z != Source::Text && *z != Source::DigitsDate) continue;
        Tekst[std::size_t(r.item)] = poleKarty(karta, r.field);
    }
    // Box 6 and box 155 name the office the declaration is addressed to; a declaration without one
    // takes the company's VAT office, so that the header, the boxes and later the payment lines name
    // the same office.
    std::string akronim;
    const bool doKarty = biezaca && okna::urzadJakZapisany(buf<PodNag>());
    (void)okna::urzadZKartyFirmy(urzad, doKarty || (urzadDlaBraku && buf<PodNag>().USNumer == 0), buf<PodNag>(),
                                 {akronim, &Tekst[155], &Tekst[5]}, v_->office);
    return Step::GoOn;
}

}  // namespace vat7

#include "engine/vatregister/ListaRejestru.h"

#include <algorithm>
#include <sstream>

#include "host/erp/editors.h"
#include "host/erp/numbers.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vatregister {

const host::Layout<QTLISTAREJESTRUVAT>& QTLISTAREJESTRUVAT::layout() {
    using W = QTLISTAREJESTRUVAT;
    using host::fld;
    static const host::Layout<W> l{{
        fld("Zaznaczony", &W::Zaznaczony),
        fld("Zaznaczony:NormalFG", &W::Zaznaczony_NormalFG),
        fld("Zaznaczony:NormalBG", &W::Zaznaczony_NormalBG),
        fld("Zaznaczony:SelectedFG", &W::Zaznaczony_SelectedFG),
        fld("Zaznaczony:SelectedBG", &W::Zaznaczony_SelectedBG),
        fld("Zaznaczony:Icon", &W::Zaznaczony_Icon),
        fld("VatNumer", &W::VatNumer),
        fld("VatNumer:NormalFG", &W::VatNumer_NormalFG),
        fld("VatNumer:NormalBG", &W::VatNumer_NormalBG),
        fld("VatNumer:SelectedFG", &W::VatNumer_SelectedFG),
        fld("VatNumer:SelectedBG", &W::VatNumer_SelectedBG),
        fld("VatRejestr", &W::VatRejestr, 5),
        fld("VatRejestr:NormalFG", &W::VatRejestr_NormalFG),
        fld("VatRejestr:NormalBG", &W::VatRejestr_NormalBG),
        fld("VatRejestr:SelectedFG", &W::VatRejestr_SelectedFG),
        fld("VatRejestr:SelectedBG", &W::VatRejestr_SelectedBG),
        fld("DataVat", &W::DataVat),
        fld("DataVat:NormalFG", &W::DataVat_NormalFG),
        fld("DataVat:NormalBG", &W::DataVat_NormalBG),
        fld("DataVat:SelectedFG", &W::DataVat_SelectedFG),
        fld("DataVat:SelectedBG", &W::DataVat_SelectedBG),
        fld("KatDatyOP:Opis", &W::KatDatyOP_Opis, 20),
        fld("KatDatyOP:Opis:NormalFG", &W::KatDatyOP_Opis_NormalFG),
        fld("KatDatyOP:Opis:NormalBG", &W::KatDatyOP_Opis_NormalBG),
        fld("KatDatyOP:Opis:SelectedFG", &W::KatDatyOP_Opis_SelectedFG),
        fld("KatDatyOP:Opis:SelectedBG", &W::KatDatyOP_Opis_SelectedBG),
        fld("DataWyst", &W::DataWyst),
        fld("DataWyst:NormalFG", &W::DataWyst_NormalFG),
        fld("DataWyst:NormalBG", &W::DataWyst_NormalBG),
        fld("DataWyst:SelectedFG", &W::DataWyst_SelectedFG),
        fld("DataWyst:SelectedBG", &W::DataWyst_SelectedBG),
        fld("DataWplyw", &W::DataWplyw),
        fld("DataWplyw:NormalFG", &W::DataWplyw_NormalFG),
        fld("DataWplyw:NormalBG", &W::DataWplyw_NormalBG),
        fld("DataWplyw:SelectedFG", &W::DataWplyw_SelectedFG),
        fld("DataWplyw:SelectedBG", &W::DataWplyw_SelectedBG),
        fld("DataTRPTermin", &W::DataTRPTermin),
        fld("DataTRPTermin:NormalFG", &W::DataTRPTermin_NormalFG),
        fld("DataTRPTermin:NormalBG", &W::DataTRPTermin_NormalBG),
        fld("DataTRPTermin:SelectedFG", &W::DataTRPTermin_SelectedFG),
        fld("DataTRPTermin:SelectedBG", &W::DataTRPTermin_SelectedBG),
        fld("NumerFaktury", &W::NumerFaktury, 40),
        fld("NumerFaktury:NormalFG", &W::NumerFaktury_NormalFG),
        fld("NumerFaktury:NormalBG", &W::NumerFaktury_NormalBG),
        fld("NumerFaktury:SelectedFG", &W::NumerFaktury_SelectedFG),
        fld("NumerFaktury:SelectedBG", &W::NumerFaktury_SelectedBG),
        fld("NumerDokumentu", &W::NumerDokumentu, 40),
        fld("NumerDokumentu:NormalFG", &W::NumerDokumentu_NormalFG),
        fld("NumerDokumentu:NormalBG", &W::NumerDokumentu_NormalBG),
        fld("NumerDokumentu:SelectedFG", &W::NumerDokumentu_SelectedFG),
        fld("NumerDokumentu:SelectedBG", &W::NumerDokumentu_SelectedBG),
        fld("KnAAkronim", &W::KnAAkronim, 20),
        fld("KnAAkronim:NormalFG", &W::KnAAkronim_NormalFG),
        fld("KnAAkronim:NormalBG", &W::KnAAkronim_NormalBG),
        fld("KnAAkronim:SelectedFG", &W::KnAAkronim_SelectedFG),
        fld("KnAAkronim:SelectedBG", &W::KnAAkronim_SelectedBG),
        fld("KnAMiasto", &W::KnAMiasto, 30),
        fld("KnAMiasto:NormalFG", &W::KnAMiasto_NormalFG),
        fld("KnAMiasto:NormalBG", &W::KnAMiasto_NormalBG),
        fld("KnAMiasto:SelectedFG", &W::KnAMiasto_SelectedFG),
        fld("KnAMiasto:SelectedBG", &W::KnAMiasto_SelectedBG),
        fld("Netto", &W::Netto, 15, 2),
        fld("Netto:NormalFG", &W::Netto_NormalFG),
        fld("Netto:NormalBG", &W::Netto_NormalBG),
        fld("Netto:SelectedFG", &W::Netto_SelectedFG),
        fld("Netto:SelectedBG", &W::Netto_SelectedBG),
        fld("Vat", &W::Vat, 15, 2),
        fld("Vat:NormalFG", &W::Vat_NormalFG),
        fld("Vat:NormalBG", &W::Vat_NormalBG),
        fld("Vat:SelectedFG", &W::Vat_SelectedFG),
        fld("Vat:SelectedBG", &W::Vat_SelectedBG),
        fld("Brutto", &W::Brutto, 15, 2),
        fld("Brutto:NormalFG", &W::Brutto_NormalFG),
        fld("Brutto:NormalBG", &W::Brutto_NormalBG),
        fld("Brutto:SelectedFG", &W::Brutto_SelectedFG),
        fld("Brutto:SelectedBG", &W::Brutto_SelectedBG),
        fld("OCR", &W::OCR, 19),
        fld("OCR:NormalFG", &W::OCR_NormalFG),
        fld("OCR:NormalBG", &W::OCR_NormalBG),
        fld("OCR:SelectedFG", &W::OCR_SelectedFG),
        fld("OCR:SelectedBG", &W::OCR_SelectedBG),
        fld("StronaID", &W::StronaID),
        fld("StronaID:NormalFG", &W::StronaID_NormalFG),
        fld("StronaID:NormalBG", &W::StronaID_NormalBG),
        fld("StronaID:SelectedFG", &W::StronaID_SelectedFG),
        fld("StronaID:SelectedBG", &W::StronaID_SelectedBG),
        fld("uTyp", &W::uTyp),
        fld("uTyp:NormalFG", &W::uTyp_NormalFG),
        fld("uTyp:NormalBG", &W::uTyp_NormalBG),
        fld("uTyp:SelectedFG", &W::uTyp_SelectedFG),
        fld("uTyp:SelectedBG", &W::uTyp_SelectedBG),
        fld("GIDNumer", &W::GIDNumer),
        fld("GIDNumer:NormalFG", &W::GIDNumer_NormalFG),
        fld("GIDNumer:NormalBG", &W::GIDNumer_NormalBG),
        fld("GIDNumer:SelectedFG", &W::GIDNumer_SelectedFG),
        fld("GIDNumer:SelectedBG", &W::GIDNumer_SelectedBG),
        fld("VatRok", &W::VatRok),
        fld("VatRok:NormalFG", &W::VatRok_NormalFG),
        fld("VatRok:NormalBG", &W::VatRok_NormalBG),
        fld("VatRok:SelectedFG", &W::VatRok_SelectedFG),
        fld("VatRok:SelectedBG", &W::VatRok_SelectedBG),
        fld("VatMiesiac", &W::VatMiesiac),
        fld("VatMiesiac:NormalFG", &W::VatMiesiac_NormalFG),
        fld("VatMiesiac:NormalBG", &W::VatMiesiac_NormalBG),
        fld("VatMiesiac:SelectedFG", &W::VatMiesiac_SelectedFG),
        fld("VatMiesiac:SelectedBG", &W::VatMiesiac_SelectedBG),
        fld("GIDTyp", &W::GIDTyp),
        fld("GIDTyp:NormalFG", &W::GIDTyp_NormalFG),
        fld("GIDTyp:NormalBG", &W::GIDTyp_NormalBG),
        fld("GIDTyp:SelectedFG", &W::GIDTyp_SelectedFG),
        fld("GIDTyp:SelectedBG", &W::GIDTyp_SelectedBG),
        fld("TrNTyp", &W::TrNTyp),
        fld("TrNTyp:NormalFG", &W::TrNTyp_NormalFG),
        fld("TrNTyp:NormalBG", &W::TrNTyp_NormalBG),
        fld("TrNTyp:SelectedFG", &W::TrNTyp_SelectedFG),
        fld("TrNTyp:SelectedBG", &W::TrNTyp_SelectedBG),
        fld("Zaksiegowano", &W::Zaksiegowano),
        fld("Zaksiegowano:NormalFG", &W::Zaksiegowano_NormalFG),
        fld("Zaksiegowano:NormalBG", &W::Zaksiegowano_NormalBG),
        fld("Zaksiegowano:SelectedFG", &W::Zaksiegowano_SelectedFG),
        fld("Zaksiegowano:SelectedBG", &W::Zaksiegowano_SelectedBG),
        fld("KntNumer", &W::KntNumer),
        fld("KntNumer:NormalFG", &W::KntNumer_NormalFG),
        fld("KntNumer:NormalBG", &W::KntNumer_NormalBG),
        fld("KntNumer:SelectedFG", &W::KntNumer_SelectedFG),
        fld("KntNumer:SelectedBG", &W::KntNumer_SelectedBG),
        fld("VatDzien", &W::VatDzien),
        fld("VatDzien:NormalFG", &W::VatDzien_NormalFG),
        fld("VatDzien:NormalBG", &W::VatDzien_NormalBG),
        fld("VatDzien:SelectedFG", &W::VatDzien_SelectedFG),
        fld("VatDzien:SelectedBG", &W::VatDzien_SelectedBG),
        fld("IdentyfikatorSort", &W::IdentyfikatorSort, 30),
        fld("IdentyfikatorSort:NormalFG", &W::IdentyfikatorSort_NormalFG),
        fld("IdentyfikatorSort:NormalBG", &W::IdentyfikatorSort_NormalBG),
        fld("IdentyfikatorSort:SelectedFG", &W::IdentyfikatorSort_SelectedFG),
        fld("IdentyfikatorSort:SelectedBG", &W::IdentyfikatorSort_SelectedBG),
        fld("TRPGIDTyp", &W::TRPGIDTyp),
        fld("TRPGIDTyp:NormalFG", &W::TRPGIDTyp_NormalFG),
        fld("TRPGIDTyp:NormalBG", &W::TRPGIDTyp_NormalBG),
        fld("TRPGIDTyp:SelectedFG", &W::TRPGIDTyp_SelectedFG),
        fld("TRPGIDTyp:SelectedBG", &W::TRPGIDTyp_SelectedBG),
        fld("TRPGIDNumer", &W::TRPGIDNumer),
        fld("TRPGIDNumer:NormalFG", &W::TRPGIDNumer_NormalFG),
        fld("TRPGIDNumer:NormalBG", &W::TRPGIDNumer_NormalBG),
        fld("TRPGIDNumer:SelectedFG", &W::TRPGIDNumer_SelectedFG),
        fld("TRPGIDNumer:SelectedBG", &W::TRPGIDNumer_SelectedBG),
        fld("TRPGIDLp", &W::TRPGIDLp),
        fld("TRPGIDLp:NormalFG", &W::TRPGIDLp_NormalFG),
        fld("TRPGIDLp:NormalBG", &W::TRPGIDLp_NormalBG),
        fld("TRPGIDLp:SelectedFG", &W::TRPGIDLp_SelectedFG),
        fld("TRPGIDLp:SelectedBG", &W::TRPGIDLp_SelectedBG),
        fld("TRVDataOPPO", &W::TRVDataOPPO),
        fld("TRVDataOPPO:NormalFG", &W::TRVDataOPPO_NormalFG),
        fld("TRVDataOPPO:NormalBG", &W::TRVDataOPPO_NormalBG),
        fld("TRVDataOPPO:SelectedFG", &W::TRVDataOPPO_SelectedFG),
        fld("TRVDataOPPO:SelectedBG", &W::TRVDataOPPO_SelectedBG),
        fld("Identyfikator", &W::Identyfikator, 512),
    }};
    return l;
}

const std::vector<std::string>& KategorieDatyOP() {
    static const std::vector<std::string> k{"Nieistotne", "Inna",    "Wystawienie", "Sprzedaż", "Odprawa",  "VAT",
                                            "Odbiór",     "Korekta", "Wydanie",     "Przyjęcie", "Zakup"};
    return k;
}

namespace {

// Columns of the 48-column select (ZapytanieRejestru::PodajSelect), by position.
enum KolumnaRejestru : std::size_t {
    kVatRejestr = 0, kUTyp = 1, kVatRok = 2, kVatMiesiac = 3, kVatDzien = 4, kVatNumer = 5, kNumerFaktury = 6,
    kDokumentObcy = 7, kOCR = 8, kKatDatyOP = 9, kTrpTermin = 17, kKnAAkronim = 18, kKnAMiasto = 19, kGidTyp = 22,
    kGidNumer = 23, kZaksiegowano = 24, kKntNumer = 26, kTrnTyp = 27, kAktywny = 28, kNetto = 29, kVat = 30,
    kSpiTyp = 33, kStan = 34, kTrnLp = 35, kFiskalny = 36, kKonTyp = 37, kGidLp = 38, kTrpGidTyp = 39,
    kTrpGidNumer = 40, kTrpGidLp = 41, kDataOPPO = 42, kDataVat = 43, kDataWyst = 44, kDataWplyw = 45
};

// A page builds thousands of rows of some thirty values each: a value of its own type is read
// where it lies, without a call or a copy.
Long liczba(const std::vector<host::Value>& w, std::size_t k) {
    if (k >= w.size()) return 0;
    if (const auto* i = std::get_if<std::int64_t>(&w[k])) return Long(*i);
    return Long(host::valueInt(w[k]));
}
std::string tekst(const std::vector<host::Value>& w, std::size_t k, std::size_t szer) {
    if (k >= w.size()) return {};
    if (const auto* s = std::get_if<std::string>(&w[k])) return host::cut(*s, szer);
    return host::cut(host::valueText(w[k]), szer);
}
Decimal kwota(const std::vector<host::Value>& w, std::size_t k) {
    return (k < w.size() ? host::valueDecimal(w[k]).value_or(Decimal{}) : Decimal{}).rescale(2);
}

}  // namespace

Long DefinicjaZapytaniaRejestru::WypelnijWiersz(const std::vector<host::Value>& w) {
    auto& r = gRekordListy;
    const Long zaksiegowano = liczba(w, kZaksiegowano), aktywny = liczba(w, kAktywny);
    // The number's colours by the posting state.
    if (aktywny) r.VatNumer_NormalFG = 255, r.VatNumer_SelectedFG = 8421631;
    else if (zaksiegowano) r.VatNumer_NormalFG = 16711680, r.VatNumer_SelectedFG = 16776960;
    r.VatNumer = liczba(w, kVatNumer);
    r.VatRejestr = tekst(w, kVatRejestr, 5);
    r.VatRok = Short(liczba(w, kVatRok));
    r.VatMiesiac = Short(liczba(w, kVatMiesiac));
    r.VatDzien = Byte(liczba(w, kVatDzien));
    r.DataVat = liczba(w, kDataVat);
    r.DataWyst = liczba(w, kDataWyst);
    r.DataWplyw = liczba(w, kDataWplyw);
    r.DataTRPTermin = liczba(w, kTrpTermin);
    r.TRVDataOPPO = liczba(w, kDataOPPO);
    r.NumerFaktury = tekst(w, kNumerFaktury, 40);
    r.NumerDokumentu = tekst(w, kDokumentObcy, 40);
    r.KnAAkronim = tekst(w, kKnAAkronim, 20);
    r.KnAMiasto = tekst(w, kKnAMiasto, 30);
    r.uTyp = Short(liczba(w, kUTyp));
    r.GIDNumer = liczba(w, kGidNumer);
    r.GIDTyp = Short(liczba(w, kGidTyp));
    r.TRPGIDTyp = Short(liczba(w, kTrpGidTyp));
    r.TRPGIDNumer = liczba(w, kTrpGidNumer);
    r.TRPGIDLp = Short(liczba(w, kTrpGidLp));
    r.Zaksiegowano = Byte(zaksiegowano);
    r.KntNumer = liczba(w, kKntNumer);
    r.TrNTyp = Short(liczba(w, kTrnTyp));
    const Long kat = liczba(w, kKatDatyOP);
    const auto& kategorie = KategorieDatyOP();
    r.KatDatyOP_Opis = kat >= 0 && std::size_t(kat) < kategorie.size()
                           ? host::OTLUMACZ().TlumaczTekst(kategorie[std::size_t(kat)])
                           : host::cut("<nieznana " + std::to_string(kat) + ">", 20);
    // The gross amount is the sum of the rounded amounts, not the source's own.
    r.Netto = kwota(w, kNetto);
    r.Vat = kwota(w, kVat);
    r.Brutto = r.Netto + r.Vat;
    const Long ocr = liczba(w, kOCR);
    r.OCR = ocr == 0 ? std::string() : host::OTLUMACZ().TlumaczTekst(ocr == 1 ? "Niezweryfikowany" : "Zweryfikowany");
    // The document's colour: the fiscal flag and the lookup type are working values only.
    const Short gidTyp = r.GIDTyp;
    const Long gidLp = liczba(w, kGidLp);
    Byte fiskalny = Byte(liczba(w, kFiskalny));
    if (gidTyp != 2034 && fiskalny != 2) fiskalny = 1;
    const Short typ = gidTyp == 2003 && (gidLp == 1600 || gidLp == 1603 || gidLp == 1604) ? Short(-gidTyp) : gidTyp;
    const Short stan = Short(liczba(w, kStan)), trnLp = Short(liczba(w, kTrnLp));
    switch (GIDTYP2TABELA(typ)) {
        case host::erp::tabela::TraNag:
            for (const char* rola : {"NormalFG", "SelectedFG"}) {
                const Long k = host::erp::KOLORDOKUMENTUTRN(rola, typ, Short(liczba(w, kSpiTyp)), stan, aktywny,
                                                            Byte(zaksiegowano), trnLp, fiskalny,
                                                            Short(liczba(w, kKonTyp)), 0);
                (rola[0] == 'N' ? r.NumerFaktury_NormalFG : r.NumerFaktury_SelectedFG) = k;
                (rola[0] == 'N' ? r.VatNumer_NormalFG : r.VatNumer_SelectedFG) = k;
            }
            break;
        case host::erp::tabela::SadNag:
            for (const char* rola : {"NormalFG", "SelectedFG"}) {
                const Long k = host::erp::KOLORDOKUMENTUSAN(stan, aktywny, Byte(zaksiegowano), trnLp, rola, 0);
                (rola[0] == 'N' ? r.NumerFaktury_NormalFG : r.NumerFaktury_SelectedFG) = k;
                (rola[0] == 'N' ? r.VatNumer_NormalFG : r.VatNumer_SelectedFG) = k;
            }
            break;
        default: break;
    }
    r.Netto_NormalFG = host::erp::KOLORKWOTYPLATNOSCI(gidTyp, "NormalFG", r.Netto);
    r.Netto_SelectedFG = host::erp::KOLORKWOTYPLATNOSCI(gidTyp, "SelectedFG", r.Netto);
    r.Brutto_NormalFG = host::erp::KOLORKWOTYPLATNOSCI(gidTyp, "NormalFG", r.Brutto);
    r.Brutto_SelectedFG = host::erp::KOLORKWOTYPLATNOSCI(gidTyp, "SelectedFG", r.Brutto);
    r.Vat_NormalFG = host::erp::KOLORKWOTYPLATNOSCI(gidTyp, "NormalFG", r.Vat);
    r.Vat_SelectedFG = host::erp::KOLORKWOTYPLATNOSCI(gidTyp, "SelectedFG", r.Vat);
    return 0;
}

Long DefinicjaZapytaniaRejestru::PoWypelnieniuWiersza() {
    auto& r = gRekordListy;
    // With nothing marked (the usual list) no row's identifier is read again.
    const bool z = Zaznaczenia && !Zaznaczenia->puste() && Zaznaczenia->jest(PodajGID(r.Identyfikator));
    r.Zaznaczony = z ? 1 : 0;
    r.Zaznaczony_Icon = z ? 100 : 101;
    return 0;
}

std::string DefinicjaZapytaniaRejestru::PodajOpisWiersza(Byte, Byte) {
    const auto& r = gRekordListy;
    return WarunekWiersza(WariantFormatu, r.GIDTyp, r.GIDNumer, r.TRPGIDTyp, r.DataVat, r.TRPGIDLp, r.TRPGIDNumer);
}

void DefinicjaZapytaniaRejestru::FillNewQueueFields(const std::string& opisWiersza) {
    gRekordListy.PolaUzytkownika =
        Kolumny && Kolumny->IsCustomDefinition() ? Kolumny->FillNewQueueFields(opisWiersza) : std::vector<std::string>{};
}

void DefinicjaZapytaniaRejestru::WypelnijKolumnyStrony(std::vector<QTLISTAREJESTRUVAT>& wiersze,
                                                       const std::vector<std::string>& opisy) {
    std::vector<std::vector<std::string>> w;
    if (Kolumny && Kolumny->IsCustomDefinition()) w = Kolumny->FillNewQueueFields(opisy);
    for (std::size_t i = 0; i < wiersze.size(); ++i) wiersze[i].PolaUzytkownika = i < w.size() ? std::move(w[i]) : std::vector<std::string>{};
}

// ---- the browse ---------------------------------------------------------------------------------

PrzegladRejestru::PrzegladRejestru() {
    def_.Zaznaczenia = &zaznaczenia_;
    def_.Kolumny = &Kolumny.Lista;
    def_.UstawPolaListy(PoleStronaID, PoleIdentyfikator);
    silnik_.Init(lista_, def_);
}

Byte PrzegladRejestru::WariantListy(Byte nrZakladki, Long lZakupSprzedaz, bool wgPlatnosci) {
    switch (nrZakladki) {
        case Tab_WgNumeru: return wgPlatnosci ? 1 : 0;
        case Tab_WgDatyObowPodat: return 7;
        case Tab_WgPrawaDoOdliczenia: return 8;
        case Tab_VAT7: return Byte((lZakupSprzedaz == 2 ? 4 : 2) + (wgPlatnosci ? 1 : 0));
        default: return 6;
    }
}

void PrzegladRejestru::UstawSortowanie(const std::string& kolejnosc) { sortowanie_ = kolejnosc; }

bool PrzegladRejestru::Przygotuj() {
    // The presentation and overdue lists are shown for the unsettled and settled payments only.
    const bool listyPlatnosci = Filtr.Platnosc && (Filtr.PlatnoscRodzaj == 1 || Filtr.PlatnoscRodzaj == 2);
    Filtr.PlatnoscPrezentacjaWidoczna = listyPlatnosci;
    Filtr.PrzeterminowaneWidoczne = listyPlatnosci;
    WarunkiFiltru w = ZbudujWarunkiFiltru(Filtr);
    UstawKolumnyAdresuKontrahenta(Filtr, w);
    warunki_ = w;
    stanZapytania_.lZakupSprzedaz = Filtr.lZakupSprzedaz;
    stanZapytania_.NrZakladki = Filtr.NrZakladki;
    stanZapytania_.Platnosc = Filtr.Platnosc;
    stanZapytania_.DokBezVAT = Filtr.DokBezVAT;
    stanZapytania_.Przed2014Widoczny = Filtr.Przed2014Widoczny;
    stanZapytania_.Przed2014 = Filtr.Przed2014;
    // The filter keeps a chosen register's side (ZbudujWarunkiFiltru).
    stanZapytania_.VatTyp = host::CLIP(Filtr.Rejestr).empty() ? 0 : Byte(Filtr.lZakupSprzedaz);
    stanZapytania_.WarunekTraNag = w.WarunekTraNag;
    stanZapytania_.WarunekSadNag = w.WarunekSadNag;
    if (!w.KntAdresTraNag.empty()) stanZapytania_.KntAdresTraNag = w.KntAdresTraNag;
    if (!w.KntAdresSadNag.empty()) stanZapytania_.KntAdresSadNag = w.KntAdresSadNag;
    stanZapytania_.WyswietlanieDanychKontrahenta = WyswietlanieDanychKontrahenta;
    stanZapytania_.StatusVatWgDat = Filtr.StatusVATCheck && Filtr.StatusVATWgDatyWyst;
    const bool wgPlatnosci = Filtr.Platnosc && listyPlatnosci && Filtr.PlatnoscPrezentacja == 0 &&
                             Filtr.NrZakladki != Tab_WgDatyObowPodat && Filtr.NrZakladki != Tab_WgPrawaDoOdliczenia;
    stanZapytania_.PlatnoscRodzaj = Filtr.PlatnoscRodzaj;
    stanZapytania_.WgPlatnosci = wgPlatnosci;
    stanZapytania_.DataRozliczenia = Filtr.DataRozliczenia;
    stanZapytania_.PrzeterminowaneWidoczne = listyPlatnosci;
    stanZapytania_.Przeterminowane = Filtr.Przeterminowane;
    stanZapytania_.TerminWg = Filtr.TerminWg;
    stanZapytania_.DniZwlokiOd = DniZwlokiOd;
    stanZapytania_.DniZwlokiDo = DniZwlokiDo;
    stanZapytania_.TerminPlusLiczbaDni = TerminPlusLiczbaDni;
    stanZapytania_.TerminPlus150Wg = TerminPlus150Wg;
    stanZapytania_.TerminPlus150Rok = TerminPlus150Rok;
    stanZapytania_.TerminPlus150Miesiac = TerminPlus150Miesiac;
    stanZapytania_.TerminPlus150Kwartal = TerminPlus150Kwartal;
    wariant_ = WariantListy(Filtr.NrZakladki, Filtr.lZakupSprzedaz, wgPlatnosci);
    def_.WariantFormatu = WariantFormatu(Filtr.NrZakladki, Filtr.lZakupSprzedaz, wgPlatnosci);
    Kolumny.Przelacz(def_.WariantFormatu);
    def_.CustomColumns = Kolumny.Lista.IsCustomDefinition() ? 1 : 0;

    silnik_.WyczyscZapytanie();
    zapytanie_.UstawWyrazeniaDat();
    def_.SQLDane_Select = zapytanie_.PodajSelect();
    def_.SQLDane_From = zapytanie_.PodajFromPelny();
    def_.SQLDane_GroupBy = zapytanie_.PodajGroupBy();
    def_.SQLDane_GroupByStrony = zapytanie_.PodajGroupByStrony();
    def_.SQL_FiltrGlowny = w.WarunekGlowny;
    def_.SQL_FiltrUsera = FiltrUzytkownika;
    DefiniujKolumny(def_, zapytanie_, wariant_, Filtr.DokBezVAT, host::Grupa_konfiguracji().Firma, PolaKlucza);
    MapowanieKolumn m;
    m.Platnosc = Filtr.Platnosc;
    m.SqlNettoPlatnosci = PodajWyrazeniaPlatnosci().Netto;
    m.SqlVatPlatnosci = PodajWyrazeniaPlatnosci().Vat;
    m.SqlBruttoPlatnosci = PodajWyrazeniaPlatnosci().Brutto;
    m.WyswietlanieDanychKontrahenta = WyswietlanieDanychKontrahenta;
    if (!sortowanie_.empty()) {
        // The user's order replaces the default sort; the key columns stay.
        def_.qPolaSortujace.clear();
        std::stringstream ss(sortowanie_);
        std::string kol;
        Long poz = 0;
        while (std::getline(ss, kol, ',')) {
            kol = host::CLIP(kol);
            Byte desc = 0;
            if (!kol.empty() && (kol[0] == '-' || kol[0] == '+')) desc = kol[0] == '-', kol.erase(0, 1);
            if (kol.empty()) continue;
            const std::string duze = host::UPPER(kol);
            if (MapujKolumne(def_, zapytanie_, duze, poz + 1, desc, m)) ++poz;
            // Every column the order leaves out is named, not only one before the first mapped
            // column: a later one would otherwise drop out of the user's order without a word.
            else if (duze.rfind("VT_", 0) != 0)
                host::HYKERR(1002, ".SortowanieDodajPole",
                             host::svc::substitute(
                                 host::OTLUMACZ().TlumaczTekst("Błędnie zdefiniowana metoda wirtualna dla pola %1"), {duze}));
        }
        if (def_.qPolaSortujace.empty())
            DefiniujKolumny(def_, zapytanie_, wariant_, Filtr.DokBezVAT, host::Grupa_konfiguracji().Firma, PolaKlucza);
    }
    def_.SQL_FiltrGlowny = w.WarunekGlowny;
    def_.SQL_FiltrUsera = FiltrUzytkownika;
    silnik_.UstawKonfiguracje(3000, 1000, 100, 5);
    silnik_.PrzygotujZapytanie();
    DefiniujAgregaty(silnik_, sumowanie_, Filtr.Platnosc, Filtr.NrZakladki, m);
    // The totals of a list of whole documents read the documents' stored sums.
    if (sumowanie_ && !Filtr.Platnosc && FiltrUzytkownika.empty())
        if (std::string from = zapytanie_.PodajFromSum(w.WarunekGlowny); !from.empty())
            silnik_.UstawZrodloSum(std::move(from), {"RVS_Netto", "RVS_Vat"});
    return true;
}

Long PrzegladRejestru::PrzeladujOdPoczatku() {
    if (!Przygotuj()) return 1;
    const Long rc = silnik_.NaPoczatek();
    if (rc == 0) {
        sumaNetto_ = sumowanie_ ? silnik_.gAgregatyWyniki[0].rescale(2) : Decimal{};
        sumaVat_ = sumowanie_ ? silnik_.gAgregatyWyniki[1].rescale(2) : Decimal{};
        // The payments view sums each row's gross as shown (a third total); otherwise the gross
        // is the net and the VAT.
        sumaBrutto_ = sumowanie_ && Filtr.Platnosc && silnik_.IloscAgregatow() > 2
                          ? silnik_.gAgregatyWyniki[2].rescale(2)
                          : sumaNetto_ + sumaVat_;
    } else if (lista_.empty()) {
        // A filter that leaves no row totals nothing: the totals of the rows it had are gone too.
        sumaNetto_ = sumaVat_ = sumaBrutto_ = Decimal{};
    }
    return rc;
}

Long PrzegladRejestru::PrzeterminowanePozaZakresem() {
    const StanZapytania& s = stanZapytania_;
    if (!s.PrzeterminowaneWidoczne || s.Przeterminowane != 1 || s.TerminWg != 0 ||
        (s.DniZwlokiOd <= 1 && s.DniZwlokiDo <= 0))
        return -1;
    // The rows of a definition's query, composed as the list's engine composes its pages.
    const auto wiersze = [](DefinicjaZapytaniaRejestru d) -> Long {
        host::Queue<QTLISTAREJESTRUVAT> q;
        paging::QueryPagingClass<QTLISTAREJESTRUVAT> e;
        e.Init(q, d, 1);
        e.PrzygotujZapytanie();
        const paging::Warunek glowny{d.SQL_FiltrGlowny, {}}, uzytkownika{d.SQL_FiltrUsera, {}}, brak;
        const paging::Warunek w = paging::Komponuj(e.SQLDaneKoncowy_Select, e.SQLDaneKoncowy_From,
                                                   e.SQLDaneKoncowy_GroupBy, {}, glowny, brak, uzytkownika);
        Long n = 0;
        if (!w.empty())
            host::db::runSqlParams("select count(*) from (" + w.sql + ") u_Policz", w.params,
                                   [&](const std::vector<host::Value>& r) { n = Long(host::valueInt(r[0])); });
        return n;
    };
    StanZapytania bezZakresu = s;
    bezZakresu.DniZwlokiOd = bezZakresu.DniZwlokiDo = 0;
    ZapytanieRejestru zapytanie{bezZakresu};
    zapytanie.UstawWyrazeniaDat();
    DefinicjaZapytaniaRejestru d = def_;
    d.SQLDane_From = zapytanie.PodajFromPelny();
    return std::max<Long>(0, wiersze(d) - wiersze(def_));
}

void PrzegladRejestru::PrzelaczZaznaczenie(const QTLISTAREJESTRUVAT& r) {
    zaznaczenia_.przelacz(GidWiersza(r));
    OdswiezZaznaczenia();
}

Long PrzegladRejestru::ZaznaczWszystkie(bool odwroc) {
    Long rc = DlaKazdegoWiersza([&](const QTLISTAREJESTRUVAT& r) {
        const std::string g = GidWiersza(r);
        odwroc ? zaznaczenia_.przelacz(g) : zaznaczenia_.dodaj(g);
    });
    OdswiezZaznaczenia();
    return rc;
}

void PrzegladRejestru::OdswiezZaznaczenia() {
    for (auto& r : lista_) {
        const bool z = zaznaczenia_.jest(GidWiersza(r));
        r.Zaznaczony = z ? 1 : 0;
        r.Zaznaczony_Icon = z ? 100 : 101;
    }
}

Long PrzegladRejestru::Znajdz(const std::string& warunek) {
    def_.SQLZnajdz_FiltrGlowny = warunek;
    // The list is loaded from the found row by the query already prepared: the find changes
    // nothing of the definition but its own condition, so no rebuild comes between.
    Long rc = silnik_.Znajdz();
    if (rc == 0) rc = silnik_.ZaladujOdZnalezionego();
    silnik_.WyczyscDodatkowePola();
    def_.SQLZnajdz_FiltrZrodla.clear();
    return rc;
}

Long PrzegladRejestru::Znajdz(const std::vector<WartoscKolumny>& wartosci) {
    // The values over the find's own names, and over the columns of the rows it reads (so that
    // under a computed sort it groups only the rows of the row it looks for).
    std::string warunek, zrodla;
    for (const auto& w : wartosci) {
        const std::string wartosc = w.zbior ? " in (" + host::valueText(w.wartosc) + ")"
                                    : std::holds_alternative<std::string>(w.wartosc)
                                        ? " = " + host::VTQUOTE(std::get<std::string>(w.wartosc))
                                        : " = " + std::to_string(host::valueInt(w.wartosc));
        warunek += (warunek.empty() ? "" : " and ") + silnik_.KolumnaWZnajdz(w.kolumna) + wartosc;
        zrodla += (zrodla.empty() ? "" : " and ") + w.kolumna + wartosc;
    }
    def_.SQLZnajdz_FiltrZrodla = zrodla;
    return Znajdz(warunek);
}

// ---- the auxiliary read -------------------------------------------------------------------------

ListaPomocnicza::ListaPomocnicza(const DefinicjaZapytaniaRejestru& definicja,
                                 const host::VTCustomListBoxColumnsClass* kolumny)
    : d_(definicja) {
    d_.Kolumny = kolumny;
    d_.CustomColumns = kolumny && kolumny->IsCustomDefinition() ? 1 : 0;
    e_.Init(q_, d_, 1);
    e_.PrzygotujZapytanie();
}

Long ListaPomocnicza::Nastepny() {
    if (!rozpoczeta_) {
        rozpoczeta_ = true;
        // The list's page query without its page bounds: the same conditions, grouping and order
        // (the sort's columns and then the key columns, so every row has one place).
        const paging::Warunek glowny{d_.SQL_FiltrGlowny, {}}, uzytkownika{d_.SQL_FiltrUsera, {}}, brak;
        paging::Warunek q;
        if (!e_.SortowaniePoWyliczanych) {
            q = paging::Komponuj(e_.SQLDaneKoncowy_Select, e_.SQLDaneKoncowy_From, e_.SQLDaneKoncowy_GroupBy,
                                 e_.SQLDaneKoncowy_OrderBy, glowny, brak, uzytkownika);
        } else {
            const paging::Warunek wew = paging::Komponuj(e_.SQLDaneKoncowy_Select, e_.SQLDaneKoncowy_From,
                                                         e_.SQLDaneKoncowy_GroupBy, {}, glowny, brak, uzytkownika);
            if (!wew.empty())
                q = paging::Komponuj("*", "(" + wew.sql + ") u_WyliczeniaDane", {}, e_.SQLDaneKoncowy_OrderBy, brak,
                                     brak, brak);
        }
        if (q.empty()) return 2;
        if (const int rc = odczyt_.open(q.sql, q.params)) return rc;
    }
    for (;;) {
        const int rc = odczyt_.next();
        if (rc == host::ErrNoRecords) return 2;
        if (rc) return rc;
        // Built as the list's engine builds a fetched row; a row the builder refuses is skipped.
        auto& r = d_.gRekordListy;
        r = QTLISTAREJESTRUVAT{};
        if (d_.WypelnijWiersz(odczyt_.row())) continue;
        r.Identyfikator = d_.Identyfikator(r);
        if (d_.PoWypelnieniuWiersza()) continue;
        r.StronaID = 1;
        if (d_.CustomColumns) d_.FillNewQueueFields(d_.PodajOpisWiersza(1, 0));
        return 0;
    }
}

}  // namespace vatregister

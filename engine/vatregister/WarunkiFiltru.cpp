#include "engine/vatregister/WarunkiFiltru.h"

#include <fmt/format.h>

#include "engine/exports/Daty.h"
#include "engine/vatcalc/ObliczVatUE.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "host/db/schema/vatregister.h"
#include "host/rt/date.h"
#include "host/rt/text.h"

namespace vatregister {

namespace {

void dolacz(std::string& t, const std::string& x) { t = t.empty() ? x : t + " AND " + x; }

std::string bezKoncowychWarunku(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string lista(std::initializer_list<int> v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

// The document kinds' terms over the lines, each closed by "))" after the conditions of its own.
const std::string TerminOdliczen = std::string("(TRV_GIDTyp in (") + TypyOdliczanychWCalosci + ") or (1=1";
const std::string TerminRodzajow = "(TRV_GIDTyp in (2039,2047) or (1=1";
const char* const WszystkieRodzaje = "TSV_RodzajZakupu in (1,2,3,4,5,6,7,8)";

// The day range R over the register entry's year, month and day.
std::string zakresDni(Long od, Long do_) {
    const int y1 = host::YEAR(od), m1 = host::MONTH(od), d1 = host::DAY(od);
    const int y2 = host::YEAR(do_), m2 = host::MONTH(do_), d2 = host::DAY(do_);
    return fmt::format(
        "((Ttv_VatRok>{0} or Ttv_VatRok={0} and Ttv_VatMiesiac>{1} or Ttv_VatRok={0} and Ttv_VatMiesiac={1} and "
        "Ttv_VatDzien>={2}) and (Ttv_VatRok<{3} or Ttv_VatRok={3} and Ttv_VatMiesiac<{4} or Ttv_VatRok={3} and "
        "Ttv_VatMiesiac={4} and Ttv_VatDzien<={5}))",
        y1, m1, d1, y2, m2, d2);
}

void typyDokumentow(const StanFiltru& f, WarunkiFiltru& w) {
    const bool zakup = f.lZakupSprzedaz == 1;
    auto tylkoTrn = [&](const std::string& x) {
        dolacz(w.WarunekTraNag, x);
        w.WarunekSadNag = "1=0";
    };
    auto tylkoSan = [&](const std::string& x) {
        w.WarunekTraNag = "1=0";
        dolacz(w.WarunekSadNag, x);
    };
    if (zakup) {
        switch (f.TypyDokumentow) {
            case 1: tylkoTrn("TRN_GIDTyp in (" + lista({1521, 1529, 1312, 1320, 1520, 1528}) + ") and TRN_TRNTyp<>34"); break;
            case 2: tylkoTrn("TRN_GIDTyp in (" + lista({1521, 1529}) + ") and TRN_TRNTyp=34"); break;
            case 3: tylkoSan("SAN_GIDTyp in (" + lista({3378, 3386}) + ")"); break;
            case 4: tylkoSan("SAN_GIDTyp in (3376)"); break;
            default: break;
        }
        return;
    }
    switch (f.TypyDokumentow) {
        case 1:
            tylkoTrn("TRN_GIDTyp in (" + lista({2033, 2041, 2037, 2045, 1824, 1832, 1828, 1836, 2035, 2043}) +
                     ") and TRN_TRNTyp<>35");
            break;
        case 5:
            tylkoTrn("((TRN_GIDTyp in (" + lista({2033, 2037, 1824, 1828}) + ") and TRN_Fiskalny=1) or TRN_GIDTyp=2035)");
            break;
        case 6: tylkoTrn("TRN_GIDTyp in (2039)"); break;
        case 7: tylkoTrn("TRN_GIDTyp in (2047)"); break;
        case 8: tylkoTrn("TRN_GIDTyp in (" + lista({2033, 2041}) + ") and TRN_TRNTyp=35"); break;
        case 9:
            dolacz(w.WarunekTraNag, "TRN_GIDTyp in (" + lista({2036, 2044}) + ")");
            dolacz(w.WarunekSadNag, "SAN_GIDTyp in (" + lista({3379, 3387}) + ")");
            break;
        default: break;
    }
}

void rodzajTransakcji(const StanFiltru& f, WarunkiFiltru& w) {
    const bool zakup = f.lZakupSprzedaz == 1;
    std::string& g = w.WarunekGlowny;
    switch (f.lKrajoweZagraniczne) {
        case 1:
            dolacz(g, zakup ? "TRV_ExpoNorm IN(1,20)" : "TRV_ExpoNorm IN(1,20,22)");
            switch (f.KrajoweRodzaj) {
                case 1:
                    dolacz(g, "TRV_ExpoNorm=1");
                    if (f.MetodaKasowa == 1) dolacz(w.WarunekTraNag, "TRN_MetodaKasowa<>0");
                    if (f.MetodaKasowa == 2) dolacz(w.WarunekTraNag, "TRN_MetodaKasowa=0");
                    if (f.MetodaKasowaPozycje == 1) dolacz(g, "TSV_MetodaKasowa=1");
                    if (f.MetodaKasowaPozycje == 2) dolacz(g, "TSV_MetodaKasowa=2");
                    if (f.MetodaKasowaPozycje == 3)
                        dolacz(g, "TSV_MetodaKasowa=0 and (TSV_NettoP+TSV_VatP+TSV_NettoR+TSV_VatR)<>0");
                    if (f.MPP == 1) dolacz(w.WarunekTraNag, "TRN_MPP=1");
                    if (f.MPP == 2) dolacz(w.WarunekTraNag, "TRN_MPP=0");
                    break;
                case 2:
                    dolacz(g, "TRV_ExpoNorm =20");
                    if (f.NrZakladki == 4) dolacz(g, "TRV_StawkaPod=0 and TRV_FlagaVat=2");
                    break;
                case 3: dolacz(g, "TRV_ExpoNorm =22"); break;
                default: break;
            }
            break;
        case 2:
            dolacz(g, zakup ? "TRV_ExpoNorm IN(10,11,12,13,24)" : "TRV_ExpoNorm IN(6,7,8,9,10,11,12,13,16,17,18,19,21,24)");
            break;
        case 3:
            dolacz(g, zakup ? "TRV_ExpoNorm IN(2,3,4,5,10,11,12,13,24,25)"
                            : "TRV_ExpoNorm IN(2,3,4,5,14,15,23, 6,7,8,9,10,11,12,13,16,17,18,19,21,24,25)");
            break;
        case 4: dolacz(g, zakup ? "TRV_ExpoNorm IN(2,3,4,5,25)" : "TRV_ExpoNorm IN(2,3,4,5,14,15,23,25)"); break;
        default: break;
    }
}

void ujetoNaZakladce(const StanFiltru& f, const std::string& kolumnaDaty, std::string& g) {
    const Byte k = f.KwalifikacjaDoDeklaracji;
    if (k < 1 || k > 5) return;
    const std::string Y = "year(dateadd(d," + kolumnaDaty + ",'18001228'))";
    const std::string M = "month(dateadd(d," + kolumnaDaty + ",'18001228'))";
    auto deklaracja5 = [&] {
        if (f.KwalifikacjaDataVATOption)
            return fmt::format("TSV_DeklRok={} and TSV_DeklMiesiac between {} and {}", f.KwalifikacjaDataVATRok,
                               host::MONTH(host::firstDayOfQuarter(f.KwalifikacjaDataVATRok, f.KwalifikacjaDataVATKwartal)),
                               host::MONTH(OstatniDzienKwartalu(f.KwalifikacjaDataVATRok, f.KwalifikacjaDataVATKwartal)));
        return fmt::format("TSV_DeklRok={} and TSV_DeklMiesiac={}", f.KwalifikacjaDataVATRok,
                           int(f.KwalifikacjaDataVATMc));
    };
    if (f.NrZakladki == 1 || f.NrZakladki == 2) {
        const bool dekl = f.UjetoNaZakladce == 1;
        const std::string R = dekl ? "TSV_DeklRok" : "Ttv_VatRok", Mc = dekl ? "TSV_DeklMiesiac" : "Ttv_VatMiesiac";
        switch (k) {
            case 1: dolacz(g, Y + "=" + R + " and " + M + "=" + Mc); break;
            case 2: dolacz(g, "(" + Y + "<>" + R + " or " + Y + "=" + R + " and " + M + "<>" + Mc + ")"); break;
            case 3: dolacz(g, "(" + Y + "<" + R + " or " + Y + "=" + R + " and " + M + "<" + Mc + ")"); break;
            case 4: dolacz(g, "(" + Y + ">" + R + " or " + Y + "=" + R + " and " + M + ">" + Mc + ")"); break;
            case 5: dolacz(g, dekl ? deklaracja5() : zakresDni(f.KwalifikacjaDataVATOd, f.KwalifikacjaDataVATDo)); break;
        }
        return;
    }
    const bool data = f.NrZakladki == 4 || (f.NrZakladki == 3 && ((f.WariantUjetoNaZakladce == 1 && f.UjetoNaZakladceZ == 1) ||
                                                                  (f.WariantUjetoNaZakladce == 2 && f.UjetoNaZakladceS == 1)));
    const bool vat7 = f.NrZakladki == 3;
    if (data) {
        switch (k) {
            case 1: dolacz(g, "TSV_DeklRok=" + Y + " and TSV_DeklMiesiac=" + M); break;
            case 2: dolacz(g, "(TSV_DeklRok<>" + Y + " or TSV_DeklRok=" + Y + " and TSV_DeklMiesiac<>" + M + ")"); break;
            case 3: dolacz(g, "(TSV_DeklRok<" + Y + " or TSV_DeklRok=" + Y + " and TSV_DeklMiesiac<" + M + ")"); break;
            case 4: dolacz(g, "(TSV_DeklRok>" + Y + " or TSV_DeklRok=" + Y + " and TSV_DeklMiesiac>" + M + ")"); break;
            case 5:
                if (f.NrZakladki == 4) {
                    if (f.KwalifikacjaDataVATOption)
                        dolacz(g, fmt::format("{} between {} and {}", kolumnaDaty,
                                              host::firstDayOfQuarter(f.KwalifikacjaDataVATRok, f.KwalifikacjaDataVATKwartal),
                                              OstatniDzienKwartalu(f.KwalifikacjaDataVATRok, f.KwalifikacjaDataVATKwartal)));
                    else
                        dolacz(g, fmt::format("{}={} and {}={}", Y, f.KwalifikacjaDataVATRok, M,
                                              int(f.KwalifikacjaDataVATMc)));
                } else {
                    dolacz(g, fmt::format("{} between {} and {}", kolumnaDaty, f.KwalifikacjaDataVATOd,
                                          f.KwalifikacjaDataVATDo));
                }
                break;
        }
        return;
    }
    const char* wiecej = vat7 ? ">" : "<";
    const char* mniej = vat7 ? "<" : ">";
    switch (k) {
        case 1: dolacz(g, "Ttv_VatRok=TSV_DeklRok and Ttv_VatMiesiac=TSV_DeklMiesiac"); break;
        case 2:
            dolacz(g, "(Ttv_VatRok<>TSV_DeklRok or Ttv_VatRok=TSV_DeklRok and Ttv_VatMiesiac<>TSV_DeklMiesiac)");
            break;
        case 3:
            dolacz(g, fmt::format("(Ttv_VatRok{0}TSV_DeklRok or Ttv_VatRok=TSV_DeklRok and Ttv_VatMiesiac{0}TSV_DeklMiesiac)",
                                  wiecej));
            break;
        case 4:
            dolacz(g, fmt::format("(Ttv_VatRok{0}TSV_DeklRok or Ttv_VatRok=TSV_DeklRok and Ttv_VatMiesiac{0}TSV_DeklMiesiac)",
                                  mniej));
            break;
        case 5: dolacz(g, vat7 ? zakresDni(f.KwalifikacjaDataVATOd, f.KwalifikacjaDataVATDo) : deklaracja5()); break;
    }
}

}  // namespace

void UstawKolumnyAdresuKontrahenta(const StanFiltru& f, WarunkiFiltru& w) {
    if ((f.FirmaNumer == 736001 || f.FirmaNumer == 570625) && f.lZakupSprzedaz == 2) {
        w.KntAdresTraNag = "TRN_ADPNumer";
        w.KntAdresSadNag = "SAN_ADPNumer";
    } else {
        w.KntAdresTraNag = "TRN_KNANumer";
        w.KntAdresSadNag = "case when SAN_GIDTyp=3376 then SAN_DstAdres else SAN_KNANumer end";
    }
}

std::string WarunekRejestruNiearchiwalnego(const std::string& kolumna) {
    return " exists (select * from HYK.Nazwy where Naz_GIDTyp=576 and SubString(Naz_Nazwa1,11,1)='0' and " + kolumna +
           " = Naz_Nazwa)";
}

// The column stays a check of each row (its "+"), never a way into the table through its index: a
// walk of another order would read every document of the registers first.
std::string ZbiorRejestrowNiearchiwalnych(const std::string& kolumna) {
    return " +" + kolumna + " in (select Naz_Nazwa from HYK.Nazwy where Naz_GIDTyp=576 and SubString(Naz_Nazwa1,11,1)='0')";
}

bool WarunekKazdejLinii(const std::string& warunek) {
    std::string r = warunek;
    for (const std::string& t : {TerminOdliczen + "))", TerminRodzajow + "))"})
        for (std::size_t at; (at = r.find(t)) != std::string::npos;) r.erase(at, t.size());
    // What is left joins those terms and nothing else.
    for (const char* i : {"AND", "and"})
        for (std::size_t at; (at = r.find(i)) != std::string::npos;) r.erase(at, 3);
    return r.find_first_not_of(" ()") == std::string::npos;
}

const char* const LinieInnychRodzajow =
    "TRV_GIDTyp not in (2039,2047) and TSV_RodzajZakupu not in (1,2,3,4,5,6,7,8)";

const std::string TerminOdliczenDomyslny = TerminOdliczen + " AND TSV_OdliczeniaVAT in (1,2,3)))";

std::optional<std::string> BezOdliczenDomyslnych(const std::string& warunek) {
    const std::size_t at = warunek.find(TerminOdliczenDomyslny);
    if (at == std::string::npos) return std::nullopt;
    return std::string(warunek).erase(at, TerminOdliczenDomyslny.size());
}

bool WarunekWszystkichRodzajow(const std::string& warunek) {
    const std::string termin = TerminRodzajow + " AND " + WszystkieRodzaje + "))";
    const std::size_t at = warunek.find(termin);
    return at != std::string::npos && WarunekKazdejLinii(std::string(warunek).erase(at, termin.size()));
}

WarunkiFiltru ZbudujWarunkiFiltru(const StanFiltru& f) {
    WarunkiFiltru w;
    UstawKolumnyAdresuKontrahenta(f, w);
    std::string &trn = w.WarunekTraNag, &san = w.WarunekSadNag, &g = w.WarunekGlowny;
    const bool zakup = f.lZakupSprzedaz == 1;
    const bool tabDaty = f.NrZakladki == 1 || f.NrZakladki == 2;

    // 2. Owner: the host's integer unit ids.
    if (f.Wlasciciel != 0) {
        std::string l;
        for (Long c : f.CentraWspolne) l += (l.empty() ? "" : ",") + std::to_string(c);
        if (l.empty()) l = std::to_string(f.Wlasciciel);
        dolacz(trn, "TrN_FrsID IN (" + l + ")");
        dolacz(san, "SaN_FrsID IN (" + l + ")");
    }
    // 3. Register.
    const std::string rejestr = bezKoncowychWarunku(f.Rejestr);
    if (!rejestr.empty()) {
        dolacz(trn, "TrN_VatTyp =" + std::to_string(f.lZakupSprzedaz));
        dolacz(san, "San_VatTyp =" + std::to_string(f.lZakupSprzedaz));
        if (rejestr != WszystkieZakupu && rejestr != WszystkieSprzedazy) {
            const std::string q = host::VTQUOTE(rejestr);
            dolacz(trn, "TrN_VatRejestr =" + q);
            dolacz(san, "San_VatRejestr =" + q);
        } else if (f.bPokazArchiwalne == 0) {
            dolacz(trn, WarunekRejestruNiearchiwalnego("TrN_VatRejestr"));
            dolacz(san, WarunekRejestruNiearchiwalnego("San_VatRejestr"));
        }
        if (f.NrZakladki == 3 && f.FirmaNumer != 110339 && zakup) dolacz(g, "TRV_FlagaVat=1");
    }
    // 4.
    const std::string kolumnaDaty = f.lZakupSprzedaz == 2 ? "TSV_DataOP" : "TSV_DataPO";
    // 5. Period on the date tabs.
    if (tabDaty) {
        if (f.MiesiacCzyKwartal == 0) {
            if (f.VATRok && f.VATMiesiac)
                dolacz(g, fmt::format("{} between {} and {}", kolumnaDaty, host::firstDayOfMonth(f.VATRok, f.VATMiesiac),
                                      host::lastDayOfMonth(f.VATRok, f.VATMiesiac)));
            else
                dolacz(g, kolumnaDaty + "=0");
        } else if (f.MiesiacCzyKwartal == 1) {
            if (f.VATRok && f.VATKwartal)
                dolacz(g, fmt::format("{} between {} and {}", kolumnaDaty, host::firstDayOfQuarter(f.VATRok, f.VATKwartal),
                                      OstatniDzienKwartalu(f.VATRok, f.VATKwartal)));
            else
                dolacz(g, kolumnaDaty + "=0");
        } else {
            if (f.VATOkresOd) dolacz(g, kolumnaDaty + " >=" + std::to_string(f.VATOkresOd));
            if (f.VATOkresDo) dolacz(g, kolumnaDaty + " <=" + std::to_string(f.VATOkresDo));
        }
    } else {
        // 6. Period on the other tabs: the declaration period, or the register period of the
        // document on the tab by number and for documents without VAT rows.
        const bool dekl = f.NrZakladki != 0 && f.DokBezVAT == 0;
        const bool numer = f.NrZakladki == 0;
        auto para = [&](const std::string& t, const std::string& s) {
            dolacz(trn, t);
            dolacz(san, s);
        };
        // The summaries' tab shows a line in the period the EU summaries take it: a correction that
        // names its corrected document in that document's month.
        const bool podsumowania = dekl && f.NrZakladki == Tab_VATUE;
        auto okresPodsumowan = [&](int od, int do_) {
            dolacz(g, vatcalc::rules::summaryPeriodCondition("TSV_GIDTyp", "TSV_GIDNumer", "TSV_DeklRok",
                                                             "TSV_DeklMiesiac", od, do_));
        };
        if (podsumowania && f.MiesiacCzyKwartal == 0) {
            okresPodsumowan(f.VATRok * 100 + f.VATMiesiac, f.VATRok * 100 + f.VATMiesiac);
        } else if (podsumowania && f.MiesiacCzyKwartal == 1) {
            okresPodsumowan(f.VATRok * 100 + 3 * f.VATKwartal - 2, f.VATRok * 100 + 3 * f.VATKwartal);
        } else if (podsumowania) {
            okresPodsumowan(host::YEAR(f.VATOkresOd) * 100 + host::MONTH(f.VATOkresOd),
                            host::YEAR(f.VATOkresDo) * 100 + host::MONTH(f.VATOkresDo));
        } else {
        if (f.MiesiacCzyKwartal == 0 || f.MiesiacCzyKwartal == 1) {
            if (dekl) dolacz(g, "TSV_DeklRok =" + std::to_string(f.VATRok));
            else if (!numer || f.VATRok)
                para("TrN_VatRok =" + std::to_string(f.VATRok), "San_VatRok =" + std::to_string(f.VATRok));
        }
        if (f.MiesiacCzyKwartal == 0) {
            if (dekl) dolacz(g, "TSV_DeklMiesiac =" + std::to_string(f.VATMiesiac));
            else if (!numer || f.VATMiesiac)
                para("TrN_VatMiesiac =" + std::to_string(f.VATMiesiac), "San_VatMiesiac =" + std::to_string(f.VATMiesiac));
        } else if (f.MiesiacCzyKwartal == 1) {
            const int a = 3 * f.VATKwartal - 2, b = 3 * f.VATKwartal;
            if (dekl) dolacz(g, fmt::format("TSV_DeklMiesiac between {} and {}", a, b));
            else if (!numer || f.VATKwartal)
                para(fmt::format("TrN_VatMiesiac between {} and {}", a, b),
                     fmt::format("San_VatMiesiac between {} and {}", a, b));
        } else if (!dekl) {
            if (f.VATOkresOd) {
                dolacz(trn, "TrN_Data2 >=" + std::to_string(f.VATOkresOd));
                dolacz(san, zakup ? fmt::format("((SaN_GIDTyp=3376 and SAN_DataZgloszenia >={0}) or (SaN_GIDTyp<>3376 "
                                                "and SAN_DataWplywu >={0}))",
                                                f.VATOkresOd)
                                  : "SAN_DataWplywu >=" + std::to_string(f.VATOkresOd));
            }
            if (f.VATOkresDo) {
                dolacz(trn, "TrN_Data2 <=" + std::to_string(f.VATOkresDo));
                dolacz(san, zakup ? fmt::format("((SaN_GIDTyp=3376 and SAN_DataZgloszenia <={0}) or (SaN_GIDTyp<>3376 "
                                                "and SAN_DataWplywu <={0}))",
                                                f.VATOkresDo)
                                  : "SAN_DataWplywu <=" + std::to_string(f.VATOkresDo));
            }
        } else {
            const int y1 = host::YEAR(f.VATOkresOd), m1 = host::MONTH(f.VATOkresOd);
            const int y2 = host::YEAR(f.VATOkresDo), m2 = host::MONTH(f.VATOkresDo);
            dolacz(g, fmt::format("((TSV_DeklRok >= {0} and (TSV_DeklRok > {0} or TSV_DeklRok = {0} and TSV_DeklMiesiac >= "
                                  "{1})) and (TSV_DeklRok <= {2} and (TSV_DeklRok < {2} or TSV_DeklRok = {2} and "
                                  "TSV_DeklMiesiac <= {3})))",
                                  y1, m1, y2, m2));
        }
        }
    }
    // 7. Not settled by a date.
    if (!tabDaty && f.Platnosc && f.PlatnoscRodzaj == 1) {
        dolacz(trn, "TrN_Data2 <=" + std::to_string(f.DataRozliczenia));
        dolacz(san, zakup ? fmt::format("((SaN_GIDTyp=3376 and SAN_DataZgloszenia <={0}) or (SaN_GIDTyp<>3376 and "
                                        "SAN_DataWplywu <={0}))",
                                        f.DataRozliczenia)
                          : "SAN_DataWplywu <=" + std::to_string(f.DataRozliczenia));
    }
    // 8. Document types.
    typyDokumentow(f, w);
    // 9. Payments already in a bad-debt correction.
    if (f.Platnosc && f.PlatnoscRodzaj == 1 && f.PrzeterminowaneWidoczne && f.Przeterminowane == 1 && f.TerminWg == 1) {
        const std::string S =
            "exists(select 1 from HYK.PodElemDok join HYK.TraNag ZDTRN on ZDTRN.TrN_VatZDPeDNumer=PED_PONNumer and "
            "(ZDTRN.TrN_VatZDPeDLp=0 or ZDTRN.TrN_VatZDPeDLp=PED_Lp) where PeD_TrpTyp=Trp_GIDTyp and "
            "PeD_TrpNumer=Trp_GIDNumer and PeD_TrpLp=trp_GidLp)";
        if (f.Skorygowane == 2) dolacz(g, S);
        if (f.Skorygowane == 3) dolacz(g, "not " + S);
    }
    // 10. Posting.
    switch (f.Zaksiegowano) {
        case 2: dolacz(trn, "TrN_Zaksiegowano=1"), dolacz(san, "San_Zaksiegowano=1"); break;
        case 3:
            dolacz(trn, "TrN_Zaksiegowano=0 and TrN_NieKsiegowac=0"), dolacz(san, "San_Zaksiegowano=0 and SaN_NieKsiegowac=0");
            break;
        case 6: dolacz(trn, "TrN_NieKsiegowac=1"), dolacz(san, "SaN_NieKsiegowac=1"); break;
        default: break;
    }
    // 11. Deduction corrections.
    if (f.KorektaPodOdliczWidoczna) {
        switch (f.KorektaPodOdlicz) {
            case 2: dolacz(trn, "TrN_KorektaOdlicz=1"), dolacz(san, "1=2"); break;
            case 3: dolacz(trn, "TrN_KorektaOdlicz=0"); break;
            case 4:
                dolacz(trn, "TrN_TrNTYP<>34 and TrN_KorektaOdlicz=1"), dolacz(san, "1=2");
                dolacz(g, "TSV_RodzajZakupu in ( 3, 4, 6)");
                break;
            case 5:
                dolacz(trn, "TrN_TrNTYP<>34 and TrN_KorektaOdlicz=1"), dolacz(san, "1=2");
                dolacz(g, "TSV_RodzajZakupu in (1,2,5,7,8)");
                break;
            case 6: dolacz(trn, "TrN_TrNTYP=34 and TrN_KorektaOdlicz=1"), dolacz(san, "1=2"); break;
            default: break;
        }
    }
    // 12. OCR.
    if (f.ChkPokazOCR) {
        dolacz(trn, f.StatusOCR ? "TrN_OCR=" + std::to_string(f.StatusOCR) : std::string("TrN_OCR in (1,2)"));
        dolacz(san, "1=2");
    }
    // 13. Contractor.
    if (f.PlatnikVAT) dolacz(g, "KNT.KnT_PlatnikVat=1");
    if (f.PlatnikVATLikwUpadlCheck) dolacz(g, f.PlatnikVATLikwUpadl == 1 ? "KNT.KnT_StanPostep=1" : "KNT.KnT_StanPostep=0");
    // 14. Contractor VAT status.
    if (f.StatusVATCheck) {
        const Short V = f.StatusVAT;
        std::string daty;
        if (f.StatusVATWgDatyWyst)
            daty = " and ((ttv_uTyp = 1 and ((TTV_VatTyp=1 and KNV_Data=TTV_TRNData2) or (TTV_VatTyp=2 and "
                   "((TTV_GIDTyp=2037 and TTV_ExpoNorm in (2,3,4,5,14,15,23) and KNV_Data=TTV_TRNDataOdprawy) or "
                   "(TTV_GIDTyp<>2037 and KNV_Data=TTV_TRNData2))))) or (ttv_uTyp = 10 and (TTV_VatTyp=1 and "
                   "((TTV_GIDTyp=3376 and KNV_Data=TTV_SANDataZgl) or (TTV_GIDTyp<>3376 and "
                   "KNV_Data=TTV_SANDataWplyw)) or (TTV_VatTyp=2 and KNV_Data=TTV_SANDataWplyw))))";
        else if (V != 200)
            daty = std::string(" and KNV_Data=(select max(m.KNV_Data) from HYK.KntVat m where KNA.KNA_GIDTyp=m.KNV_KNATyp "
                               "and KNA.KNA_GIDNumer=m.KNV_KNANumer and m.KNV_VatWynik in (") +
                   (V == 0 || V == 1 || V == 2 ? "0,1,2,9" : "3,4") + "))";
        if (V == 200)
            dolacz(g, "not exists(select 1 from HYK.KntVat where KNA.KNA_GIDTyp=KNV_KNATyp and "
                      "KNA.KNA_GIDNumer=KNV_KNANumer" + daty + ")");
        else
            dolacz(g, "exists(select 1 from HYK.KntVat where KNA.KNA_GIDTyp=KNV_KNATyp and KNA.KNA_GIDNumer=KNV_KNANumer "
                      "and KNV_VatWynik" + (V ? "=" + std::to_string(V) : std::string(" in (0,9)")) + daty + ")");
    }
    // 15. VAT-row conditions.
    if (f.DokBezVAT == 0) {
        if (f.NrZakladki == 3) dolacz(g, "TSV_Rozliczac=1");
        if (f.NrZakladki == 4) dolacz(g, "TRV_ExpoNorm IN(6,7,8,9,10,11,12,13,16,17,18,19,20,21) and TSV_RozliczacP=1");
        rodzajTransakcji(f, w);
        if (f.DeklVat7 == 2) dolacz(g, "TSV_Rozliczac=1");
        if (f.DeklVat7 == 3) dolacz(g, "TSV_Rozliczac=0");
        if (f.DeklVatUE == 2) dolacz(g, "TSV_RozliczacP=1");
        if (f.DeklVatUE == 3) dolacz(g, "TSV_RozliczacP=0");
        std::string podzapytanie;
        if (f.DataVATZD)
            podzapytanie = fmt::format(
                " join HYK.PodNag on PED_PONNumer=PON_GIDNumer and ((not PON_GIDTyp in (7696,7712) and PON_Rok={0} and "
                "PON_Miesiac={1}) or (PON_GIDTyp in (7696,7712) and PON_Rok={0} and PON_Miesiac={2}))",
                f.DataVATZDRok, int(f.DataVATZDMc), (f.DataVATZDMc + 2) / 3);
        if (f.Platnosc == 1 && f.PlatnoscPrezentacjaWidoczna && f.PlatnoscPrezentacja == 0 && f.DeklVatZDWidoczna) {
            const std::string koniec =
                " where PeD_TrpTyp=Trp_GIDTyp and PeD_TrpNumer=Trp_GIDNumer and PeD_TrpLp=trp_GidLp)";
            if (f.DeklVatZD == 2) dolacz(g, "exists(select 1 from HYK.PodElemDok " + podzapytanie + koniec);
            if (f.DeklVatZD == 3) dolacz(g, "not exists(select 1 from HYK.PodElemDok " + podzapytanie + koniec);
        }
        if (zakup) {
            std::string o = TerminOdliczen;
            static const char* odliczenia[] = {nullptr, "TSV_OdliczeniaVAT in (1,2,3)", "TSV_OdliczeniaVAT=1",
                                               "TSV_OdliczeniaVAT=2", "TSV_OdliczeniaVAT=3", "TSV_OdliczeniaVAT in (1,3)"};
            if (f.OdliczenieVAT >= 1 && f.OdliczenieVAT <= 5) dolacz(o, odliczenia[f.OdliczenieVAT]);
            dolacz(g, f.OdliczenieVAT == 1 ? TerminOdliczenDomyslny : o + "))");
        }
        {
            std::string r = TerminRodzajow;
            static const char* rodzaje[] = {nullptr,
                                            WszystkieRodzaje,
                                            "TSV_RodzajZakupu=1",
                                            "TSV_RodzajZakupu=2",
                                            "TSV_RodzajZakupu=5",
                                            "TSV_RodzajZakupu=8",
                                            "TSV_RodzajZakupu=7",
                                            "TSV_RodzajZakupu=3",
                                            "TSV_RodzajZakupu=4",
                                            "TSV_RodzajZakupu=6",
                                            "TSV_RodzajZakupu in (1,2,7)",
                                            "TSV_RodzajZakupu in (1,2,7,5)",
                                            "TSV_RodzajZakupu in (1,2,7,5,8)",
                                            "TSV_RodzajZakupu in (3,4)",
                                            "TSV_RodzajZakupu in (3,4,6)"};
            if (f.RodzajZakupu >= 1 && f.RodzajZakupu <= 14) dolacz(r, rodzaje[f.RodzajZakupu]);
            dolacz(g, r + "))");
        }
        if (f.KategoriaDatyOPCheck && f.KategoriaDatyOPWidoczna && f.KategoriaDatyOP)
            dolacz(g, "TSV_KatDatyOP=" + std::to_string(f.KategoriaDatyOP));
        ujetoNaZakladce(f, kolumnaDaty, g);
    }
    // 16.
    if (f.DokBezVAT == 1) dolacz(g, "TrV_GIDTyp is null");
    return w;
}

std::string ZbudujWarunekRejestru(const WarunkiFiltru& w, const std::string& filtrUzytkownika) {
    std::string r;
    auto dodaj = [&](const std::string& x) { r += (r.empty() ? "" : " and") + x; };
    if (!w.WarunekTraNag.empty()) dodaj(" (ttv_uTyp = 1 and (" + w.WarunekTraNag + ") or ttv_uTyp <> 1)");
    if (!w.WarunekSadNag.empty()) dodaj(" (ttv_uTyp = 10 and (" + w.WarunekSadNag + ") or ttv_uTyp <> 10)");
    // The main condition and the user's filter each keep their own "or" inside parentheses.
    if (!w.WarunekGlowny.empty()) dodaj(" (" + w.WarunekGlowny + ")");
    const std::string u = bezKoncowychWarunku(filtrUzytkownika);
    if (!u.empty()) dodaj(" (" + u + ")");
    return r;
}

}  // namespace vatregister

#include "engine/vatregister/PanelFiltrow.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <iterator>
#include <vector>

#include "engine/exports/Daty.h"
#include "engine/vatcalc/VatZDRejestr.h"
#include "engine/vatregister/WarunkiFiltru.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "host/db/schema/schema.h"
#include "host/db/table.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace vatregister {

namespace {

// The output columns of the union u1 as the user's filter may name them.
const host::db::TableInfo& kolumnyUnii() {
    static const host::db::TableInfo t = [] {
        host::db::TableInfo u;
        u.name = "u1";
        u.prefix = "TTV";
        for (const char* c :
             {"TTV_VatRejestr", "TTV_uTyp", "TTV_VatRok", "TTV_VatMiesiac", "TTV_VatDzien", "TTV_VatNumer", "TTV_VatTyp",
              "TTV_TrnNumer", "TTV_TrnRok", "TTV_TrnSeria", "TTV_TrnMiesiac", "TTV_DokumentObcy", "TTV_KorektaDanych",
              "TTV_OCR", "TTV_TrnData2", "TTV_TrnData3", "TTV_TrnDataOdprawy", "TTV_SaNDataZgl", "TTV_SaNDataWplyw",
              "TTV_TrnDataOdb", "TTV_DataPO", "TTV_KnANumer", "TTV_KnPTyp", "TTV_KnPNumer", "TTV_GIDTyp", "TTV_GIDNumer",
              "TTV_Zaksiegowano", "TTV_NieKsiegowac", "TTV_KntNumer", "TTV_TrnTyp", "TTV_Aktywny", "TTV_SpiTyp",
              "TTV_Stan", "TTV_TrnLp", "TTV_Fiskalny", "TTV_KonTyp", "TTV_GIDLp", "TTV_ExpoNorm", "TTV_DataVat",
              "TTV_DataWyst", "TTV_DataWplyw"}) {
            host::db::ColumnInfo col;
            col.column = c;
            const std::string s(c);
            const bool tekst = s == "TTV_VatRejestr" || s == "TTV_TrnSeria" || s == "TTV_DokumentObcy";
            col.spec.type = tekst ? host::FieldType::String : host::FieldType::Long;
            u.columns.push_back(std::move(col));
        }
        return u;
    }();
    return t;
}

std::vector<host::ui::ListTableRef> tabeleRejestru() {
    using J = host::ui::ListTableRef::Join;
    auto tabela = [](const char* nazwa) { return host::db::findTable(nazwa); };
    std::vector<host::ui::ListTableRef> t;
    t.push_back({&kolumnyUnii(), "u1", J::Base, {}});
    for (const char* n : {"TraVat", "TraSVat", "TraPlat", "Urzedy", "TraNag", "SadNag"})
        if (auto* i = tabela(n)) t.push_back({i, "", J::Left, {}});
    if (auto* kna = tabela("KntAdresy")) {
        t.push_back({kna, "KNA", J::Left, {}});
        t.push_back({kna, "KNATRV", J::Left, {}});
    }
    if (auto* knt = tabela("KntKarty")) {
        t.push_back({knt, "KNT", J::Left, {}});
        t.push_back({knt, "KNTTRV", J::Left, {}});
    }
    return t;
}

bool jedenZ(Byte kod, std::initializer_list<int> kody) {
    return std::find(kody.begin(), kody.end(), int(kod)) != kody.end();
}

}  // namespace

host::ui::ListCheck SprawdzFiltrUzytkownika(std::string_view tekst) {
    static const std::vector<host::ui::ListTableRef> tabele = tabeleRejestru();
    std::string t(tekst);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.empty()) return {};
    return host::ui::checkListCondition(t, tabele);
}

bool UstawFiltrUzytkownika(std::string& filtr, std::string_view tekst) {
    host::ui::ListCheck c = SprawdzFiltrUzytkownika(tekst);
    if (!c) {
        host::HYKERR(1002, "Filtr listy nie został przyjęty:", c.message);
        return false;
    }
    filtr = c.sql;
    return true;
}

SzybkieWyszukiwanie ZbudujFiltrLokatora(std::string_view tekst) {
    SzybkieWyszukiwanie w;
    std::string t(tekst);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.empty()) return w;
    static const char* kolumny[] = {"TrN_Data2", "TrN_Data3", "TrN_VatNumer", "TrN_VatP", "TrN_NettoP", "TrN_VatR",
                                    "TrN_NettoR", "KNA.KnA_Nazwa1", "KNA.KnA_Miasto", "KNA.KnA_Akronim", "SaN_NumerSAD"};
    const std::string q = host::VTQUOTE(t, 1, 0, 0), wzorzec = host::VTQUOTE(host::ui::escapeLike(t), 1, 0, 0);
    for (const char* k : kolumny) {
        const std::string sep = w.sql.empty() ? "" : " OR ";
        w.sql += sep + k + " LIKE '%" + wzorzec + "%' ESCAPE '\\'";
        w.isam += sep + "INSTRING('" + q + "'," + k + ",1,1)";
    }
    w.sql += " ";
    w.isam += " ";
    return w;
}

void FiltrRejestru::ZbudujFiltrLokatora() {
    const SzybkieWyszukiwanie w = vatregister::ZbudujFiltrLokatora(FILTERSTRING ? *FILTERSTRING : std::string());
    SFILTRSQL = host::cut(w.sql, 10240);
    SFILTRISAM = host::cut(w.isam, 10240);
}

void SprawdzRodzajTransakcji(Byte kod, Byte& rodzaj, Byte& podrodzaj) {
    if (kod == 1 || kod == 20 || kod == 22) {
        const Byte pod = kod == 1 ? 1 : kod == 20 ? 2 : 3;
        if (rodzaj == 1) {
            if (podrodzaj != pod) podrodzaj = 0;
        } else {
            rodzaj = 0;
        }
        return;
    }
    const bool zostaje =
        (rodzaj == 2 && jedenZ(kod, {6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 21, 24})) ||
        (rodzaj == 3 && jedenZ(kod, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 23, 24, 25})) ||
        (rodzaj == 4 && jedenZ(kod, {2, 3, 4, 5, 14, 15, 23, 25}));
    if (!zostaje) rodzaj = 0;
}

Byte CzyMoznaGenerowacZD(const StanZD& s) {
    if (!s.Platnosc || s.TerminPlusLiczbaDni != 1 || s.Skorygowane != 3) return 0;
    const Long koniec = s.Kwartalnie ? OstatniDzienKwartalu(s.Rok, s.Kwartal) : OstatniDzienMiesiaca(s.Rok, s.Miesiac);
    return CzyDataOdPazdziernika2020(koniec) ? 1 : 0;
}

void KopiujOkresDoKwalifikacji(StanFiltru& f) {
    f.KwalifikacjaDataVATRok = f.VATRok;
    f.KwalifikacjaDataVATMc = Byte(f.VATMiesiac);
    f.KwalifikacjaDataVATKwartal = f.VATKwartal;
    f.KwalifikacjaDataVATOd = f.VATOkresOd;
    f.KwalifikacjaDataVATDo = f.VATOkresDo;
    f.KwalifikacjaDataVATOption = 0;
}

UkladKwalifikacji WybierzUkladKwalifikacji(const StanFiltru& f) {
    const bool zakresDaty = (f.lZakupSprzedaz == 2 && f.NrZakladki == Tab_WgDatyObowPodat) ||
                            (f.lZakupSprzedaz == 1 && f.NrZakladki == Tab_WgPrawaDoOdliczenia);
    if (zakresDaty) {
        const Byte ujeto = f.WariantUjetoNaZakladce == 1   ? f.UjetoNaZakladceZ
                           : f.WariantUjetoNaZakladce == 2 ? f.UjetoNaZakladceS
                                                           : f.UjetoNaZakladce;
        return ujeto == 0 ? UkladKwalifikacji{true, ""} : UkladKwalifikacji{false, "Data VAT"};
    }
    if (f.NrZakladki == Tab_VAT7) return {true, ""};
    return {false, f.NrZakladki == Tab_WgNumeru ? "Data VAT" : "Data"};
}

std::vector<PozycjaWlasciciela> WypelnijListeWlascicieli(const std::vector<host::Centrum>& centra, Long centrumOperatora,
                                                         bool zadanieWstaw) {
    auto znajdz = [&](Long id) { return std::find_if(centra.begin(), centra.end(), [&](const auto& c) { return c.Id == id; }); };
    auto pozycja = [](const host::Centrum& c) { return PozycjaWlasciciela{c.Nazwa, c.Id, c.Wartosc}; };
    std::vector<PozycjaWlasciciela> lista;
    std::deque<std::string> kody;
    const auto operatora = znajdz(centrumOperatora);
    if (operatora != centra.end()) kody.push_back(operatora->Kod);
    // Breadth first; a code seen again (a cycle in the host's data) is not walked twice.
    std::vector<std::string> odwiedzone;
    while (!kody.empty()) {
        const std::string kod = kody.front();
        kody.pop_front();
        if (std::find(odwiedzone.begin(), odwiedzone.end(), kod) != odwiedzone.end()) continue;
        odwiedzone.push_back(kod);
        for (const auto& c : centra)
            if (c.Rodzaj == 1 && c.KodNadrzednego == kod) {
                kody.push_back(c.Kod);
                lista.push_back(pozycja(c));
            }
    }
    if (!zadanieWstaw && centrumOperatora != 0 &&
        std::none_of(lista.begin(), lista.end(), [](const auto& p) { return p.Id == 0; }))
        if (const auto zero = znajdz(0); zero != centra.end()) lista.push_back(pozycja(*zero));
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.Nazwa < b.Nazwa; });
    if (operatora != centra.end()) lista.insert(lista.begin(), pozycja(*operatora));
    return lista;
}

std::vector<host::Seria> DodajSerieBezOddzialu(const std::vector<host::Seria>& serie) {
    std::vector<host::Seria> wynik;
    std::copy_if(serie.begin(), serie.end(), std::back_inserter(wynik), [](const auto& s) { return s.lOddzial == 0; });
    return wynik;
}

std::vector<Long> CentraWspolne(std::string_view tekst) {
    std::vector<Long> ids;
    std::size_t i = 0;
    while (i <= tekst.size()) {
        const std::size_t k = std::min(tekst.find(',', i), tekst.size());
        const std::string czesc = host::CLIP(host::LEFT(tekst.substr(i, k - i)));
        Long id = 0;
        const auto [p, ec] = std::from_chars(czesc.data(), czesc.data() + czesc.size(), id);
        if (!czesc.empty() && ec == std::errc{} && p == czesc.data() + czesc.size()) ids.push_back(id);
        i = k + 1;
    }
    return ids;
}

}  // namespace vatregister

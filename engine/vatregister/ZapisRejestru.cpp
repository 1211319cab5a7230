#include "engine/vatregister/ZapisRejestru.h"

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <tuple>
#include <vector>

#include "engine/vatregister/RekordImportu.h"
#include "host/db/connection.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

namespace vatregister {
namespace {

using host::Decimal;
using host::Value;

std::vector<std::vector<Value>> wiersze(std::string_view sql, const std::vector<Value>& p) {
    std::vector<std::vector<Value>> out;
    if (host::db::runSqlParams(sql, p, [&](const std::vector<Value>& w) { out.push_back(w); }) != 0)
        throw std::runtime_error(host::FERROR());
    return out;
}

Decimal kwotaWartosci(const Value& v) { return host::valueDecimal(v).value_or(Decimal{}).rescale(2); }
std::int64_t calk(const Value& v) { return host::valueInt(v); }
std::string txt(const Value& v) { return host::CLIP(host::valueText(v)); }

bool znacznikWszystkich(const std::string& t) {
    const std::string s = host::CLIP(t);
    return s.empty() || (s.size() >= 3 && s.front() == '<' && s.back() == '>');
}

// The territory code and the bits of the record from which the import derives the same
// transaction kind again (purchase or not decides between the pairs).
std::pair<Byte, Byte> terytorium(Byte expoNorm) {
    switch (expoNorm) {
        case 20: return {0, 0x10};
        case 3: return {1, 0};
        case 23: return {1, 0x20};
        case 2: case 25: return {1, 0x10};
        case 22: return {2, 0};
        case 24: return {2, 0x10};
        case 21: return {3, 0x20};
        case 6: case 7: case 10: case 11: return {3, 0};
        case 8: case 9: case 12: case 13: return {3, 0x08};
        default: return {0, 0};
    }
}

// One document as a record; "" when it was made, else why it is left out.
std::string rekordDokumentu(const std::vector<Value>& n, RekordBRV& r) {
    // Columns: 0 GIDTyp, 1 GIDNumer, 2 TrNNumer, 3 TrNSeria, 4 VatRejestr, 5 VatTyp, 6 Data2, 7 Data3,
    // 8 VatRok, 9 VatMiesiac, 10 VatDzien, 11 VatKorekta, 12 ExpoNorm, 13 DokumentObcy, 14 KntNumer, 15 Forma
    const Long typ = Long(calk(n[0])), gid = Long(calk(n[1]));
    const bool sprzedaz = calk(n[5]) == 2;
    r = RekordBRV{};
    r.LID = gid;
    r.SGRUPA = txt(n[4]);
    r.LTYP = sprzedaz ? 2 : 1;
    r.LKOREKTA = calk(n[11]) ? 1 : 0;
    if (typ == 2036 || typ == 2044) r.LFIN = 0x02;
    const Long data2 = Long(calk(n[6])), data3 = Long(calk(n[7]));
    const Long vatDzien = host::DATE(int(calk(n[9])), int(calk(n[10])), int(calk(n[8])));
    if (sprzedaz) {
        r.SDATA_WYST = TekstDatyBRV(data2);
        r.SDATA_TR = TekstDatyBRV(vatDzien);
    } else {
        r.SDATA_TR = TekstDatyBRV(data2);
        r.SDATA_WYST = TekstDatyBRV(data3 > 0 ? data3 : data2);
    }
    const std::string obcy = txt(n[13]);
    if (!obcy.empty()) r.SDOKUMENT = obcy;
    else if (sprzedaz) r.SDOKUMENT = fmt::format("{}/{}/{}", calk(n[2]), typ == 2036 || typ == 2044 ? "FW" : "FS", txt(n[3]));
    else r.SDOKUMENT = std::to_string(gid);
    if (sprzedaz && !obcy.empty()) {
        // A sales number text the import reads its number from must still give this number.
        const auto p1 = obcy.find('/');
        if (p1 == std::string::npos || obcy.substr(0, p1) != std::to_string(calk(n[2])))
            r.SDOKUMENT = fmt::format("{}/{}/{}", calk(n[2]), obcy, txt(n[3]));
    }
    const auto [e, bity] = terytorium(Byte(calk(n[12])));
    r.LEXPORT = e;
    r.LODLICZENIA = bity;
    r.LPLATNOSC = calk(n[15]) == 10 ? 1 : 2;

    if (const Long knt = Long(calk(n[14]))) {
        auto k = wiersze("SELECT KNT_Akronim, KNT_Nazwa1, KNT_Nazwa2, KNT_Nazwa3, KNT_Ulica, KNT_KodP, KNT_Miasto, "
                         "KNT_NipPrefiks, KNT_Nip FROM HYK.KntKarty WHERE KNT_GIDNumer = ?",
                         {std::int64_t(knt)});
        if (!k.empty()) {
            r.SKON = txt(k[0][0]);
            r.SK_NAZWA1 = txt(k[0][1]);
            std::string n2 = txt(k[0][2]), n3 = txt(k[0][3]);
            if (!n3.empty()) n2 = fmt::format("{:<50} {}", n2, n3);  // characters 51.. are the third line
            r.SK_NAZWA2 = n2;
            r.SK_ADRES1 = txt(k[0][4]);
            r.SK_KODP = txt(k[0][5]);
            r.SK_MIASTO = txt(k[0][6]);
            r.SNIP = txt(k[0][7]) + txt(k[0][8]);
        }
    }

    // Lines by rate and flag, in the order they first appear.
    std::vector<GrupaBRV> grupy;
    std::map<std::pair<Decimal, Byte>, std::size_t> indeks;
    bool pierwsza = true;
    for (auto& l : wiersze("SELECT TRV_StawkaPod, TRV_FlagaVat, TRV_NettoP + TRV_NettoR, TRV_VatP + TRV_VatR, "
                           "TRV_RodzajZakupu, TRV_OdliczeniaVat, TRV_Struktura, TRV_RozliczacP FROM HYK.TraVat "
                           "WHERE TRV_GIDTyp = ? AND TRV_GIDNumer = ? ORDER BY TRV_GIDLp",
                           {std::int64_t(typ), std::int64_t(gid)})) {
        if (pierwsza) {
            pierwsza = false;
            if (sprzedaz) {
                const auto s = calk(l[6]);
                r.LODLICZENIA |= s == 2 ? 0x02 : s == 0 ? 0x01 : 0;
                if (typ == 2036) r.LZAKUP = Byte(calk(l[4]) == 5 ? 4 : calk(l[4]) == 6 ? 5 : calk(l[4]));
            } else {
                const auto o = calk(l[5]);
                r.LODLICZENIA |= o == 3 ? 0x02 : o == 1 ? 0x01 : 0;
                if (calk(l[7])) r.LODLICZENIA |= 0x40;
                r.LZAKUP = Byte(calk(l[4]));
            }
        }
        const Decimal stawka = kwotaWartosci(l[0]);
        const Byte flaga = Byte(calk(l[1]));
        const auto klucz = std::make_pair(stawka, flaga);
        auto it = indeks.find(klucz);
        if (it == indeks.end()) {
            indeks.emplace(klucz, grupy.size());
            grupy.push_back({flaga, stawka, {}, {}});
            it = indeks.find(klucz);
        }
        grupy[it->second].netto += kwotaWartosci(l[2]);
        grupy[it->second].vat += kwotaWartosci(l[3]);
    }
    if (grupy.empty()) return "dokument nie ma pozycji VAT";
    if (grupy.size() > std::size_t(GrupyBRV)) return fmt::format("{} grup stawek (plik mieści {})", grupy.size(), GrupyBRV);
    for (const GrupaBRV& g : grupy)
        if (g.netto.isZero()) return "pozycja o zerowej wartości netto";
    Decimal brutto;
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        ustawGrupeBRV(r, int(i) + 1, grupy[i]);
        brutto += grupy[i].netto + grupy[i].vat;
    }
    r.NBRUTTO = brutto;
    auto platnosc = wiersze("SELECT TRP_Termin FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND TRP_GIDNumer = ? ORDER BY "
                            "TRP_GIDLp LIMIT 1",
                            {std::int64_t(typ), std::int64_t(gid)});
    if (!platnosc.empty()) r.STERMIN = TekstDatyBRV(Long(calk(platnosc[0][0])));
    return {};
}

}  // namespace

WynikZapisuRejestru ZapiszPlikRejestru(Long firma, Short gidTyp, const std::string& rejestr, Short rok, Short miesiac,
                                       Long gidNumer, const std::string& tekst) {
    WynikZapisuRejestru w;
    std::string sql =
        "SELECT TRN_GIDTyp, TRN_GIDNumer, TRN_TrNNumer, TRN_TrNSeria, TRN_VatRejestr, TRN_VatTyp, TRN_Data2, TRN_Data3, "
        "TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien, TRN_VatKorekta, TRN_ExpoNorm, TRN_DokumentObcy, TRN_KntNumer, "
        "TRN_Forma FROM HYK.TraNag WHERE TRN_GIDFirma = ?";
    std::vector<Value> p;
    if (gidNumer != 0) {
        sql += " AND TRN_GIDTyp = ? AND TRN_GIDNumer = ?";
        p = {std::int64_t(firma), std::int64_t(gidTyp), std::int64_t(gidNumer)};
    } else {
        std::string symbol = host::CLIP(rejestr);
        if (symbol == "*") symbol = znacznikWszystkich(tekst) ? std::string() : host::CLIP(tekst);
        sql += " AND (? = '' OR TRN_VatRejestr = ?) AND TRN_VatRok = ? AND (? = 0 OR TRN_VatMiesiac = ?)"
               " AND TRN_VatTyp IN (1, 2)";
        p = {std::int64_t(firma), symbol, symbol, std::int64_t(rok), std::int64_t(miesiac), std::int64_t(miesiac)};
    }
    sql += " ORDER BY TRN_VatTyp, TRN_VatRejestr, TRN_VatRok, TRN_VatMiesiac, TRN_VatNumer, TRN_GIDNumer";

    std::string folder = host::CLIP(host::Grupa_konfiguracji().FolderEksportu);
    for (char& c : folder)
        if (c == '\\') c = '/';
    const std::filesystem::path cel = (folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder)) / "vat_r.txt";
    // The host's text file: a private temporary file beside the target, put in place when every
    // line is written (two exports into one folder never share it); a failed run leaves nothing.
    host::PlikTekstowyClass plik;
    w.cel = cel.string();
    auto nieZapisany = [&] {
        w.blad = plik.CelOdrzucony() ? plik.OstatniBlad() : "zapis pliku " + w.cel + " nie powiódł się: " + plik.OstatniBlad();
        w.odrzucony = plik.CelOdrzucony();
        w.zapisane = 0;
        return w;
    };
    if (!plik.Init(host::PlikTekstowyClass::Zapis, w.cel)) return nieZapisany();
    try {
        for (const auto& n : wiersze(sql, p)) {
            RekordBRV r;
            if (std::string why = rekordDokumentu(n, r); !why.empty()) {
                ++w.pominiete;
                host::HYKERR(2862, "Dokument " + std::to_string(calk(n[1])) + " pominięty w pliku rejestru:", why);
                continue;
            }
            bool utracone = false;
            if (!plik.DodajWiersz(ZapiszWiersz(r, &utracone) + "\r\n")) return nieZapisany();
            if (utracone)
                host::HYKERR(2862, "Dokument " + std::to_string(calk(n[1])) + ":",
                             "znaki spoza strony kodowej Mazovia zapisano jako '?'");
            ++w.zapisane;
        }
    } catch (const std::exception& e) {
        plik.Porzuc();
        w.blad = e.what();
        w.zapisane = 0;
        return w;
    }
    if (!plik.Zamknij()) return nieZapisany();
    w.plik = cel.string();
    return w;
}

void REJVAT2COMMA(Long firma, Short gidTyp, std::string rejestr, Short rok, Short miesiac, Long gidNumer,
                  std::string tekst) {
    const WynikZapisuRejestru w = ZapiszPlikRejestru(firma, gidTyp, rejestr, rok, miesiac, gidNumer, tekst);
    if (w.odrzucony) host::HYKERR(904, w.cel, w.blad);
    else if (!w.blad.empty()) host::HYKERR(2861, "Plik rejestru VAT nie został zapisany:", w.blad);
    else host::HYKERR(8094, w.plik, std::to_string(w.zapisane));
}

}  // namespace vatregister

using vatregister::REJVAT2COMMA;
HOST_EXPORT(REJVAT2COMMA, "firma", "gidTyp", "rejestr", "rok", "miesiac", "gidNumer", "tekst")

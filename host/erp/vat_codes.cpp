#include "host/erp/vat_codes.h"

namespace host {

std::vector<GrpPod> domyslneGrpPod() {
    // A source rate belongs only to a rate derived from another one (the turnover that the return
    // reports apart from the domestic rates); the ordinary rates have none, so an imported line at
    // 23, 8 or 5 % is an ordinary domestic sale.
    return {
        {Decimal(23), {}, 1}, {Decimal(8), {}, 1}, {Decimal(5), {}, 1}, {Decimal(0), {}, 1},
        {Decimal(22), {}, 1}, {Decimal(7), {}, 1}, {Decimal(3), {}, 1},
        {Decimal(0), {}, 0}, {Decimal(0), {}, 2},
    };
}

std::vector<GrpPod>& QueueGrpPod() {
    static std::vector<GrpPod> q = domyslneGrpPod();
    return q;
}

Long KONWERTUJFORMEPLATNOSCIEXPIMP(Long kod, bool* nieznana) {
    if (nieznana) *nieznana = kod != 1 && kod != 2;
    return kod == 1 ? 10 : 20;
}

bool KONWERTUJWARTOSCIVATEXP(GrupaVatExp& grupa) {
    if (grupa.LFLAGA > 2) return false;
    grupa.NZRODLOWA = Decimal{};
    for (const GrpPod& g : QueueGrpPod())
        if (g.Flaga == 1 && g.Stawka == grupa.NSTAWKA) {
            grupa.NZRODLOWA = g.Zrodlowa;
            break;
        }
    return true;
}

bool CZYPRZYCHOD(Long typ) { return typ >= 1800 && typ < 2100; }
bool CZYPRZYJECIE(Long typ) { return typ >= 1300 && typ < 1600; }

bool CZYVATWEWNATRZUNIJNY(Long e) {
    return (e >= 6 && e <= 13) || (e >= 16 && e <= 19) || e == 21 || e == 24;
}

std::string TYPDOKUMENTU(Long typ) {
    switch (typ) {
        case 1521: return "FZ";
        case 1529: return "FZK";
        case 2033: return "FS";
        case 2041: return "FSK";
        case 2036: return "FW";
        case 2044: return "FWK";
        case 2034: return "PA";
        case 2042: return "PAK";
        case 1489: return "PZ";
        case 2001: return "WZ";
        default: return {};
    }
}

}  // namespace host

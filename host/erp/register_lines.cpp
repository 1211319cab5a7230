#include "host/erp/register_lines.h"

#include <fmt/format.h>

namespace host::erp {

std::vector<UwagaLiniiVat> uwagiLiniiVat(Byte flaga, const Decimal& stawka, const Decimal& netto, const Decimal& vat) {
    std::vector<UwagaLiniiVat> out;
    if (netto.sign() * vat.sign() < 0)
        out.push_back({false, fmt::format("netto {} i VAT {} mają przeciwne znaki; sprawdź kwoty", netto.toPlainString(),
                                          vat.toPlainString())});
    // A part of the VAT deducted is a line of its own, so a share of the VAT is no excuse either.
    const Decimal nalezny = flaga == 1 ? (netto * stawka).div(Decimal(100), 2) : Decimal{};
    const Decimal roznica = (vat - nalezny).abs();
    if (roznica > Decimal::of("0.01") && roznica > netto.abs().div(Decimal(1000), 2))
        out.push_back({true, fmt::format("VAT {} nie jest VAT-em stawki {}% od netto {} ({}); sprawdź kwoty", vat.toString(2),
                                         flaga == 1 ? stawka.normalized().toPlainString() : "0", netto.toString(2),
                                         nalezny.toString(2))});
    return out;
}

}  // namespace host::erp

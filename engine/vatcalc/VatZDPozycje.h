#pragma once
// VAT-ZD positions (bad-debt relief): one PodElemDok row per unpaid payment line of an invoice,
// with one PodElemDokVat row per VAT rate group, built from the database procedure
// HYK.KsiVATZD_ImportTRP; and the spreading of an edited total over the rate rows of a position.
#include <optional>
#include <string>

#include "host/rt/gid.h"
#include "host/rt/types.h"

// Builds positions of attachment `pedPonNumer` (declaration mode; the attachment's main
// declaration gives the period) or, with `pedPonNumer` 0, of one payment line under a new
// temporary negative attachment id (correction mode: the period comes from `kwartalny`, `miesiac`
// and `kwartal`, and `pedPonNumer` receives the temporary id).
//   strona            0 creditor, 1 debtor
//   dataOdniesienia   reference date passed to the database procedure
//   platnosc          the payment line (TraPlat GID); omitted: every line the procedure returns,
//                     after the attachment's positions of that side are removed
//   trybLogu          0 runs its own system log, 1 writes into the caller's
//   rejestr           correction mode: receives the VAT register symbol of the invoice
// Result: 0 done (also when nothing qualified); 1 the given payment line was not taken (the log
// says why); 2861 wrong parameters; 1012 a row failed to be written: everything this call wrote,
// including the removal of the old positions, is rolled back. Exported by name.
Short VAT7_ZD_GENERUJPOZYCJE(Long& pedPonNumer, Byte strona, Long dataOdniesienia, std::optional<Gid> platnosc,
                             Byte trybLogu, Short rok, std::optional<Byte> kwartalny, std::optional<Byte> miesiac,
                             std::optional<Byte> kwartal, std::string* rejestr);

// Stores a total edited over one rate group (rate `stawka`, VAT flag `flagaVat`) of position
// `pedLp` of attachment `pedPonNumer`: `kolumna` 0 the net column, 1 the VAT column; `staraSuma`
// and `nowaSuma` the group's total before and after the edit. The texts are decimal numbers
// ("23.00", "300.00"); anything else is refused. All rows are written in one transaction.
// Result: 0 done; 1 wrong amounts (no change); 4 the transaction did not start; 1012 a row failed
// to be written (no change). Exported by name.
Short VAT7_ZD_AKTUALIZUJKWOTY(Long pedPonNumer, Short pedLp, const std::string& stawka, Byte flagaVat,
                              const std::string& staraSuma, const std::string& nowaSuma, Byte kolumna);

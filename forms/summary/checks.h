#pragma once
// The period checks of the summary forms that file and correct in one form (VAT-27): their
// statements and messages are the record's check texts; the form class runs them through these.
#include <string>
#include <string_view>
#include <vector>

#include "forms/summary/form_data.h"

namespace summary {

// The period the checks' messages name: "miesiącu 2017/03" or "kwartale 2017/2".
std::string tekstOkresu(bool miesiecznie, Short rok, Short okres);

// A VAT-27 position's buyer is identified by the NIP alone: the positions with an amount and no
// NIP (each "buyer (amount)") are named in one message (2861) whose hint says what to do first;
// `akceptacja`: that the acceptance is refused. False when there is one.
bool pozycjeMajaNipNabywcy(std::string_view forma, const std::vector<std::string>& bezNip, bool akceptacja);
std::string opisBezNip(const std::string& akronim, const std::string& nazwa, Long kntNumer, const Decimal& wartosc);

// Reports a correction of `okres` (a tekstOkresu) without an accepted base (30415).
void brakPodstawy(const SummaryVersion& v, const std::string& okres);

// Another live declaration of the period of the form's kind `typ` (a quarter of the quarterly
// kind or a month of the monthly one, and the other kind's periods inside or around it): a second
// filing is refused (8450), a correction behind an open earlier correction too (no base). Refused
// also when the statement fails (reported).
Step sprawdzDeklaracjeOkresu(const SummaryVersion& v, const PodNag& p, Short typ, Short okres);

// A correction of the period (`rok`, `okres`) needs an accepted filing of its version and no
// earlier correction still in "Bufor"; `odrzucona` says it has none. Only the record's two kinds
// are checked; a failed statement refuses (reported).
Step sprawdzPodstaweKorekty(const SummaryVersion& v, const PodNag& p, Short rok, Short okres, bool& odrzucona);

// Whether a later correction, or a later accepted filing, of the period exists (`jest`); a
// failed statement refuses (reported).
Step pozniejszaDeklaracja(const SummaryVersion& v, const PodNag& p, Short rok, Short okres, bool& jest);

// An accepted or approved declaration with a later correction of its period cannot go back to
// "Bufor" or be cancelled: refused with the record's text (also when the check cannot run).
Step sprawdzPozniejszaKorekte(const SummaryVersion& v, const PodNag& p);

}  // namespace summary

#pragma once
// Bad-debt relief corrections made from the VAT register (settlement periods ending on
// 1 October 2020 or later): each marked unpaid payment gets a VAT-ZD position under a temporary id
// and a correction document of its own.
#include <string>

#include "engine/vatcalc/vatzd_queues.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

// For every marked payment line of `platnosci` (in order): its position (correction mode) and its
// correction document (one per position). `pytaj` 1 asks for the register and the document date
// first through the window procedure VAT_ParametryZD (bound by name, signature
// void(Byte register kind, std::string& register, Long& date), answering in GLOBALRESPONSE: 1
// confirmed, 2 cancelled); `rejestr` is the register it proposes. Without asking no register is
// chosen (each document takes its invoice's register) and the date is 0 (each document takes its
// date from its due date). `strona` 0 creditor, 1 debtor; `rok`, `kwartalny`, `miesiac`,
// `kwartal` the period; `dataOdniesienia` the reference date of the database procedure.
// Result: 0 the run went through (payments that failed are skipped and logged); 1 the parameters
// window was cancelled; 2 the period ends before 1 October 2020 (message 30414); 1013 a temporary
// position failed to be removed; 2861 wrong parameters. Exported by name.
Long VAT_GenerujDokumentyZD(host::Queue<vatzd::PlatnoscZaznaczona>& platnosci, Byte pytaj, Byte strona,
                            Long dataOdniesienia, const std::string& rejestr, Short rok, Byte kwartalny, Byte miesiac,
                            Byte kwartal);

// 1 when `data` is 1 October 2020 (day 80266) or later, else 0. Exported by name.
Byte CzyDataOdPazdziernika2020(Long data);

#pragma once
// The demo steps' way to a summary declaration of a period through the engine, shared by the
// older VAT-UE/UEK rows and the VAT-27K (1) of the VAT-27 step.
#include <string>

#include "forms/summary/version.h"

namespace vatue {

// The declaration of a period as the window opens a new one (the period search takes over the
// stored one); in "Bufor" it is computed and saved with `status`, otherwise only described. The
// description goes to `raport`; false when it could not be stored.
bool deklaracjaDemo(const summary::SummaryVersion& v, Short rodzaj, int rok, Short okres, Byte status,
                    std::string& raport);

}  // namespace vatue

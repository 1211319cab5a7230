#pragma once
// The document writers of the VAT-7 family and their sections.
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/wersje/Wersje.h"

namespace vatxml {

// The whole document of a VAT-7, VAT-7K or VAT-7D (its version record decides everything that differs).
Krok DeklaracjaVAT7(KontekstEksportu& k);
// The header under WezelNaglowek.
Byte NaglowekVAT7(KontekstEksportu& k, const wersje::WersjaDokumentu& w);
// The subject section under WezelPodmiot1 (VAT-7 family member).
Byte Podmiot1VAT7(KontekstEksportu& k, const wersje::WersjaDokumentu& w);

// The attachment sections under WezelZalaczniki, by the main declaration's version record.
Byte ZapiszZalacznikiXML(KontekstEksportu& k, const wersje::WersjaDokumentu& w);

}  // namespace vatxml

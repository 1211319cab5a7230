#pragma once
// The window "Wysyłanie e-deklaracji" (`Wysylanie_eDeklaracji`): the declaration in the thread's
// `PodNag` buffer is generated as XML, signed with a certificate of the e-declaration component's
// store and sent to the tax gateway; the reference id, status and sending time are stored as the
// declaration's items (transaction "Wysylanie_eDeklaracji").
//
//   Wysylanie_eDeklaracji  void(Long PonGIDNumer)   (the id is not read: PodNag's buffer holds it)
//
// Generators, bound by name (one not registered is reported with message 8090):
//   EKSPORTXMLVAT7, EKSPORTXMLCIT  std::string(Long id, Byte mode 1, Long* size, SystemLogClass*)
//   PONGeneracjaXML                std::string(Long id, Byte dialog 0, Byte sending 1, Long max)
#include <string>
#include <string_view>

#include "host/db/schema/declarations.h"
#include "host/rt/types.h"
#include "host/svc/system_log.h"

void Wysylanie_eDeklaracji(host::Long PonGIDNumer);

namespace vatxml {

inline constexpr const char* WysylanieProcedura = "Wysylanie_eDeklaracji";
inline constexpr const char* GeneratorVat7 = "EKSPORTXMLVAT7";
inline constexpr const char* GeneratorCit = "EKSPORTXMLCIT";
inline constexpr const char* GeneratorPIT = "EKSPORTXMLDEKLDEF";
inline constexpr const char* GeneratorDefiniowanej = "PONGeneracjaXML";
using GeneratorBufora = std::string(host::Long, host::Byte, host::Long*, host::SystemLogClass*);
using GeneratorDeklaracji = std::string(host::Long, host::Byte, host::Byte, host::Long);

// The generator of a declaration and its buffer sizes (XML buffer, signing reserve).
struct Generowanie {
    const char* generator;
    host::Long rozmiarXml;
    host::Long rezerwa;
};
Generowanie generowanieDla(const PodNag& naglowek);

// Parts of a certificate entry "DN*DN*expiry...*id": the common name of a field ("CN=" up to the
// next "," or the field's end), and the id (after the third "*"; "" with fewer).
std::string nazwaPospolita(std::string_view pole);
std::string idCertyfikatu(std::string_view wpis);

}  // namespace vatxml

#pragma once
// The host's object identifier (GID): object type, company, number and line number.
//
// Packed form: 12 bytes, SHORT type, LONG company, LONG number, SHORT line, each little-endian,
// in that order. Records and 60-character identifier texts carry a GID in their first 12 bytes.
//
// Printable form (GID2NORM): the four numbers in decimal joined by colons, "Typ:Firma:Numer:Lp",
// e.g. "2768:1:877:0". NORM2GID reads that form back.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

struct Gid {
    Short Typ = 0;
    Long Firma = 0;
    Long Numer = 0;
    Short Lp = 0;

    using Packed = std::array<unsigned char, 12>;
    Packed pack12() const;
    static Gid unpack12(const Packed& bytes);

    bool operator==(const Gid&) const = default;
};

// The company of the running process, used by NUM2GID; 1 until set. Thread-safe.
Long currentCompany();
void setCurrentCompany(Long firma);

std::string GID2NORM(const Gid& gid);
std::string GID2NORM(const Gid::Packed& bytes);
// nullopt for text that is not four colon-separated integers in range (blanks around allowed).
std::optional<Gid> NORM2GID(std::string_view text);

// A GID from its type, company and number (line 0), or all four parts: the host's argument order.
Gid NUM2GID(Short typ, Long firma, Long numer, Short lp = 0);
// A GID of the current company (type and number).
Gid NUM2GID(Short typ, Long numer);

// The GID travelling inside a text: its 12 packed bytes, followed by blanks up to `width`
// characters (60 for the identifier fields of lists).
std::string gidToText(const Gid& gid, std::size_t width = 12);
// The GID in the first 12 bytes of a text. A text shorter than 12 bytes had its trailing blanks
// clipped and is padded back with blanks; an empty text is the empty (all-zero) GID.
Gid gidFromText(std::string_view text);

}  // namespace host

using host::Gid;

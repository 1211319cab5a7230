#pragma once
// `GRUPO`: the official receipt group that `POBIERZUPO` fills; the forms keep an instance named
// `PUPO`, the declaration editor its own. Defined once here for every library that passes one
// (the libraries bind `POBIERZUPO` by name with this type).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vatxml {

struct GRUPO {
    std::string RefId;                  // 64
    std::string sStatus;                // 8
    std::string sOpisStatusu;           // 128
    std::string sUPO;                   // 255
    std::string sNazPodmPrzyjmujacego;  // the receipt's fields, 255 each
    std::string sSkrotDokumentu;
    std::string sSkrotZlStrukt;
    std::string sNazwaStruktLog;
    std::string sDataWplyniecia;
    std::string sStempelCzasu;
    std::string sNIP1;
    std::string sNIP2;
    std::string sKodUrzedu;
    std::string sKodFormularza;
    std::string sPrzyjeto;
    std::string sSigningTime;
    std::string sBlad;

    bool operator==(const GRUPO&) const = default;
    // The fields as "name: value" lines (what the host program prints of a filled group).
    std::string text() const;
};

inline constexpr std::size_t DlugoscRefId = 64, DlugoscStatusu = 8, DlugoscOpisuStatusu = 128, DlugoscUPO = 255,
                             DlugoscPolaUPO = 255;

// One receipt field: the element name of the receipt, the group's field, and its item's offset
// from the second block's start (220 / 820): 0..10, then 12 and 13 (231 is the sending time).
struct PoleUPO {
    std::string_view element;
    std::string_view nazwaPola;
    std::string GRUPO::*pole;
    short przesuniecie;
};

inline constexpr std::array<PoleUPO, 13> PolaUPO{{
    {"NazwaPodmiotuPrzyjmujacego", "sNazPodmPrzyjmujacego", &GRUPO::sNazPodmPrzyjmujacego, 0},
    {"SkrotDokumentu", "sSkrotDokumentu", &GRUPO::sSkrotDokumentu, 1},
    {"SkrotZlozonejStruktury", "sSkrotZlStrukt", &GRUPO::sSkrotZlStrukt, 2},
    {"NazwaStrukturyLogicznej", "sNazwaStruktLog", &GRUPO::sNazwaStruktLog, 3},
    {"DataWplyniecia", "sDataWplyniecia", &GRUPO::sDataWplyniecia, 4},
    {"StempelCzasu", "sStempelCzasu", &GRUPO::sStempelCzasu, 5},
    {"NIP1", "sNIP1", &GRUPO::sNIP1, 6},
    {"NIP2", "sNIP2", &GRUPO::sNIP2, 7},
    {"Przyjeto", "sPrzyjeto", &GRUPO::sPrzyjeto, 8},
    {"SigningTime", "sSigningTime", &GRUPO::sSigningTime, 9},
    {"Blad", "sBlad", &GRUPO::sBlad, 10},
    {"KodUrzedu", "sKodUrzedu", &GRUPO::sKodUrzedu, 12},
    {"KodFormularza", "sKodFormularza", &GRUPO::sKodFormularza, 13},
}};

}  // namespace vatxml

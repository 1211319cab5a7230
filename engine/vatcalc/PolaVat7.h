#pragma once
// Which keys of the VAT-7 computation's result fill which box of the VAT-7 (20) and VAT-7K (14):
// the rules of a box, of a working amount and of a purchase box of the recalculation, and the
// newest generation's tables of them. The forms' generation tables (forms/vat7/gen/g20.h, and the
// older generations patched from it) take these, and the JPK_V7M register classifies the
// register's lines by the same tables. Only the standard library and host/rt here.
#include <span>

#include "host/rt/types.h"

namespace vat7 {

// One key of the computation's result queue: kind code, VAT flag and rate in whole percent.
struct Key {
    Byte id;
    Byte flaga;
    Short stawka;
};

enum class Part : Byte { Net, Vat };

// Rounding class of a box: the mode's R applied once to the box's sum; to each key by itself;
// to whole units only in the whole-unit mode (cents kept otherwise); never.
enum class Rounding : Byte { Once, EachKey, WholeOnlyInWholeMode, None };

// One box filled from the result queue: the sum of `part` over `keys` (plus `keysFlagaVat2` while
// the switch FlagaVat2 is on) plus r% x VAT over `ratioKeys`, rounded by its class.
struct BoxRule {
    Short item;
    Part part;
    std::span<const Key> keys;
    Rounding rounding = Rounding::Once;
    std::span<const Key> keysFlagaVat2 = {};
    std::span<const Key> ratioKeys = {};
    bool gated = false;      // 0 outside the generation's gate (Generation::gateOpen)
};

// One working amount (items 201-210, 251-254): the plain sum of `part` over `keys`.
struct WorkingRule {
    Short item;
    Part part;
    std::span<const Key> keys;
    bool gated = false;      // 0 outside the generation's gate (Generation::gateOpen)
};

// A purchase box of the recalculation: R(f x mixed + full [+ additional while taxed sales]).
// f is r% for VAT boxes, and for net boxes r% only while WyliczNettoWgStruktury is on.
struct PurchaseRule {
    Short item;
    Short full;
    Short mixed;
    Short additional = 0;          // 0: none
    bool netBySwitch = false;      // the factor follows the net-by-ratio switch
};

}  // namespace vat7

namespace vat7::g20 {

// ---- key map of the computation --------------------------------------------------------------
namespace k {
inline constexpr Key Box10[] = {{0, 0, 0}, {161, 0, 0}, {154, 0, 0}};
inline constexpr Key Box10Flaga2[] = {{0, 2, 0}, {161, 2, 0}};
inline constexpr Key Box11[] = {{160, 0, 0}, {143, 2, 0}, {151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 5},
                                {151, 1, 7}, {151, 1, 8}, {151, 1, 22}, {151, 1, 23}, {159, 1, 0}};
inline constexpr Key Box11Flaga2[] = {{160, 2, 0}};
inline constexpr Key S151[] = {{151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 5},
                               {151, 1, 7}, {151, 1, 8}, {151, 1, 22}, {151, 1, 23}};
inline constexpr Key Box13[] = {{0, 1, 0}, {144, 1, 0}, {113, 1, 0}, {154, 1, 0}};
inline constexpr Key Box14[] = {{144, 1, 0}};
inline constexpr Key Rate5[] = {{0, 1, 5}, {154, 1, 5}, {113, 1, 5}};
inline constexpr Key Rate8[] = {{0, 1, 7}, {154, 1, 7}, {113, 1, 7}, {0, 1, 8}, {113, 1, 8}, {154, 1, 8}};
inline constexpr Key Rate23[] = {{0, 1, 22}, {154, 1, 22}, {113, 1, 22}, {0, 1, 23}, {154, 1, 23}, {113, 1, 23}};
inline constexpr Key Box21[] = {{124, 0, 0}};
inline constexpr Key Box22[] = {{100, 1, 0}, {114, 1, 0}};
inline constexpr Key Box23[] = {{126, 0, 0}, {128, 0, 0}};
inline constexpr Key Box27[] = {{127, 0, 0}};
inline constexpr Key Box29[] = {{152, 0, 0}};
inline constexpr Key Box49[] = {{165, 0, 0}};
inline constexpr Key Box49Ratio[] = {{166, 0, 0}};
inline constexpr Key Box50[] = {{163, 0, 0}};
inline constexpr Key Box50Ratio[] = {{164, 0, 0}};
inline constexpr Key Box34[] = {{155, 0, 0}, {155, 1, 0}, {155, 1, 5}, {155, 1, 7}, {155, 1, 8}, {155, 1, 22}, {155, 1, 23}};
inline constexpr Key Box31[] = {{156, 2, 0}};
inline constexpr Key Box32[] = {{157, 0, 0}};
inline constexpr Key Box36[] = {{167, 0, 0}};
inline constexpr Key Box37[] = {{168, 0, 0}};
inline constexpr Key Box38[] = {{128, 0, 0}, {169, 0, 0}};
inline constexpr Key Box39[] = {{162, 0, 0}, {170, 0, 0}};
inline constexpr Key Box69[] = {{171, 0, 0}};
inline constexpr Key Box25[] = {{150, 0, 0}};
inline constexpr Key StFull[] = {{120, 0, 0}, {109, 0, 0}, {105, 0, 0}};
inline constexpr Key StMixed[] = {{121, 0, 0}, {110, 0, 0}, {106, 0, 0}, {142, 0, 0}};
inline constexpr Key OtherFull[] = {{122, 0, 0}, {111, 0, 0}, {107, 0, 0}};
inline constexpr Key OtherMixed[] = {{123, 0, 0}, {112, 0, 0}, {108, 0, 0}};
inline constexpr Key K131[] = {{131, 0, 0}};
inline constexpr Key K132[] = {{132, 0, 0}};
inline constexpr Key K133[] = {{133, 0, 0}};
inline constexpr Key K134[] = {{134, 0, 0}};
inline constexpr Key K136[] = {{136, 0, 0}, {137, 0, 0}};
inline constexpr Key K138[] = {{138, 0, 0}, {139, 0, 0}};
}  // namespace k

// The box table of the computation, row by row (official box numbers in the comments).
inline constexpr BoxRule Boxes[] = {
    {58, Part::Net, k::Box10, Rounding::Once, k::Box10Flaga2},     // 10
    {144, Part::Net, k::Box11, Rounding::Once, k::Box11Flaga2},    // 11
    {191, Part::Net, k::S151},                                     // 12
    {61, Part::Net, k::Box13},                                     // 13
    {145, Part::Net, k::Box14},                                    // 14
    {111, Part::Net, k::Rate5}, {112, Part::Vat, k::Rate5},        // 15 / 16
    {63, Part::Net, k::Rate8}, {64, Part::Vat, k::Rate8},          // 17 / 18
    {65, Part::Net, k::Rate23}, {66, Part::Vat, k::Rate23},        // 19 / 20
    {123, Part::Net, k::Box21},                                    // 21
    {59, Part::Net, k::Box22},                                     // 22
    {125, Part::Net, k::Box23}, {126, Part::Vat, k::Box23},        // 23 / 24
    {127, Part::Net, k::Box27}, {128, Part::Vat, k::Box27},        // 27 / 28
    {192, Part::Net, k::Box29}, {193, Part::Vat, k::Box29},        // 29 / 30
    {83, Part::Vat, k::Box49, Rounding::Once, {}, k::Box49Ratio},  // 49
    {84, Part::Vat, k::Box50, Rounding::Once, {}, k::Box50Ratio},  // 50
    {138, Part::Net, k::Box34}, {139, Part::Vat, k::Box34},        // 34 / 35
    {80, Part::Net, k::Box31},                                     // 31
    {81, Part::Net, k::Box32}, {82, Part::Vat, k::Box32},          // 32 / 33
    {116, Part::Vat, k::Box36},                                    // 36
    {122, Part::Vat, k::Box37},                                    // 37
    {129, Part::Vat, k::Box38, Rounding::EachKey},                 // 38
    {130, Part::Vat, k::Box39, Rounding::EachKey},                 // 39
    {156, Part::Net, k::Box69, Rounding::None},                    // 69
    {148, Part::Net, k::Box25, Rounding::WholeOnlyInWholeMode},    // 25
    {149, Part::Vat, k::Box25, Rounding::WholeOnlyInWholeMode},    // 26
};

inline constexpr WorkingRule Working[] = {
    {251, Part::Net, k::StFull},     {201, Part::Vat, k::StFull},     {252, Part::Net, k::StMixed},
    {202, Part::Vat, k::StMixed},    {253, Part::Net, k::OtherFull},  {203, Part::Vat, k::OtherFull},
    {254, Part::Net, k::OtherMixed}, {204, Part::Vat, k::OtherMixed}, {205, Part::Vat, k::K131},
    {206, Part::Vat, k::K132},       {207, Part::Vat, k::K133},       {208, Part::Vat, k::K134},
    {209, Part::Vat, k::K136},       {210, Part::Vat, k::K138},
};

// Official boxes 43 to 48.
inline constexpr PurchaseRule Purchases[] = {
    {47, 251, 252, 0, true}, {51, 253, 254, 0, true}, {48, 201, 202}, {52, 203, 204},
    {132, 205, 206, 209}, {133, 207, 208, 210},
};

// The boxes of the JPK_V7M (1) / JPK_V7K (1) declaration part and the VAT-7 (20) / VAT-7K (14)
// items that make them: item, its printed box on the return, the file's P_n. A register box (the
// file's P_10..P_36, P_40..P_47) is also the K_n column its lines go to; the file's P_11 is the
// return's boxes 11 and 31 together (the supplier's side of art. 17 ust. 1 pkt 7 and 8 has no box
// of its own there). The refund's kind (the return's amounts 58..61, the file's marks 55..58) and
// the bad-debt correction (the file's P_68/P_69, in the return's register boxes) are no pair.
struct PoleJPK {
    Short item;
    Short poleVat7;
    Short poleJPK;
    bool rejestr;   // a column of the file's register
};
inline constexpr PoleJPK PolaJPK[] = {
    {58, 10, 10, true},   {144, 11, 11, true},  {191, 12, 12, true},  {61, 13, 13, true},   {145, 14, 14, true},
    {111, 15, 15, true},  {112, 16, 16, true},  {63, 17, 17, true},   {64, 18, 18, true},   {65, 19, 19, true},
    {66, 20, 20, true},   {123, 21, 21, true},  {59, 22, 22, true},   {125, 23, 23, true},  {126, 24, 24, true},
    {148, 25, 25, true},  {149, 26, 26, true},  {127, 27, 27, true},  {128, 28, 28, true},  {192, 29, 29, true},
    {193, 30, 30, true},  {80, 31, 11, true},   {81, 32, 31, true},   {82, 33, 32, true},   {116, 36, 33, true},
    {122, 37, 34, true},  {129, 38, 35, true},  {130, 39, 36, true},  {146, 40, 37, false}, {70, 41, 38, false},
    {29, 42, 39, false},  {47, 43, 40, true},   {48, 44, 41, true},   {51, 45, 42, true},   {52, 46, 43, true},
    {132, 47, 44, true},  {133, 48, 45, true},  {83, 49, 46, true},   {84, 50, 47, true},   {73, 51, 48, false},
    {93, 52, 49, false},  {118, 53, 50, false}, {94, 54, 51, false},  {96, 55, 52, false},  {97, 56, 53, false},
    {98, 57, 54, false},  {99, 62, 62, false},
};

}  // namespace vat7::g20

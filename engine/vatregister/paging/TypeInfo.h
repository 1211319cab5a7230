#pragma once
// Type reflection of the engine library: a compiled type description (the byte string the window
// runtime keeps for every declared record, queue or class) read into a list of field objects, and
// a cache of the 16 most recently used descriptions. The library makes the cache when it starts
// and releases it (with every description held) when it ends (`PamiecTypow`).
//
// The description: a group header (type 22, flag byte, LONG size, LONG number of entries nested,
// LONG byte length, then the texts of its flags), then one entry per field: type byte, flag byte,
// the type's own bytes (decimal 10/11: storage size and places; string 18-20: a packed length;
// group 22: three LONGs; reference 31: its size), then by flag bits the picture (4), the name (2)
// and the label (1) each ending with a zero byte, a packed offset step (8) and the dimensions
// (16: a count byte, then one packed number each). LONGs are little-endian. A packed number is a
// first byte b (value b & 31, then (b >> 5) & 3 further bytes each appended as the next lower
// byte, negative when b's top bit is set).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace paging {

inline constexpr Byte TypGrupy = 22;

// One field of a described structure (FieldInfoClass); a group carries the number of entries
// inside it (GroupFieldInfoClass).
struct FieldInfo {
    virtual ~FieldInfo() = default;
    FieldInfo* UpLevel = nullptr;   // the enclosing group (null at the top level)
    Byte TypeCode = 0;
    std::array<Long, 4> Dims{};     // array dimensions; 0 ends the list
    Byte Info = 0;                  // decimal places
    Long UnitSize = 0, TotalSize = 0;
    Long Offset = 0;                // inside the enclosing group
    FieldInfo* OverField = nullptr; // the earlier field this one is declared over
    std::string Picture, Name, Label;

    void UstawNazwe(std::string_view n);  // upper case
    void UstawEtykiete(std::string_view e) { Label = std::string(e); }
    void UstawPicture(std::string_view p) { Picture = std::string(p); }
    void UstawOverField(FieldInfo* f) { OverField = f; }
    // A first dimension of 0: no array. TotalSize follows.
    void UstawWymiary(Long d1, Long d2 = 0, Long d3 = 0, Long d4 = 0);
    void UstawDecimal(Byte typ, Long cyfry, Byte miejsca);  // size (cyfry / 2) + 1
    void UstawTyp(Byte typ, Long rozmiar);                  // rozmiar 0: the type's own size
    Long LiczbaElementow() const;                           // 1 without dimensions
};

struct GroupFieldInfo : FieldInfo {
    Long Nested = 0;  // description entries inside the group, nested ones included
};

// The fields in description order with a current position (0: none).
class FieldInfoList {
public:
    virtual ~FieldInfoList() = default;
    virtual void Kill() { Wyczysc(); }
    virtual Long Ilosc() const { return Long(q_.size()); }
    virtual FieldInfo* Biezacy() const;
    // At the 1-based position (0 or past the end: at the end); it becomes current.
    virtual void Dodaj(std::unique_ptr<FieldInfo> f, Long pozycja = 0);
    virtual void UsunBiezacy();
    virtual void Wyczysc();
    virtual FieldInfo* Pobierz(Long n);  // null (and no current entry) out of range
    virtual FieldInfo* Pierwszy() { return Pobierz(1); }
    virtual FieldInfo* Nastepny() { return Pobierz(Current + 1); }
    Long Current = 0;

private:
    std::vector<std::unique_ptr<FieldInfo>> q_;
};

class TypeInfo {
public:
    virtual ~TypeInfo() = default;
    // Reads the whole description (after a reset). False when it ends inside an entry or its
    // counts do not add up: the list is then left empty.
    bool Wczytaj(std::string_view opis);
    void Kill() { Fields.Wyczysc(); }
    FieldInfoList Fields;

private:
    bool czytajPole(Long offset, Long koniec);
    GroupFieldInfo* nest_ = nullptr;
    FieldInfo* last_ = nullptr;
    std::string_view reszta_;
};

// What the cache is keyed by: an object whose description the cache can read.
class KluczTypu {
public:
    virtual ~KluczTypu() = default;
    virtual std::string OpisTypu() const = 0;
};

// The 16 most recently used descriptions; entry 1 is the most recent.
class TypeInfoCache {
public:
    static constexpr Long Rozmiar = 16;
    virtual ~TypeInfoCache() = default;
    virtual void Kill() { lru_.clear(); }
    virtual Long Znajdz(const KluczTypu* k) const;  // entry number, 0 none
    virtual const KluczTypu* Klucz(Long i) const;
    virtual TypeInfo* Wartosc(Long i) const;
    virtual void Usun(Long i);                      // later entries move up
    virtual void WstawNaPoczatek();                 // room at entry 1; a full cache drops entry 16
    virtual TypeInfo* Przesun(Long i);              // entry i to the front; null out of range
    // Entry 1 := (key, description); without a description one is read from the key.
    TypeInfo* Zapamietaj(const KluczTypu* k, std::unique_ptr<TypeInfo> opis = {});
    Long LruItems() const { return Long(lru_.size()); }

private:
    struct Wpis {
        const KluczTypu* klucz = nullptr;
        std::unique_ptr<TypeInfo> opis;
    };
    std::vector<Wpis> lru_;
};

// The library's cache: made when the library starts, released when it ends.
TypeInfoCache& PamiecTypow();

}  // namespace paging

#include "engine/vatregister/paging/TypeInfo.h"

#include <algorithm>

#include "host/rt/text.h"

namespace paging {

// ---- fields ------------------------------------------------------------------------------------

void FieldInfo::UstawNazwe(std::string_view n) { Name = host::UPPER(std::string(n)); }

void FieldInfo::UstawWymiary(Long d1, Long d2, Long d3, Long d4) {
    Dims = {d1, d1 ? d2 : 0, d1 && d2 ? d3 : 0, d1 && d2 && d3 ? d4 : 0};
    TotalSize = UnitSize * LiczbaElementow();
}

void FieldInfo::UstawDecimal(Byte typ, Long cyfry, Byte miejsca) {
    TypeCode = typ;
    Info = miejsca;
    UnitSize = cyfry / 2 + 1;
}

void FieldInfo::UstawTyp(Byte typ, Long rozmiar) {
    TypeCode = typ;
    if (!rozmiar) {
        switch (typ) {
            case 1: rozmiar = 1; break;
            case 2: case 3: rozmiar = 2; break;
            case 4: case 5: case 6: case 7: case 8: case 13: case 42: case 43: rozmiar = 4; break;
            case 9: case 14: rozmiar = 8; break;
            default: break;
        }
    }
    UnitSize = rozmiar;
}

Long FieldInfo::LiczbaElementow() const {
    Long n = 1;
    for (Long d : Dims) {
        if (!d) break;
        n *= d;
    }
    return n;
}

// ---- the list ----------------------------------------------------------------------------------

FieldInfo* FieldInfoList::Biezacy() const {
    return Current >= 1 && Current <= Ilosc() ? q_[std::size_t(Current) - 1].get() : nullptr;
}

void FieldInfoList::Dodaj(std::unique_ptr<FieldInfo> f, Long pozycja) {
    if (pozycja < 1 || pozycja > Ilosc()) {
        q_.push_back(std::move(f));
        Current = Ilosc();
    } else {
        q_.insert(q_.begin() + (pozycja - 1), std::move(f));
        Current = pozycja;
    }
}

void FieldInfoList::UsunBiezacy() {
    if (!Biezacy()) return;
    q_.erase(q_.begin() + (Current - 1));
    if (Current > Ilosc()) Current = Ilosc();
}

void FieldInfoList::Wyczysc() {
    q_.clear();
    Current = 0;
}

FieldInfo* FieldInfoList::Pobierz(Long n) {
    Current = n >= 1 && n <= Ilosc() ? n : 0;
    return Biezacy();
}

// ---- reading a description --------------------------------------------------------------------

namespace {

// The unread rest of a description; every read checks that the bytes are there.
struct Czytnik {
    std::string_view& s;
    bool dobrze = true;

    Byte bajt() {
        if (s.empty()) return dobrze = false, Byte(0);
        const Byte b = Byte(s.front());
        s.remove_prefix(1);
        return b;
    }
    Long dlugi() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(bajt()) << (8 * i);
        return Long(std::int32_t(v));
    }
    Long spakowany() {
        const Byte b = bajt();
        Long v = b & 31;
        for (int i = 0, n = (b >> 5) & 3; i < n; ++i) v = (v << 8) | bajt();
        return (b & 0x80) ? -v : v;
    }
    std::string tekst() {
        const auto koniec = s.find('\0');
        if (koniec == std::string_view::npos) return dobrze = false, std::string();
        std::string t(s.substr(0, koniec));
        s.remove_prefix(koniec + 1);
        return t;
    }
};

}  // namespace

bool TypeInfo::Wczytaj(std::string_view opis) {
    Kill();
    nest_ = nullptr;
    last_ = nullptr;
    reszta_ = opis;
    if (!czytajPole(0, 0)) {
        Kill();
        return false;
    }
    return true;
}

// One entry at `offset`, `koniec` the furthest end read at its level; a group reads its children.
bool TypeInfo::czytajPole(Long offset, Long koniec) {
    Czytnik c{reszta_};
    const Byte typ = c.bajt();
    std::unique_ptr<FieldInfo> pole = typ == TypGrupy ? std::make_unique<GroupFieldInfo>() : std::make_unique<FieldInfo>();
    const Byte flagi = c.bajt();
    if (typ == 10 || typ == 11) {
        const Byte rozmiar = c.bajt();
        pole->UstawDecimal(typ, 2 * Long(rozmiar) - 1, c.bajt());
    } else if (typ >= 18 && typ <= 20) {
        pole->UstawTyp(typ, c.spakowany());
    } else if (typ == TypGrupy) {
        pole->UstawTyp(typ, c.dlugi());
        static_cast<GroupFieldInfo&>(*pole).Nested = c.dlugi();
        (void)c.dlugi();  // the description's length
    } else if (typ == 31) {
        pole->UstawTyp(typ, c.bajt());
    } else {
        pole->UstawTyp(typ, 0);
    }
    pole->UpLevel = nest_;
    if (flagi & 4) pole->UstawPicture(c.tekst());
    if (flagi & 2) pole->UstawNazwe(c.tekst());
    if (flagi & 1) pole->UstawEtykiete(c.tekst());
    if (flagi & 8) offset += c.spakowany();
    std::array<Long, 4> wymiary{};
    if (flagi & 16) {
        const Byte n = c.bajt();
        for (Byte i = 0; i < n; ++i) {
            const Long d = c.spakowany();
            if (i < 4) wymiary[i] = d;
        }
    }
    if (!c.dobrze || (typ == TypGrupy && static_cast<GroupFieldInfo&>(*pole).Nested < 0)) return false;
    if (!nest_) {
        pole->Offset = 0;
        pole->UstawWymiary(0);
    } else {
        pole->Offset = offset;
        if (offset < koniec) {
            // Declared over an earlier field of its group: the first one after the group at this offset.
            Long i = 1;
            while (i <= Fields.Ilosc() && Fields.Pobierz(i) != nest_) ++i;
            for (++i; i <= Fields.Ilosc(); ++i)
                if (FieldInfo* f = Fields.Pobierz(i); f->Offset == offset && f->UpLevel == nest_) {
                    pole->UstawOverField(f);
                    break;
                }
        }
        pole->UstawWymiary(wymiary[0], wymiary[1], wymiary[2], wymiary[3]);
    }
    FieldInfo* p = pole.get();
    last_ = p;
    Fields.Dodaj(std::move(pole));
    if (typ != TypGrupy) return true;

    auto* grupa = static_cast<GroupFieldInfo*>(p);
    nest_ = grupa;
    Long przeczytane = 0, o = 0, k = 0;
    while (przeczytane < grupa->Nested) {
        const Long przed = Fields.Ilosc();
        if (!czytajPole(o, k)) return false;
        przeczytane += Fields.Ilosc() - przed;  // a child group counts itself and its entries
        FieldInfo* f = Fields.Pobierz(przed + 1);
        o = f->Offset + f->TotalSize;
        k = std::max(k, o);
    }
    if (przeczytane != grupa->Nested) return false;
    last_ = grupa;
    nest_ = static_cast<GroupFieldInfo*>(grupa->UpLevel);
    return true;
}

// ---- the cache ---------------------------------------------------------------------------------

Long TypeInfoCache::Znajdz(const KluczTypu* k) const {
    for (std::size_t i = 0; i < lru_.size(); ++i)
        if (lru_[i].klucz == k) return Long(i + 1);
    return 0;
}

const KluczTypu* TypeInfoCache::Klucz(Long i) const {
    return i >= 1 && i <= LruItems() ? lru_[std::size_t(i) - 1].klucz : nullptr;
}

TypeInfo* TypeInfoCache::Wartosc(Long i) const {
    return i >= 1 && i <= LruItems() ? lru_[std::size_t(i) - 1].opis.get() : nullptr;
}

void TypeInfoCache::Usun(Long i) {
    if (i >= 1 && i <= LruItems()) lru_.erase(lru_.begin() + (i - 1));
}

void TypeInfoCache::WstawNaPoczatek() {
    if (LruItems() >= Rozmiar) Usun(Rozmiar);
    lru_.insert(lru_.begin(), Wpis{});
}

TypeInfo* TypeInfoCache::Przesun(Long i) {
    if (i < 1 || i > LruItems()) return nullptr;
    if (i > 1) std::rotate(lru_.begin(), lru_.begin() + (i - 1), lru_.begin() + i);
    return lru_.front().opis.get();
}

TypeInfo* TypeInfoCache::Zapamietaj(const KluczTypu* k, std::unique_ptr<TypeInfo> opis) {
    if (!opis) {
        opis = std::make_unique<TypeInfo>();
        if (k) (void)opis->Wczytaj(k->OpisTypu());
    }
    WstawNaPoczatek();
    lru_.front() = Wpis{k, std::move(opis)};
    return lru_.front().opis.get();
}

namespace {
// Made with the library, released (every description with it) when the library ends.
TypeInfoCache pamiecBiblioteki;
}  // namespace

TypeInfoCache& PamiecTypow() { return pamiecBiblioteki; }

}  // namespace paging

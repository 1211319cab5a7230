#include "host/rt/gid.h"

#include <atomic>
#include <charconv>
#include <cstdint>
#include <limits>

namespace host {
namespace {

std::atomic<Long> companyOfProcess{1};

template <class T>
void putLittleEndian(unsigned char* out, T value) {
    auto u = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<unsigned char>(u >> (8 * i));
}

template <class T>
T getLittleEndian(const unsigned char* in) {
    std::make_unsigned_t<T> u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<std::make_unsigned_t<T>>(in[i]) << (8 * i);
    return static_cast<T>(u);
}

std::string_view trimBlanks(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// One whole integer of type T, nothing else (a leading '+' is not accepted; '-' is).
template <class T>
std::optional<T> parseWhole(std::string_view t) {
    t = trimBlanks(t);
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

}  // namespace

Gid::Packed Gid::pack12() const {
    Packed b{};
    putLittleEndian(b.data(), Typ);
    putLittleEndian(b.data() + 2, Firma);
    putLittleEndian(b.data() + 6, Numer);
    putLittleEndian(b.data() + 10, Lp);
    return b;
}

Gid Gid::unpack12(const Packed& b) {
    return Gid{getLittleEndian<Short>(b.data()), getLittleEndian<Long>(b.data() + 2),
               getLittleEndian<Long>(b.data() + 6), getLittleEndian<Short>(b.data() + 10)};
}

Long currentCompany() { return companyOfProcess.load(std::memory_order_relaxed); }
void setCurrentCompany(Long firma) { companyOfProcess.store(firma, std::memory_order_relaxed); }

std::string GID2NORM(const Gid& g) {
    return std::to_string(g.Typ) + ':' + std::to_string(g.Firma) + ':' + std::to_string(g.Numer) + ':' +
           std::to_string(g.Lp);
}

std::string GID2NORM(const Gid::Packed& bytes) { return GID2NORM(Gid::unpack12(bytes)); }

std::optional<Gid> NORM2GID(std::string_view text) {
    std::string_view parts[4];
    for (int i = 0; i < 4; ++i) {
        std::size_t colon = text.find(':');
        if ((i < 3) != (colon != std::string_view::npos)) return std::nullopt;
        parts[i] = text.substr(0, colon);
        text = i < 3 ? text.substr(colon + 1) : std::string_view{};
    }
    auto typ = parseWhole<Short>(parts[0]);
    auto firma = parseWhole<Long>(parts[1]);
    auto numer = parseWhole<Long>(parts[2]);
    auto lp = parseWhole<Short>(parts[3]);
    if (!typ || !firma || !numer || !lp) return std::nullopt;
    return Gid{*typ, *firma, *numer, *lp};
}

Gid NUM2GID(Short typ, Long numer) { return Gid{typ, currentCompany(), numer, 0}; }

Gid NUM2GID(Short typ, Long firma, Long numer, Short lp) { return Gid{typ, firma, numer, lp}; }

std::string gidToText(const Gid& gid, std::size_t width) {
    Gid::Packed b = gid.pack12();
    std::string s(reinterpret_cast<const char*>(b.data()), b.size());
    if (width > s.size()) s.append(width - s.size(), ' ');
    return s;
}

Gid gidFromText(std::string_view text) {
    if (text.empty()) return Gid{};
    Gid::Packed b;
    b.fill(' ');
    for (std::size_t i = 0; i < b.size() && i < text.size(); ++i) b[i] = static_cast<unsigned char>(text[i]);
    return Gid::unpack12(b);
}

}  // namespace host

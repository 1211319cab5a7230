#include "forms/summary/callofstock_text.h"

#include <vector>

#include "host/rt/text.h"

namespace summary {
namespace {

// The text cut to `width` characters and padded with blanks to it.
std::string fit(std::string_view t, Short width) {
    std::string s = host::cut(t, std::size_t(width));
    s.append(std::size_t(width) - host::charLength(s), ' ');
    return s;
}

template <std::size_t N>
std::vector<std::string> slices(std::string_view text, const std::array<Short, N>& widths) {
    std::size_t total = 0;
    for (Short w : widths) total += std::size_t(w);
    const std::string padded = fit(text, Short(total));
    std::vector<std::string> parts;
    std::size_t byte = 0;
    for (Short w : widths) {
        const std::string part = host::cut(std::string_view(padded).substr(byte), std::size_t(w));
        byte += part.size();
        parts.push_back(host::CLIP(part));
    }
    return parts;
}

Long number(const std::string& t) {
    try {
        return t.empty() ? 0 : Long(std::stol(host::LEFT(t)));
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::string CallOffStockText::packMain(const CallOffStockDef& d) const {
    const auto& w = d.mainText;
    return fit(kraj, w[0]) + fit(nip, w[1]) + fit(akronim, w[2]) + fit(knaAkronim, w[3]);
}

std::string CallOffStockText::packReplaced(const CallOffStockDef& d) const {
    const auto& w = d.replacedText;
    return fit(zKraj, w[0]) + fit(zNip, w[1]) + fit(zAkronim, w[2]) + fit(std::to_string(zKntNumer), w[3]) +
           fit(std::to_string(zKnaIdGrupy), w[4]) + fit(std::to_string(zKnaId), w[5]) + fit(zKnaAkronim, w[6]);
}

void CallOffStockText::unpackMain(std::string_view text, const CallOffStockDef& d) {
    auto p = slices(text, d.mainText);
    kraj = p[0];
    nip = p[1];
    akronim = p[2];
    knaAkronim = p[3];
}

void CallOffStockText::unpackReplaced(std::string_view text, const CallOffStockDef& d) {
    auto p = slices(text, d.replacedText);
    zKraj = p[0];
    zNip = p[1];
    zAkronim = p[2];
    zKntNumer = number(p[3]);
    zKnaIdGrupy = number(p[4]);
    zKnaId = number(p[5]);
    zKnaAkronim = p[6];
}

}  // namespace summary

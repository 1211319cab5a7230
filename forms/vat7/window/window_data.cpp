// Applying a window data's chain of patches.
#include "forms/vat7/window/window_data.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "forms/vat7/window/period_range.h"
#include "host/rt/text.h"

namespace vat7 {
namespace {

using host::ui::ControlDef;
using host::ui::ControlType;

bool container(ControlType t) {
    return t == ControlType::Sheet || t == ControlType::Tab || t == ControlType::Group || t == ControlType::Option ||
           t == ControlType::Toolbar;
}

// The index of a control by label; throws when the window data names a control its base does not have
// (a patch that misses is a fault of the version's data, found by the version's own test).
std::size_t indexOf(const std::vector<ControlDef>& c, std::string_view label) {
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i].type != ControlType::End && host::iequals(c[i].label, label)) return i;
    throw std::logic_error("window patch names no control: " + std::string(label));
}

// One past the control at i and everything it contains.
std::size_t extentEnd(const std::vector<ControlDef>& c, std::size_t i) {
    if (!container(c[i].type)) return i + 1;
    int depth = 0;
    for (std::size_t j = i; j < c.size(); ++j) {
        if (container(c[j].type)) ++depth;
        else if (c[j].type == ControlType::End && --depth == 0) return j + 1;
    }
    return c.size();
}

void apply(std::vector<ControlDef>& c, const LayoutPatch& p) {
    using Op = LayoutPatch::Op;
    if (p.op == Op::TipAmounts) {
        bool found = false;
        for (auto& k : c) {
            const std::string_view l = k.label;
            if (k.type != ControlType::Spin || !k.picture.starts_with("@n-") || l.size() < p.label.size() ||
                !host::iequals(l.substr(0, p.label.size()), p.label))
                continue;
            k.tipText = std::string(p.arg);
            found = true;
        }
        if (!found) throw std::logic_error("window patch names no amount: " + std::string(p.label));
        return;
    }
    const std::size_t i = indexOf(c, p.label);
    switch (p.op) {
    case Op::Drop: c.erase(c.begin() + long(i), c.begin() + long(extentEnd(c, i))); break;
    case Op::Rename: c[i].label = std::string(p.arg); break;
    case Op::Text: c[i].text = std::string(p.arg); break;
    case Op::Tip: c[i].tipText = std::string(p.arg); break;
    case Op::Picture: c[i].picture = std::string(p.arg); break;
    case Op::Value: c[i].radioValue = std::string(p.arg); break;
    case Op::TipAmounts: break;
    case Op::Hide: c[i].startHidden = true; break;
    case Op::Show: c[i].startHidden = false; break;
    case Op::InsertAfter: {
        const auto at = c.begin() + long(extentEnd(c, i));
        if (p.makeRun) {
            const auto run = p.makeRun();
            c.insert(at, run.begin(), run.end());
        } else {
            c.insert(at, p.make());
        }
        break;
    }
    case Op::MoveAfter:
    case Op::MoveBefore: {
        std::vector<ControlDef> part(c.begin() + long(i), c.begin() + long(extentEnd(c, i)));
        c.erase(c.begin() + long(i), c.begin() + long(i + part.size()));
        const std::size_t cel = indexOf(c, p.arg);
        const std::size_t at = p.op == Op::MoveAfter ? extentEnd(c, cel) : cel;
        c.insert(c.begin() + long(at), part.begin(), part.end());
        break;
    }
    }
}

// The period spins of every window of the family (the header's fields, boxes 4 and 5 of page 1)
// take a real period only, as the lists' period spins do. A window that states its own range
// keeps it.
void zakresyOkresu(std::vector<ControlDef>& c, PeriodKind okres) {
    using namespace zakres_okresu;
    for (auto& k : c) {
        if (k.type != ControlType::Spin || k.valueRange) continue;
        if (host::iequals(k.label, "?PON:Rok") || host::iequals(k.label, "?VAT7:Tekst_109")) k.range(PierwszyRok, OstatniRok);
        else if (host::iequals(k.label, "?PON:Miesiac") || host::iequals(k.label, "?VAT7:Tekst_4")) k.range(1, ostatniOkres(okres));
    }
}

bool sameRow(const DispatchRow& a, const DispatchRow& b) {
    return host::iequals(a.label, b.label) && (a.events & b.events) != 0;
}

}  // namespace

std::vector<ControlDef> controlsOf(const WindowData& s) {
    std::vector<ControlDef> c = s.base ? controlsOf(*s.base) : s.controls();
    for (auto& p : s.layout) apply(c, p);
    return c;
}

std::vector<DispatchRow> dispatchOf(const WindowData& s) {
    std::vector<DispatchRow> d;
    if (s.base) d = dispatchOf(*s.base);
    else d.assign(s.dispatch.begin(), s.dispatch.end());
    for (auto& p : s.dispatchPatches) {
        if (p.op == DispatchPatch::Op::Add) {
            d.push_back(p.row);
            continue;
        }
        bool found = false;
        for (auto it = d.begin(); it != d.end(); ++it) {
            if (!sameRow(*it, p.row)) continue;
            found = true;
            if (p.op == DispatchPatch::Op::Drop) d.erase(it);
            else if (p.row.handler) *it = p.row;
            else it->skipInPass = p.row.skipInPass;
            break;
        }
        if (!found) throw std::logic_error("dispatch patch names no row: " + std::string(p.row.label));
    }
    return d;
}

std::string listFormatOf(const WindowData& s, std::string_view list) {
    for (auto& f : s.listFormats)
        if (host::iequals(f.list, list)) return std::string(f.format);
    return s.base ? listFormatOf(*s.base, list) : std::string{};
}

std::vector<RibbonItem> ribbonOf(const WindowData& s) {
    if (!s.base) return {s.ribbon.begin(), s.ribbon.end()};
    auto r = ribbonOf(*s.base);
    for (auto& z : s.ribbon) {
        if (z.after.empty()) {
            for (auto& b : r)
                if (host::iequals(b.control, z.control)) b = z;
            continue;
        }
        const auto at = std::find_if(r.begin(), r.end(), [&](const RibbonItem& b) { return host::iequals(b.control, z.after); });
        if (at == r.end()) throw std::logic_error("ribbon patch names no item: " + std::string(z.after));
        r.insert(at + 1, z);
    }
    return r;
}

std::string labelOf(const WindowData& s, std::string_view label) {
    std::string l = s.base ? labelOf(*s.base, label) : std::string(label);
    for (auto& p : s.layout)
        if (p.op == LayoutPatch::Op::Rename && host::iequals(p.label, l)) l = std::string(p.arg);
    return l;
}

std::string_view iconOf(const WindowData& s) {
    if (!s.icon.empty() || !s.base) return s.icon;
    return iconOf(*s.base);
}

std::span<const WindowObject> objectsOf(const WindowData& s) {
    if (!s.objects.empty() || !s.base) return s.objects;
    return objectsOf(*s.base);
}

Handler recalculationOf(const WindowData& s) {
    if (s.recalculation || !s.base) return s.recalculation;
    return recalculationOf(*s.base);
}

std::string_view splitOrientationOf(const WindowData& s) {
    if (!s.splitOrientation.empty() || !s.base) return s.splitOrientation;
    return splitOrientationOf(*s.base);
}

SaveReenabling saveReenablingOf(const WindowData& s) {
    if (s.saveReenabling != SaveReenabling::Base) return s.saveReenabling;
    return s.base ? saveReenablingOf(*s.base) : SaveReenabling::BeforeTakers;
}

TotalsBanned totalsBannedOf(const WindowData& s) {
    if (s.totalsBanned != TotalsBanned::Base) return s.totalsBanned;
    return s.base ? totalsBannedOf(*s.base) : TotalsBanned::Disabled;
}

PrePostingSort prePostingSortOf(const WindowData& s) {
    if (s.prePostingSort != PrePostingSort::Base) return s.prePostingSort;
    return s.base ? prePostingSortOf(*s.base) : PrePostingSort::None;
}

std::span<const Kotwica> anchorsOf(const WindowData& s) {
    if (!s.anchors.empty()) return s.anchors;
    return s.base ? anchorsOf(*s.base) : std::span<const Kotwica>{};
}

bool anchorsAloneOf(const WindowData& s) {
    if (!s.anchors.empty()) return s.anchorsAlone;
    return s.base && anchorsAloneOf(*s.base);
}

AttachmentArrows attachmentArrowsOf(const WindowData& s) {
    if (s.attachmentArrows != AttachmentArrows::Base) return s.attachmentArrows;
    return s.base ? attachmentArrowsOf(*s.base) : AttachmentArrows::AfterRegistry;
}

std::span<const std::string_view> tablesOf(const WindowData& s) {
    if (!s.tables.empty()) return s.tables;
    return s.base ? tablesOf(*s.base) : TabeleRodziny;
}

ToolbarStrip toolbarStripOf(const WindowData& s) {
    if (s.toolbarStrip != ToolbarStrip::Base) return s.toolbarStrip;
    return s.base ? toolbarStripOf(*s.base) : ToolbarStrip::Registered;
}

const host::ui::WindowDef& windowDefOf(const FormVersion& v) {
    static std::mutex m;
    static std::map<const FormVersion*, std::unique_ptr<host::ui::WindowDef>> defs;
    std::lock_guard lock(m);
    auto& d = defs[&v];
    if (!d) {
        auto controls = controlsOf(*v.window);
        zakresyOkresu(controls, v.period);
        for (auto& c : controls)
            if (c.type == ControlType::List) c.picture = listFormatOf(*v.window, c.label);
        d = std::make_unique<host::ui::WindowDef>(std::string(v.id.title), std::string(v.id.procedureName),
                                                  std::move(controls));
        d->iconName = std::string(iconOf(*v.window));
    }
    return *d;
}

}  // namespace vat7

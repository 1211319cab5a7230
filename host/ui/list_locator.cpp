#include "host/ui/list_locator.h"

#include "host/rt/text.h"
#include "host/ui/events.h"

namespace host::ui {
namespace {

// The character a key types into the locator (0: none).
char znakKlawisza(Long key) {
    if (KEY::modifiers(key) & ~KEY::Shift) return 0;
    const Long k = KEY::code(key);
    if ((k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z')) return char(k);
    if (k == KEY::Space) return ' ';
    return 0;
}

bool zaczynaSie(const std::string& wpis, const std::string& szukany) {
    const std::string w = UPPER(CLIP(LEFT(wpis)));
    return w.compare(0, szukany.size(), szukany) == 0;
}

}  // namespace

void ListLocatorClass::Init(Window& w, std::string_view lista) {
    w_ = &w;
    lista_ = w.id(lista);
    szukany_.clear();
    for (Long k = '0'; k <= '9'; ++k) w.alert(k, lista_);
    for (Long k = 'A'; k <= 'Z'; ++k) w.alert(k, lista_), w.alert(k | KEY::Shift, lista_);
    w.alert(KEY::Space, lista_);
    w.alert(KEY::Backspace, lista_);
}

bool ListLocatorClass::TakeEvent(Long event) {
    if (!w_ || !lista_ || w_->field() != lista_) return false;
    if (event == EVENT::PreAlertKey) return false;
    if (event != EVENT::AlertKey) {
        // A choice of the user's own: the next key searches from the beginning.
        if (event == EVENT::NewSelection || event == EVENT::Accepted) szukany_.clear();
        return false;
    }
    const Long key = w_->current().key;
    std::string szukany;
    if (KEY::code(key) == KEY::Backspace && KEY::modifiers(key) == 0) {
        if (!szukany_.empty()) szukany_.pop_back();
        return false;
    } else if (const char z = znakKlawisza(key)) {
        szukany = szukany_ + z;
    } else {
        return false;
    }
    const auto wpisy = w_->from(lista_);
    auto znajdz = [&](const std::string& s) -> Long {
        for (std::size_t i = 0; i < wpisy.size(); ++i)
            if (zaczynaSie(wpisy[i], s)) return Long(i) + 1;
        return 0;
    };
    Long n = znajdz(szukany);
    if (!n && szukany.size() > 1) {
        szukany = std::string(1, szukany.back());
        n = znajdz(szukany);
    }
    if (!n) return false;
    szukany_ = szukany;
    if (n == w_->selection(lista_)) return false;
    w_->setSelection(lista_, n);
    return true;
}

}  // namespace host::ui

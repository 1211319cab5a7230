#include "host/rt/errors.h"

namespace host {
namespace {
struct Slots {
    int code = 0;
    std::string text, fcode, ftext;
};
Slots& slots() {
    thread_local Slots s;
    return s;
}
// The host's own texts of its error codes, in the users' language.
const char* defaultText(int code) {
    switch (code) {
        case ErrNoRecords: return "Brak rekordów";
        case ErrNotFound: return "Nie znaleziono rekordu";
        case ErrNotOpen: return "Plik nie jest otwarty";
        case ErrReopenView: return "Niepoprawny klucz widoku";
        case ErrDuplicateKey: return "Powtórzona wartość klucza";
        case ErrChangedByOther: return "Rekord został zmieniony przez innego użytkownika";
        case ErrFileSystem: return "Błąd systemu plików";
        default: return "";
    }
}
}  // namespace

int ERRORCODE() { return slots().code; }
const std::string& ERROR() { return slots().text; }
const std::string& FERRORCODE() { return slots().fcode; }
const std::string& FERROR() { return slots().ftext; }

void setError(int code, std::string text) {
    auto& s = slots();
    s.code = code;
    s.text = text.empty() ? defaultText(code) : std::move(text);
    s.fcode.clear();
    s.ftext.clear();
}

void setFileError(int code, std::string text, std::string fileCode, std::string fileText) {
    setError(code, std::move(text));
    slots().fcode = std::move(fileCode);
    slots().ftext = std::move(fileText);
}

void clearError() { slots() = Slots{}; }

ErrorSlotsGuard::ErrorSlotsGuard()
    : code_(slots().code), text_(slots().text), fcode_(slots().fcode), ftext_(slots().ftext) {}
ErrorSlotsGuard::~ErrorSlotsGuard() {
    auto& s = slots();
    s.code = code_;
    s.text = text_;
    s.fcode = fcode_;
    s.ftext = ftext_;
}

}  // namespace host

#include "host/svc/messages.h"
#include "host/svc/message_box.h"

#include <map>
#include <mutex>
#include <utility>

#include "host/svc/error_manager.h"

namespace host::svc {
namespace {

using K = MessageKind;

// Texts of our own. Messages whose wording the caller supplies are only placeholders.
//
// The texts a caller passes fill the slots in the order these texts number them, whatever order a
// form's description names them in: a message about a table takes the table first. 120 takes the
// table, the record's identifier (or the error text where no one record failed), the place (the
// routine or the statement: "DELETE", "SELECT", "Update ...") and a further text such as the
// file error; 1010 to 1014 take the table (or the table with its routine text, "PodNag -
// Modyfikacja załączników") and then the file error text. So "120 with "DELETE" and "PodElem""
// and "1012 with the file error text and "PodNag"" are (120, "PodElem", id, "DELETE") and
// (1012, "PodNag", error) on every form.
const std::vector<MessageDef>& seedMessages() {
    static const std::vector<MessageDef> seed = {
        {0, K::Information, ButtonsOk, ButtonOk, "%1"},  // the plain message box (MS)
        {114, K::Information, ButtonsYesNo, ButtonNo, "Nie znaleziono: %1. Czy dodać nową pozycję?"},
        {115, K::Warning, ButtonsOk, ButtonOk, "Program pracuje w trybie tylko do odczytu."},
        {120, K::Error, ButtonsOk, ButtonOk, "Nie udało się odczytać lub zapisać rekordu. Tabela: %1, identyfikator: %2, miejsce: %3 %4"},
        {904, K::Error, ButtonsOk, ButtonOk, "Nieprawidłowa nazwa pliku: %1 %2"},
        {932, K::Information, ButtonsOkCancel, ButtonCancel, "Czy usunąć wybrany zapis?"},
        {1000, K::Error, ButtonsOk, ButtonOk, "Błąd operacji na danych (kod %1): %2 %3 %4"},
        {1002, K::Error, ButtonsOk, ButtonOk, "Nieoczekiwana wartość: %1 %2 %3 %4"},
        {1010, K::Error, ButtonsOk, ButtonOk, "Błąd odczytu rekordu z tabeli %1. %2"},
        {1011, K::Error, ButtonsOk, ButtonOk, "Błąd dodawania rekordu do tabeli %1. %2"},
        {1012, K::Error, ButtonsOk, ButtonOk, "Błąd aktualizacji rekordu w tabeli %1. %2"},
        {1013, K::Error, ButtonsOk, ButtonOk, "Błąd usuwania rekordu z tabeli %1. %2"},
        {1014, K::Error, ButtonsOk, ButtonOk, "Nie można rozpocząć transakcji. %1 %2"},
        {1024, K::Error, ButtonsOk, ButtonOk,
         "Nie można ponownie odczytać rekordu. Mógł zostać zmieniony lub usunięty przez innego użytkownika."},
        {1213, K::Information, ButtonsYesNoCancel, ButtonYes, "Wprowadzono zmiany. Czy zapisać zmiany?"},
        {2041, K::Error, ButtonsOk, ButtonOk, "Dokument jest korektą ręczną. Nie można go ponownie korygować."},
        {2861, K::Error, ButtonsOk, ButtonOk, "%1 %2 %3 %4"},
        {2862, K::Warning, ButtonsOk, ButtonOk, "%1 %2 %3 %4"},
        {3559, K::Information, ButtonsYesNo, ButtonNo,
         "Zmiana statusu na \"Usunięta\" usunie zawartość list deklaracji. Czy kontynuować?"},
        {6042, K::Information, ButtonsYesNo, ButtonNo, "Czy przenieść dane wybranego zestawu?"},
        {6106, K::Error, ButtonsOk, ButtonOk, "Nie znaleziono pozycji w kolejce %1. Kod błędu: %2"},
        {8048, K::Information, ButtonsOk, ButtonOk, "Zmieniono numer dokumentu: %1"},
        {8089, K::Error, ButtonsOk, ButtonOk, "Nieobsługiwana wersja formularza deklaracji: %1 %2"},
        {8090, K::Information, ButtonsOk, ButtonOk, "Funkcja niedostępna: %1 (brak procedury %2)."},
        {8094, K::Information, ButtonsOk, ButtonOk, "Zapisano plik rejestru VAT: %1 (dokumentów: %2)."},
        {8095, K::Information, ButtonsYesNo, ButtonNo, "Plik %1 już istnieje. Czy zastąpić go?"},
        {8096, K::Information, ButtonsOk, ButtonOk, "Nic nie zapisano: plik %1 zostaje bez zmian."},
        {8097, K::Information, ButtonsOk, ButtonOk,
         "Plik rejestru VAT nie został zapisany: %1 (plik %2 zostaje bez zmian)."},
        {8098, K::Information, ButtonsYesNo, ButtonNo,
         "Okres deklaracji (%1) jeszcze się nie zakończył: kończy się %2. Czy mimo to zmienić status na \"%3\"?"},
        {8099, K::Information, ButtonsOk, ButtonOk,
         "Pozycje wierzyciela załącznika VAT-ZD (%1) nie zostały zapisane: deklaracja nie zgłasza zawiadomienia "
         "VAT-ZD (pole zawiadomienia \"2. nie\"). Aby je zachować, zaznacz w nim \"1. tak\" i wygeneruj pozycje "
         "ponownie."},
        {8100, K::Information, ButtonsOk, ButtonOk,
         "Lista nie ma dokumentu do eksportu. Cały rejestr roku eksportuje Ctrl+kliknięcie przycisku."},
        {8101, K::Information, ButtonsOk, ButtonOk,
         "Nie wybrano rodzaju nowej deklaracji. Wybierz go w menu \"Nowa deklaracja\", a potem naciśnij \"Nowy\"."},
        {8102, K::Information, ButtonsOk, ButtonOk,
         "Program dostarcza nowszą treść definicji %1, ale definicję w tej bazie zmieniono, więc zostaje bez zmian. "
         "Nową treść przyjmuje (zmiany w definicji przepadną) polecenie: %2"},
        {8103, K::Error, ButtonsOk, ButtonOk, "%1"},
        {8104, K::Information, ButtonsOk, ButtonOk, "Definicja %1 ma teraz treść, którą dostarcza program."},
        // A declaration deleted from its list: the settlement is undone in the declaration itself.
        {8105, K::Error, ButtonsOk, ButtonOk,
         "%1: deklaracji nie można usunąć, bo jej płatność została rozliczona. Najpierw usuń rozliczenie: otwórz "
         "deklarację, na zakładce \"Płatności\" zaznacz wiersz rozliczenia pod płatnością i naciśnij \"Usuń\"."},
        {8106, K::Information, ButtonsYesNo, ButtonNo,
         "Zmiana okresu wyczyści wartości wpisane w pola deklaracji. Czy zmienić okres?"},
        {8120, K::Information, ButtonsOk, ButtonOk,
         "Program dodał do tej bazy definicję %1, której w niej nie było (baza sprzed tej definicji albo definicję "
         "usunięto). Jeśli ma jej nie być, usuń ją w liście definicji deklaracji (DPNLISTA): program nie doda jej "
         "ponownie."},
        {8154, K::Warning, ButtonsOk, ButtonOk,
         "Stawka %1 nie mieści się w pozycjach formularza. Kwoty tej stawki nie zostały uwzględnione."},
        {8254, K::Error, ButtonsOk, ButtonOk, "Deklaracji o tym statusie nie można usunąć."},
        {8262, K::Error, ButtonsOk, ButtonOk, "Opis analityczny jest zatwierdzony. Nie można usunąć pozycji."},
        {8291, K::Information, ButtonsYesNo, ButtonNo,
         "Za ten okres istnieje już deklaracja. Czy nowa deklaracja ma być korektą?"},
        {8321, K::Error, ButtonsOk, ButtonOk, "Nie znaleziono urzędu skarbowego."},
        // Where the settlement is undone: the payments tab of every declaration window that meets
        // it (the VAT forms, the declaration editor) has the settlement's row under its payment.
        {8322, K::Error, ButtonsOk, ButtonOk,
         "Płatność deklaracji została rozliczona. Operacja anulowana. Najpierw usuń rozliczenie: na zakładce "
         "\"Płatności\" formularza deklaracji zaznacz wiersz rozliczenia pod płatnością i naciśnij \"Usuń\"."},
        {8325, K::Information, ButtonsOk, ButtonOk, "Deklaracja za okres %1 zostanie otwarta w innej wersji formularza."},
        {8331, K::Error, ButtonsOk, ButtonOk,
         "Nie znaleziono zaakceptowanej deklaracji %2 w %1. Korekta nie może zostać wyliczona."},
        {8356, K::Warning, ButtonsOk, ButtonOk, "Definicja deklaracji nie jest autoryzowana (brak sumy kontrolnej)."},
        {8357, K::Error, ButtonsOk, ButtonOk, "Suma kontrolna definicji deklaracji jest nieprawidłowa."},
        {8363, K::Error, ButtonsOk, ButtonOk, "Załącznik %1 został już dodany do deklaracji."},
        {8450, K::Error, ButtonsOk, ButtonOk, "Za ten okres istnieje deklaracja w innej wersji formularza. %1 %2"},
        {8451, K::Error, ButtonsOk, ButtonOk,
         "Istnieje późniejsza korekta deklaracji za ten okres w tej wersji. Nie można zmienić statusu."},
        {8458, K::Error, ButtonsOk, ButtonOk, "Nie wypełniono pola \"Kraj\"."},
        {8525, K::Error, ButtonsOk, ButtonOk,
         "Załącznik kwartalny można dodać do deklaracji miesięcznej tylko w ostatnim miesiącu kwartału."},
        {8526, K::Error, ButtonsOk, ButtonOk, "Błąd kopiowania wyrażeń definicji: %1"},
        {8527, K::Information, ButtonsOk, ButtonOk, "Skopiowano wyrażenia z poprzedniej wersji definicji."},
        {8528, K::Information, ButtonsYesNo, ButtonNo,
         "Czy skopiować wyrażenia pól definiowalnych z poprzedniej wersji definicji?"},
        {30414, K::Information, ButtonsOk, ButtonOk, "%1 %2 %3 %4"},
        {30415, K::Error, ButtonsOk, ButtonOk, "%1 %2 %3 %4"},
        {30419, K::Information, ButtonsOk, ButtonOk, "Tego zapisu nie można otworzyć z tego miejsca."},
        {30420, K::Error, ButtonsOk, ButtonOk, "Brak uprawnień do płatności tego typu."},
        {30468, K::Information, ButtonsYesNo, ButtonNo, "%1 %2 %3 %4"},
        {30522, K::Error, ButtonsOk, ButtonOk, "%1 %2 %3 %4"},
        {30560, K::Information, ButtonsOk, ButtonOk, "%1 %2 %3 %4"},
        {30749, K::Information, ButtonsYesNo, ButtonNo, "%1 %2 %3 %4"},
        {31023, K::Information, ButtonsYesNo, ButtonNo, "Czy na pewno usunąć %1?"},  // what: "deklarację", "pozycję"...
    };
    return seed;
}

const std::vector<MessageDef>& seedWarnings() {
    static const std::vector<MessageDef> seed = {
        {15, K::Error, ButtonsOk, ButtonOk, "Nie udało się zapisać rekordu %1. Rekord mógł zostać zmieniony przez innego użytkownika."},
        {18, K::Error, ButtonsYesNoCancel, ButtonCancel, "Nie udało się usunąć rekordu %1. Czy ponowić próbę?"},
        {24, K::Error, ButtonsOk, ButtonOk, "Zapis spowoduje powtórzenie wartości klucza: %1"},
        {25, K::Error, ButtonsRetryCancel, ButtonCancel, "Nie udało się dodać rekordu %1."},
        {33, K::Information, ButtonsYesNoCancel, ButtonCancel, "Rekord został zmieniony. Czy zapisać zmiany?"},
        {35, K::Error, ButtonsOk, ButtonOk, "Błąd odczytu danych %1."},
        {36, K::Error, ButtonsOk, ButtonOk, "Nie udało się otworzyć lub uporządkować widoku danych %1."},
        {101, K::Warning, ButtonsOk, ButtonOk, "Ten dokument jest już otwarty w innym oknie."},
        {102, K::Warning, ButtonsOk, ButtonOk,
         "Nie można teraz zamknąć okna bez zapisu ani zablokować zapisu: zmiany czekają na zapis. Zapisz je przyciskiem \"Zapisz\"."},
    };
    return seed;
}

struct Catalogs {
    std::mutex mutex;
    std::map<Long, MessageDef> messages, warnings;
    Catalogs() {
        for (const auto& d : seedMessages()) messages[d.number] = d;
        for (const auto& d : seedWarnings()) warnings[d.number] = d;
    }
    std::map<Long, MessageDef>& of(MessageOrigin o) { return o == MessageOrigin::Message ? messages : warnings; }
};

Catalogs& catalogs() {
    static Catalogs c;
    return c;
}

struct ThreadMessages {
    std::vector<ShownMessage> shown;
    ScriptedAnswers script;
    AnswerSource* source = nullptr;
};

ThreadMessages& threadMessages() {
    thread_local ThreadMessages t;
    return t;
}

std::mutex& handlerMutex() {
    static std::mutex m;
    return m;
}
UnscriptedHandler& handlerSlot() {
    static UnscriptedHandler h;
    return h;
}

// The catalog text with the texts put in. An empty text takes one blank next to it along, so
// that texts left out leave no gaps; the caller's texts themselves are never changed.
std::string format(std::string_view templ, const std::array<std::string_view, 4>& texts) {
    std::string out;
    out.reserve(templ.size() + 64);
    for (std::size_t i = 0; i < templ.size(); ++i) {
        char c = templ[i];
        if (c == '%' && i + 1 < templ.size() && templ[i + 1] >= '1' && templ[i + 1] <= '4') {
            std::string_view v = texts[std::size_t(templ[i + 1] - '1')];
            ++i;
            bool blankAfter = i + 1 < templ.size() && templ[i + 1] == ' ';
            bool atEnd = i + 1 == templ.size();
            if (!v.empty()) {
                out += v;
            } else if (!out.empty() && out.back() == ' ' && (blankAfter || atEnd)) {
                out.pop_back();
            } else if (out.empty() && blankAfter) {
                ++i;
            }
            continue;
        }
        out += c;
    }
    return out;
}

bool validAnswer(Short buttons, Short answer) {
    return answer != 0 && (buttons & answer) == answer && (answer & (answer - 1)) == 0;
}

}  // namespace

std::vector<Short> buttonsOf(Short buttons) {
    std::vector<Short> r;
    for (Short b : {ButtonOk, ButtonYes, ButtonNo, ButtonRetry, ButtonCancel})
        if (buttons & b) r.push_back(b);
    return r;
}

std::string_view buttonCaption(Short button) {
    switch (button) {
        case ButtonOk: return "OK";
        case ButtonYes: return "Tak";
        case ButtonNo: return "Nie";
        case ButtonRetry: return "Ponów";
        case ButtonCancel: return "Anuluj";
        default: return "";
    }
}

std::string_view buttonName(Short button) {
    switch (button) {
        case ButtonOk: return "ok";
        case ButtonYes: return "yes";
        case ButtonNo: return "no";
        case ButtonRetry: return "retry";
        case ButtonCancel: return "cancel";
        default: return "";
    }
}

std::string unansweredReason(const ShownMessage& m) {
    std::string r;
    if (m.refusedAnswer) {
        r = "answer " + std::to_string(m.refusedAnswer) + " is not a button of question " + std::to_string(m.number) +
            " (";
        const char* sep = "";
        for (Short b : buttonsOf(m.buttons)) {
            r += sep + std::string(buttonCaption(b));
            sep = ", ";
        }
        r += ")";
    } else {
        r = "unscripted question " + std::to_string(m.number);
    }
    return r + ": " + m.text;
}

namespace {

Short unscriptedAnswer(const ShownMessage& m) {
    UnscriptedHandler handler;
    {
        std::lock_guard lock(handlerMutex());
        handler = handlerSlot();
    }
    if (handler) {
        try {
            return handler(m);
        } catch (...) {
            // A failing handler (a test's) must not unwind through the module's code.
        }
    }
    return defaultUnscriptedAnswer(m);
}

// Counts a message dialog as open while it is put up and answered.
struct OtwarteOkno {
    OtwarteOkno() { ++G_OTWARTEOKNOHYKERR; }
    ~OtwarteOkno() { --G_OTWARTEOKNOHYKERR; }
    OtwarteOkno(const OtwarteOkno&) = delete;
    OtwarteOkno& operator=(const OtwarteOkno&) = delete;
};

Short show(MessageOrigin origin, Long number, std::array<std::string_view, 4> texts) {
    auto& t = threadMessages();
    OtwarteOkno otwarte;
    ShownMessage m;
    try {
        MessageDef def = messageDef(origin, number);
        m.origin = origin;
        m.number = number;
        for (std::size_t i = 0; i < 4; ++i) m.texts[i] = std::string(texts[i]);
        m.text = format(def.text, texts);
        m.kind = def.kind;
        m.buttons = def.buttons;
        m.defaultButton = def.defaultButton;
        m.answer = ButtonOk;

        ErrorManagerClass& oge = OGE();
        if (m.question()) {
            std::optional<Short> a;
            try {
                a = answerSource().answer(m);
            } catch (...) {
                a.reset();
            }
            if (a && validAnswer(m.buttons, *a)) {
                m.answer = *a;
            } else {
                // An answer that is none of the question's buttons is refused: the question goes
                // to the unscripted handler (a test fails) rather than acting on a button never
                // offered.
                if (a) m.refusedAnswer = *a;
                m.unscripted = true;
                m.answer = unscriptedAnswer(m);
            }
        } else if (oge.GetCaptureMode() != 0) {
            m.captured = true;
            oge.SystemLog().Dopisz(static_cast<Short>(m.kind), m.text);
        }
        t.shown.push_back(m);
        try {
            answerSource().shown(t.shown.back());
        } catch (...) {
        }
        return m.answer;
    } catch (...) {
        // Out of memory or a broken driver: the message counts as dismissed with its default.
        return m.defaultButton ? m.defaultButton : ButtonOk;
    }
}

}  // namespace

MessageDef messageDef(MessageOrigin origin, Long number) {
    auto& c = catalogs();
    {
        std::lock_guard lock(c.mutex);
        auto& cat = c.of(origin);
        if (auto it = cat.find(number); it != cat.end()) return it->second;
    }
    MessageDef d;
    d.number = number;
    d.kind = MessageKind::Error;
    d.text = (origin == MessageOrigin::Message ? "Komunikat nr " : "Ostrzeżenie nr ") + std::to_string(number) +
             ": %1 %2 %3 %4";
    return d;
}

bool hasMessageDef(MessageOrigin origin, Long number) {
    auto& c = catalogs();
    std::lock_guard lock(c.mutex);
    return c.of(origin).count(number) != 0;
}

void defineMessage(MessageOrigin origin, MessageDef def) {
    if (def.buttons == 0) def.buttons = ButtonsOk;
    if (!validAnswer(def.buttons, def.defaultButton)) {
        // The default must be one of the buttons: take the last (the "safe" one: No, Cancel).
        for (Short b = ButtonCancel; b != 0; b = Short(b >> 1))
            if (def.buttons & b) {
                def.defaultButton = b;
                break;
            }
    }
    auto& c = catalogs();
    std::lock_guard lock(c.mutex);
    c.of(origin)[def.number] = std::move(def);
}

const std::vector<ShownMessage>& shownMessages() { return threadMessages().shown; }
void clearShownMessages() { threadMessages().shown.clear(); }

namespace {
struct Failures {
    std::size_t count = 0;
    std::string procedure, last;
};
Failures& threadFailures() {
    thread_local Failures f;
    return f;
}
}  // namespace
void noteFailedOperation(std::string procedure, std::string what) {
    ++threadFailures().count;
    threadFailures().procedure = std::move(procedure);
    threadFailures().last = std::move(what);
}
const std::string& lastFailedProcedure() { return threadFailures().procedure; }
std::size_t failedOperationCount() { return threadFailures().count; }
const std::string& lastFailedOperation() { return threadFailures().last; }
const ShownMessage* lastShownMessage() {
    auto& s = threadMessages().shown;
    return s.empty() ? nullptr : &s.back();
}

void ScriptedAnswers::push(Short answer, Long forNumber, MessageOrigin origin) {
    queue_.push_back({answer, forNumber, origin});
}

std::optional<Short> ScriptedAnswers::answer(const ShownMessage& question) {
    if (queue_.empty()) return std::nullopt;
    const Entry& e = queue_.front();
    if (e.number != 0 && (e.number != question.number || e.origin != question.origin)) return std::nullopt;
    Short a = e.answer;
    queue_.pop_front();
    return a;
}

ScriptedAnswers& scriptedAnswers() { return threadMessages().script; }
void pushAnswer(Short answer, Long forNumber) { scriptedAnswers().push(answer, forNumber, MessageOrigin::Message); }
void pushWarningAnswer(Short answer, Long forId) {
    scriptedAnswers().push(answer, forId, MessageOrigin::StandardWarning);
}

AnswerSource& answerSource() {
    auto& t = threadMessages();
    return t.source ? *t.source : t.script;
}
void setAnswerSource(AnswerSource* source) { threadMessages().source = source; }

PytaniaPowtorzone::PytaniaPowtorzone()
    : poprzedni_(&answerSource()), wlasnyPoprzedni_(poprzedni_ == &threadMessages().script) {
    setAnswerSource(this);
}
PytaniaPowtorzone::~PytaniaPowtorzone() { zakoncz(); }
void PytaniaPowtorzone::zakoncz() {
    if (!aktywny_) return;
    aktywny_ = false;
    setAnswerSource(wlasnyPoprzedni_ ? nullptr : poprzedni_);
}

namespace {
std::string kluczPytania(const ShownMessage& m) {
    return std::to_string(int(m.origin)) + ":" + std::to_string(m.number) + ":" + m.text;
}
}  // namespace

std::optional<Short> PytaniaPowtorzone::answer(const ShownMessage& question) {
    pomin_ = false;
    if (!powtorka_) return poprzedni_->answer(question);
    const std::string klucz = kluczPytania(question);
    for (const auto& [k, a] : odpowiedzi_)
        if (k == klucz) {
            pomin_ = true;
            return a;
        }
    if (!nowe_) nowe_ = question.text;
    for (Short b : {ButtonNo, ButtonCancel})
        if (question.buttons & b) return b;
    return question.defaultButton;
}

void PytaniaPowtorzone::shown(const ShownMessage& m) {
    if (m.question() && !powtorka_) odpowiedzi_.emplace_back(kluczPytania(m), m.answer);
    const bool pomin = m.question() && pomin_;
    pomin_ = false;
    if (!pomin) poprzedni_->shown(m);
}
void PytaniaPowtorzone::logReviewed(std::string_view title, std::string_view rendered) {
    poprzedni_->logReviewed(title, rendered);
}
void PytaniaPowtorzone::logReviewedInPieces(std::string_view title, const LogPieces& text) {
    poprzedni_->logReviewedInPieces(title, text);
}

void setUnscriptedQuestionHandler(UnscriptedHandler handler) {
    std::lock_guard lock(handlerMutex());
    handlerSlot() = std::move(handler);
}

Short defaultUnscriptedAnswer(const ShownMessage& question) { return question.defaultButton; }

void resetMessagesForThread() {
    auto& t = threadMessages();
    t.shown.clear();
    t.script.clear();
    t.source = nullptr;
}

}  // namespace host::svc

namespace host {

std::atomic<Long> G_OTWARTEOKNOHYKERR{0};

Short HYKERR(Long number, std::string_view t1, std::string_view t2, std::string_view t3, std::string_view t4) {
    return svc::show(svc::MessageOrigin::Message, number, {t1, t2, t3, t4});
}

Short MS(std::string_view tekst) { return svc::show(svc::MessageOrigin::Message, 0, {tekst, {}, {}, {}}); }

std::string NiezgodnaSuma(std::string_view pozycja, std::string_view nazwa, std::string_view wartosc,
                          std::string_view suma) {
    return "Pozycja " + std::string(pozycja) + " \"" + std::string(nazwa) + "\" (" + std::string(wartosc) +
           ") nie jest sumą pozycji, z których się składa (" + std::string(suma) +
           "). Przelicz deklarację przed jej akceptacją.";
}

Short STANDARDWARNING(Long id, std::string_view name) {
    return svc::show(svc::MessageOrigin::StandardWarning, id, {name, {}, {}, {}});
}

}  // namespace host

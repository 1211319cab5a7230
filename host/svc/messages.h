#pragma once
// Numbered messages (HYKERR) and standard warnings (STANDARDWARNING).
//
// Both look the number up in a catalog of our own texts (Polish, with %1..%4 for the texts the
// caller passes), record every message shown on the calling thread, and return the button:
// 1 OK, 2 Yes, 4 No, 16 Retry, 64 Cancel. A message with the single button OK is information or
// an error and needs no answer; any other button set makes it a question, answered by the
// thread's answer source (a scripted queue unless a driver such as the terminal plugs in). A
// question the source cannot answer is "unscripted": the process-wide handler decides (tests
// install one that fails; by default the message's default button is taken and the record says
// so). While the thread's error manager is in capture mode, messages that are not questions go
// into its system log instead of being shown.
#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host {

// Button codes, also the answers.
inline constexpr Short ButtonOk = 1;
inline constexpr Short ButtonYes = 2;
inline constexpr Short ButtonNo = 4;
inline constexpr Short ButtonRetry = 16;
inline constexpr Short ButtonCancel = 64;

// Shows message `number` with up to four texts; returns the button pressed.
Short HYKERR(Long number, std::string_view t1 = {}, std::string_view t2 = {}, std::string_view t3 = {},
             std::string_view t4 = {});

// Message 1002, an unexpected value: the routine (or list) that met it first, then the value, as
// "TRP:Typ=3". One order for every window that reports one.
inline Short NieoczekiwanaWartosc(std::string_view procedura, std::string_view wartosc) {
    return HYKERR(1002, procedura, wartosc);
}

// A stored total that is not the sum of the boxes it is made of, as every declaration that checks
// its totals names it: the box (its number or element), its label, its value and the sum of its
// parts, then what the user does.
std::string NiezgodnaSuma(std::string_view pozycja, std::string_view nazwa, std::string_view wartosc,
                          std::string_view suma);

// Shows standard warning `id`, naming a table or key where the warning takes one; returns the
// button pressed (1 for the warnings that only inform).
Short STANDARDWARNING(Long id, std::string_view name = {});

// Non-zero while a message dialog of HYKERR or STANDARDWARNING is open on any thread (the number
// of them open): a window that starts meanwhile closes at once rather than open beside it.
extern std::atomic<Long> G_OTWARTEOKNOHYKERR;

}  // namespace host

namespace host::svc {

// Severity of a message; the values are the kinds of system-log lines it becomes when captured.
enum class MessageKind : Short { Information = 2, Warning = 3, Error = 4 };

// Button sets: a mask of the button codes above.
inline constexpr Short ButtonsOk = ButtonOk;
inline constexpr Short ButtonsOkCancel = ButtonOk | ButtonCancel;
inline constexpr Short ButtonsYesNo = ButtonYes | ButtonNo;
inline constexpr Short ButtonsYesNoCancel = ButtonYes | ButtonNo | ButtonCancel;
inline constexpr Short ButtonsRetryCancel = ButtonRetry | ButtonCancel;

// One catalog entry.
struct MessageDef {
    Long number = 0;
    MessageKind kind = MessageKind::Error;
    Short buttons = ButtonsOk;
    Short defaultButton = ButtonOk;  // the answer taken when nobody answers
    std::string text;                // with %1..%4
    bool question() const { return buttons != ButtonsOk; }
};

enum class MessageOrigin : Byte { Message, StandardWarning };

// The two catalogs (numbered messages, standard warnings). Process-wide, seeded with the numbers
// the module uses; an unknown number gets a generic error text that shows the number and texts.
MessageDef messageDef(MessageOrigin origin, Long number);
bool hasMessageDef(MessageOrigin origin, Long number);
// Adds or replaces an entry.
void defineMessage(MessageOrigin origin, MessageDef def);

// A message as it was shown on this thread.
struct ShownMessage {
    MessageOrigin origin = MessageOrigin::Message;
    Long number = 0;
    std::array<std::string, 4> texts;  // as passed (a standard warning has its name in texts[0])
    std::string text;                  // the catalog text with the texts put in
    MessageKind kind = MessageKind::Error;
    Short buttons = ButtonsOk;
    Short defaultButton = ButtonOk;
    Short answer = ButtonOk;
    bool captured = false;    // written into the system log instead of being shown
    bool unscripted = false;  // a question nobody answered (the unscripted handler decided)
    Short refusedAnswer = 0;  // an answer given that is none of the question's buttons
    bool question() const { return buttons != ButtonsOk; }
};

// The buttons of a set in the order a message box shows them, each with its caption ("Tak")
// and its name ("yes"); "" for a code that is no button.
std::vector<Short> buttonsOf(Short buttons);
std::string_view buttonCaption(Short button);
std::string_view buttonName(Short button);
// Why a question went to the unscripted handler: nobody answered it, or the answer given was none
// of its buttons (test handlers report this).
std::string unansweredReason(const ShownMessage& question);

// Messages shown on the calling thread, oldest first.
const std::vector<ShownMessage>& shownMessages();
void clearShownMessages();
// The last shown message, or nullptr.
const ShownMessage* lastShownMessage();

// Operations that ended without their work done (an export whose file was not written, a text
// for sending not made), counted on the calling thread with the last one's procedure name and
// description: the terminal ends a command of that name (case aside) with status 1 when one was
// noted during it (an export run inside a list window leaves the list's own status alone).
void noteFailedOperation(std::string procedure, std::string what);
std::size_t failedOperationCount();
const std::string& lastFailedProcedure();
const std::string& lastFailedOperation();

// Where a thread's questions get their answers and where its messages are presented. The
// terminal driver of `hyk` implements this; tests use the thread's scripted queue.
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // The answer to a question; nullopt when this source has none (the question is unscripted).
    virtual std::optional<Short> answer(const ShownMessage& question) = 0;
    // Every message once it is settled (answered, shown or captured), in order.
    virtual void shown(const ShownMessage&) {}
    // A system log put up for review (`Przeglad`), rendered.
    virtual void logReviewed(std::string_view /*title*/, std::string_view /*rendered*/) {}
    // The same of a log written to a file as it went (SystemLogClass::PiszNaBiezaco): `text(piece)`
    // gives its rendered text in pieces, in order. By default they are joined and put up as above.
    using LogPieces = std::function<void(const std::function<void(std::string_view)>& piece)>;
    virtual void logReviewedInPieces(std::string_view title, const LogPieces& text) {
        std::string all;
        text([&](std::string_view p) { all += p; });
        logReviewed(title, all);
    }
};

// Answers pushed in order. An answer may name the message number it is meant for; a question of
// another number then finds no answer (it is unscripted) and the answer stays queued.
class ScriptedAnswers : public AnswerSource {
public:
    void push(Short answer, Long forNumber = 0, MessageOrigin origin = MessageOrigin::Message);
    std::optional<Short> answer(const ShownMessage& question) override;
    std::size_t pending() const { return queue_.size(); }
    void clear() { queue_.clear(); }

private:
    struct Entry {
        Short answer;
        Long number;
        MessageOrigin origin;
    };
    std::deque<Entry> queue_;
};

// The calling thread's own script, and the answer source in use (the script unless replaced).
ScriptedAnswers& scriptedAnswers();
void pushAnswer(Short answer, Long forNumber = 0);
void pushWarningAnswer(Short answer, Long forId = 0);
AnswerSource& answerSource();
// Replaces the calling thread's answer source; nullptr goes back to the thread's script. The
// source must outlive its use.
void setAnswerSource(AnswerSource* source);

// The questions of a step asked once before its write transaction begins, then asked again by the
// same checks inside it, where no question may wait for the user: while it is the thread's answer
// source it records each question's answer (the first pass); after `powtarzaj` a question asked
// with the same text gets that answer without being shown, and a question the first pass did not
// ask (what it rests on changed meanwhile) is answered "no" (or its cancel) and kept in `nowe`, so
// that the step refuses and says what changed. The source before it is back when it ends.
class PytaniaPowtorzone : public AnswerSource {
public:
    PytaniaPowtorzone();
    ~PytaniaPowtorzone() override;
    PytaniaPowtorzone(const PytaniaPowtorzone&) = delete;
    PytaniaPowtorzone& operator=(const PytaniaPowtorzone&) = delete;

    void powtarzaj() { powtorka_ = true; }
    // Gives the thread its earlier answer source back (also done at the end of the scope).
    void zakoncz();
    const std::optional<std::string>& nowe() const { return nowe_; }

    std::optional<Short> answer(const ShownMessage& question) override;
    void shown(const ShownMessage& m) override;
    void logReviewed(std::string_view title, std::string_view rendered) override;
    void logReviewedInPieces(std::string_view title, const LogPieces& text) override;

private:
    AnswerSource* poprzedni_;
    bool wlasnyPoprzedni_;   // the thread's script, given back as "none set"
    bool aktywny_ = true;
    bool powtorka_ = false;
    bool pomin_ = false;     // the question being settled was answered from the record
    std::vector<std::pair<std::string, Short>> odpowiedzi_;
    std::optional<std::string> nowe_;
};

// Decides an unscripted question and returns its answer. Process-wide.
using UnscriptedHandler = std::function<Short(const ShownMessage&)>;
void setUnscriptedQuestionHandler(UnscriptedHandler handler);  // empty: the default below
// The default: the question's default button.
Short defaultUnscriptedAnswer(const ShownMessage& question);

// Resets the calling thread's messages, script and answer source (tests).
void resetMessagesForThread();

}  // namespace host::svc

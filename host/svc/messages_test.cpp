#include "host/svc/messages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "host/svc/test_support.h"

namespace host::svc {
namespace {

using test::ServicesTest;
using Messages = ServicesTest;

TEST_F(Messages, InformationIsRecordedAndAnsweredOk) {
    EXPECT_EQ(HYKERR(1012, "PodNag", "Błąd zapisu"), ButtonOk);
    ASSERT_EQ(shownMessages().size(), 1u);
    const ShownMessage& m = shownMessages()[0];
    EXPECT_EQ(m.origin, MessageOrigin::Message);
    EXPECT_EQ(m.number, 1012);
    EXPECT_EQ(m.texts[0], "PodNag");
    EXPECT_EQ(m.texts[1], "Błąd zapisu");
    EXPECT_EQ(m.texts[2], "");
    EXPECT_EQ(m.text, "Błąd aktualizacji rekordu w tabeli PodNag. Błąd zapisu");
    EXPECT_EQ(m.kind, MessageKind::Error);
    EXPECT_FALSE(m.question());
    EXPECT_EQ(m.answer, ButtonOk);
    EXPECT_FALSE(m.captured);
    EXPECT_FALSE(m.unscripted);
}

TEST_F(Messages, TextsLeftOutLeaveNoGaps) {
    struct Case {
        Long number;
        std::array<const char*, 4> texts;
        const char* expected;
    };
    const Case cases[] = {
        {120, {"PodElem", "2768:1:877:0", "DeleteAll", ""},
         "Nie udało się odczytać lub zapisać rekordu. Tabela: PodElem, identyfikator: 2768:1:877:0, miejsce: DeleteAll"},
        {8450, {"", "", "", ""}, "Za ten okres istnieje deklaracja w innej wersji formularza."},
        {8450, {"kwartale 03 2020", "7", "", ""},
         "Za ten okres istnieje deklaracja w innej wersji formularza. kwartale 03 2020 7"},
        {2861, {"Operacja anulowana. Płatność deklaracji posiada status 'Wysłana'", "", "", ""},
         "Operacja anulowana. Płatność deklaracji posiada status 'Wysłana'"},
        {2862, {"", "", "", "tylko czwarty"}, "tylko czwarty"},
        // The caller's own blanks stay as they are.
        {1010, {"PodNag - Modyfikacja załączników ", "", "", ""},
         "Błąd odczytu rekordu z tabeli PodNag - Modyfikacja załączników ."},
        {30522, {"Nieprawidłowy kontrahent.", "Wybrano kontrahenta bez NIP lub kontrahenta krajowego", "", ""},
         "Nieprawidłowy kontrahent. Wybrano kontrahenta bez NIP lub kontrahenta krajowego"},
        // A number without an entry still shows its number and texts.
        {77777, {"Błąd COM", "0x80004005", "", ""}, "Komunikat nr 77777: Błąd COM 0x80004005"},
    };
    for (const auto& c : cases) {
        HYKERR(c.number, c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        ASSERT_NE(lastShownMessage(), nullptr);
        EXPECT_EQ(lastShownMessage()->text, c.expected) << c.number;
    }
}

TEST_F(Messages, CatalogKnowsTheModulesNumbers) {
    for (Long n : {120, 1002, 1010, 1011, 1012, 1013, 2861, 2862, 8450, 31023, 932, 8321, 8451, 8322, 30415, 8089,
                   30522, 1011, 30419, 8458, 8331, 1024, 8325, 8262, 8154, 30468, 30414, 8525, 8363, 8254, 6106, 6042,
                   3559, 30420, 2041, 115, 1213, 8291, 8528, 8527, 8526, 8048, 904})
        EXPECT_TRUE(hasMessageDef(MessageOrigin::Message, n)) << n;
    for (Long id : {15, 18, 24, 25, 33, 35, 36, 101, 102})
        EXPECT_TRUE(hasMessageDef(MessageOrigin::StandardWarning, id)) << id;
    // Questions and the buttons the callers test.
    EXPECT_EQ(messageDef(MessageOrigin::Message, 31023).buttons, ButtonsYesNo);
    EXPECT_EQ(messageDef(MessageOrigin::Message, 932).buttons, ButtonsOkCancel);
    EXPECT_EQ(messageDef(MessageOrigin::Message, 1213).buttons, ButtonsYesNoCancel);
    EXPECT_EQ(messageDef(MessageOrigin::StandardWarning, 18).buttons, ButtonsYesNoCancel);
    EXPECT_EQ(messageDef(MessageOrigin::StandardWarning, 25).buttons, ButtonsRetryCancel);
    EXPECT_FALSE(messageDef(MessageOrigin::Message, 120).question());
}

TEST_F(Messages, QuestionsTakeScriptedAnswersInOrder) {
    pushAnswer(ButtonYes);
    pushAnswer(ButtonNo, 31023);
    pushWarningAnswer(ButtonRetry, 25);
    EXPECT_EQ(HYKERR(1213), ButtonYes);
    EXPECT_EQ(HYKERR(31023), ButtonNo);
    EXPECT_EQ(STANDARDWARNING(25, "PodNag"), ButtonRetry);
    ASSERT_EQ(shownMessages().size(), 3u);
    EXPECT_EQ(shownMessages()[1].answer, ButtonNo);
    EXPECT_FALSE(shownMessages()[1].unscripted);
    EXPECT_EQ(shownMessages()[2].origin, MessageOrigin::StandardWarning);
    EXPECT_EQ(shownMessages()[2].text, "Nie udało się dodać rekordu PodNag.");
    // Information needs no answer and takes none from the script.
    pushAnswer(ButtonNo);
    EXPECT_EQ(HYKERR(8321), ButtonOk);
    EXPECT_EQ(STANDARDWARNING(102), ButtonOk);
    EXPECT_EQ(scriptedAnswers().pending(), 1u);
    scriptedAnswers().clear();
}

TEST_F(Messages, UnscriptedQuestionGoesToTheHandler) {
    std::vector<Long> asked;
    setUnscriptedQuestionHandler([&](const ShownMessage& m) {
        asked.push_back(m.number);
        return ButtonCancel;
    });
    // An answer meant for another number does not answer this question and stays queued.
    pushAnswer(ButtonYes, 31023);
    EXPECT_EQ(HYKERR(1213), ButtonCancel);
    EXPECT_EQ(asked, std::vector<Long>{1213});
    EXPECT_TRUE(lastShownMessage()->unscripted);
    EXPECT_EQ(HYKERR(31023), ButtonYes);
    EXPECT_FALSE(lastShownMessage()->unscripted);
}

// An OK/Cancel question answered "yes" must not act as if some button was pressed: the answer is
// refused and the question goes to the handler, which is told which answer was refused.
TEST_F(Messages, AnAnswerThatIsNoneOfTheButtonsIsRefused) {
    std::vector<std::string> reasons;
    setUnscriptedQuestionHandler([&](const ShownMessage& m) {
        reasons.push_back(unansweredReason(m));
        return m.defaultButton;
    });
    pushAnswer(ButtonYes);
    EXPECT_EQ(HYKERR(932), ButtonCancel);
    EXPECT_TRUE(lastShownMessage()->unscripted);
    EXPECT_EQ(lastShownMessage()->refusedAnswer, ButtonYes);
    pushAnswer(ButtonOk | ButtonCancel);  // two buttons at once are no answer either
    EXPECT_EQ(HYKERR(932), ButtonCancel);
    pushAnswer(ButtonOk);
    EXPECT_EQ(HYKERR(932), ButtonOk);
    EXPECT_FALSE(lastShownMessage()->unscripted);
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons[0], "answer 2 is not a button of question 932 (OK, Anuluj): Czy usunąć wybrany zapis?");
    EXPECT_EQ(scriptedAnswers().pending(), 0u);
}

TEST_F(Messages, DefaultHandlerTakesTheDefaultButtonAndSaysSo) {
    setUnscriptedQuestionHandler({});
    EXPECT_EQ(HYKERR(31023), ButtonNo);
    EXPECT_TRUE(lastShownMessage()->unscripted);
    EXPECT_EQ(HYKERR(932), ButtonCancel);
    EXPECT_EQ(STANDARDWARNING(18, "PodNag"), ButtonCancel);
    EXPECT_EQ(STANDARDWARNING(25), ButtonCancel);
}

TEST_F(Messages, AThrowingHandlerDoesNotEscape) {
    setUnscriptedQuestionHandler([](const ShownMessage&) -> Short { throw std::runtime_error("test failed"); });
    EXPECT_EQ(HYKERR(1213), ButtonYes);  // the default button
    EXPECT_TRUE(lastShownMessage()->unscripted);
}

TEST_F(Messages, CatalogCanBeExtended) {
    defineMessage(MessageOrigin::Message, {40001, MessageKind::Warning, ButtonsYesNo, 0, "Czy usunąć %1?"});
    MessageDef d = messageDef(MessageOrigin::Message, 40001);
    EXPECT_EQ(d.defaultButton, ButtonNo);  // an invalid default falls to the safe button
    pushAnswer(ButtonYes);
    EXPECT_EQ(HYKERR(40001, "wiersz 3"), ButtonYes);
    EXPECT_EQ(lastShownMessage()->text, "Czy usunąć wiersz 3?");
}

class RecordingSource : public AnswerSource {
public:
    std::optional<Short> answer(const ShownMessage& q) override {
        asked.push_back(q.number);
        return ButtonNo;
    }
    void shown(const ShownMessage& m) override { seen.push_back(m.number); }
    void logReviewed(std::string_view title, std::string_view) override { reviewed.emplace_back(title); }
    std::vector<Long> asked, seen;
    std::vector<std::string> reviewed;
};

TEST_F(Messages, ADriverPlugsInAsAnswerSource) {
    RecordingSource driver;
    setAnswerSource(&driver);
    EXPECT_EQ(HYKERR(8321), ButtonOk);
    EXPECT_EQ(HYKERR(31023), ButtonNo);
    EXPECT_EQ(driver.asked, std::vector<Long>{31023});
    EXPECT_EQ(driver.seen, (std::vector<Long>{8321, 31023}));
    setAnswerSource(nullptr);
    EXPECT_EQ(&answerSource(), &scriptedAnswers());
}

// While a message is put up and answered the host counts its dialog as open, for windows that
// must not start beside it.
TEST_F(Messages, TheDialogCountsAsOpenWhileItIsShown) {
    struct Source : AnswerSource {
        std::vector<Long> open;
        std::optional<Short> answer(const ShownMessage&) override {
            open.push_back(G_OTWARTEOKNOHYKERR);
            return ButtonYes;
        }
        void shown(const ShownMessage&) override { open.push_back(G_OTWARTEOKNOHYKERR); }
    } source;
    setAnswerSource(&source);
    EXPECT_EQ(G_OTWARTEOKNOHYKERR, 0);
    HYKERR(31023);
    STANDARDWARNING(36, "PodNag");
    setAnswerSource(nullptr);
    EXPECT_EQ(source.open, (std::vector<Long>{1, 1, 1}));
    EXPECT_EQ(G_OTWARTEOKNOHYKERR, 0);
}

TEST_F(Messages, EachThreadHasItsOwnMessagesAndScript) {
    pushAnswer(ButtonYes);
    std::vector<ShownMessage> other;
    std::thread t([&] {
        setUnscriptedQuestionHandler({});  // process-wide; the main thread's answer stays queued
        HYKERR(8321);
        HYKERR(31023);
        other = shownMessages();
    });
    t.join();
    ASSERT_EQ(other.size(), 2u);
    EXPECT_TRUE(other[1].unscripted);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(HYKERR(31023), ButtonYes);
}

}  // namespace
}  // namespace host::svc

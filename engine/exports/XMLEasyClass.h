#pragma once
// The streaming XML text writer of the declaration exports. It builds the document as text, keeps
// a stack of open elements, cuts text back to a save point when an element turns out empty, and
// writes the text out in chunks (every 300 leaf elements while no save point may still cut back,
// when a save point is set first, when the last element closes). No XML declaration is written;
// in UTF-8 mode the file starts with the byte-order mark.
//
// Differences from the writer this replaces, each for a reason a test pins:
// - the text buffer, the element and save-point stacks and element names have no fixed size, so
//   nothing is ever lost at a fixed size (a name cut to 100 characters would close another tag
//   than it opened); the text is kept in UTF-8, the host's text encoding, and converted to
//   Windows-1250 only when a file that is not UTF-8 is written;
// - a value is cut to 512 characters before escaping and never after, so no entity is broken;
// - an element name that is not an XML name, or an attribute text that is not a list of
//   name="value" pairs, is refused (30415) and no file is put in place;
// - the remembered element belongs to the writer and `Init` clears it;
// - the host's text file writes under a temporary name beside the target and `Finish` puts it in
//   place only when nothing failed, so a failed run leaves the earlier file untouched;
//   `AskFileName` therefore deletes nothing (its dialog asks before a file under the chosen name
//   may be replaced: "Nie" is no name).
#include <functional>
#include <string>
#include <vector>

#include "engine/exports/EasyWriterBaseClass.h"
#include "host/com/xmldom.h"
#include "host/rt/textfile.h"

class XMLEasyClass : public EasyWriterBaseClass {
public:
    XMLEasyClass() = default;
    ~XMLEasyClass() override;

    Long Init(const std::string& fileName, Byte utf8, Byte newLine, Byte noFile, Long maxSize) override;
    Long AddElement(const std::string& label, const std::string& name, const std::string& value,
                    const std::string& attributes, Byte noAttributes, std::optional<Byte> notCounted = {},
                    std::optional<Long> number = {}, std::optional<Long> id = {},
                    std::optional<Byte> skip = {}) override;
    void OpenElement(const std::string& label, const std::string& name, const std::string& attributes,
                     Byte noAttributes, std::optional<Byte> skip = {}, std::optional<Long> number = {},
                     std::optional<Long> id = {}) override;
    void CloseElement(const std::string& name, Byte onlyInnermost) override;
    Long RememberElement(const std::string& label, const std::string& name, const std::string& value,
                         const std::string& attributes, Byte noAttributes) override;
    void OpenList(const std::string& label, const std::string& name, const std::string& attributes, Byte noAttributes,
                  Long id = 0, Long number = 0) override;
    void OpenRecord(const std::string& name, const std::string& attributes, Byte noAttributes) override;
    void CloseRecord() override;
    Long AddField(const std::string& label, const std::string& name, const std::string& value,
                  const std::string& attributes, Byte numeric, Byte notCounted) override;
    std::string GetKind() override { return "XML"; }
    std::string GetCurrentElement() override;
    Long WriteRememberedElement() override;
    void SetSavePoint(const std::string& name, Byte noParallelElems) override;
    Long Kill() override;
    void Finish() override;
    void AddEmptyField(const std::string&) override {}
    std::string GetContent() override;
    std::string AskFileName(const std::string& fileName, const std::string& defaultName) override;
    std::string GetText() override { return {}; }
    Long Blad() const override { return blad_; }

    // A check of the written file (given its temporary name; 0: passed) that must pass before
    // `Finish` puts it in place; its result is `WynikSprawdzenia` (the file is not written
    // when it fails, and that is no failure of the writer).
    void UstawSprawdzenie(std::function<Long(const std::string&)> sprawdzenie) { sprawdzenie_ = std::move(sprawdzenie); }
    Long WynikSprawdzenia() const { return wynikSprawdzenia_; }

    // Inspection (tests, benchmark): flushes done and the size of the text not yet written.
    Long flushes() const { return lSaveCount_; }
    std::size_t buffered() const { return cXML_.size(); }

private:
    struct OpenedElement {
        std::string cElementName;
        Byte bExistElems = 0;
        Byte bParExistElems = 0;
        Byte NotAdded = 0;
    };
    struct SavePoint {
        std::string cElementName;
        Byte bNoParallelElems = 0;
        std::size_t StartPosition = 0;  // offset in cXML_ where the save point's text begins
    };
    struct Remembered {
        std::string label, name, value, attributes;
    };

    std::string Indent(int k) const;
    [[nodiscard]] bool FlushBuffer();
    bool RevertToSavePoint(const std::string& name, Byte a, Byte b);
    void ClearSavePoints();
    [[nodiscard]] bool CheckTag(const std::string& label, const std::string& name, const std::string& attributes,
                                Byte noAttributes);
    void AppendOpening(const std::string& name, const std::string& attributes, Byte noAttributes);
    void Fail(Long code);
    void Naprawiono(const std::string& name, const host::com::TekstXml& naprawa);

    std::vector<OpenedElement> qOpenedElements_;
    std::vector<SavePoint> qSavePoints_;
    host::PlikTekstowyClass oPlik_;
    std::string targetPath_;
    bool SavePointExist_ = false;
    Long iElement_ = 0;
    std::string cXML_;
    Byte UTF8_ = 0;
    Long lSaveCount_ = 0;
    Byte bNewLine_ = 0;
    Byte NoFile_ = 0;
    Long MaxSize_ = 0;
    Remembered remembered_;
    Long blad_ = 0;
    std::vector<host::com::XmlRepair> naprawy_;   // what values lost, by element, for the log
    std::function<Long(const std::string&)> sprawdzenie_;
    Long wynikSprawdzenia_ = 0;
};

namespace eksport {
// The value escaping of the XML writer (exposed for the other XML writers of the exports): trailing
// blanks off, cut to 512 characters, what XML cannot carry repaired as the document object repairs
// it (U+FFFE, U+FFFF removed, bytes that are no UTF-8 made U+FFFD), the five XML characters as
// entities, control codes removed. `naprawa` counts what was repaired (tab, line feed and
// carriage return, which XML carries, are not counted).
std::string escapeXmlValue(const std::string& value, host::com::TekstXml* naprawa = nullptr);
// An XML element name (letters, digits, '_', '-', '.', ':'; not starting with a digit, '-' or '.').
bool isXmlName(std::string_view name);
// A well-formed attribute text: blank-separated name="value" (or name='value') pairs whose values
// hold no '<' and no '&' that does not start an entity.
bool isAttributeText(std::string_view text);
}  // namespace eksport

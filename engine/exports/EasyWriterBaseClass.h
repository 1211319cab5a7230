#pragma once
// The output side of the export of user-defined declarations. The exporter (PonExportClass) walks
// a declaration as a tree of elements, lists, records and fields and never knows the format; the
// XML text writer and the spreadsheet writer implement these slots. The slot order is fixed (every
// writer is used only through them); optional parameters not given count as false or absent.
//
// Results: 0 = success; a writer reports its own failure (HYKERR) before it returns, so a caller
// only stops. 30415 is the writers' general error.
#include <optional>
#include <string>
#include <string_view>

#include "host/rt/types.h"
#include "host/svc/messages.h"

// Message 30415 shows its texts as they stand (the forms refuse steps with it too): an export's own
// failure says first that the export failed.
inline void bladEksportu(std::string_view tekst, std::string_view tekst2 = {}) {
    const std::string t = tekst.empty() ? std::string("Błąd eksportu:") : "Błąd eksportu: " + std::string(tekst);
    host::HYKERR(30415, t, tekst2);
}

class EasyWriterBaseClass {
public:
    EasyWriterBaseClass() = default;
    EasyWriterBaseClass(const EasyWriterBaseClass&) = delete;
    EasyWriterBaseClass& operator=(const EasyWriterBaseClass&) = delete;
    virtual ~EasyWriterBaseClass() = default;

    /* 0 */ virtual Long Init(const std::string& fileName, Byte utf8, Byte newLine, Byte noFile, Long maxSize) = 0;
    /* 1 */ virtual Long AddElement(const std::string& label, const std::string& name, const std::string& value,
                                    const std::string& attributes, Byte noAttributes,
                                    std::optional<Byte> notCounted = {}, std::optional<Long> number = {},
                                    std::optional<Long> id = {}, std::optional<Byte> skip = {}) = 0;
    /* 2 */ virtual void OpenElement(const std::string& label, const std::string& name, const std::string& attributes,
                                     Byte noAttributes, std::optional<Byte> skip = {}, std::optional<Long> number = {},
                                     std::optional<Long> id = {}) = 0;
    /* 3 */ virtual void CloseElement(const std::string& name, Byte onlyInnermost) = 0;
    /* 4 */ virtual Long RememberElement(const std::string& label, const std::string& name, const std::string& value,
                                         const std::string& attributes, Byte noAttributes) = 0;
    /* 5 */ virtual void OpenList(const std::string& label, const std::string& name, const std::string& attributes,
                                  Byte noAttributes, Long id = 0, Long number = 0) = 0;
    /* 6 */ virtual void OpenRecord(const std::string& name, const std::string& attributes, Byte noAttributes) = 0;
    /* 7 */ virtual void CloseRecord() = 0;
    /* 8 */ virtual Long AddField(const std::string& label, const std::string& name, const std::string& value,
                                  const std::string& attributes, Byte numeric, Byte notCounted) = 0;
    /* 9 */ virtual std::string GetKind() = 0;
    /* 10 */ virtual std::string GetCurrentElement() { return {}; }
    /* 11 */ virtual Long WriteRememberedElement() { return 0; }
    /* 12 */ virtual void SetSavePoint(const std::string& /*name*/, Byte /*noParallelElems*/) {}
    /* 13 */ virtual Long Kill() = 0;
    /* 14 */ virtual void Finish() {}
    /* 15 */ virtual void AddEmptyField(const std::string& label) = 0;
    /* 16 */ virtual std::string GetContent() = 0;
    /* 17 */ virtual Long BeginSection(const std::string& /*name*/) { return 0; }
    /* 18 */ virtual Long EndSection(const std::string& /*name*/) { return 0; }
    /* 19 */ virtual std::string AskFileName(const std::string& fileName, const std::string& defaultName) = 0;
    /* 20 */ virtual std::string GetText() = 0;

    // Added after the fixed slots: a failure the writer reported in an operation that has no
    // result (a refused element name in OpenElement, a failed flush in CloseElement, a file that
    // could not be put in place in Finish). 0 while none happened; the exporter turns it into the
    // generation's result, so a document with a hole in it is never reported as written.
    virtual Long Blad() const { return 0; }
};

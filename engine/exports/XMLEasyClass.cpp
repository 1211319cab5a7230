#include "engine/exports/EasyWriterBaseClass.h"
#include "engine/exports/XMLEasyClass.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/vatxml/Eksport.h"
#include "host/com/xmldom.h"
#include "host/rt/codepage.h"
#include "host/rt/paths.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/svc/error_manager.h"
#include "host/svc/system_log.h"
#include "host/ui/file_name.h"


namespace {

constexpr std::size_t MaxValueChars = 512;
constexpr Long LeavesPerFlush = 300;
constexpr Long ErrExportXml = 30415;
const char* const Bom = "\xEF\xBB\xBF";
const char* const WriteError = "Generacja XML. Błąd zapisu do pliku";


bool nameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
bool nameChar(unsigned char c) { return nameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }

}  // namespace

namespace eksport {

std::string escapeXmlValue(const std::string& value, host::com::TekstXml* naprawa) {
    std::string v = host::CLIP(value);
    if (v.empty()) return v;
    v = host::cut(v, MaxValueChars);
    // What XML cannot carry (U+FFFE, U+FFFF, bytes that are no UTF-8) as the document object
    // repairs it; the control codes go below.
    if (auto n = host::com::naprawTekstXml(v)) {
        v = std::move(n->tekst);
        if (naprawa) {
            naprawa->usuniete += n->usuniete;
            naprawa->zamienione += n->zamienione;
        }
    }
    std::string out;
    out.reserve(v.size() + 16);
    for (std::size_t i = 0; i < v.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(v[i]);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // Control codes (tab, line feed and carriage return included) are dropped, not replaced,
            // and counted with the other removed characters so that the log warns of them.
            if (c < 32) {
                if (naprawa) ++naprawa->usuniete;
                break;
            }
            // U+0081 twice: the filler pair a code-page conversion leaves behind.
            if (c == 0xC2 && i + 3 < v.size() && static_cast<unsigned char>(v[i + 1]) == 0x81 &&
                static_cast<unsigned char>(v[i + 2]) == 0xC2 && static_cast<unsigned char>(v[i + 3]) == 0x81) {
                i += 3;
                break;
            }
            out += char(c);
        }
    }
    return out;
}

bool isXmlName(std::string_view name) {
    if (name.empty() || !nameStart(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name)
        if (!nameChar(c)) return false;
    return true;
}

bool isAttributeText(std::string_view t) {
    std::size_t i = 0;
    auto blanks = [&] {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    };
    blanks();
    if (i == t.size()) return true;
    while (i < t.size()) {
        std::size_t start = i;
        while (i < t.size() && nameChar(static_cast<unsigned char>(t[i]))) ++i;
        if (!isXmlName(t.substr(start, i - start))) return false;
        blanks();
        if (i >= t.size() || t[i] != '=') return false;
        ++i;
        blanks();
        if (i >= t.size() || (t[i] != '"' && t[i] != '\'')) return false;
        char q = t[i++];
        while (i < t.size() && t[i] != q) {
            if (t[i] == '<') return false;
            if (t[i] == '&') {
                std::size_t semi = t.find(';', i);
                if (semi == std::string_view::npos || semi == i + 1) return false;
                for (std::size_t k = i + 1; k < semi; ++k)
                    if (!std::isalnum(static_cast<unsigned char>(t[k])) && t[k] != '#') return false;
            }
            ++i;
        }
        if (i >= t.size()) return false;
        ++i;
        std::size_t before = i;
        blanks();
        if (i < t.size() && i == before) return false;  // pairs are separated by blanks
    }
    return true;
}

}  // namespace eksport

XMLEasyClass::~XMLEasyClass() { Kill(); }

void XMLEasyClass::Naprawiono(const std::string& name, const host::com::TekstXml& naprawa) {
    auto it = std::find_if(naprawy_.begin(), naprawy_.end(), [&](const host::com::XmlRepair& r) { return r.where == name; });
    if (it == naprawy_.end()) it = naprawy_.insert(naprawy_.end(), host::com::XmlRepair{name});
    it->removed += naprawa.usuniete;
    it->replaced += naprawa.zamienione;
}

void XMLEasyClass::Fail(Long code) {
    if (blad_ == 0) blad_ = code;
}

Long XMLEasyClass::Init(const std::string& fileName, Byte utf8, Byte newLine, Byte noFile, Long maxSize) {
    Kill();
    qOpenedElements_.clear();
    qSavePoints_.clear();
    cXML_.clear();
    remembered_ = {};
    naprawy_.clear();
    SavePointExist_ = false;
    iElement_ = 0;
    lSaveCount_ = 0;
    blad_ = 0;
    UTF8_ = utf8;
    bNewLine_ = newLine;
    NoFile_ = noFile;
    MaxSize_ = maxSize;
    if (NoFile_) return 0;
    targetPath_ = host::CLIP(fileName);
    // The host's text file writes beside the target and puts the file in place when it is closed.
    if (!oPlik_.Init(host::PlikTekstowyClass::Zapis, targetPath_)) {
        host::HYKERR(904, targetPath_, oPlik_.OstatniBlad());
        Fail(904);
        return 904;
    }
    return 0;
}

Long XMLEasyClass::Kill() {
    oPlik_.Porzuc();
    qOpenedElements_.clear();
    qSavePoints_.clear();
    return 0;
}

std::string XMLEasyClass::Indent(int k) const {
    if (!bNewLine_) return {};
    int n = int(qOpenedElements_.size()) - k + 1;
    if (n <= 0) n = 1;
    return "\r\n" + std::string(std::size_t(std::min(n - 1, 4)), '\t');
}

bool XMLEasyClass::CheckTag(const std::string& label, const std::string& name, const std::string& attributes,
                            Byte noAttributes) {
    std::string n = host::CLIP(name);
    std::string where = host::CLIP(label).empty() ? std::string() : " (" + host::CLIP(label) + ")";
    if (!eksport::isXmlName(n)) {
        bladEksportu("Generacja XML. Nieprawidłowa nazwa elementu <" + n + ">" + where);
        Fail(ErrExportXml);
        return false;
    }
    if (!noAttributes && !eksport::isAttributeText(host::CLIP(attributes))) {
        bladEksportu("Generacja XML. Nieprawidłowe atrybuty elementu <" + n + ">" + where + ": " +
                                    host::CLIP(attributes));
        Fail(ErrExportXml);
        return false;
    }
    return true;
}

void XMLEasyClass::AppendOpening(const std::string& name, const std::string& attributes, Byte noAttributes) {
    cXML_ += Indent(0);
    cXML_ += '<';
    cXML_ += host::CLIP(name);
    std::string a = noAttributes ? std::string() : host::CLIP(attributes);
    if (!a.empty()) {
        cXML_ += ' ';
        cXML_ += a;
    }
    cXML_ += '>';
}

Long XMLEasyClass::AddElement(const std::string& label, const std::string& name, const std::string& value,
                              const std::string& attributes, Byte noAttributes, std::optional<Byte> notCounted,
                              std::optional<Long>, std::optional<Long>, std::optional<Byte> skip) {
    if (!qOpenedElements_.empty() && qOpenedElements_.back().NotAdded) return 0;
    if (skip.value_or(0)) return 0;
    if (!CheckTag(label.empty() ? name : label, name, attributes, noAttributes)) return 1;
    const bool nc = notCounted.value_or(0) != 0;
    AppendOpening(name, attributes, noAttributes);
    host::com::TekstXml naprawa;
    cXML_ += eksport::escapeXmlValue(value, &naprawa);
    if (naprawa.usuniete || naprawa.zamienione) Naprawiono(host::CLIP(name), naprawa);
    cXML_ += "</";
    cXML_ += host::CLIP(name);
    cXML_ += '>';
    if (!nc) {
        if (qOpenedElements_.empty()) {
            bladEksportu("Generacja XML. Dodawanie elementu <" + host::CLIP(name) + "> bez węzła nadrzędnego");
            Fail(ErrExportXml);
            return 1;
        }
        qOpenedElements_.back().bExistElems = 1;
    }
    if (SavePointExist_) {
        if (nc)
            RevertToSavePoint(host::CLIP(name), 1, qOpenedElements_.empty() ? 0 : qOpenedElements_.back().bExistElems);
        else
            ClearSavePoints();
    }
    if (iElement_ >= LeavesPerFlush && !SavePointExist_ && !NoFile_) {
        if (!FlushBuffer()) {
            bladEksportu(WriteError);
            Fail(ErrExportXml);
            return 1;
        }
    } else {
        ++iElement_;
    }
    return 0;
}

void XMLEasyClass::OpenElement(const std::string& label, const std::string& name, const std::string& attributes,
                               Byte noAttributes, std::optional<Byte> skip, std::optional<Long>, std::optional<Long>) {
    OpenedElement e;
    e.cElementName = host::CLIP(name);
    e.bParExistElems = qOpenedElements_.empty() ? 0 : qOpenedElements_.back().bExistElems;
    if (!qOpenedElements_.empty() && qOpenedElements_.back().NotAdded) {
        e.NotAdded = 1;
    } else if (skip.value_or(0)) {
        e.NotAdded = 1;
    } else if (!CheckTag(label.empty() ? name : label, name, attributes, noAttributes)) {
        e.NotAdded = 1;  // refused: the writer's failure stands, the walk may go on harmlessly
    } else {
        AppendOpening(name, attributes, noAttributes);
    }
    qOpenedElements_.push_back(std::move(e));
}

void XMLEasyClass::CloseElement(const std::string& name, Byte onlyInnermost) {
    const std::string target = host::CLIP(name);
    for (;;) {
        if (qOpenedElements_.empty()) {
            bladEksportu(onlyInnermost ? std::string("Generacja XML. Próba zamknięcia nieotwartego elementu")
                                                  : "Generacja XML. Próba zamykania elementów dla nieotwartego taga <" +
                                                        target + ">");
            break;
        }
        OpenedElement& e = qOpenedElements_.back();
        if (!onlyInnermost && e.cElementName == target) break;
        if (!e.NotAdded) {
            bool cut = SavePointExist_ && RevertToSavePoint(e.cElementName, e.bExistElems, e.bParExistElems);
            if (!cut) {
                cXML_ += Indent(1);
                cXML_ += "</";
                cXML_ += e.cElementName;
                cXML_ += '>';
            }
        }
        qOpenedElements_.pop_back();
        if (onlyInnermost) break;
    }
    if (qOpenedElements_.empty() && !NoFile_) {
        if (!FlushBuffer()) {
            bladEksportu(WriteError);
            Fail(ErrExportXml);
        }
    }
}

Long XMLEasyClass::RememberElement(const std::string& label, const std::string& name, const std::string& value,
                                   const std::string& attributes, Byte noAttributes) {
    remembered_ = {label, name, value, noAttributes ? std::string() : attributes};
    return 0;
}

Long XMLEasyClass::WriteRememberedElement() {
    if (host::CLIP(remembered_.name).empty()) {
        bladEksportu("Generacja XML. Zapis błędnie zapamiętanego elementu - brak elementu");
        return ErrExportXml;
    }
    return AddElement(remembered_.label, remembered_.name, remembered_.value, remembered_.attributes,
                      host::CLIP(remembered_.attributes).empty() ? 1 : 0);
}

void XMLEasyClass::OpenList(const std::string& label, const std::string& name, const std::string& attributes,
                            Byte noAttributes, Long, Long) {
    if (host::CLIP(name).empty()) return;  // the records go straight into the current element
    OpenElement(label, name, attributes, noAttributes);
}

void XMLEasyClass::OpenRecord(const std::string& name, const std::string& attributes, Byte noAttributes) {
    OpenElement({}, name, attributes, noAttributes);
}

void XMLEasyClass::CloseRecord() { CloseElement({}, 1); }

Long XMLEasyClass::AddField(const std::string& label, const std::string& name, const std::string& value,
                            const std::string& attributes, Byte, Byte notCounted) {
    return AddElement(label, name, value, attributes, 0, notCounted);
}

std::string XMLEasyClass::GetCurrentElement() {
    return qOpenedElements_.empty() ? std::string() : qOpenedElements_.back().cElementName;
}

void XMLEasyClass::SetSavePoint(const std::string& name, Byte noParallelElems) {
    if (!SavePointExist_ && !NoFile_) {
        if (!FlushBuffer()) {
            bladEksportu(WriteError);
            Fail(ErrExportXml);
            return;
        }
    }
    qSavePoints_.push_back({host::CLIP(name), noParallelElems, cXML_.size()});
    SavePointExist_ = true;
}

bool XMLEasyClass::RevertToSavePoint(const std::string& name, Byte a, Byte b) {
    if (qSavePoints_.empty()) return false;
    const SavePoint& sp = qSavePoints_.back();
    if (sp.cElementName != name) return false;
    if (!((sp.bNoParallelElems == 0 && a == 0) || (sp.bNoParallelElems != 0 && b == 0))) return false;
    cXML_.resize(std::min(sp.StartPosition, cXML_.size()));
    qSavePoints_.pop_back();
    return true;
}

void XMLEasyClass::ClearSavePoints() {
    qSavePoints_.clear();
    SavePointExist_ = false;
}

bool XMLEasyClass::FlushBuffer() {
    ++lSaveCount_;
    bool ok = true;
    if (oPlik_.Otwarty()) {
        std::string chunk;
        if (UTF8_) {
            if (lSaveCount_ == 1) chunk = Bom;
            chunk += cXML_;
        } else {
            chunk = host::utf8ToCp1250(cXML_);
        }
        ok = oPlik_.DodajWiersz(chunk) == 1;
    } else {
        ok = false;
    }
    cXML_.clear();
    iElement_ = 0;
    return ok;
}

void XMLEasyClass::Finish() {
    if (NoFile_ || !oPlik_.Otwarty()) return;
    if (blad_ == 0 && !cXML_.empty() && !FlushBuffer()) {
        bladEksportu(WriteError);
        Fail(ErrExportXml);
    }
    if (blad_ == 0 && lSaveCount_ == 0 && UTF8_ && !FlushBuffer()) Fail(ErrExportXml);
    if (blad_ != 0) {
        oPlik_.Porzuc();
        return;
    }
    host::com::zglosNaprawyXml(host::OGE().SystemLog(), naprawy_);
    // The check runs on the written file before it takes the name: a file that fails it is
    // never left where the user (or the sending's "existing file") would take it from.
    wynikSprawdzenia_ = 0;
    std::function<bool(const std::string&)> sprawdz;
    if (sprawdzenie_)
        sprawdz = [&](const std::string& tymczasowy) { return (wynikSprawdzenia_ = sprawdzenie_(tymczasowy)) == 0; };
    if (!oPlik_.Zamknij(sprawdz) && wynikSprawdzenia_ == 0) {
        host::HYKERR(904, targetPath_, oPlik_.OstatniBlad());
        Fail(904);
    }
}

std::string XMLEasyClass::GetContent() {
    std::string text = cXML_;
    // The limit is the caller's buffer: UTF-8 bytes for a UTF-8 text, else characters (one byte
    // each in the code page the text is handed over in).
    const std::string trimmed = host::CLIP(text);
    const std::size_t dlugosc = UTF8_ ? trimmed.size() : host::charLength(trimmed);
    if (MaxSize_ != 0 && dlugosc > std::size_t(MaxSize_)) return {};
    return UTF8_ ? Bom + text : text;
}

std::string XMLEasyClass::AskFileName(const std::string& fileName, const std::string& defaultName) {
    host::NazwaPlikuClass nazwa;
    if (host::CLIP(fileName).empty()) {
        // Proposed where the other exports write: the export folder of the settings.
        nazwa.Init(host::NazwaPlikuClass::Zapis, vatxml::KatalogEksportuUstawien() + host::CLIP(defaultName) + ".xml",
                   "XML|*.xml");
        if (!nazwa.PytajONazwe()) return {};
    } else {
        nazwa.Init(host::NazwaPlikuClass::Zapis, {}, "XML|*.xml");
        nazwa.UstawNazwe(fileName);
    }
    if (!nazwa.SprawdzNazwe()) {
        host::HYKERR(904, nazwa.Nazwa(), nazwa.OstatniBlad());
        return {};
    }
    return nazwa.Nazwa();
}

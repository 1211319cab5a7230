// XMLValidate of the e-declaration component: checks an XML file against the official schema of
// its kind, picked by the namespace of its root element ("<namespace>schemat.xsd", resolved
// through the catalog of the schema folder; nothing is ever fetched). The file is validated as it
// is read, so a file of a million rows needs no more memory than a small one.
//
// Answer: "" when valid; otherwise entries joined by "#@#", each a status character ("0"
// information, "1" error), the separator "|" and the text. The answer stays within 20,000
// characters, cut at a whole entry; a last entry then counts the findings left out. A check that
// cannot run (no schema folder, no schema for the namespace, an unreadable file) is an error entry.
#include <filesystem>
#include <system_error>

#include "host/com/edeklaracje/Component.h"
#include "host/com/xsd.h"
#include "host/svc/config.h"

namespace fs = std::filesystem;

namespace host::com::edekl {

namespace {

constexpr std::size_t MaxAnswer = 20000;
const char* const Separator = "#@#";

std::string entry(char status, const std::string& text) { return std::string(1, status) + "|" + text; }

}  // namespace

std::string schemaFolder() {
    std::string s = GETFROMREGISTRY(HKEY_CURRENT_USER, SettingsKey, "KatalogSchematow");
    if (!s.empty()) return s;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (fs::path p : {exe.parent_path() / "xsd", fs::current_path(ec) / "xsd", exe.parent_path().parent_path() / "xsd",
                       exe / "xsd"})
        if (!p.empty() && fs::exists(p / "catalog.xml", ec)) return p.string();
    return {};
}

std::string EDeklaracjeComponent::xmlValidate(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return entry('1', "Nie można odczytać pliku " + path);
    const std::string folder = schemaFolder();
    if (folder.empty()) return entry('1', "Nie ustawiono katalogu schematów (KatalogSchematow)");
    auto ns = rootNamespace(path);
    if (!ns) return entry('1', "Plik " + path + " nie jest poprawnym dokumentem XML");
    if (ns->empty()) return entry('1', "Element główny pliku " + path + " nie ma przestrzeni nazw");
    std::string schema = *ns;
    if (!schema.ends_with('/')) schema += '/';
    schema += "schemat.xsd";
    auto r = validateXsdFile(path, schema, (fs::path(folder) / "catalog.xml").string());
    if (r.ok) return {};
    if (r.errors.size() == 1 && r.errors[0].starts_with("cannot read the schema"))
        return entry('1', "Brak schematu dla przestrzeni nazw " + *ns);
    std::string out;
    std::size_t written = 0;
    for (const auto& e : r.errors) {
        std::string next = (out.empty() ? "" : Separator) + entry('1', e);
        // Room is kept for the closing count.
        if (out.size() + next.size() + 80 > MaxAnswer) break;
        out += next;
        ++written;
    }
    if (written < r.errorCount)
        out += (out.empty() ? "" : Separator) + entry('1', "Pominięto dalsze błędy: " + std::to_string(r.errorCount - written));
    return out;
}

}  // namespace host::com::edekl

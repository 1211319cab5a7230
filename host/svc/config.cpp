#include "host/svc/config.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "host/db/connection.h"
#include "host/db/schema/settings.h"

namespace host {
namespace {

constexpr const char* GroupKey = "Grupa_konfiguracji";

struct ThreadConfig {
    std::optional<GrupaKonfiguracji> group;
    std::string path;  // database the group was read from
};
ThreadConfig& threadConfig() {
    thread_local ThreadConfig c;
    return c;
}

std::optional<std::string> readSetting(Long oper, std::string_view key, std::string_view name) {
    try {
        db::Statement st("SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = ? AND USU_Klucz = ? "
                         "AND USU_Nazwa = ? ORDER BY USU_ID DESC LIMIT 1");
        st.bindAll({std::int64_t{oper}, std::string(key), std::string(name)});
        if (st.step()) return valueText(st.column(0));
    } catch (const db::DbError&) {
    }
    return std::nullopt;
}

bool writeSetting(Long oper, std::string_view key, std::string_view name, std::string_view value) {
    try {
        int n = db::execParams("UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = ? WHERE USU_OpeNumer = ? AND "
                               "USU_Klucz = ? AND USU_Nazwa = ?",
                               {std::string(value), std::int64_t{oper}, std::string(key), std::string(name)});
        if (n == 0)
            db::execParams("INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, "
                           "USU_Wartosc) VALUES ((SELECT ifnull(max(USU_ID), 0) + 1 FROM HYK.UstawieniaUzytkownika), "
                           "?, ?, ?, ?)",
                           {std::int64_t{oper}, std::string(key), std::string(name), std::string(value)});
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

GrupaKonfiguracji loadGroup() {
    GrupaKonfiguracji g;
    for (auto& f : GrupaKonfiguracji::layout().fields)
        if (auto v = readSetting(0, GroupKey, f.name)) f.set(g, *v);
    return g;
}

std::string windowKey(std::string_view application, std::string_view window) {
    return application.empty() ? std::string(window) : std::string(application) + "\\" + std::string(window);
}

// The defaults of the configuration group as seed rows, written from the struct's defaults.
std::string groupSeed() {
    GrupaKonfiguracji g;
    std::string sql;
    int id = 1000000;
    for (auto& f : GrupaKonfiguracji::layout().fields) {
        std::string v = valueText(f.get(g));
        std::string quoted;
        for (char c : v) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        sql += "INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) VALUES (" +
               std::to_string(id++) + ", 0, '" + GroupKey + "', '" + f.name + "', '" + quoted + "');\n";
    }
    return sql;
}

const bool seeded = (db::registerSeed(90, "configuration group", groupSeed()), true);

}  // namespace

const Layout<GrupaKonfiguracji>& GrupaKonfiguracji::layout() {
    using G = GrupaKonfiguracji;
    static const Layout<G> l{{
        fld("Firma", &G::Firma), fld("IdentyfikatorFirmy", &G::IdentyfikatorFirmy),
        fld("StrukturaFirmy", &G::StrukturaFirmy), fld("OperatorTyp", &G::OperatorTyp),
        fld("OperatorNumer", &G::OperatorNumer), fld("OperatorAkronim", &G::OperatorAkronim, 20),
        fld("Stronicowanie", &G::Stronicowanie), fld("DostepAPI", &G::DostepAPI), fld("Waluta", &G::Waluta, 3),
        fld("KwotyBezZaokraglen", &G::KwotyBezZaokraglen),
        fld("WyliczNettoWgStruktury", &G::WyliczNettoWgStruktury),
        fld("NieZaokraglajWspolczynnika", &G::NieZaokraglajWspolczynnika), fld("FlagaVat2", &G::FlagaVat2),
        fld("NazwyStron", &G::NazwyStron),
        fld("WymaganeFiltry", &G::WymaganeFiltry), fld("ZmianaStatusu", &G::ZmianaStatusu),
        fld("VAT27Grupowana", &G::VAT27Grupowana), fld("ObcinanieKwotVATUE", &G::ObcinanieKwotVATUE),
        fld("GenerujAFW", &G::GenerujAFW), fld("RejestrAFW", &G::RejestrAFW, 5), fld("StawkaAFW", &G::StawkaAFW, 7),
        fld("DeklaracjeVAT7", &G::DeklaracjeVAT7), fld("DeklaracjeVAT7K", &G::DeklaracjeVAT7K),
        fld("DeklaracjeVAT7D", &G::DeklaracjeVAT7D), fld("TrybDiagnostyczny", &G::TrybDiagnostyczny),
        fld("UrzadSkarbowy", &G::UrzadSkarbowy), fld("UrzadZUS", &G::UrzadZUS),
        fld("InstytucjaPPK", &G::InstytucjaPPK), fld("KursDomyslny", &G::KursDomyslny),
        fld("UsuwanieDekretu", &G::UsuwanieDekretu), fld("UsuwanieDekretowZazn", &G::UsuwanieDekretowZazn),
        fld("DataKsiegowaniaDokumentu", &G::DataKsiegowaniaDokumentu),
        fld("FolderPlace", &G::FolderPlace, 1000),
        fld("LoginTransferu", &G::LoginTransferu, 128), fld("HasloTransferu", &G::HasloTransferu, 256),
        fld("PolePoprzedniejOd", &G::PolePoprzedniejOd),
        fld("AdresWzorow", &G::AdresWzorow, 100), fld("AdresRepozytorium", &G::AdresRepozytorium, 100),
        fld("RozliczeniaCzesciowe", &G::RozliczeniaCzesciowe), fld("KorektyPrzeciwnie", &G::KorektyPrzeciwnie),
        fld("IdentyfikatoryKsiegowe", &G::IdentyfikatoryKsiegowe), fld("ZatrzymanieListy", &G::ZatrzymanieListy),
        fld("SumyListZabronione", &G::SumyListZabronione), fld("SumyListDomyslnie", &G::SumyListDomyslnie),
        fld("EdytoryWWatkach", &G::EdytoryWWatkach),
        fld("TrybTylkoDoOdczytu", &G::TrybTylkoDoOdczytu), fld("FunkcjeJPK", &G::FunkcjeJPK),
        fld("JPKV7Miesieczny", &G::JPKV7Miesieczny), fld("JPKV7Kwartalny", &G::JPKV7Kwartalny),
        fld("MagazynyTypu21", &G::MagazynyTypu21), fld("MagazynyWykluczone", &G::MagazynyWykluczone),
        fld("SzukanieWZawartosci", &G::SzukanieWZawartosci), fld("LokatorZakresowy", &G::LokatorZakresowy),
        fld("WyswietlanieDanychKontrahenta", &G::WyswietlanieDanychKontrahenta),
        fld("FolderImportu", &G::FolderImportu, 260), fld("FolderEksportu", &G::FolderEksportu, 260),
        // Kept whole (a register symbol has 5 characters): the import refuses a longer one by
        // name instead of working in the register its first five characters name.
        fld("RejestrWewnetrznychImportu", &G::RejestrWewnetrznychImportu, 100),
        fld("AdresRejestruVat", &G::AdresRejestruVat, 200), fld("AdresOCR", &G::AdresOCR, 200),
        fld("AdresZgodOCR", &G::AdresZgodOCR, 200), fld("OCRZalacznikPliku", &G::OCRZalacznikPliku),
        fld("OCRZalacznikWyniku", &G::OCRZalacznikWyniku), fld("TekstPlikuOCR", &G::TekstPlikuOCR, 8),
        fld("SlowoPraw", &G::SlowoPraw), fld("TekstEksportuRejestru", &G::TekstEksportuRejestru, 7),
    }};
    return l;
}

GrupaKonfiguracji& Grupa_konfiguracji() {
    auto& c = threadConfig();
    if (!c.group || c.path != db::databasePath()) {
        c.group = loadGroup();
        c.path = db::databasePath();
        setCurrentCompany(c.group->Firma);   // the company part of the GIDs built from now on
    }
    return *c.group;
}

void reloadConfiguration() { threadConfig().group.reset(); }

bool saveConfiguration() {
    auto& g = Grupa_konfiguracji();
    bool ok = true;
    for (auto& f : GrupaKonfiguracji::layout().fields) ok = writeSetting(0, GroupKey, f.name, valueText(f.get(g))) && ok;
    return ok;
}

std::string KonfigWartosc(Long numer, Long lp, std::string_view fallback) {
    try {
        db::Statement st("SELECT Kon_Wartosc FROM HYK.Konfig WHERE Kon_Numer = ? AND Kon_Lp >= ? ORDER BY Kon_Lp LIMIT 1");
        st.bindAll({std::int64_t{numer}, std::int64_t{lp}});
        if (st.step()) return valueText(st.column(0));
    } catch (const db::DbError&) {
    }
    return std::string(fallback);
}

namespace {
// Set once, before the first window opens; read by every thread.
std::atomic<const std::string_view*> aplikacja{nullptr};
}  // namespace

std::string_view APPLICATIONID() {
    const std::string_view* a = aplikacja.load();
    return a ? *a : AplikacjaERP;
}

bool setApplicationId(std::string_view id) {
    static const std::string_view znane[] = {AplikacjaERP, AplikacjaKadry};
    for (const auto& z : znane)
        if (z == id) return aplikacja.store(&z), true;
    return false;
}

std::string GETCONFIGW(std::string_view application, std::string_view window, std::string_view key,
                       std::string_view defaultValue) {
    auto v = readSetting(Grupa_konfiguracji().OperatorNumer, windowKey(application, window), key);
    return v ? *v : std::string(defaultValue);
}

bool PUTCONFIGW(std::string_view application, std::string_view window, std::string_view key, std::string_view value) {
    return writeSetting(Grupa_konfiguracji().OperatorNumer, windowKey(application, window), key, value);
}

std::string GETFROMREGISTRY(Long, std::string_view keyPath, std::string_view valueName) {
    return readSetting(Grupa_konfiguracji().OperatorNumer, keyPath, valueName).value_or(std::string());
}

bool PUTINREGISTRY(Long, std::string_view keyPath, std::string_view valueName, std::string_view value) {
    return writeSetting(Grupa_konfiguracji().OperatorNumer, keyPath, valueName, value);
}

Byte C_BROWSETOTALBAN() { return Grupa_konfiguracji().SumyListZabronione; }
Byte C_CALLINNEWTHREAD() { return Grupa_konfiguracji().EdytoryWWatkach; }
Byte C_PROGRAMREADONLYMODE() { return Grupa_konfiguracji().TrybTylkoDoOdczytu; }
Byte C_BROWSETOTALWORKING() { return Grupa_konfiguracji().SumyListDomyslnie; }

namespace {
struct Recorded {
    std::mutex m;
    std::vector<Long> procedures;
    std::vector<LoggedAction> actions;
};
Recorded& recorded() {
    static Recorded r;
    return r;
}
}  // namespace

Long BanProceduresManager::AddProcedure(Long procedureId) {
    std::lock_guard lock(recorded().m);
    recorded().procedures.push_back(procedureId);
    return 0;
}
std::vector<Long> BanProceduresManager::added() const {
    std::lock_guard lock(recorded().m);
    return recorded().procedures;
}
void BanProceduresManager::reset() {
    std::lock_guard lock(recorded().m);
    recorded().procedures.clear();
}
BanProceduresManager& OBANPROCEDURESMANAGER() {
    static BanProceduresManager m;
    return m;
}

void HeatMapLogger::ZALOGUJAKCJE(Long action, Long control, std::string_view text1, std::string_view text2) {
    std::lock_guard lock(recorded().m);
    recorded().actions.push_back(LoggedAction{action, control, std::string(text1), std::string(text2)});
}
std::vector<LoggedAction> HeatMapLogger::logged() const {
    std::lock_guard lock(recorded().m);
    return recorded().actions;
}
void HeatMapLogger::reset() {
    std::lock_guard lock(recorded().m);
    recorded().actions.clear();
}
HeatMapLogger& OHEATMAPLOGGER() {
    static HeatMapLogger l;
    return l;
}

}  // namespace host

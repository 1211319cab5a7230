// The host program: opens a database and runs the main job, one SQL statement or an exported
// procedure by name, printing what the user would have seen (messages, the system log).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/system_log.h"
#include "host/svc/vat_registers.h"
#include "host/ui/clipboard.h"
#include "shell/demo.h"
#include "shell/progress.h"
#include "shell/terminal.h"
#include "shell/sqlcmd.h"

namespace {

// The usage: asked for (--help), on standard output with status 0; after a wrong command line, on
// standard error with status 2.
int usage(bool asked = false) {
    (asked ? std::cout : std::cerr)
        << "usage: hyk [--db FILE] [--script FILE] demo\n"
           "       hyk --db FILE init [miesiecznie|kwartalnie]   (the company's filing frequency, default monthly)\n"
           "       hyk [--db FILE] sql \"STATEMENT\"\n"
           "       hyk [--db FILE] sql --file SCRIPT   (a T-SQL script, batches between GO lines, whole or not at all)\n"
           "       hyk [--db FILE] [--script FILE] [--podnag ID] [--request N] [--aplikacja kadry] EXPORT [ARGS...]\n"
           "         --podnag: the declaration ID is the current one, as a list hands it to a form\n"
           "         --request: the request the export finds (1 insert, 2 change, 6 view; default 0)\n"
           "         --aplikacja kadry: run as the payroll application (PONLISTA lists the PIT- declarations,\n"
           "           PIT-4R and PIT-8AR as annual forms)\n"
           "       hyk --list          every export with its signature\n"
           "       hyk --help          this text\n"
           "windows and questions read commands from the script or stdin: press ?X, press CAPTION (a ribbon\n"
           "item), set ?X on|off, select ?X N, type ?X TEXT, key ?X KEY, click ?X ROW [N]\n"
           "[icon|right|double|ctrl|shift] (a button: click ?X [double|ctrl|shift]), header ?X N, edit ?X ROW COL\n"
           "TEXT, menu NAME, answer BUTTON (one the question offers), cancel, show, close\n";
    return asked ? 0 : 2;
}

// A whole number of an option, or nullopt.
std::optional<long> liczba(const std::string& t) {
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stol(t);
}

// Makes declaration `id` the current one of the thread (its header in the PodNag buffer).
bool ustawDeklaracje(long id) {
    const auto typ = host::db::scalar("SELECT PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    if (host::valueIsNull(typ)) return false;
    auto& p = host::db::buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = Short(host::valueInt(typ));
    p.GIDNumer = Long(id);
    return host::db::GET<PodNag>() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit makes the write that passes it fail (EFBIG), so that the save reports why
    // and rolls back instead of the signal ending the program with nothing said.
    (void)std::signal(SIGXFSZ, SIG_IGN);
    std::string dbPath = "demo.db", script, sqlFile;
    std::optional<long> podnag, zadanie;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--db" && i + 1 < argc) dbPath = argv[++i];
        else if (a == "--script" && i + 1 < argc) script = argv[++i];
        else if (a == "--file" && i + 1 < argc) sqlFile = argv[++i];
        else if (a == "--aplikacja" && i + 1 < argc) {
            // The payroll application: its declaration list offers the payroll declarations.
            if (std::string_view(argv[++i]) != "kadry" || !host::setApplicationId(host::AplikacjaKadry)) return usage();
        }
        else if (a == "--podnag" && i + 1 < argc) {
            if (!(podnag = liczba(argv[++i]))) return usage();
        } else if (a == "--request" && i + 1 < argc) {
            if (!(zadanie = liczba(argv[++i]))) return usage();
        } else if (a == "--help" || a == "-h") return usage(true);
        else if (a == "--list") return hyk::shell::listExports(std::cout);
        else if (a.rfind("--", 0) == 0) return usage();  // an option without its value, or unknown
        else args.push_back(a);
    }
    if (args.empty()) return usage();
    // The day the program takes for today, when the environment names one (HYK_DZIS=yyyy-mm-dd):
    // the terminal-script tests run on one fixed day, so the dates a new declaration or a panel
    // starts from do not move with the calendar.
    if (const char* dzis = std::getenv("HYK_DZIS")) {
        int r = 0, m = 0, d = 0;
        if (std::sscanf(dzis, "%4d-%2d-%2d", &r, &m, &d) == 3 && r >= 1801 && m >= 1 && m <= 12 && d >= 1 && d <= 31)
            host::setToday(host::dayNumber(r, m, d));
    }

    // Only `demo` makes a database (the sample, when its file is absent) and `init` an empty one
    // with the company; every other command opens an existing database and never creates one, so
    // a mistyped name cannot show believable sample figures.
    using host::db::NewDatabase;
    const std::string& command = args[0];
    if (!sqlFile.empty() && command != "sql") return usage();
    std::error_code ec;
    const bool existed = std::filesystem::exists(dbPath, ec);
    // The filing frequency of the new company: whether it makes its JPK_V7 monthly or quarterly.
    bool kwartalnie = false;
    if (command == "init") {
        if (args.size() > 2 || (args.size() == 2 && args[1] != "miesiecznie" && args[1] != "kwartalnie")) return usage();
        kwartalnie = args.size() == 2 && args[1] == "kwartalnie";
        // The name itself, not what a link names: a new database is never made through a link (to
        // nothing either), into a device or a pipe, or into a file that has other names.
        const auto stan = std::filesystem::symlink_status(dbPath, ec);
        std::string why;
        if (std::filesystem::is_symlink(stan)) why = " is a symbolic link";
        else if (std::filesystem::exists(stan) &&
                 (!std::filesystem::is_regular_file(stan) || std::filesystem::file_size(dbPath, ec) > 0))
            why = " exists already";
        else if (std::filesystem::exists(stan) && std::filesystem::hard_link_count(dbPath, ec) != 1)
            why = " has other names (hard links)";
        if (!why.empty()) {
            std::cerr << "hyk: " << dbPath << why << "; init creates a new database only\n";
            return 1;
        }
    } else if (!existed && command != "demo") {
        std::cerr << "hyk: no database " << dbPath << "; `hyk --db " << dbPath << " demo` creates a sample one\n";
        return 1;
    }
    int rc = 0;
    std::string failure;
    // Long runs show their progress on standard error; Ctrl+C (and Esc at the terminal) breaks
    // off one that may be interrupted.
    hyk::shell::showProgress();
    host::db::useDatabase(dbPath, command == "demo"   ? NewDatabase::Sample
                                  : command == "init" ? NewDatabase::Company
                                                      : NewDatabase::Refuse);
    // Nothing may leave the host thread (it would end the process): a script that cannot be read,
    // a database that cannot be opened or a failing job ends the session with a message.
    host::runOnHostThread([&] {
        try {
            hyk::shell::Terminal term(script);
            // What the database's opening says (a shipped definition added or kept) is a notice, not
            // the command's output, and `sql` prints its rows alone: a script reading the rows or an
            // export's result reads nothing else on standard output.
            term.setOutput(std::cerr);
            // A database that cannot be opened ends the session here, not in every window's messages.
            host::db::connection();
            if (command == "init") {
                // The frequency sets what the company files: a monthly filer the VAT-7 and the
                // JPK_V7M, a quarterly one the VAT-7K (or VAT-7D) and the JPK_V7K. The VAT and JPK
                // lists offer those kinds only, so they open on them and a new declaration is one.
                auto& k = host::Grupa_konfiguracji();
                k.JPKV7Miesieczny = kwartalnie ? 0 : 1;
                k.JPKV7Kwartalny = kwartalnie ? 1 : 0;
                k.DeklaracjeVAT7 = kwartalnie ? 0 : 1;
                k.DeklaracjeVAT7K = kwartalnie ? 1 : 0;
                k.DeklaracjeVAT7D = kwartalnie ? 1 : 0;
                if (!host::saveConfiguration()) {
                    failure = "the company's filing frequency cannot be stored";
                    return;
                }
                std::cout << "Created the database " << dbPath << " with the company and no documents.\n"
                          << "Filing frequency: " << (kwartalnie ? "quarterly" : "monthly") << " (JPKV7Miesieczny "
                          << int(k.JPKV7Miesieczny) << ", JPKV7Kwartalny " << int(k.JPKV7Kwartalny)
                          << "; DeklaracjeVAT7 " << int(k.DeklaracjeVAT7) << ", DeklaracjeVAT7K "
                          << int(k.DeklaracjeVAT7K) << ", DeklaracjeVAT7D " << int(k.DeklaracjeVAT7D) << ").\n";
                return;
            }
            if (command == "demo" && !existed) std::cout << "Created the sample database " << dbPath << ".\n";
            if (host::db::databaseReadOnly())
                std::cerr << "hyk: " << dbPath << " is not writable: opened read-only, changes cannot be saved\n";
            // Opening the company: the windows that offer VAT registers read them from the host.
            if (!host::WczytajRejestryVat()) std::cerr << "hyk: the VAT registers cannot be read\n";
            if (args[0] != "sql") term.setOutput(std::cout);
            if (args[0] == "sql") {
                if (args.size() != (sqlFile.empty() ? 2u : 1u)) {
                    rc = usage();
                    return;
                }
                rc = sqlFile.empty() ? hyk::shell::runSqlCommand(args[1], std::cout)
                                     : hyk::shell::runSqlFileCommand(sqlFile, std::cout);
            } else if (args[0] == "demo") {
                rc = hyk::shell::runDemo(std::cout);
            } else {
                if (podnag && !ustawDeklaracje(*podnag)) {
                    std::cerr << "hyk: no declaration " << *podnag << "\n";
                    rc = 1;
                    return;
                }
                if (zadanie) host::GLOBALREQUEST() = Long(*zadanie);
                std::vector<std::string> argumenty(args.begin() + 1, args.end());
                // `--podnag ID POBIERZUPO REFID`: the declaration is the one --podnag opened, the
                // one argument its reference; the id the procedure does not read goes after it.
                if (podnag && args[0] == "POBIERZUPO" && argumenty.size() == 1) argumenty.push_back(std::to_string(*podnag));
                rc = hyk::shell::callExport(args[0], argumenty, std::cout);
            }
            // Windows on threads the job started still take their commands from this terminal.
            host::waitForStartedThreads();
            term.endOfSession();
            term.printLog(args[0] == "sql" ? std::cerr : std::cout);
            if ((term.windowLeftOpen() || !term.failure().empty() || host::NieudanyPrzebieg()) && rc == 0) rc = 1;
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "the job ended with an unexpected error";
        }
    });
    host::waitForStartedThreads();
    // The clipboard outlives the session in the file HYK_CLIPBOARD names (as HYK_TRACE names the trace).
    if (std::string why; !host::ui::writeClipboardFile(&why)) {
        std::cerr << "hyk: the clipboard file cannot be written: " << why << "\n";
        if (rc == 0) rc = 1;
    }
    if (!failure.empty()) {
        std::cerr << "hyk: " << failure << "\n";
        return 1;
    }
    return rc;
}

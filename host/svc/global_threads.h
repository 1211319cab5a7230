#pragma once
// The registry of global-thread records (`OGLOBALTHREADS`): one record per window procedure
// that takes part in an exchange across threads, keyed by procedure name and thread number.
// A window writes a command into the other side's record and posts it an event; the other side
// reads its record into its thread's buffer `GLOBALTHREADS`. Process-wide, guarded by one mutex;
// names compare without regard to case or trailing blanks.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host {

// The record (the host's 776-byte layout, as typed fields in its order). Texts are cut to their
// widths when the record is stored.
struct VTGTBufferType {
    Long thread = 0;              // thread of the window procedure the record belongs to
    std::string procedure;        // its procedure name, CSTRING(51)
    Long callerThread = 0;        // thread of the window that started it
    std::string callerProcedure;  // that window's procedure name, CSTRING(51)
    Long code = 0;                // message or command code (0x600..0x604, 1536..1540, ...)
    Long control = 0;             // control of the caller's window that receives the events
    Long request = 0;             // request for the started window
    Long flags = 0;               // bit 0: no previous row, bit 1: no next row
    Long kind = 0;                // object kind for the recent-objects service (5 a declaration)
    Long spare = 0;               // the tenth field, not used by the forms
    Long keepBuffer = 0;          // insert: non-zero keeps the started window's record buffer
                                  // instead of clearing it before priming
    std::string objectText;       // object or parameter text, STRING(260)
    std::string position;         // position of the PodNag row in its primary key, STRING(260)
    std::string company;          // LOKALNA_FIRMA, CSTRING(21)
    std::string localFolder;      // LOKALNY_KATALOG, CSTRING(101)

    static constexpr std::size_t ProcedureWidth = 50;
    static constexpr std::size_t TextWidth = 260;
    static constexpr std::size_t CompanyWidth = 20;
    static constexpr std::size_t FolderWidth = 100;
    static constexpr Long RecordSize = 776;

    bool operator==(const VTGTBufferType&) const = default;
};

class VTGlobalThreadsClass {
public:
    // Result codes: 0 done / found, 35 no such record.
    static constexpr Long Found = 0;
    static constexpr Long NotFound = 35;

    // Stores the record under its own procedure name and thread (an existing record of that key
    // is replaced). The options are the host's and are not used. Returns 0.
    Long AddRecord(const VTGTBufferType& record, Short option1 = 0, Short option2 = 0);
    // Copies the record of (procedure, thread) into the thread's GLOBALTHREADS; sets and returns
    // the error (0 found, 35 none; GLOBALTHREADS is then unchanged).
    Long GetRecord(std::string_view procedure, Long thread, Long& error);
    Long GetRecord(std::string_view procedure, Long thread);
    // Stores the record (or the thread's GLOBALTHREADS) under (procedure, thread), adding it when
    // there is none. Returns 0.
    Long PutRecord(std::string_view procedure, Long thread, const VTGTBufferType& record);
    Long PutRecord(std::string_view procedure, Long thread);
    // Looks for the record of a procedure on any thread; the caller's name, the caller's thread
    // and the control narrow the search when given (non-empty, non-zero). The first match (by
    // thread number) goes into GLOBALTHREADS. Returns 0 found, 35 none.
    Long FindRecord(std::string_view procedure, std::string_view callerProcedure = {}, Long callerThread = 0,
                    Long control = 0);
    // Removes the record of (procedure, thread). Returns 0, or 35 when there was none.
    Long DeleteRecord(std::string_view procedure, Long thread);

    // Inspection (tests): a copy of a record, the number of records, emptying.
    std::optional<VTGTBufferType> peek(std::string_view procedure, Long thread) const;
    std::size_t size() const;
    void clear();
};

// The process's registry.
VTGlobalThreadsClass& OGLOBALTHREADS();
// The calling thread's record buffer.
VTGTBufferType& GLOBALTHREADS();

// The calling thread's company context and local folder (`LOKALNA_FIRMA`, `LOKALNY_KATALOG`):
// the company number of the configuration group and no folder, unless a window started through
// the registry of global threads took others over from its record (`KontekstWatku`).
std::string LOKALNA_FIRMA();
std::string LOKALNY_KATALOG();
// Puts the calling thread's company context and local folder into a record that starts another
// thread: the started window works in the company and folder of the one that started it.
void KontekstWolajacego(VTGTBufferType& r);

// Sets the calling thread's company context and local folder for the object's life; the ones before come back at its end, so a window procedure that ran on its
// caller's thread hands the thread back as it found it.
class KontekstWatku {
public:
    KontekstWatku(std::string_view firma, std::string_view katalog);
    ~KontekstWatku();
    KontekstWatku(const KontekstWatku&) = delete;
    KontekstWatku& operator=(const KontekstWatku&) = delete;

private:
    std::optional<std::string> firma_, katalog_;
};

// The request a window procedure starts with: the caller's GLOBALREQUEST; when that is 0, the
// request of the procedure's own record on this thread (a list on another thread started it: the
// record is then in GLOBALTHREADS); still 0, view. GLOBALREQUEST and GLOBALRESPONSE are cleared.
struct PrzejeteZadanie {
    Long zadanie = 0;
    bool zInnegoWatku = false;
};
PrzejeteZadanie PrzejmijZadanie(std::string_view procedura);

// The program's read-only mode (`C_PROGRAMREADONLYMODE`) applied to the request a window took: a
// change becomes a view; an insert or a delete shows message 115 and answers true. The forms then
// end at once and write nothing; the definition designer's editors warn and go on.
bool readOnlyProgramRefuses(Long& request);

}  // namespace host

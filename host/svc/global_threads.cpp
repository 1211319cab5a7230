#include "host/svc/global_threads.h"

#include <limits>
#include <map>
#include <mutex>
#include <utility>

#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"

namespace host {
namespace {

using Key = std::pair<std::string, Long>;  // (upper-case clipped name, thread)

struct Registry {
    mutable std::mutex mutex;
    std::map<Key, VTGTBufferType> records;
};
Registry& registry() {
    static Registry r;
    return r;
}

std::string nameKey(std::string_view name) { return UPPER(CLIP(name)); }

VTGTBufferType clipped(VTGTBufferType r) {
    r.procedure = cut(r.procedure, VTGTBufferType::ProcedureWidth);
    r.callerProcedure = cut(r.callerProcedure, VTGTBufferType::ProcedureWidth);
    r.objectText = cut(r.objectText, VTGTBufferType::TextWidth);
    r.position = cut(r.position, VTGTBufferType::TextWidth);
    r.company = cut(r.company, VTGTBufferType::CompanyWidth);
    r.localFolder = cut(r.localFolder, VTGTBufferType::FolderWidth);
    return r;
}

}  // namespace

Long VTGlobalThreadsClass::AddRecord(const VTGTBufferType& record, Short option1, Short option2) {
    (void)option1;
    (void)option2;
    return PutRecord(record.procedure, record.thread, record);
}

Long VTGlobalThreadsClass::GetRecord(std::string_view procedure, Long thread, Long& error) {
    error = NotFound;
    try {
        Key k{nameKey(procedure), thread};
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        if (auto it = r.records.find(k); it != r.records.end()) {
            GLOBALTHREADS() = it->second;
            error = Found;
        }
    } catch (...) {
        error = NotFound;
    }
    return error;
}

Long VTGlobalThreadsClass::GetRecord(std::string_view procedure, Long thread) {
    Long error = NotFound;
    return GetRecord(procedure, thread, error);
}

Long VTGlobalThreadsClass::PutRecord(std::string_view procedure, Long thread, const VTGTBufferType& record) {
    try {
        Key k{nameKey(procedure), thread};
        VTGTBufferType stored = clipped(record);
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        r.records.insert_or_assign(std::move(k), std::move(stored));
        return Found;
    } catch (...) {
        return NotFound;
    }
}

Long VTGlobalThreadsClass::PutRecord(std::string_view procedure, Long thread) {
    return PutRecord(procedure, thread, GLOBALTHREADS());
}

Long VTGlobalThreadsClass::FindRecord(std::string_view procedure, std::string_view callerProcedure, Long callerThread,
                                      Long control) {
    try {
        std::string name = nameKey(procedure);
        std::string caller = nameKey(callerProcedure);
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        for (auto it = r.records.lower_bound({name, std::numeric_limits<Long>::min()}); it != r.records.end() && it->first.first == name;
             ++it) {
            const VTGTBufferType& rec = it->second;
            if (!caller.empty() && nameKey(rec.callerProcedure) != caller) continue;
            if (callerThread != 0 && rec.callerThread != callerThread) continue;
            if (control != 0 && rec.control != control) continue;
            GLOBALTHREADS() = rec;
            return Found;
        }
    } catch (...) {
    }
    return NotFound;
}

Long VTGlobalThreadsClass::DeleteRecord(std::string_view procedure, Long thread) {
    try {
        Key k{nameKey(procedure), thread};
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        return r.records.erase(k) ? Found : NotFound;
    } catch (...) {
        return NotFound;
    }
}

std::optional<VTGTBufferType> VTGlobalThreadsClass::peek(std::string_view procedure, Long thread) const {
    Key k{nameKey(procedure), thread};
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.records.find(k); it != r.records.end()) return it->second;
    return std::nullopt;
}

std::size_t VTGlobalThreadsClass::size() const {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.records.size();
}

void VTGlobalThreadsClass::clear() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.records.clear();
}

VTGlobalThreadsClass& OGLOBALTHREADS() {
    static VTGlobalThreadsClass registryObject;
    return registryObject;
}

VTGTBufferType& GLOBALTHREADS() {
    thread_local VTGTBufferType buffer;
    return buffer;
}

namespace {
thread_local std::optional<std::string> lokalnaFirma, lokalnyKatalog;
}  // namespace

std::string LOKALNA_FIRMA() { return lokalnaFirma ? *lokalnaFirma : std::to_string(Grupa_konfiguracji().Firma); }
std::string LOKALNY_KATALOG() { return lokalnyKatalog.value_or(std::string()); }
void KontekstWolajacego(VTGTBufferType& r) {
    r.company = LOKALNA_FIRMA();
    r.localFolder = LOKALNY_KATALOG();
}

KontekstWatku::KontekstWatku(std::string_view firma, std::string_view katalog)
    : firma_(lokalnaFirma), katalog_(lokalnyKatalog) {
    lokalnaFirma = std::string(firma);
    lokalnyKatalog = std::string(katalog);
}

KontekstWatku::~KontekstWatku() {
    lokalnaFirma = firma_;
    lokalnyKatalog = katalog_;
}

bool readOnlyProgramRefuses(Long& request) {
    if (!C_PROGRAMREADONLYMODE()) return false;
    if (request == request::Change) request = request::View;
    if (request != request::Insert && request != request::Delete) return false;
    HYKERR(115);
    return true;
}

PrzejeteZadanie PrzejmijZadanie(std::string_view procedura) {
    PrzejeteZadanie z;
    if (GLOBALREQUEST() == request::None &&
        OGLOBALTHREADS().GetRecord(procedura, Long(THREAD())) == VTGlobalThreadsClass::Found) {
        z.zInnegoWatku = true;
        GLOBALREQUEST() = GLOBALTHREADS().request;
    }
    z.zadanie = GLOBALREQUEST() == request::None ? request::View : GLOBALREQUEST();
    GLOBALREQUEST() = 0;
    GLOBALRESPONSE() = 0;
    return z;
}

}  // namespace host

#pragma once
// The system log around one operation of a form that runs services writing into it (generation of
// positions, contractors added from a list): started with the operation's title for the logged-in
// operator, errors captured into it, one level with the title; at the end, when the log is back
// at its first level, it is shown to the user and cleared, and the capture mode is put back.
#include <string>
#include <string_view>

#include "host/svc/config.h"
#include "host/svc/services.h"

namespace summary {

class LogOperacji {
public:
    explicit LogOperacji(std::string_view tytul) : tryb_(host::OGE().GetCaptureMode()), log_(host::OGE().SystemLog()) {
        const std::string t = host::OTLUMACZ().TlumaczTekst(tytul);
        log_.Start(1, 0, t, std::to_string(host::Grupa_konfiguracji().OperatorNumer));
        log_.UstawMozliwoscPrzerwania(1);
        host::OGE().SetCaptureMode(1);
        log_.OtworzProgres();
        log_.OtworzPoziom(t);
    }
    ~LogOperacji() {
        log_.ZamknijPoziom(2);
        if (log_.PodajPoziom() == 1) {
            log_.ZamknijProgres();
            log_.Stop();
            log_.Przeglad();
            log_.Czysc();
            host::OGE().SetCaptureMode(0);
        }
        host::OGE().SetCaptureMode(tryb_);
    }
    LogOperacji(const LogOperacji&) = delete;
    LogOperacji& operator=(const LogOperacji&) = delete;

    host::SystemLogClass& log() { return log_; }

private:
    Short tryb_;
    host::SystemLogClass& log_;
};

}  // namespace summary

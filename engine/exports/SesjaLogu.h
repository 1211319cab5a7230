#pragma once
// The log frame of the export operations: the operation that finds the error manager not yet
// capturing starts the system log under its title, captures messages into it and shows the
// progress; every operation opens a level of its own. At the end the level is closed and the
// operation that started the log stops it, shows it for review, clears it and stops capturing.
// It attaches no log of its own, so it detaches none: a log a caller attached stays attached.
#include <string>

#include "host/svc/system_log.h"

class SesjaLogu {
public:
    SesjaLogu(const std::string& tytulLogu, const std::string& tytulPoziomu);
    ~SesjaLogu();
    SesjaLogu(const SesjaLogu&) = delete;
    SesjaLogu& operator=(const SesjaLogu&) = delete;

    host::SystemLogClass& log() { return log_; }
    bool rozpoczal() const { return rozpoczal_; }

private:
    host::SystemLogClass& log_;
    bool rozpoczal_ = false;
};

#include "engine/exports/SesjaLogu.h"

#include "host/svc/error_manager.h"

SesjaLogu::SesjaLogu(const std::string& tytulLogu, const std::string& tytulPoziomu) : log_(host::OGE().SystemLog()) {
    if (host::OGE().GetCaptureMode() != 1) {
        log_.Start(0, 0, tytulLogu);
        host::OGE().SetCaptureMode(1);
        log_.OtworzProgres();
        rozpoczal_ = true;
    }
    log_.OtworzPoziom(tytulPoziomu);
}

SesjaLogu::~SesjaLogu() {
    log_.ZamknijPoziom();
    if (rozpoczal_) {
        log_.ZamknijProgres();
        log_.Stop();
        log_.Przeglad();
        log_.Czysc();
        host::OGE().SetCaptureMode(0);
    }
}

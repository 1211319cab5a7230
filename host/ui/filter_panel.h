#pragma once
// The host's filter panel of a list window: the filter-name entry, the on/off switch and the
// filter wizard button, over the saved filters of the list. Choosing a saved filter by its name
// (accepting the entry) or switching the panel on writes the filter's two texts (record-filter
// form and SQL form) into the owner's texts, switching it off empties them; the owner's filter
// builder takes them from there (and checks them: the texts are outside input).
//
// Saved filters are kept per list name and owner (type and number) for the process; the
// dashboards hand filters over to a list by its procedure name and thread
// (`OVTDASHBOARDSFILTERS`). The wizard that composes filters is the host's; here it only records
// that it was asked for.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/window_manager.h"

namespace host {

namespace ui {
class PagedQuery;
}

// A saved filter: its name and its two texts.
struct ZapisanyFiltr {
    std::string nazwa, tekst1, tekst2;
};

// The saved filters of a list for an owner, in the order saved; saving a name again replaces it.
void ZapiszFiltr(std::string_view lista, Long typWlasciciela, Long numerWlasciciela, const ZapisanyFiltr& filtr);
std::vector<ZapisanyFiltr> ZapisaneFiltry(std::string_view lista, Long typWlasciciela, Long numerWlasciciela);
void UsunZapisaneFiltry();  // tests

// The filters dashboards hand over to the lists they open: one filter name per procedure and thread.
class VTDashboardsFiltersClass {
public:
    void Dodaj(std::string_view procedura, long watek, std::string_view nazwaFiltru);
    std::optional<std::string> Znajdz(std::string_view procedura, long watek) const;
    void Usun(std::string_view procedura, long watek);
    void reset();

private:
    struct Wpis {
        std::string procedura;
        long watek = 0;
        std::string nazwa;
    };
    mutable std::mutex m_;
    std::vector<Wpis> wpisy_;
};
VTDashboardsFiltersClass& OVTDASHBOARDSFILTERS();

class FilterClass : public WindowControlClass {
public:
    // Loads the list's saved filters into FILTERQUEUE.
    void AfterWindowOpening() override;
    Long TakeControlEvent() override;
    std::vector<Long> OwnControls() const override {
        return {FILTERSTRINGCONTROL, FILTERISWORKINGCONTROL, FILTERWIZARDCONTROL};
    }
    // The owner's reaction to new texts (its list reloads).
    virtual void FiltrZmieniony() {}
    // The quick search of a filter text that names no saved filter: the owner leaves its
    // condition in SFILTRSQL and its record-filter form in SFILTRISAM (both empty for an empty
    // text); the panel hands them over as the owner's texts (TEXT2, TEXT1). Base: no quick search.
    virtual void ZbudujFiltrLokatora() {
        SFILTRSQL.clear();
        SFILTRISAM.clear();
    }

    // The saved filter of the name in the filter text, or nullptr.
    const ZapisanyFiltr* ZnajdzFiltr(std::string_view nazwa) const;
    // The filter text when it names no saved filter (the owner's quick search), else "".
    std::string TekstLokatora() const;

    VTProcedureManagerClass* PROCEDUREMANAGER = nullptr;
    Long LISTID = 0;
    std::string LISTNAME, INSTANCENAME;
    Long FILTERSTRINGCONTROL = 0, FILTERISWORKINGCONTROL = 0, FILTERWIZARDCONTROL = 0;
    std::string* FILTERSTRING = nullptr;  // the filter-name text
    Long* FILTERISWORKING = nullptr;      // the on/off switch
    std::vector<ZapisanyFiltr>* FILTERQUEUE = nullptr;
    std::string WIZARDTABLE;
    ui::PagedQuery* VIEW = nullptr;
    std::string* TEXT1 = nullptr;         // the chosen filter for the owner's filter builder
    std::string* TEXT2 = nullptr;
    Long SQLMODE = 0;
    Byte ADMINISTRATOR = 0;
    Long OWNERTYPE = 0, OWNERNUMBER = 0;
    Byte MANDATORYFILTERS = 0;
    std::string SFILTRSQL, SFILTRISAM;  // the quick search's condition (ZbudujFiltrLokatora)

private:
    void zastosuj(const ZapisanyFiltr* f);
};

}  // namespace host

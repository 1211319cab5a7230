#pragma once
// Opening an address or a file in the program the desktop associates with it. This host runs no
// other program: the opener records what would have been opened (tests and the terminal read the
// record) and never executes anything.
//
//   WYWOLAJURL   Long(Long okno, Long opcja, text adres)   1 when the address would be opened:
//                only http, https and mailto addresses are; any other (a file path, a script
//                scheme) is refused with 0 and recorded as refused.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host::svc {

struct OpenedTarget {
    std::string kind;    // "url" or "file"
    std::string target;  // the address or the file's path
    bool allowed = false;
};

// Whether an address is one the opener would open (http, https, mailto; letter case ignored).
bool adresDozwolony(std::string_view adres);
// The opener for a file the user asked to run ("Uruchom"): records the path; true.
bool otworzPlik(const std::string& sciezka);
// Called with each file handed to the opener, while the file is there (a caller may remove it
// once the opener returns): tests look at it. An empty function removes it.
void przyOtwarciuPliku(std::function<void(const std::string& sciezka)> f);

// Everything asked of the opener since the last reset (all threads), in order.
std::vector<OpenedTarget> openedTargets();
void resetOpener();

}  // namespace host::svc

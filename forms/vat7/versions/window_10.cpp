// The VAT-7 (10) window: the VAT-7 (11) window with the change of generation G10 (window_10.h).
#include "forms/vat7/versions/window_10.h"

#include "forms/vat7/versions/vat7_10.h"
#include "forms/vat7/window/box_labels.h"

namespace vat7 {

const WindowData G10Window{.base = &G11Window, .layout = ZmianyG10, .boxLabels = EtykietyPodatnika};  // the taxpayer's boxes with their captions

}  // namespace vat7

#pragma once
// The XML export of a user-defined declaration: to a file chosen by the user, or as text for the
// e-declaration sending. One result protocol: "" when the export failed or its dialog was
// cancelled, otherwise the text (in memory mode); file mode always answers "".
#include <string>

#include "host/rt/types.h"

std::string PONGeneracjaXML(Long PonGIDNumer, Byte NowaLinia, Byte BezPliku, Long MaxRozmiar);

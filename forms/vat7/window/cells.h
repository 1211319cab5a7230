#pragma once
// The shown cells of the form's list rows: every cell carries its value and four colours
// (normal and selected text and background, -1 the list's default), in the order the list
// formats read them; the host's cell macros under the form's names.
#include "host/rt/layout.h"
#include "host/rt/types.h"
#include "host/ui/row_colours.h"

#define VAT7_KOMORKA LISTA_KOMORKA
#define VAT7_POLE LISTA_POLE

#pragma once
// The shown cells of the form's list rows: every cell carries its value and four colours
// (normal and selected text and background, -1 the list's default), in the order the list
// formats read them.
#include "host/rt/layout.h"
#include "host/rt/types.h"

// A cell as members of a row struct.
#define VAT7_KOMORKA(typ, nazwa, start) \
    typ nazwa = start;                 \
    host::Long nazwa##NormalFG = -1, nazwa##NormalBG = -1, nazwa##SelectedFG = -1, nazwa##SelectedBG = -1;

// The cell's five fields of a row layout (a text's width, a decimal's precision and scale after
// the name).
#define VAT7_POLE(W, n, ...)                                                                          \
    host::fld(#n, &W::n __VA_OPT__(, ) __VA_ARGS__), host::fld(#n ":NormalFG", &W::n##NormalFG),      \
        host::fld(#n ":NormalBG", &W::n##NormalBG), host::fld(#n ":SelectedFG", &W::n##SelectedFG), \
        host::fld(#n ":SelectedBG", &W::n##SelectedBG)

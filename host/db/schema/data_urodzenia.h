#pragma once
// A natural person's birth date from the company card (`FRM_DataUrodzenia`) as the official files
// take it: the day number when it lies from 1 January 1900 (the first day the forms' date type
// takes) to today, else 0, so that a file names the field as not given instead of writing a year
// such as 56121 (the day number 19840307) or 1806 (1984). The card refuses such a number when it
// is stored; this is the rule for a row stored before. Every reader of the field for a file asks it.
#include <string>
#include <string_view>

#include "host/rt/types.h"

Long dataUrodzeniaKarty(Long dzien);

// The first of a person's first names ("Jan Piotr" gives "Jan"): what the official files' element
// `ImiePierwsze` holds, while the card's name ("Nazwisko, Imię") and the forms' box keep them all.
std::string pierwszeImie(std::string_view imiona);

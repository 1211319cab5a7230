#pragma once
// The window "Eksport na bramkę JPK": sends the JPK file of the declaration in the thread's PodNag
// buffer to the JPK gateway and stores the reference number (rows 801, 831) and, with a folder,
// the file's path in PON_URL.
//
//   JPKWysylkaMF  void(std::string Folder)   Folder: where the file is proposed ("" the temporary folder)
#include <string>

void JPKWysylkaMF(std::string Folder);

#pragma once
// Free file names for export files: "x.xml" becomes "x(1).xml", "x(2).xml", ... while the name is
// taken, so that a new export never replaces an earlier one. Because a name that is free now may
// be taken a moment later, a file is created through `UtworzUnikalnyPlik`, which creates it
// exclusively (O_EXCL) and moves on to the next number when it lost that race.
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace vatlist {

// The numbers tried after the name itself.
inline constexpr int MaksymalnyLicznikNazwy = 1000;
// Longest path accepted (the length of the module's work string).
inline constexpr std::size_t MaksymalnaDlugoscSciezki = 300;

// Split of a path: folder (with its final '/'), base name, extension (with its dot). There are no
// drive letters here.
struct CzesciSciezki {
    std::string folder;
    std::string nazwa;
    std::string rozszerzenie;
    bool puste() const { return folder.empty() && nazwa.empty() && rozszerzenie.empty(); }
};
CzesciSciezki PodzielSciezke(std::string_view sciezka);

}  // namespace vatlist

// `NazwaPliku` turned into a name no file has yet. `PelnaSciezka` not 0: the whole free path (the
// given path itself when it is free, blanks around it included); 0: the base name alone, with
// "(n)" when a number was needed. Empty when the name is empty, longer than
// `MaksymalnaDlugoscSciezki`, or when the name and all its numbered forms up to (1000) are taken.
std::string UnikalnaNazwaPliku(Byte PelnaSciezka, std::string_view NazwaPliku);

namespace vatlist {

// A file created exclusively, open for writing; closed when the object ends unless taken over.
class NowyPlik {
public:
    NowyPlik() = default;
    NowyPlik(std::string sciezka, int fd) : sciezka_(std::move(sciezka)), fd_(fd) {}
    static NowyPlik blad(std::string tekst) {
        NowyPlik p;
        p.blad_ = std::move(tekst);
        return p;
    }
    NowyPlik(NowyPlik&& o) noexcept;
    NowyPlik& operator=(NowyPlik&& o) noexcept;
    NowyPlik(const NowyPlik&) = delete;
    NowyPlik& operator=(const NowyPlik&) = delete;
    ~NowyPlik();

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& sciezka() const { return sciezka_; }
    // Why the file was not created (Polish, with the path).
    const std::string& blad() const { return blad_; }
    // Hands the descriptor over to the caller (who then closes it).
    int przejmij();
    void zamknij();

private:
    std::string sciezka_;
    int fd_ = -1;
    std::string blad_;
};

// Checks a path before a file is created at it: not empty, no control characters, not longer than
// `MaksymalnaDlugoscSciezki`, a file name after the last '/', and an existing folder. Empty when
// it is fine, else the reason.
std::string SprawdzSciezke(std::string_view sciezka);

// Creates the file at exactly this path; fails when anything exists there (a link included).
NowyPlik UtworzPlikWylacznie(std::string_view sciezka);

// Creates a new file under the first free form of the name (the name itself, then "(1)", "(2)",
// ... before the extension), exclusively: a name taken in the meantime moves on to the next one.
NowyPlik UtworzUnikalnyPlik(std::string_view sciezka);

}  // namespace vatlist

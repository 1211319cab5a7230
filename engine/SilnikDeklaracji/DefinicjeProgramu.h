#pragma once
// The definitions the program ships (JPK_V7M, JPK_V7K, CIT-8, CIT-8/O, the sample's DEMO ones):
// seeded into every new database of their part, and brought to their current text in a database
// made by an older build, unless its user changed them.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/rt/types.h"

// Registers the seed script `sql` (SQLite syntax, run in `kolejnosc` as host::db::registerSeed
// runs it) whose definitions the program ships: what it leaves in a database of the program's
// own definitions is their current text.
void RejestrujDefinicjeProgramu(int kolejnosc, std::string nazwa, host::db::SeedSql sql,
                                host::db::SeedPart czesc = host::db::SeedPart::Company);

// The digest of what a database holds of definition `dpnId`: its header, fields and list columns,
// each row by its key with the columns that hold other than their default (0 or an empty text), in
// the order of their names. A column a later schema adds with its default leaves it as it was.
std::string SkrotDefinicji(sqlite3* db, Long dpnId);

// The digest of what the file of declaration `ponNumer` is made of: its stored items (each item's
// number, text, amounts and mark, in item order; the system items of its sending and receipt left
// out) and its lists' rows and cells.
std::string SkrotPozycjiDeklaracji(sqlite3* db, Long ponNumer);

// Whether declaration `ponNumer` was filed with an earlier text of its definition and what its file
// is made of is still what it was filed with: its file is then written from them as they stand. A
// declaration is sealed so (HYK.PodNagWczesniejszaTresc) when its definition takes another text,
// only where its stored sums agree with the text it was filed under; the seal ends for good when
// its stored status leaves the filed ones (the table's trigger).
bool ZlozonaWedlugWczesniejszejTresci(Long ponNumer);

// The first stored sum of declaration `ponNumer` that the text of its definition the database holds
// does not give, named for the user; empty when they agree. Registered by the code that knows the
// sums (the JPK_V7's), so that a text change seals only declarations that agree with their text.
// `tekstZlozenia`: the definition's rows the database holds are the text the declaration was filed
// with, so the boxes that text computes from others are judged too (a text change); false: they are
// another text's (a seal an earlier build wrote, renewed), and only what the rows give is judged.
using SprawdzenieSum = std::string (*)(Long ponNumer, bool tekstZlozenia);
void RejestrujSprawdzenieSum(SprawdzenieSum sprawdz);

// A definition the program ships, with the digest of its current text.
struct DefinicjaProgramu {
    Long id = 0;
    std::string symbol;
    Short wersja = 0;
    host::db::SeedPart czesc = host::db::SeedPart::Company;
    std::string skrot;
};
std::vector<DefinicjaProgramu> DefinicjeProgramu();

// Whether `skrot` is one of the texts of definition `dpnId` some build of the program shipped.
bool WydanaTrescDefinicji(Long dpnId, const std::string& skrot);

// Brings the shipped definitions of the database open on `db` to their current text, as opening
// it does; a definition its user changed is kept, and the user is told once of its newer text.
void OdswiezDefinicjeProgramu(sqlite3* db);

// The user's command: the shipped definition `Symbol` (`Wersja`) takes the program's current
// text, whatever the database holds of it (the user's changes to it are lost). 0 when done.
Long PrzyjmijDefinicje(std::string Symbol, Short Wersja);

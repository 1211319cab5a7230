#include "host/ui/file_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "host/erp/test_dialogs.h"
#include "host/ui/driver.h"

namespace fs = std::filesystem;

namespace {

TEST(FolderDialog, AnswersTheFolderWithItsSeparatorOrCancels) {
    host::test::DialogAnswers dialogs;
    dialogs.answer("/tmp/jpk").answer("/tmp/jpk/").answer(std::string()).answer(std::nullopt);
    std::string folder = "/tmp";
    EXPECT_EQ(host::HYKDIRDIALOG("Katalog", folder, 1), 1);
    EXPECT_EQ(folder, "/tmp/jpk/");
    EXPECT_EQ(host::HYKDIRDIALOG("Katalog", folder, 1), 1);
    EXPECT_EQ(folder, "/tmp/jpk/");
    // An empty answer and a cancel leave the folder as it was.
    EXPECT_EQ(host::HYKDIRDIALOG("Katalog", folder, 1), 0);
    EXPECT_EQ(host::HYKDIRDIALOG("Katalog", folder, 1), 0);
    EXPECT_EQ(folder, "/tmp/jpk/");
    ASSERT_EQ(dialogs.asked.size(), 4u);
    EXPECT_EQ(dialogs.asked[0].kind, host::ui::DialogKind::Folder);
    EXPECT_EQ(dialogs.asked[0].initial, "/tmp");
    EXPECT_EQ(host::ui::dialogKindName(host::ui::DialogKind::Folder), "folder");
}

TEST(FileName, AskedOrGivenAndChecked) {
    const fs::path dir = fs::temp_directory_path() / ("hyk_file_name_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    host::test::DialogAnswers dialogs;
    host::NazwaPlikuClass n;
    ASSERT_EQ(n.Init(host::NazwaPlikuClass::Zapis, (dir / "JPK.xml").string(), "XML|*.xml"), 1);
    dialogs.answer((dir / "wybrany").string()).answer(std::nullopt);
    EXPECT_EQ(n.PytajONazwe(), 1);
    EXPECT_EQ(n.Nazwa(), (dir / "wybrany.xml").string());  // the filter's extension
    EXPECT_EQ(dialogs.asked[0].kind, host::ui::DialogKind::File);
    EXPECT_EQ(dialogs.asked[0].initial, (dir / "JPK.xml").string());
    EXPECT_EQ(n.PytajONazwe(), 0);
    EXPECT_EQ(n.Nazwa(), (dir / "wybrany.xml").string());

    const struct { std::string nazwa; bool dobra; } przypadki[] = {
        {(dir / "a.xml").string(), true},
        {(dir / "a.xml   ").string(), true},        // trailing blanks go
        {(dir / "sub").string(), false},            // a folder
        {(dir / "sub" / "").string(), false},       // no file name
        {(dir / "brak" / "a.xml").string(), false}, // no such folder
    };
    for (const auto& p : przypadki) {
        n.UstawNazwe(p.nazwa);
        EXPECT_EQ(n.SprawdzNazwe(), p.dobra ? 1 : 0) << p.nazwa;
        EXPECT_EQ(n.OstatniBlad().empty(), p.dobra) << p.nazwa;
    }
    EXPECT_EQ(n.Init(1, "x", ""), 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace

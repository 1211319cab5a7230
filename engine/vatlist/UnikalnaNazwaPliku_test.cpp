#include "engine/vatlist/UnikalnaNazwaPliku.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "host/rt/exports.h"
#include "host/svc/messages.h"

namespace vatlist {

namespace {

namespace fs = std::filesystem;

class UniqueFileName : public ::testing::Test {
protected:
    void SetUp() override {
        std::string wzor = (fs::temp_directory_path() / "hyk_nazwy_XXXXXX").string();
        ASSERT_NE(::mkdtemp(wzor.data()), nullptr);
        dir_ = wzor;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string sciezka(const std::string& nazwa) const { return (fs::path(dir_) / nazwa).string(); }
    void utworz(const std::string& nazwa) const { std::ofstream(sciezka(nazwa)) << "x"; }
    std::string dir_;
};

TEST_F(UniqueFileName, CountsUpBeforeTheExtension) {
    EXPECT_EQ(UnikalnaNazwaPliku(1, sciezka("x.xml")), sciezka("x.xml"));
    EXPECT_EQ(UnikalnaNazwaPliku(0, sciezka("x.xml")), "x");
    utworz("x.xml");
    utworz("x(1).xml");
    EXPECT_EQ(UnikalnaNazwaPliku(1, sciezka("x.xml")), sciezka("x(2).xml"));
    EXPECT_EQ(UnikalnaNazwaPliku(0, sciezka("x.xml")), "x(2)");
    // Without an extension the counter goes at the end.
    utworz("raport");
    EXPECT_EQ(UnikalnaNazwaPliku(1, sciezka("raport")), sciezka("raport(1)"));
    // Only the last dot starts the extension; a leading dot is part of the name.
    utworz("jpk.v1.xml");
    EXPECT_EQ(UnikalnaNazwaPliku(1, sciezka("jpk.v1.xml")), sciezka("jpk.v1(1).xml"));
    utworz(".profil");
    EXPECT_EQ(UnikalnaNazwaPliku(1, sciezka(".profil")), sciezka(".profil(1)"));
}

TEST_F(UniqueFileName, EmptyTooLongAndBlanks) {
    EXPECT_EQ(UnikalnaNazwaPliku(1, ""), "");
    EXPECT_EQ(UnikalnaNazwaPliku(0, ""), "");
    EXPECT_EQ(UnikalnaNazwaPliku(1, "   "), "");
    EXPECT_EQ(UnikalnaNazwaPliku(1, sciezka(std::string(400, 'a'))), "");
    // A free name is returned as given, blanks and all; numbered names lose the blanks.
    EXPECT_EQ(UnikalnaNazwaPliku(1, " " + sciezka("y.xml") + " "), " " + sciezka("y.xml") + " ");
    utworz("y.xml");
    EXPECT_EQ(UnikalnaNazwaPliku(1, sciezka("y.xml") + "  "), sciezka("y(1).xml"));
}

TEST_F(UniqueFileName, EveryNumberTakenGivesNoName) {
    utworz("z.txt");
    for (int n = 1; n <= vatlist::MaksymalnyLicznikNazwy; ++n) utworz("z(" + std::to_string(n) + ").txt");
    EXPECT_EQ(UnikalnaNazwaPliku(1, sciezka("z.txt")), "");
    EXPECT_EQ(UnikalnaNazwaPliku(0, sciezka("z.txt")), "");
    auto plik = vatlist::UtworzUnikalnyPlik(sciezka("z.txt"));
    EXPECT_FALSE(plik.ok());
    EXPECT_NE(plik.blad().find("Brak wolnej nazwy pliku"), std::string::npos) << plik.blad();
    EXPECT_FALSE(fs::exists(sciezka("z(1001).txt")));
}

TEST_F(UniqueFileName, ExclusiveCreationNeverReplacesAFile) {
    auto pierwszy = vatlist::UtworzUnikalnyPlik(sciezka("jpk.xml"));
    ASSERT_TRUE(pierwszy.ok()) << pierwszy.blad();
    EXPECT_EQ(pierwszy.sciezka(), sciezka("jpk.xml"));
    auto drugi = vatlist::UtworzUnikalnyPlik(sciezka("jpk.xml"));
    ASSERT_TRUE(drugi.ok()) << drugi.blad();
    EXPECT_EQ(drugi.sciezka(), sciezka("jpk(1).xml"));
    ASSERT_EQ(::write(drugi.fd(), "abc", 3), 3);
    drugi.zamknij();
    EXPECT_EQ(fs::file_size(sciezka("jpk(1).xml")), 3u);

    // Creating at a taken path fails and leaves the file alone; so does a dangling link.
    auto znowu = vatlist::UtworzPlikWylacznie(sciezka("jpk(1).xml"));
    EXPECT_FALSE(znowu.ok());
    EXPECT_EQ(znowu.blad(), "Plik już istnieje: " + sciezka("jpk(1).xml"));
    EXPECT_EQ(fs::file_size(sciezka("jpk(1).xml")), 3u);
    fs::create_symlink(sciezka("nie_ma"), sciezka("link.xml"));
    EXPECT_FALSE(vatlist::UtworzPlikWylacznie(sciezka("link.xml")).ok());
    EXPECT_FALSE(fs::exists(sciezka("nie_ma")));
    auto obok = vatlist::UtworzUnikalnyPlik(sciezka("link.xml"));
    ASSERT_TRUE(obok.ok());
    EXPECT_EQ(obok.sciezka(), sciezka("link(1).xml"));
}

TEST_F(UniqueFileName, PathsAreCheckedBeforeCreation) {
    EXPECT_EQ(vatlist::SprawdzSciezke(""), "Nie podano nazwy pliku.");
    EXPECT_EQ(vatlist::SprawdzSciezke(sciezka("a\nb.xml")).rfind("Nazwa pliku zawiera niedozwolone znaki", 0), 0u);
    EXPECT_EQ(vatlist::SprawdzSciezke(sciezka("")), "Brak nazwy pliku w ścieżce: " + sciezka(""));
    EXPECT_EQ(vatlist::SprawdzSciezke(sciezka("..")).rfind("Brak nazwy pliku", 0), 0u);
    EXPECT_EQ(vatlist::SprawdzSciezke(sciezka("brak/x.xml")), "Folder nie istnieje: " + sciezka("brak/"));
    EXPECT_EQ(vatlist::SprawdzSciezke(sciezka(std::string(300, 'a'))).rfind("Ścieżka pliku jest za długa", 0), 0u);
    EXPECT_EQ(vatlist::SprawdzSciezke(sciezka("x.xml")), "");
    auto plik = vatlist::UtworzUnikalnyPlik(sciezka("brak/x.xml"));
    EXPECT_FALSE(plik.ok());
    EXPECT_EQ(plik.blad(), "Folder nie istnieje: " + sciezka("brak/"));
}

TEST_F(UniqueFileName, SplitOfAPath) {
    auto c = vatlist::PodzielSciezke("/tmp/a.b/jpk.xml");
    EXPECT_EQ(c.folder, "/tmp/a.b/");
    EXPECT_EQ(c.nazwa, "jpk");
    EXPECT_EQ(c.rozszerzenie, ".xml");
    c = vatlist::PodzielSciezke("plik");
    EXPECT_EQ(c.folder, "");
    EXPECT_EQ(c.nazwa, "plik");
    EXPECT_EQ(c.rozszerzenie, "");
    EXPECT_TRUE(vatlist::PodzielSciezke("").puste());
}

TEST(VersionStamp, IsAnExportThatDoesNothing) {
    host::svc::clearShownMessages();
    auto stempel = host::bind<void()>("CHECKINGVERSIONS");
    stempel();
    EXPECT_TRUE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::exportLibrary("CHECKINGVERSIONS"), "HYK_DEKL");
}

}  // namespace

}  // namespace vatlist

# The setting RejestrWewnetrznychImportu longer than a register symbol (5 characters): cut, its
# first five characters would name another register (WEWNE), or one that is not there. The import
# names the setting and its length and imports nothing until it is mended.
hyk_script_test(hyk_script_import_rejestr_wewnetrzny_za_dlugi
  EXPORT LISTAREJESTRVAT
  SCRIPT import_nalezny.txt
  RUN_IN ${CMAKE_SOURCE_DIR}
  NEWDB init
  ARGS 0 0 0
  RC 1
  BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = 'WEWNETRZNY' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'RejestrWewnetrznychImportu'"
  AFTER sql "SELECT 'dokumenty ' || count(*) FROM HYK.TraNag"
  EXPECT "[E] Ustawienie RejestrWewnetrznychImportu (Grupa_konfiguracji) \"WEWNETRZNY\" ma 10 znaków, a symbol rejestru VAT mieści 5; podaj symbol rejestru. Nic nie zaimportowano."
         "dokumenty 0"
  UNEXPECTED "Zaimportowano dokumentów: 3")

# Every declaration of the sample opens in its own window without a message (deklaracje_przykladu.sh
# walks HyK.PodNag and opens each through its procedure): among them the payroll declarations the
# demo imports from its stand-in payroll database (a DRA of version 3 and two of version 5, the PPK
# ones: each staged with every item its kind reads) and the CIT-8 return with its CIT-8/O, which
# the editor reads through their definitions.
hyk_script_test(hyk_script_deklaracje_przykladu
  RUNNER deklaracje_przykladu.sh
  ARGS @EXPECT@ @UNEXPECTED@
  EXPECT "otwarta 9001 2768 VAT_7: Deklaracja VAT-7 (20)"
         "otwarta 9008 7714 VATZD_2: Zawiadomienie VAT-ZD"
         "otwarta 9023 7691 PONEDYCJA: Deklaracja CIT-8/0/"
         "otwarta 9024 7691 PONEDYCJA: Deklaracja CIT-8/O/0/"
         "otwarta 9030 7691 PONEDYCJA: JPK_V7M/1/"
         "otwarta 9031 6272 DEKLEDYCJA: Deklaracja PIT-4"
         "otwarta 9033 6400 DEKLEDYCJA: Deklaracja DRA za m-c"
         "otwarta 9034 6402 DEKLEDYCJA: Wpłata składek PPK"
         "otwarta 9037 6400 DEKLEDYCJA: Deklaracja DRA (Wersja 5) za m-c"
         "otwarta 9042 6402 DEKLEDYCJA: Wpłata składek PPK"
         "otwarta 9120 7698 VAT_7: Informacja VAT-27K"
  UNEXPECTED "BŁĄD"
  TIMEOUT 600)

# The KEDU file of four personal documents: a value of an address block or of a section read
# through its block (ZZA VIII, ZUA VI, ZWUA IV, a ZCNA member's address) is cut to 80 characters,
# a value written directly (ZZA IV, ZUA IV, a ZCNA member's data) keeps its whole 100.
string(REPEAT "x" 95 hyk_x95)
string(REPEAT "x" 75 hyk_x75)
set(hyk_dlugi "Dlugi${hyk_x95}")
set(hyk_ciety "Dlugi${hyk_x75}")
set(hyk_kedu_naglowki "INSERT INTO PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Glowna, PON_POZId, PON_TStamp, PON_ZnakNrDecyzjiPok, PON_Korekta, PON_DataObliczenia, PON_DataNaDzien) VALUES (6401, 1, 97001, 105, 2020, 6, 1, 1, 0, 0, 0, '', 0, 80144, 80127), (6401, 1, 97002, 100, 2020, 6, 1, 1, 0, 0, 0, '', 0, 80144, 80127), (6401, 1, 97003, 104, 2020, 6, 1, 1, 0, 0, 0, '', 0, 80144, 80127), (6401, 1, 97004, 102, 2020, 6, 1, 1, 0, 0, 0, '', 0, 80144, 80127)")
set(hyk_kedu_skladniki "INSERT INTO PodSElem (POS_GIDNumer, POS_GIDLp, POS_TypSkladnika, POS_Pozycja, POS_Opis, POS_KwotaL) VALUES (97001, 1, 24, 0, 'Anna', 0), (97001, 1, 25, 0, 'Nowak', 0), (97001, 1, 27, 0, '${hyk_dlugi}', 0), (97001, 1, 40, 0, '${hyk_dlugi}', 0), (97002, 1, 24, 0, 'Jan', 0), (97002, 1, 25, 0, 'Lis', 0), (97002, 1, 30, 0, '${hyk_dlugi}', 0), (97002, 1, 35, 0, '${hyk_dlugi}', 0), (97003, 1, 24, 0, 'Ewa', 0), (97003, 1, 25, 0, 'Wrona', 0), (97003, 1, 31, 0, '${hyk_dlugi}', 0), (97004, 1, 24, 0, 'Piotr', 0), (97004, 1, 25, 0, 'Sowa', 0), (97004, 1, 27, 0, '1', 0), (97004, 1, 30, 0, '${hyk_dlugi}', 0), (97004, 1, 36, 0, '11', 0), (97004, 1, 40, 0, '${hyk_dlugi}', 0)")
hyk_script_test(hyk_script_kedu_bloki
  EXPORT EKSPORTXMLZUS
  ARGS 0 1 "97001 97002 97003 97004"
  BEFORE sql "${hyk_kedu_naglowki}" && sql "${hyk_kedu_skladniki}"
  EXPECT "Plik został prawidłowo wygenerowany" "<ZUSZZA>" "<IV>\n      <p1>${hyk_dlugi}</p1>" "<VIII>\n      <p4>${hyk_ciety}</p4>"
         "<ZUSZUA>" "<IV>\n      <p4>${hyk_dlugi}</p4>" "<VI>\n      <p2>${hyk_ciety}</p2>"
         "<ZUSZWUA>" "<IV>\n      <p3>${hyk_ciety}</p3>"
         "<ZUSZCNA>" "<p3>${hyk_dlugi}</p3>" "<B>\n        <p2>${hyk_ciety}</p2>"
         "end of result")

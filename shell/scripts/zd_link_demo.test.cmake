# What links a VAT-ZD (2) notification to its VAT-7 (20) leaves the declaration consistent in the
# same unit: one VAT-ZD, box "Zawiadomienie VAT-ZD" (item 195) and the number of VAT-ZD attachments
# (item 196) as the notification's creditor positions give them. The demo links November's and
# generates its position; the declaration's file (typed against the tests' schema by the demo, and
# exported again) then says P_70 1 beside the notification.
hyk_script_test(hyk_zd_link_demo
  EXPORT demo
  NEWDB none
  AFTER EKSPORTXMLVAT7 --podnag 9009 9009 1
  EXPECT "VAT-ZD (2) notification:"
         "linked to VAT-7(20) 2026.11 Bufor"
         "creditor positions: 1"
         "VAT-7(20) 2026.11 files: Zawiadomienie VAT-ZD 1, Liczba załączników VAT-ZD 1, VAT-ZD 9019"
         "XML export of the month's VAT-7 (20):"
         "declaration 9009"
         "official 2018/08/24 types (through the tests' schema): yes"
         "<P_70>1</P_70>"
         "<Zalaczniki>"
         "<vzd:Wniosek_VAT-ZD>"
         "<vzd:P_BD1>FS-22/08/2026</vzd:P_BD1>"
         "</vzd:Wniosek_VAT-ZD>"
         "</Zalaczniki>"
         "Plik został prawidłowo wygenerowany."
  UNEXPECTED "<P_70>2</P_70>")

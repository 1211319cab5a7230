# The sample data as the tax office takes it: every declaration of a fresh sample database exports
# to a file with its taxpayer in Podmiot1 (or is refused by the line naming why).
hyk_script_test(hyk_eksport_deklaracji_demo
  RUNNER eksport_demo.cmake)

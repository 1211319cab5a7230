# A database whose first opening has a notice to give (a shipped definition added, [8120]): `sql`
# prints its header and rows alone on standard output, the notice on standard error, so a script
# reading the rows reads nothing else; an export called by name gives the opening's notice on
# standard error and its own log and result on standard output.
hyk_script_test(hyk_sql_wiersze_same
  RUNNER sql_wiersze_same.sh
  ARGS @EXPECT@ @UNEXPECTED@
  EXPECT "== sql: rc 0"
         "\nstdout: DPN_ID	DPN_Symbol\nstdout: 606	JPK_V7M\nstdout: 607	JPK_V7K\nstderr: ! [8120] Program dodał do tej bazy definicję JPK_V7K (1)"
         "== eksport: rc 0"
         "stdout: result: 0"
         "stderr: ! [8120] Program dodał do tej bazy definicję JPK_V7K (1)"
         "eksport stdout [8120]: 0"
  UNEXPECTED "stdout: ! [")

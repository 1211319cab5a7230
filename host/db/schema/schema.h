#pragma once
// The database schema of the module: every table it reads or writes, by family.
#include "host/db/schema/declarations.h"
#include "host/db/schema/vatregister.h"
#include "host/db/schema/payments.h"
#include "host/db/schema/contractors.h"
#include "host/db/schema/company.h"
#include "host/db/schema/posting.h"
#include "host/db/schema/attachments.h"
#include "host/db/schema/ledger.h"
#include "host/db/schema/settings.h"
#include "host/db/schema/periods.h"
#include "host/db/schema/changes.h"
#include "host/db/schema/warehouses.h"

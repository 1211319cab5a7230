#pragma once
// The registry of VAT-7 family form versions: (type code, PON_Wersja) to the version's record.
// Registering a record also enters it into the host's form-version directory, which the engine
// library's dispatcher reads.
#include <vector>

#include "forms/vat7/engine/form_version.h"

namespace vat7 {

// Adds a version (at library load); false when its (type, version) was already taken.
bool registerVersion(const FormVersion& v);
// Adds a record that no (type, version) leads to: a form opened only by its own export, whose
// declarations the version registered for their PON_Wersja opens. False when already added.
bool registerUndispatched(const FormVersion& v);
const FormVersion* findVersion(Short gidTyp, Short ponWersja);
// Every record, the dispatched ones by (type, version) first, then the others in their order.
std::vector<const FormVersion*> registeredVersions();

// The records of the versions built so far.
extern const FormVersion v20;   // VAT-7 (20)
extern const FormVersion kVat7D_8;  // VAT-7D (8)
extern const FormVersion kVat7D_7;  // VAT-7D (7)
extern const FormVersion kVat7D_6;  // VAT-7D (6)
extern const FormVersion kVat7D_5;  // VAT-7D (5)
extern const FormVersion kVat7D_4;  // VAT-7D (4)
extern const FormVersion kVat7D_3;  // VAT-7D (3)
extern const FormVersion kVat7D_2;  // VAT-7D (2)
extern const FormVersion kVat7D_1;  // VAT-7D (1)
extern const FormVersion v19;   // VAT-7 (19)
extern const FormVersion v18;   // VAT-7 (18)
extern const FormVersion v17;   // VAT-7 (17)
extern const FormVersion v16;   // VAT-7 (16)
extern const FormVersion v15;   // VAT-7 (15)
extern const FormVersion v13;   // VAT-7 (13)
extern const FormVersion v12;   // VAT-7 (12)
extern const FormVersion v14;   // VAT-7 (14)
extern const FormVersion v17_2018b;  // VAT-7 (17), edition 2018B (not dispatched)
extern const FormVersion v17_2018;   // VAT-7 (17), edition 2018 (not dispatched)
extern const FormVersion v11;   // VAT-7 (11)
extern const FormVersion v10;   // VAT-7 (10)
extern const FormVersion v9;    // VAT-7 (9)
extern const FormVersion v8;    // VAT-7 (8)
extern const FormVersion v6;    // VAT-7 (6)
extern const FormVersion v6a;   // VAT-7 (6a)
extern const FormVersion v7;    // VAT-7 (7)
extern const FormVersion v4;    // VAT-7 (4)

}  // namespace vat7

namespace vat7k {
extern const vat7::FormVersion v14;  // VAT-7K (14)
extern const vat7::FormVersion v13;  // VAT-7K (13)
extern const vat7::FormVersion v12;  // VAT-7K (12)
extern const vat7::FormVersion v11;  // VAT-7K (11)
extern const vat7::FormVersion v10;  // VAT-7K (10)
extern const vat7::FormVersion v9;   // VAT-7K (9)
extern const vat7::FormVersion v7;   // VAT-7K (7)
extern const vat7::FormVersion v6;   // VAT-7K (6)
extern const vat7::FormVersion v8;   // VAT-7K (8)
extern const vat7::FormVersion v5;   // VAT-7K (5)
extern const vat7::FormVersion v3;   // VAT-7K (3)
}  // namespace vat7k

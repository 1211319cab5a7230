#pragma once
// Every text of a shipped definition that some build of the program wrote into a database, as the
// digest of the rows it left (SkrotDefinicji), with the commit that shipped it. A database made
// before the program recorded what it wrote takes the current text of a definition whose rows are
// one of these. A change of a shipped text adds one line here (a test names the digest to add).
#include "host/rt/types.h"

struct WydanaDefinicja {
    Long dpnId;
    const char* skrot;
    const char* commit;
};

inline constexpr WydanaDefinicja DefinicjeWydane[] = {
    // JPK_V7M (1)
    {606, "5dc8b9abd21dd63051a0480de0f955a5", "efbf9037"},
    {606, "ac793569e58d07fccd443b371bb9837c", "1e5af88c"},
    {606, "b02a290ee5977dd481685358a5eeeb5f", "f10e2502"},
    {606, "83b31854716ad440c5baf57aaaed27d2", "8713d951"},
    {606, "44e7760d2c8075d58aed8161dcf95809", "a35610a3"},
    {606, "9d2ba12e9caea986305960b061845aa0", "54e256f9"},
    {606, "04d9fa27e12a41f79fd9a24235e83597", "e8ca73cc"},
    {606, "7739590aaebd5cae775cffa66f608066", "5e6a05cc"},
    {606, "d4db78d4022517a40b9f1bcd9c501710", "818299cb"},
    {606, "2f2518fd3c63bb7525999d548ce62e4a", "a69a1070"},
    {606, "5e087ae3066ce6820beda241e6938c8a", "d2716de6"},
    {606, "016a5cef41e753267ec66ab1efcef493", "aef007cb"},
    {606, "6ac2d5016042c2e3974bda5f939da4f7", "d082a5d7"},
    {606, "3f667895afcc36c5711ac6021b83b10b", "2af1ed0d"},
    {606, "ea0d32337b3ac6cb02961c5757ba32e0", "9de54d6d"},
    {606, "d69a3d520f4c53e701e461ccbbe248f9", "8e8fdef2"},
    // JPK_V7K (1)
    {607, "4908e5d0fd7f6f1d49f01ebd87e68ab0", "a69a1070"},
    {607, "adbfed67f54a2e728035b8ec5e67b443", "d2716de6"},
    {607, "af1a6c73624ebf00e74abbd2fd6d83d2", "aef007cb"},
    {607, "355f9a1a5debff3c8b013450b9da0b2b", "d082a5d7"},
    {607, "1d6fbd95561eb99ed39e12058edab48d", "2af1ed0d"},
    {607, "5a1e69645ed21bdb7f58c1507a02511e", "9de54d6d"},
    {607, "51d48b56c5c4cee6069b33a93989a7d4", "8e8fdef2"},
    // CIT-8 (23), CIT-8/O (10)
    {608, "848ce8ba7d18121b70286c056d27de93", "921bec96"},
    {609, "831cb5bcc15a676c86d1bc789cb24f0c", "921bec96"},
    // PIT-4R (3), PIT-8AR (1) and their ORD-ZU (2)
    {610, "5ffc0733879811d278db24a7d141f20c", "1f1331f2"},
    {611, "800a2d26241fea3a9f07a16f04a0a3b7", "1f1331f2"},
    {612, "b8048c6b98d9b680b5fa1e47fc35c3dc", "1f1331f2"},
    {613, "7c697a6af962634f0e5c5520447f86d4", "1f1331f2"},
    // The sample's DEMO-VAT and DEMO-ZAL
    {1, "e99a7956d20541ff3bc489aca9c0810b", "921bec96"},
    {2, "e8addebf48a8cc9f4d171397dbbd4e55", "921bec96"},
};

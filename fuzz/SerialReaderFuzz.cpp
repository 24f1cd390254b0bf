/*
 * Runs each fuzzer input through the serial reader four times: three typed reads into profile
 * records and one general graph read with a set of allowed type names. The results are dropped,
 * because the run looks for crashes and sanitizer reports, not for right values.
 */
#include "tests/engine/serial/ProfileRecords.h"

#include "engine/serial/Serializer.h"
#include "profile/records/UserData.h"

#include <cstddef>
#include <cstdint>

using namespace engine::serial;

namespace {

// Every record type of the sample streams, so the reader's general paths are reached too.
const TypeSet& SampleTypes() {
    // Built on the first input and reused, so later inputs do not pay for filling the set again.
    static const TypeSet types = [] {
        TypeSet set;
        for (const char* name : {"Demo.Save", "Demo.Rich", "Demo.Inner", "Demo.Pt", "Demo.Color",
                                 "Demo.Small", "TestData.GameData", "TestData.Map", "TestData.Tile",
                                 "TestData.Entity", "System.Collections.Generic.List`1[[TestData.Entity]]",
                                 "System.Collections.Generic.List`1[[System.Int32]]",
                                 "System.Collections.Generic.List`1[[System.String]]",
                                 "System.Collections.Generic.List`1[[Demo.Inner]]",
                                 "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]",
                                 "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]]",
                                 "System.Collections.Generic.GenericEqualityComparer`1[[System.String]]"})
            set.Add(name);
        return set;
    }();
    return types;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view carries its own length, so zero bytes inside the input do not end it and no
    // terminator is needed.
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Deserialize<fixture::BigProfile>(bytes);
    Deserialize<fixture::Profile>(bytes);
    Deserialize<UserData>(bytes);
    ReadGraph(bytes, SampleTypes());
    return 0;
}

#include "tests/engine/serial/ProfileRecords.h"

#include "engine/serial/Serializer.h"

#include <cstdio>
#include <fstream>
#include <string>

// railfort_fuzz_seeds FOLDER: writes a few of our own record files into FOLDER.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: railfort_fuzz_seeds FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    };
    write("own_profile.bin", engine::serial::Serialize(fixture::MakeProfile()));
    write("own_big_profile.bin", engine::serial::Serialize(fixture::MakeBigProfile()));
    write("own_small_profile.bin", engine::serial::Serialize(fixture::MakeProfile(1, 2)));
    return 0;
}

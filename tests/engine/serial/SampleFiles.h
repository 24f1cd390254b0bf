#pragma once

#include <fstream>
#include <sstream>
#include <string>

// Real formatter output kept next to the tests (see samples/).
inline std::string SampleFile(const std::string& name) {
    std::ifstream in(std::string(RAILFORT_TEST_SOURCE_DIR) + "/tests/engine/serial/samples/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

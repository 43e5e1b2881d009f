// Runs a fuzz target without libFuzzer: every file named, and every file in every folder named, goes
// through LLVMFuzzerTestOneInput once, in name order. The normal build links each target with this, so
// a target that stops compiling breaks the build and the test suite replays the corpus through it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

// Optional, as it is for libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace
{

bool leesBestand(const std::filesystem::path &pad, std::vector<uint8_t> &inhoud)
{
    std::ifstream in(pad, std::ios::binary);
    if (!in) return false;
    inhoud.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> invoer;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pad(argv[i]);
        std::error_code fout;
        if (std::filesystem::is_directory(pad, fout)) {
            std::vector<std::filesystem::path> map;
            for (const auto &entry : std::filesystem::directory_iterator(pad, fout))
                if (entry.is_regular_file()) map.push_back(entry.path());
            std::sort(map.begin(), map.end());
            invoer.insert(invoer.end(), map.begin(), map.end());
        } else if (std::filesystem::is_regular_file(pad, fout)) {
            invoer.push_back(pad);
        } else {
            // A corpus path that is gone would otherwise replay nothing and pass.
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<uint8_t> inhoud;
    for (const std::filesystem::path &pad : invoer) {
        if (!leesBestand(pad, inhoud)) {
            std::fprintf(stderr, "%s: cannot be read\n", pad.c_str());
            return 2;
        }
        std::fprintf(stderr, "%s\n", pad.c_str());
        LLVMFuzzerTestOneInput(inhoud.data(), inhoud.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", invoer.size());
    return invoer.empty() ? 2 : 0;
}

// Writes the functions Asyncify has to instrument in a module: those that
// can be on the stack when it calls the one import that suspends, by their
// linker names, separated by commas as wasm-opt's asyncify-onlylist takes
// them. The rest are left as they are, which keeps the module small and its
// other calls fast.
//
//   pompel-asyncify-list MODULE IMPORT_MODULE IMPORT_NAME OUTFILE

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "wasm_calls.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: pompel-asyncify-list MODULE IMPORT_MODULE IMPORT_NAME OUTFILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "pompel-asyncify-list: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        const pompel::wasm::CallGraph graph = pompel::wasm::read_call_graph(bytes);
        std::ostringstream out;
        const char* separator = "";
        for (const std::string& name : pompel::wasm::callers_of_import(graph, argv[2], argv[3])) {
            // Demangled C++ names hold commas and spaces; linker names never do.
            if (name.find_first_of(", ") != std::string::npos) {
                std::cerr << "pompel-asyncify-list: " << argv[1] << " names its functions as \"" << name
                          << "\"; link it with -Wl,-no-demangle\n";
                return 1;
            }
            out << separator << name;
            separator = ",";
        }
        out << '\n';
        std::ofstream file(argv[4]);
        if (!(file << out.str()) || !file.flush()) {
            std::cerr << "pompel-asyncify-list: cannot write " << argv[4] << '\n';
            return 1;
        }
    } catch (const pompel::wasm::ReadError& e) {
        std::cerr << "pompel-asyncify-list: " << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

#pragma once
// Who calls whom in a WebAssembly module, read from its binary: for working
// out which functions can be on the stack when the module calls a given
// import, which are the ones Asyncify must instrument.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pompel::wasm {

// A module the reader cannot take: truncated, malformed, or using
// instructions it does not know.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One function, imported or defined, by its index in the function space.
struct Function {
    std::string name;                     // from the name section; empty without one
    std::string import_module;            // for imports: where from
    std::string import_field;             // and under which name
    std::uint32_t type = 0;               // index into CallGraph::signatures
    std::vector<std::uint32_t> calls;     // functions it calls directly
    std::vector<std::uint32_t> indirect;  // signatures it calls through the table
    bool imported() const { return !import_module.empty(); }
};

struct CallGraph {
    // The type section, each type by its canonical index: two types of the
    // same parameters and results share one, as call_indirect compares them.
    std::vector<std::uint32_t> signatures;
    std::vector<Function> functions;
    std::vector<std::uint32_t> table;  // every function an element segment puts in a table
};

// Reads the types, imports, functions, element segments, code and
// function names of a module.
CallGraph read_call_graph(std::span<const std::uint8_t> module);

// The names of the defined functions from which a call can reach the import
// module.field: directly, or through a call_indirect whose signature some
// function in the table that reaches it has. Sorted. Throws ReadError when a
// function on such a path has no name, and when there is no such import.
std::vector<std::string> callers_of_import(const CallGraph& graph, std::string_view module, std::string_view field);

}  // namespace pompel::wasm

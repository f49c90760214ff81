// The call graph read from a module's binary, and the functions found on
// the way to an import: the list Asyncify instruments in the browser build.
// The modules are put together byte by byte here.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "wasm_calls.h"

namespace pompel::wasm {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes u32(std::uint32_t v) {
    Bytes out;
    do {
        std::uint8_t b = v & 0x7F;
        v >>= 7;
        if (v) b |= 0x80;
        out.push_back(b);
    } while (v);
    return out;
}

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes str(const std::string& s) { return cat({u32(static_cast<std::uint32_t>(s.size())), Bytes(s.begin(), s.end())}); }

Bytes vec(const std::vector<Bytes>& items) {
    Bytes out = u32(static_cast<std::uint32_t>(items.size()));
    for (const Bytes& i : items) out.insert(out.end(), i.begin(), i.end());
    return out;
}

Bytes section(std::uint8_t id, const Bytes& body) { return cat({{id}, u32(static_cast<std::uint32_t>(body.size())), body}); }

constexpr std::uint8_t i32 = 0x7F;
constexpr std::uint8_t f64 = 0x7C;

Bytes func_type(const Bytes& params) { return cat({{0x60}, u32(static_cast<std::uint32_t>(params.size())), params, {0}}); }
Bytes call(std::uint32_t f) { return cat({{0x10}, u32(f)}); }
Bytes call_indirect(std::uint32_t type) { return cat({{0x11}, u32(type), {0}}); }
// A body without locals.
Bytes body(const Bytes& code) {
    const Bytes b = cat({{0}, code, {0x0B}});
    return cat({u32(static_cast<std::uint32_t>(b.size())), b});
}

// Types: 0 () -> (), 1 (i32) -> (), 2 (f64) -> (), 3 (i32) -> () again.
// Functions: imports 0 env.sleep (f64), 1 env.other (); then
//   2 start            calls wait, inside a block, past a few immediates
//   3 wait             calls indirectly with (i32), in a loop
//   4 dispatch (i32)   calls env.sleep; in the table
//   5 draw (i32)       calls env.other; in the table
//   6 render           calls indirectly with ()
//   7 leaf ()          in the table
//   8 direct_caller    calls dispatch
//   9 twin_caller      calls indirectly with type 3, the same as type 1
struct Module {
    Bytes elements = vec({cat({{0}, {0x41, 1, 0x0B}, vec({u32(4), u32(5), u32(7)})})});
    std::vector<std::string> names = {"sleep", "other", "start", "wait", "dispatch", "draw",
                                      "render", "leaf", "direct_caller", "twin_caller"};
    Bytes wait_code = cat({{0x03, 0x40}, {0x41, 0}, call_indirect(1), {0x41, 0, 0x0D, 0}, {0x0B}});

    Bytes bytes() const {
        const Bytes types = vec({func_type({}), func_type({i32}), func_type({f64}), func_type({i32})});
        const Bytes imports = vec({cat({str("env"), str("sleep"), {0}, u32(2)}),
                                   cat({str("env"), str("other"), {0}, u32(0)})});
        const Bytes functions = vec({u32(0), u32(0), u32(1), u32(1), u32(0), u32(0), u32(0), u32(0)});
        const Bytes start_code = cat({{0x02, 0x40},
                                      {0x41, 0x7F, 0x1A},                                   // i32.const -1, drop
                                      {0x44, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x1A},           // f64.const 1, drop
                                      {0x41, 0, 0x28, 2, 0x80, 0x01, 0x1A},                 // i32.load offset 128
                                      {0x41, 0, 0x0E, 2, 0, 0, 0},                          // br_table
                                      call(3), {0x0B}});
        const Bytes code = vec({body(start_code), body(wait_code), body(cat({{0x44, 0, 0, 0, 0, 0, 0, 0, 0}, call(0)})),
                                body(call(1)), body(call_indirect(0)), body({}), body(cat({{0x41, 0}, call(4)})),
                                body(cat({{0x41, 0}, call_indirect(3)}))});
        std::vector<Bytes> named;
        for (std::uint32_t i = 0; i < names.size(); ++i) {
            if (!names[i].empty()) named.push_back(cat({u32(i), str(names[i])}));
        }
        const Bytes name_section = cat({str("name"), {1}, [&] {
                                            const Bytes n = vec(named);
                                            return cat({u32(static_cast<std::uint32_t>(n.size())), n});
                                        }()});
        return cat({{0x00, 0x61, 0x73, 0x6D, 0x01, 0x00, 0x00, 0x00}, section(1, types), section(2, imports),
                    section(3, functions), section(9, elements), section(10, code), section(0, name_section)});
    }
};

TEST(WasmCalls, ReadsCallsTablesAndNames) {
    const CallGraph g = read_call_graph(Module{}.bytes());
    ASSERT_EQ(g.functions.size(), 10u);
    EXPECT_TRUE(g.functions[0].imported());
    EXPECT_EQ(g.functions[0].import_field, "sleep");
    EXPECT_EQ(g.functions[3].name, "wait");
    EXPECT_EQ(g.functions[2].calls, std::vector<std::uint32_t>{3});
    EXPECT_EQ(g.table, (std::vector<std::uint32_t>{4, 5, 7}));
    // Types 1 and 3 are one signature, as call_indirect sees them.
    EXPECT_EQ(g.signatures[3], g.signatures[1]);
    EXPECT_EQ(g.functions[9].indirect, std::vector<std::uint32_t>{g.signatures[1]});
}

TEST(WasmCalls, FindsEveryCallerOnTheWayToTheImport) {
    // Through direct calls, through the table by signature, and by a type
    // spelt twice; neither the other import's callers nor a call through
    // the table that can reach only other functions.
    EXPECT_EQ(callers_of_import(read_call_graph(Module{}.bytes()), "env", "sleep"),
              (std::vector<std::string>{"direct_caller", "dispatch", "start", "twin_caller", "wait"}));
    EXPECT_EQ(callers_of_import(read_call_graph(Module{}.bytes()), "env", "other"),
              (std::vector<std::string>{"draw", "start", "twin_caller", "wait"}));
}

TEST(WasmCalls, EveryFormOfElementSegmentFillsTheTable) {
    // Active with an explicit table and function indices; passive with
    // reference expressions, a null among them.
    Module m;
    m.elements = vec({cat({{2}, u32(0), {0x41, 1, 0x0B}, {0}, vec({u32(4)})}),
                      cat({{5}, {0x70}, vec({{0xD2, 5, 0x0B}, {0xD0, 0x70, 0x0B}, {0xD2, 7, 0x0B}})})});
    EXPECT_EQ(read_call_graph(m.bytes()).table, (std::vector<std::uint32_t>{4, 5, 7}));
}

TEST(WasmCalls, RefusesWhatItCannotRead) {
    struct Case {
        const char* what;
        Bytes module;
    };
    Module simd;
    simd.wait_code = {0xFD, 0x0C};  // a vector instruction
    Module unnamed;
    unnamed.names[3].clear();  // wait, on the way to env.sleep
    Module truncated;
    const Bytes whole = truncated.bytes();
    const std::vector<Case> cases = {
        {"not a module", {'n', 'o', 't', ' ', 'w', 'a', 's', 'm'}},
        {"cut short", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2))},
        {"an unknown instruction", simd.bytes()},
        {"a function on the way with no name", unnamed.bytes()},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(callers_of_import(read_call_graph(c.module), "env", "sleep"), ReadError) << c.what;
    }
    // An unnamed function off the way does no harm.
    Module unnamed_leaf;
    unnamed_leaf.names[7].clear();
    EXPECT_NO_THROW(callers_of_import(read_call_graph(unnamed_leaf.bytes()), "env", "sleep"));
    EXPECT_THROW(callers_of_import(read_call_graph(Module{}.bytes()), "env", "nowhere"), ReadError);
}

}  // namespace
}  // namespace pompel::wasm

#include "wasm_calls.h"

#include <algorithm>
#include <map>
#include <set>

namespace pompel::wasm {

namespace {

// Section ids of the binary format.
constexpr std::uint8_t custom_section = 0;
constexpr std::uint8_t type_section = 1;
constexpr std::uint8_t import_section = 2;
constexpr std::uint8_t function_section = 3;
constexpr std::uint8_t element_section = 9;
constexpr std::uint8_t code_section = 10;

// Import kinds.
constexpr std::uint8_t import_function = 0;
constexpr std::uint8_t import_table = 1;
constexpr std::uint8_t import_memory = 2;
constexpr std::uint8_t import_global = 3;

// Opcodes with immediates the walk must read or step over.
enum Op : std::uint8_t {
    op_block = 0x02,
    op_loop = 0x03,
    op_if = 0x04,
    op_end = 0x0B,
    op_br = 0x0C,
    op_br_if = 0x0D,
    op_br_table = 0x0E,
    op_call = 0x10,
    op_call_indirect = 0x11,
    op_select_typed = 0x1C,
    op_local_get = 0x20,
    op_table_set = 0x26,
    op_i32_load = 0x28,
    op_i64_store32 = 0x3E,
    op_memory_size = 0x3F,
    op_memory_grow = 0x40,
    op_i32_const = 0x41,
    op_i64_const = 0x42,
    op_f32_const = 0x43,
    op_f64_const = 0x44,
    op_first_numeric = 0x45,
    op_last_numeric = 0xC4,  // the sign extensions included
    op_ref_null = 0xD0,
    op_ref_is_null = 0xD1,
    op_ref_func = 0xD2,
    op_prefix_misc = 0xFC,  // saturating truncations, bulk memory and tables
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool done() const { return at_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }

    std::uint8_t byte() {
        if (done()) throw ReadError("the module ends early");
        return bytes_[at_++];
    }
    std::span<const std::uint8_t> take(std::size_t n) {
        if (n > left()) throw ReadError("the module ends early");
        const auto part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }
    void skip(std::size_t n) { take(n); }

    std::uint32_t u32() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = byte();
            value |= std::uint64_t{b & 0x7Fu} << shift;
            if (!(b & 0x80)) {
                if (value > UINT32_MAX) break;
                return static_cast<std::uint32_t>(value);
            }
        }
        throw ReadError("an unsigned number is too long");
    }
    // A signed number of up to `bits` bits; only its length matters here.
    void skip_signed(int bits) {
        for (int shift = 0; shift < bits + 7; shift += 7) {
            if (!(byte() & 0x80)) return;
        }
        throw ReadError("a signed number is too long");
    }
    std::string name() {
        const auto text = take(u32());
        return {text.begin(), text.end()};
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void skip_limits(Reader& r) {
    const std::uint8_t flags = r.byte();
    r.u32();
    if (flags & 1) r.u32();
}

// Walks one expression up to its closing end, noting calls in `f` (when
// given). Blocks nest; the body's own end closes depth 0.
void walk_expression(Reader& r, Function* f) {
    int depth = 0;
    for (;;) {
        const std::uint8_t op = r.byte();
        if (op == op_end) {
            if (depth == 0) return;
            --depth;
        } else if (op == op_block || op == op_loop || op == op_if) {
            r.skip_signed(33);  // block type: empty, a value type or a type index
            ++depth;
        } else if (op == op_br || op == op_br_if) {
            r.u32();
        } else if (op == op_br_table) {
            for (std::uint32_t n = r.u32(); n > 0; --n) r.u32();
            r.u32();
        } else if (op == op_call) {
            const std::uint32_t callee = r.u32();
            if (f) f->calls.push_back(callee);
        } else if (op == op_call_indirect) {
            const std::uint32_t type = r.u32();
            r.u32();  // the table
            if (f) f->indirect.push_back(type);
        } else if (op == op_select_typed) {
            r.skip(r.u32());
        } else if (op >= op_local_get && op <= op_table_set) {
            r.u32();  // local, global or table index
        } else if (op >= op_i32_load && op <= op_i64_store32) {
            r.u32();  // alignment
            r.u32();  // offset
        } else if (op == op_memory_size || op == op_memory_grow) {
            r.u32();
        } else if (op == op_i32_const) {
            r.skip_signed(32);
        } else if (op == op_i64_const) {
            r.skip_signed(64);
        } else if (op == op_f32_const) {
            r.skip(4);
        } else if (op == op_f64_const) {
            r.skip(8);
        } else if (op == op_ref_null) {
            r.byte();
        } else if (op == op_ref_func) {
            r.u32();
        } else if (op == op_prefix_misc) {
            const std::uint32_t sub = r.u32();
            if (sub <= 7) {
                // saturating truncations: no immediates
            } else if (sub == 8 || sub == 12 || sub == 14) {
                r.u32();  // memory.init, table.init, table.copy: two indices
                r.u32();
            } else if (sub == 10) {
                r.byte();  // memory.copy: two memories
                r.byte();
            } else if (sub == 9 || sub == 11 || sub == 13 || (sub >= 15 && sub <= 17)) {
                r.u32();
            } else {
                throw ReadError("unknown instruction 0xFC " + std::to_string(sub));
            }
        } else if (op <= 0x01 || op == 0x05 || op == 0x0F || op == 0x1A || op == 0x1B || op == op_ref_is_null ||
                   (op >= op_first_numeric && op <= op_last_numeric)) {
            // unreachable, nop, else, return, drop, select and the numeric
            // instructions: no immediates
        } else {
            throw ReadError("unknown instruction " + std::to_string(op));
        }
    }
}

// Element segments, in all eight of their forms: the functions they put in
// a table.
void read_elements(Reader& r, CallGraph& g) {
    for (std::uint32_t n = r.u32(); n > 0; --n) {
        const std::uint32_t flags = r.u32();
        if (flags > 7) throw ReadError("unknown element segment form");
        const bool passive_or_declared = flags & 1;
        const bool explicit_table = flags & 2;
        const bool expressions = flags & 4;
        if (!passive_or_declared && explicit_table) r.u32();
        if (!passive_or_declared) walk_expression(r, nullptr);  // the offset
        if (passive_or_declared || explicit_table) r.byte();    // element kind or reference type
        for (std::uint32_t count = r.u32(); count > 0; --count) {
            if (!expressions) {
                g.table.push_back(r.u32());
                continue;
            }
            // ref.func f, end; or ref.null t, end.
            const std::uint8_t op = r.byte();
            if (op == op_ref_func) {
                g.table.push_back(r.u32());
            } else if (op == op_ref_null) {
                r.byte();
            } else {
                throw ReadError("unknown element expression");
            }
            if (r.byte() != op_end) throw ReadError("unknown element expression");
        }
    }
}

void read_names(Reader& r, CallGraph& g) {
    constexpr std::uint8_t function_names = 1;
    while (!r.done()) {
        const std::uint8_t id = r.byte();
        Reader part(r.take(r.u32()));
        if (id != function_names) continue;
        for (std::uint32_t n = part.u32(); n > 0; --n) {
            const std::uint32_t index = part.u32();
            std::string name = part.name();
            if (index < g.functions.size()) g.functions[index].name = std::move(name);
        }
    }
}

}  // namespace

CallGraph read_call_graph(std::span<const std::uint8_t> module) {
    Reader r(module);
    const auto header = r.take(8);
    constexpr std::uint8_t magic_and_version[8] = {0x00, 0x61, 0x73, 0x6D, 0x01, 0x00, 0x00, 0x00};
    if (!std::equal(header.begin(), header.end(), magic_and_version)) throw ReadError("not a WebAssembly module");

    CallGraph g;
    std::map<std::string, std::uint32_t> canonical;  // a type's bytes to its first index
    std::size_t imported = 0;
    std::size_t bodies = 0;
    while (!r.done()) {
        const std::uint8_t id = r.byte();
        Reader s(r.take(r.u32()));
        switch (id) {
            case type_section:
                for (std::uint32_t n = s.u32(); n > 0; --n) {
                    if (s.byte() != 0x60) throw ReadError("a type is not a function type");
                    std::string bytes;
                    for (int list = 0; list < 2; ++list) {  // parameters, then results
                        const std::uint32_t count = s.u32();
                        const auto types = s.take(count);
                        bytes += std::to_string(count) + ':';
                        bytes.append(types.begin(), types.end());
                    }
                    const auto index = static_cast<std::uint32_t>(g.signatures.size());
                    g.signatures.push_back(canonical.emplace(bytes, index).first->second);
                }
                break;
            case import_section:
                for (std::uint32_t n = s.u32(); n > 0; --n) {
                    Function f;
                    f.import_module = s.name();
                    f.import_field = s.name();
                    const std::uint8_t kind = s.byte();
                    if (kind == import_function) {
                        f.type = s.u32();
                        g.functions.push_back(std::move(f));
                    } else if (kind == import_table) {
                        s.byte();
                        skip_limits(s);
                    } else if (kind == import_memory) {
                        skip_limits(s);
                    } else if (kind == import_global) {
                        s.skip(2);
                    } else {
                        throw ReadError("unknown import kind");
                    }
                }
                imported = g.functions.size();
                break;
            case function_section:
                for (std::uint32_t n = s.u32(); n > 0; --n) {
                    Function f;
                    f.type = s.u32();
                    g.functions.push_back(std::move(f));
                }
                break;
            case element_section:
                read_elements(s, g);
                break;
            case code_section:
                for (std::uint32_t n = s.u32(); n > 0; --n, ++bodies) {
                    if (imported + bodies >= g.functions.size()) throw ReadError("more bodies than functions");
                    Reader body(s.take(s.u32()));
                    for (std::uint32_t groups = body.u32(); groups > 0; --groups) {
                        body.u32();   // how many locals
                        body.byte();  // of which type
                    }
                    walk_expression(body, &g.functions[imported + bodies]);
                    if (!body.done()) throw ReadError("a function body goes on past its end");
                }
                break;
            case custom_section:
                if (s.name() == "name") read_names(s, g);
                break;
            default:
                break;
        }
    }
    if (imported + bodies != g.functions.size()) throw ReadError("fewer bodies than functions");
    for (Function& f : g.functions) {
        if (f.type >= g.signatures.size()) throw ReadError("a function of no known type");
        f.type = g.signatures[f.type];
        for (std::uint32_t& type : f.indirect) {
            if (type >= g.signatures.size()) throw ReadError("an indirect call of no known type");
            type = g.signatures[type];
        }
        for (const std::uint32_t callee : f.calls) {
            if (callee >= g.functions.size()) throw ReadError("a call to no function");
        }
    }
    for (const std::uint32_t f : g.table) {
        if (f >= g.functions.size()) throw ReadError("a table entry of no function");
    }
    return g;
}

std::vector<std::string> callers_of_import(const CallGraph& graph, std::string_view module, std::string_view field) {
    const std::vector<Function>& fs = graph.functions;
    std::vector<bool> reaches(fs.size(), false);
    bool found = false;
    for (std::size_t i = 0; i < fs.size(); ++i) {
        if (fs[i].import_module == module && fs[i].import_field == field) reaches[i] = found = true;
    }
    if (!found) throw ReadError("the module has no import " + std::string(module) + "." + std::string(field));

    // Grown to a fixed point: a function reaches the import when anything
    // it calls does, or when some function in the table with a signature it
    // calls indirectly does.
    std::set<std::uint32_t> reaching_signatures;
    for (bool grew = true; grew;) {
        grew = false;
        for (const std::uint32_t t : graph.table) {
            if (reaches[t]) reaching_signatures.insert(fs[t].type);
        }
        for (std::size_t i = 0; i < fs.size(); ++i) {
            if (reaches[i] || fs[i].imported()) continue;
            const bool direct = std::any_of(fs[i].calls.begin(), fs[i].calls.end(),
                                            [&](std::uint32_t callee) { return reaches[callee]; });
            const bool indirect = std::any_of(fs[i].indirect.begin(), fs[i].indirect.end(),
                                              [&](std::uint32_t type) { return reaching_signatures.count(type) > 0; });
            if (direct || indirect) reaches[i] = grew = true;
        }
    }

    std::vector<std::string> names;
    for (std::size_t i = 0; i < fs.size(); ++i) {
        if (!reaches[i] || fs[i].imported()) continue;
        if (fs[i].name.empty()) throw ReadError("function " + std::to_string(i) + " has no name");
        names.push_back(fs[i].name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace pompel::wasm

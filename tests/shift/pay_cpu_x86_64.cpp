// The pay arithmetic built with -mfma: it needs a CPU with fused multiply-add.
#include "shift/pay_cpu.h"

namespace pompel::testing {

const char* pay_build_unfit_for_cpu() {
    if (__builtin_cpu_supports("fma")) return nullptr;
    return "this CPU has no FMA, so the pay arithmetic built with -mfma cannot run here";
}

}  // namespace pompel::testing

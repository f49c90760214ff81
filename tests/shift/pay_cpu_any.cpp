// The pay arithmetic built for the baseline of the target: any CPU runs it.
#include "shift/pay_cpu.h"

namespace pompel::testing {

const char* pay_build_unfit_for_cpu() { return nullptr; }

}  // namespace pompel::testing

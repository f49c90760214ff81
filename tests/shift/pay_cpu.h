#pragma once
// Whether this CPU can run the pay arithmetic the way this test program
// was built, and if not, why.

namespace pompel::testing {

// Null when it can; otherwise the reason, for the test's skip message.
const char* pay_build_unfit_for_cpu();

}  // namespace pompel::testing

// Every harness stops at the first undefined-behaviour report (the sanitizer
// would otherwise print it and go on), so `ctest -L fuzz` fails on it.
#pragma once

extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

// The automation benchmarks paint snippets, so they run in a widget application.
#include "bench/Support/WidgetBenchApplication.h"

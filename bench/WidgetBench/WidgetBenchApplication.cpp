// The widget benchmarks draw, so they run in a widget application.
#include "bench/Support/WidgetBenchApplication.h"

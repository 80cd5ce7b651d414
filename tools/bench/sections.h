// The sections of the benchmark. Each plays games of its own and adds its figures to the report.
#pragma once

#include "bench/measure.h"

namespace vigil::bench {

void measureFight(Report& report);
void measurePace(Report& report);
void measureBags(Report& report);
void measureLoading(Report& report);
void measureFrames(Report& report);
void measureMemory(Report& report);
void measureLongRun(Report& report, int hours);

}  // namespace vigil::bench

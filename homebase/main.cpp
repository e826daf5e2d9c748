/*
 * Fills a ProgramSpec with HOMEBASE's names and its run and start-failure callbacks, then lets
 * ProgramMain drive the program.
 */
#include "homebase/homebase.h"
#include "platform/program_main.h"

int main(int argc, char** argv) {
  zolp::ProgramSpec spec;
  spec.name = "homebase";
  spec.title = "HOMEBASE";
  spec.summary = "the main menu of the ZOLP fantasy-baseball draft suite";
  spec.run = zolp::RunHomebase;
  spec.start_failed = zolp::ReportStartFailure;
  return zolp::ProgramMain(argc, argv, spec);
}

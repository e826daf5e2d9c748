/*
 * Describes the program in a ProgramSpec, with RunTallyman as its entry, and lets ProgramMain run
 * it.
 */
#include "platform/program_main.h"
#include "tallyman/tallyman.h"

int main(int argc, char** argv) {
  zolp::ProgramSpec spec;
  spec.name = "tallyman";
  spec.title = "TALLYMAN";
  spec.summary = "the reports of the ZOLP fantasy-baseball draft suite";
  spec.run = zolp::RunTallyman;
  return zolp::ProgramMain(argc, argv, spec);
}

/*
 * Describes the editor in a ProgramSpec and lets ProgramMain run it and supply the exit code.
 */
#include "platform/program_main.h"
#include "poolfix/poolfix.h"

int main(int argc, char** argv) {
  zolp::ProgramSpec spec;
  spec.name = "poolfix";
  spec.title = "POOLFIX";
  spec.summary = "the player-data editor of the ZOLP fantasy-baseball draft suite";
  spec.run = zolp::RunPoolfix;
  return zolp::ProgramMain(argc, argv, spec);
}

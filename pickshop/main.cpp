/*
 * Fills in the program's name, title and summary, and hands ProgramMain a callback that starts
 * RunPickshop with the setup file name.
 */
#include "pickshop/pickshop.h"
#include "platform/program_main.h"

int main(int argc, char** argv) {
  zolp::ProgramSpec spec;
  spec.name = "pickshop";
  spec.title = "PICKSHOP";
  spec.summary = "the draft program of the ZOLP fantasy-baseball draft suite";
  spec.run = [](zolp::Machine& m, const std::string& setup_file_name) {
    return zolp::RunPickshop(m, setup_file_name);
  };
  return zolp::ProgramMain(argc, argv, spec);
}

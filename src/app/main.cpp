/*
 * Hands the command line to runProgram and exits with its result.
 */
#include "app/startup.h"

int main(int argc, char** argv) {
  return vt::runProgram(argc, argv);
}

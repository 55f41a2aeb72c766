#include "app/startup.h"

int main(int argc, char** argv) { return vt::RunProgram(argc, argv); }

#include "app/startup.h"
#include "preview/plugin_loader.h"

int main(int argc, char** argv) {
  // Before QApplication: the web view, loaded later, needs these from the start.
  vt::prepareEmbeddedBrowserStart();
  return vt::runProgram(argc, argv);
}

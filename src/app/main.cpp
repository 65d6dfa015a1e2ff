/*
 * Program entry: hands the arguments to RunApplication and returns its result.
 */
#include "StartUp.h"

int main(int argc, char** argv) {
  return dashwatch::app::RunApplication(argc, argv);
}

/*
 * Supplies an ActivateOnTheUsersBehalf that leaves the window as it is.
 */
#include "UserActivation.h"

namespace dashwatch::app {

void ActivateOnTheUsersBehalf(QWidget&) {}

}  // namespace dashwatch::app

#include "UserActivation.h"

namespace dashwatch::platform {

void ActivateOnTheUsersBehalf(QWidget&) {}

}  // namespace dashwatch::platform

#include "server/NetworkUse.h"

namespace dashwatch::plugin {

NetworkUse::NetworkUse() : started_(true) {}
NetworkUse::~NetworkUse() = default;

}  // namespace dashwatch::plugin

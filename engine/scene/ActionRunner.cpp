/*
 * Holds the process-wide runner pointer, null until setCurrent stores one.
 */
#include "stage/scene/ActionRunner.h"

namespace stage {
namespace {
ActionRunner* runner = nullptr;
}

ActionRunner* ActionRunner::current() { return runner; }
void ActionRunner::setCurrent(ActionRunner* r) { runner = r; }

}  // namespace stage

/*
 * Constructing the first action hooks the manager into the Director's action step.
 */
#include "stage/action/Action.h"

#include "stage/action/ActionManager.h"

namespace stage {

Action::Action() { ActionManager::instance(); }

}  // namespace stage

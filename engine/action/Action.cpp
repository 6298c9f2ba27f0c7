#include "action/Action.h"

#include "action/ActionManager.h"

namespace stage {

Action::Action() { ActionManager::instance(); }

}  // namespace stage

#pragma once

#include <vector>

#include "battle/bodies/role_body.h"
#include "engine/core/template.h"

namespace myriad {

/// The look of each kind of role, by avatar.
const std::vector<Template<RoleBody>>& RoleBodies();

}  // namespace myriad

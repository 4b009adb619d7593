#pragma once

#include "engine/core/Component.h"

/// The attribution-switch component: asks the statistics host whether attribution is on. No
/// request leaves the machine until the outside services are set up.
class MyAttribution : public engine::Component {
  ENGINE_COMPONENT(MyAttribution)
};

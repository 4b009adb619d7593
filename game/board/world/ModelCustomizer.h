#pragma once

#include "engine/core/Component.h"

/// A marker a model may carry; it does nothing.
class ModelCustomizer : public engine::Component {
  ENGINE_COMPONENT(ModelCustomizer)
};

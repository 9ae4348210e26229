#pragma once
/// Interface controls tell of clicks and new values through the engine's signals.

#include "engine/scene/signal.h"

namespace engine::ui {
using engine::Signal;
}

#pragma once
/// A marker that names a stored key beside an object; the object stays shown whatever is stored.

#include "engine/scene/component.h"

#include <string>

/// DisableFromPlayerPrefs: a marker with a key, without behaviour.
class DisableFromPlayerPrefs : public engine::Component {
public:
    std::string key;
};

#pragma once
/// AudioSourceInitialize: publishes the sound sources of its own object as the shared sounds,
/// page turn included, as soon as it is created.

#include "shell/pool_object.h"

class AudioSourceInitialize : public engine::Component {
public:
    void awake() override { PoolObject::assignSounds(object(), true); }
};

#pragma once
/// ParticlOfImage: a marker on a picture made of particles. It does nothing itself.

#include "engine/scene/component.h"

class ParticlOfImage : public engine::Component {};

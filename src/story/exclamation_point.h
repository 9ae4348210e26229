#pragma once
/// ExclamationPoint: the exclamation mark on the way to a feature, gone once the hint bubble of the
/// same name has been read through (or the first days of play are over).

#include "engine/scene/component.h"

#include <string>

class ExclamationPoint : public engine::Component {
public:
    std::string nameActions; ///< the hint's name

    void update() override;
};
